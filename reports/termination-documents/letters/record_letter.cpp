/*
 * Fills the payment and exam memos of one letter at a time. The constructor reads the typed values
 * and runs two queries over the selected companies and contracts, so that no row needs a statement
 * of its own. FillMemos then narrows both results to the contract under the letter's cursor, and
 * the mode picks one of three fills. The fills differ in which source wins, the typed text or the
 * stored record, and they end in blanks to write on. The index fields set in the constructor and
 * the keys passed to SetRange have to keep the same order.
 */
#include "reports/termination-documents/letters/record_letter.h"

#include <string>

#include "host/payrollbaselib/masks.h"
#include "reports/termination-documents/letters/notice_clauses.h"

namespace notice {

namespace {

// The latest dismissal exam of each selected contract, with the clinic's address. The town is that of the clinic's
// state and code.
constexpr char kExamsSql[] =
    "select FEM.CodigoEmpresa, FEM.CodigoFuncContr, FEM.CodigoExameMed, EM.TipoExameMed, EM.DescrExameMed, "
    "OE.CodigoOutEmp, OE.NomeOutEmp, %s as Logradouro, FEM.DataExame "
    "from FuncExameMed FEM join ExameMedico EM on EM.CodigoExameMed = FEM.CodigoExameMed "
    "left join OutraEmpEmp OEE on OEE.CodigoEmpresa = FEM.CodigoEmpresa and OEE.CodigoOutEmp = FEM.CodigoOutEmpEmp "
    "left join OutraEmpresa OE on OE.CodigoOutEmp = OEE.CodigoOutEmp "
    "left join Municipio M on M.SiglaEstado = OE.SiglaEstado and M.CodigoMunic = OE.CodigoMunic "
    "left join TipoLogradouro TL on TL.CodigoTipoLograd = OE.CodigoTipoLograd "
    "where EM.TipoExameMed = 5 %s and FEM.DataExame = (select max(F2.DataExame) from FuncExameMed F2 "
    "join ExameMedico E2 on E2.CodigoExameMed = F2.CodigoExameMed where F2.CodigoEmpresa = FEM.CodigoEmpresa and "
    "F2.CodigoFuncContr = FEM.CodigoFuncContr and E2.TipoExameMed = EM.TipoExameMed) "
    "order by FEM.CodigoEmpresa, FEM.CodigoFuncContr";

// The %s takes the whole where clause, not just its conditions, because with no company and no
// contract selected there is nothing to filter and the word itself has to go.
constexpr char kNoticesSql[] =
    "select FAP.CodigoEmpresa, FAP.CodigoFuncContr, FAP.DataAvPrevio, FAP.DataHomologResc, FAP.LocalHomologResc "
    "from FuncAvisoPrevio FAP %s order by FAP.CodigoEmpresa, FAP.CodigoFuncContr, FAP.DataAvPrevio";

constexpr char kPaymentMemo[] =
    "Foi programado para o dia [pDataPgto], às [pHoraPgto1], no Local:[pLocalPgto], o pagamento dos valores de sua "
    "rescisão. Para tanto você deverá comparecer nesta data, munido(a) de seus documentos, para as devidas baixas.";
// Differs from the text above only in the field of the time. The kind's payment_time has to name
// the field that its caption shows, or the time is written where this memo does not print it.
constexpr char kResignationPaymentMemo[] =
    "Foi programado para o dia [pDataPgto], às [pHoraPgtoFormat], no Local:[pLocalPgto], o pagamento dos valores de "
    "sua rescisão. Para tanto você deverá comparecer nesta data, munido(a) de seus documentos, para as devidas baixas.";

// Both kinds of letter share this text. Its three fields are written by FillTyped and
// FillFromRecords, but not by FillPayment, which does not set this caption.
constexpr char kExamMemo[] =
    "Conforme legislação em vigor, V.sa deverá comparecer no Local:[pLocalExame], no dia [pDataExame], as "
    "[pHoraExame], munido(a) de seus documentos, para realização do exame médico demissional.";

// Decides whether a field holds anything, so that a text of spaces counts as missing. The fills
// use it as a test and print the stored text untrimmed.
std::string Present(const TField& field) { return Trim(field.AsString()); }

// Callers test Present first, so that an empty field becomes the blank date instead of a formatted
// one.
std::string DateOf(const TField& field) { return DateToStr(field.AsDateTime()); }

}  // namespace

// Typed reads letter_ and kind_, so both have to be initialised before the body runs.
RecordLetter::RecordLetter(const TkolBaseDll& letter, RecordLetterKind kind) : letter_(letter), kind_(kind) {
  // Without the parameter, mode_ stays at kPayment (2). With it, a blank or a text that is no
  // number gives 0, which is kTyped: an unfilled mode and a missing one fill the memos
  // differently.
  if (letter_.ParamUnCheck("pPreencherAutomatico") != nullptr) {
    has_mode_ = true;
    mode_ = StrToIntDef(Trim(Typed("pPreencherAutomatico")), 0);
  }
  // Only the presence of the parameter counts, not its value.
  graphic_ = letter_.ParamUnCheck("pRelatorioGrafico") != nullptr;
  payment_date_ = Typed("pDataPgto");
  payment_time_ = Typed("pHoraPgto");
  payment_place_ = Typed("pLocalPgto");
  exam_date_ = Typed("pDataExame");
  exam_time_ = Typed("pHoraExame");
  exam_place_ = Typed("pLocalExame");

  const std::string companies = Trim(letter_.RepParam("pCodigoEmpresa"));
  const std::string contracts = Trim(letter_.RepParam("pCodigoFuncContr"));
  // The first %s takes the address expression and the second the filters. These continue a where
  // clause that already has a condition, so they keep the default conjunction, unlike those of the
  // notices below.
  exams_ = ExecutarSQL(
      Format(kExamsSql, std::string(kind_.clinic_address_sql),
             FilterInterval("FEM.CodigoEmpresa", companies) + FilterInterval("FEM.CodigoFuncContr", contracts)));
  exams_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  // These filters open the where clause, so the first that yields a condition must not begin with
  // "and". With companies blank and contracts given, the contract filter comes first and takes no
  // conjunction; with both given, the second takes And.
  std::string conditions = FilterInterval("FAP.CodigoEmpresa", companies, ValueKind::Number, Conjunction::None);
  conditions += FilterInterval("FAP.CodigoFuncContr", contracts, ValueKind::Number,
                               conditions.empty() ? Conjunction::None : Conjunction::And);
  notices_ = ExecutarSQL(Format(kNoticesSql, conditions.empty() ? "" : " where " + conditions));
  // The notice's day is part of the key, since the query returns every notice of a contract, not
  // just the latest.
  notices_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataAvPrevio");
}

// A typed value, trimmed; "" when the definition lacks it. The resignation letter reads the editor, which shows ""
// for an unfilled date.
std::string RecordLetter::Typed(const char* name) const {
  if (letter_.ParamUnCheck(name) == nullptr) return "";
  if (kind_.resignation) {
    // A missing editor counts as an unfilled value, so that the fills fall back to the record or
    // to a blank.
    TnFraControle* editor = letter_.Params().EdFindFieldControl(name);
    return editor == nullptr ? "" : Trim(editor->GetAsString());
  }
  return Trim(letter_.RepParam(name));
}

std::string RecordLetter::TimeMasked(const std::string& typed) const {
  return PaymentTimeMasked(kind_.time_mask, typed);
}

// Underscores for writing the place by hand, five fewer in the graphic report for both places: 37
// against 42 here, 44 against 49 for the exam.
std::string RecordLetter::PaymentPlaceLine() const { return std::string(graphic_ ? 37 : 42, '_'); }
std::string RecordLetter::ExamPlaceLine() const { return std::string(graphic_ ? 44 : 49, '_'); }

void RecordLetter::FillMemos() {
  const TField company = letter_.Column("CODIGOEMPRESA");
  const TField contract = letter_.Column("CODIGOFUNCCONTR");
  // The fills read the row under the cursor, so First has to follow the range. If two exams share
  // the latest date, the query returns both and only the first is read.
  exams_.SetRange({company, contract});
  exams_.First();
  // A contract may have had more than one notice: each letter reads its own.
  notices_.SetRange({company, contract, letter_.Column("DataAvPrevio")});
  notices_.First();
  // mode_ is the typed number as it came. The enum's underlying type is int, so a cast of 7, say,
  // is well defined and reaches the default branch.
  switch (static_cast<FillMode>(mode_)) {
    case FillMode::kTyped: FillTyped(); break;
    case FillMode::kRecords: FillFromRecords(); break;
    case FillMode::kPayment: FillPayment(); break;
    default: break;  // Another mode leaves the memos as they are.
  }
  exams_.CancelRange();
  notices_.CancelRange();
}

// Without the exam, its caption is left untouched here; FillPayment decides by itself whether to
// clear it.
void RecordLetter::SetMemoCaptions(bool with_exam) const {
  if (with_exam) letter_.RepObjCaption(kind_.exam_memo, kExamMemo);
  letter_.RepObjCaption(kind_.payment_memo, kind_.resignation ? kResignationPaymentMemo : kPaymentMemo);
}

// Uses nothing from the two queries: a value that was not typed becomes a blank even when a record
// has it.
void RecordLetter::FillTyped() const {
  SetMemoCaptions(/*with_exam=*/true);
  SetPaymentDate(letter_);
  letter_.SetValues(kind_.payment_time, TimeMasked(payment_time_));
  letter_.SetValues("pLocalPgto", payment_place_.empty() ? PaymentPlaceLine() : payment_place_);
  letter_.SetValues("pDataExame", exam_date_.empty() ? kBlankDate : exam_date_);
  letter_.SetValues("pHoraExame", TimeMasked(exam_time_));
  letter_.SetValues("pLocalExame", exam_place_.empty() ? ExamPlaceLine() : exam_place_);
}

// The record wins, but what replaces a missing value varies. A missing date goes straight to the
// blank, ignoring a typed one, while a missing place takes the typed place first and then the
// line. The times are the typed ones, because the queries select none.
void RecordLetter::FillFromRecords() const {
  SetMemoCaptions(/*with_exam=*/true);
  const TField paid_on = notices_["DataHomologResc"];
  letter_.SetValues("pDataPgto", Present(paid_on).empty() ? kBlankDate : DateOf(paid_on));
  letter_.SetValues(kind_.payment_time, TimeMasked(payment_time_));
  const std::string paid_at = Present(notices_["LocalHomologResc"]);
  letter_.SetValues("pLocalPgto", !paid_at.empty()          ? notices_["LocalHomologResc"].AsString()
                                  : !payment_place_.empty() ? payment_place_
                                                            : PaymentPlaceLine());
  const TField exam_day = exams_["DataExame"];
  letter_.SetValues("pDataExame", Present(exam_day).empty() ? kBlankDate : DateOf(exam_day));
  letter_.SetValues("pHoraExame", TimeMasked(exam_time_));
  const std::string clinic = Present(exams_["NomeOutEmp"]);
  // The clinic's name alone decides: with a name, the address follows it after a space; without
  // one, any address is ignored.
  letter_.SetValues("pLocalExame", !clinic.empty()
                                       ? exams_["NomeOutEmp"].AsString() + " " + exams_["Logradouro"].AsString()
                                   : !exam_place_.empty() ? exam_place_
                                                          : ExamPlaceLine());
}

// Reverses the order of FillFromRecords: the typed date and place win, then the record's, then the
// blank. With a date typed and another in DataHomologResc, the typed one is printed.
void RecordLetter::FillPayment() const {
  SetMemoCaptions(/*with_exam=*/false);
  // This fill also runs when the definition has no mode parameter, and then the exam memo keeps
  // the layout's own text. Only a definition that offers the mode has it emptied.
  if (has_mode_) letter_.RepObjCaption(kind_.exam_memo, "");
  const TField paid_on = notices_["DataHomologResc"];
  letter_.SetValues("pDataPgto", !payment_date_.empty()      ? payment_date_
                                 : !Present(paid_on).empty() ? DateOf(paid_on)
                                                             : kBlankDate);
  // Takes the parameter as a number of minutes, not payment_time_, which in a resignation letter
  // holds the editor's text. 630 stands for half past ten; a blank or a text that is no number
  // becomes 0 and prints the blank time.
  letter_.SetValues(kind_.payment_time, PaymentTimeShort(StrToIntDef(Trim(letter_.RepParam("pHoraPgto")), 0)));
  const std::string paid_at = Present(notices_["LocalHomologResc"]);
  letter_.SetValues("pLocalPgto", !payment_place_.empty() ? payment_place_
                                  : !paid_at.empty()      ? notices_["LocalHomologResc"].AsString()
                                                          : PaymentPlaceLine());
}

}  // namespace notice
