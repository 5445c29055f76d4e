// Teachers' vacation pay by lesson type: under each event (pProfessor 1), under each lesson type (2), or only the
// hourly rates at the end of the receipt (0).
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/vacation-receipts/rptVacationReceipt/band_receipt.h"

namespace band_receipt {
namespace {

// The label that ImprimirSalarioBaseProfessor takes out of bold for the rate lines and puts back
// afterwards.
constexpr const char* kHourlyRatesLabel = "etiqueta56";

}  // namespace

// The teacher rows of the current main row's event, on the first of them.
bool TrptVacationReceipt::TemCalculoProfEvento() {
  // These five fields lead the teacher index in every mode, so the search works under WalkByEvent
  // and WalkByLessonType alike.
  return FCurCalculoProf.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoEvento"),
                                  Column("DataInicial"), Column("DataInicialFerias")});
}

// Needs the six-field index, which AbrirConsultasRecibo sets for every mode except kByEvent.
bool TrptVacationReceipt::TemCalculoProfTipoAula(int lesson_type) {
  return FCurCalculoProf.FindKey({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoEvento"),
                                  Column("DataInicial"), Column("DataInicialFerias"), lesson_type});
}

// Totals events split by lesson type add up over the teacher rows in range.
void TrptVacationReceipt::SomarTotalEventoProfessor() {
  // The caller must have set the range to the current event first, or the rows of other events and
  // employees would be added as well.
  for (FCurCalculoProf.First(); !FCurCalculoProf.Eof(); FCurCalculoProf.Next()) {
    const double value = FCurCalculoProf["ValorEvento"].AsFloat();
    // For an ordinary event the loop changes nothing. The four total events are added here, and
    // the callers then skip their lines through IsTotalEvent.
    switch (FCodigoEvento) {
      case kTotalEarningsEvent: FTotProventos1 += value; break;
      case kTotalAdvantagesEvent: FTotProventos2 += value; break;
      case kTotalDeductionsEvent:
        FTotDesconto += value;
        FTemDesconto = true;
        break;
      case kNetPayEvent: FTotLiquido += value; break;
      default: break;
    }
  }
  // The callers go on to loop over the same range, so the cursor returns to its first row.
  FCurCalculoProf.First();
}

// Asks the engine to start a page unless two of the section still fit.
void TrptVacationReceipt::KeepTwo(int section) const {
  // The check does not print the section; callers make it just before they print, so that a title
  // is not left alone at the foot of a page.
  if (!EngineCanPrintSection({TSectionTimes{section, 2}})) SetCSLIsPageEnd(true);
}

// The current lesson type, with the hourly rate of the teacher row when the option asks for it.
std::string TrptVacationReceipt::DescricaoTipoAula(const TDataSet& teacher_row) {
  // The text comes from the current row of FCurTipoAula, which the caller must have placed on the
  // lesson type. Code 3 described as Normal gives "3 Normal". The rate row is a parameter because
  // the closing list of rates reads a clone and not FCurCalculoProf.
  std::string text = FCurTipoAula["CodigoProfTipoAula"].AsString() + " " + FCurTipoAula["DescrProfTipoAula"].AsString();
  if (options_.shows_hourly_rate) {
    text += "  (Valor Hora : " + FormatAmount(RoundValor(teacher_row["ValorAula"].AsFloat(), 2)) + ")";
  }
  return text;
}

// Element 0 gathers earnings and element 1 deductions, unrounded. Health-plan and pension events
// stay out of both.
void TrptVacationReceipt::AddToSubtotal() {
  if (EhPlanoSaude() || EhPensaoJudicial()) return;
  const double value = FCurCalculoProf["ValorEvento"].AsFloat();
  if (FProventos) FTotalQuebra[0] += value;
  if (FDescontos) FTotalQuebra[1] += value;
}

// The current teacher row's amount, in the column of its event.
void TrptVacationReceipt::PrintTeacherLine() {
  const double value = FCurCalculoProf["ValorEvento"].AsFloat();
  const std::string amount = FormatAmount(RoundValor(value, 2));
  // Both fields receive the same amount, so the choice of column has to be made before this call;
  // both callers run MarcarColunasEvento first.
  SetValues("pValorProvento", amount);
  SetValues("pValorDesconto", amount);
  AddToSubtotal();
  // The subtotal is fed before this test, so an amount that is not positive still counts there
  // without a line of its own.
  if (value > 0) RepPrintSection(kTeacherLine);
}

void TrptVacationReceipt::PrintSubtotal(const std::string& caption) {
  // A subtotal may fill both columns, so both labels are switched on whatever the lines before it
  // left.
  LabelByName("Etiqueta63").SetEnabled(true);
  LabelByName("Etiqueta64").SetEnabled(true);
  SetValues("pValorProvento", std::string());
  SetValues("pValorDesconto", std::string());
  bool written = false;
  // Totals of 150 and 0 fill only the earnings column; 0 and 0 leave `written` false and print
  // nothing.
  for (const auto& [total, name] :
       {std::pair{FTotalQuebra[0], "pValorProvento"}, {FTotalQuebra[1], "pValorDesconto"}}) {
    if (total <= 0) continue;
    SetValues(name, FormatAmount(RoundValor(total, 2)));
    written = true;
  }
  if (written) {
    SetValues("pCabecalho", caption);
    KeepTwo(kTeacherSubtotal);
    RepPrintSection(kTeacherSubtotal);
  }
  // Cleared even when nothing printed, so that the next group of lines starts from zero.
  FTotalQuebra = {};
}

void TrptVacationReceipt::TotalizarEvento() { PrintSubtotal("Total do Evento: "); }

void TrptVacationReceipt::TotalizarTipoAula() {
  PrintSubtotal(FTotalizarTipoAula ? "Total do Tipo Aula: " : "Total sem Tipo Aula: ");
}

// A lesson type's lines are subtotalled whenever they printed; other lines only when they have both sides.
void TrptVacationReceipt::CloseLessonTypeSubtotal() {
  // The flag also picks the caption inside TotalizarTipoAula, so it is cleared only afterwards.
  if (FTotalizarTipoAula || (FTotalQuebra[0] > 0 && FTotalQuebra[1] > 0)) TotalizarTipoAula();
  FTotalizarTipoAula = false;
}

// Works on a clone so that the range does not disturb FCurTipoAula. The company alone is enough as
// a range because it leads the index, which also puts the lesson types in code order.
std::vector<int> TrptVacationReceipt::LessonTypesOf(int company) const {
  std::vector<int> types;
  TDataSet lesson_types = CloneCDS(FCurTipoAula);
  lesson_types.SetRange({company});
  for (; !lesson_types.Eof(); lesson_types.Next()) types.push_back(lesson_types["CodigoProfTipoAula"].AsInteger());
  return types;
}

void TrptVacationReceipt::WalkByEvent(int first, int last) {
  TDataSet& rows = DataSet();
  for (int row = first; row <= last; ++row) {
    rows.SetRecNo(row);
    BeginRow();
    rateio_event_ = {Column("CodigoEmpresa").AsInteger(), FCodigoEvento};
    // An event goes through one branch only: the teacher branch adds total events from the teacher
    // rows, the other through GuardarTotalEvento. Running both for a row would count its totals
    // twice.
    if (TemCalculoProfEvento() && PermiteRateio()) {
      ImprimirEventoProfessor();
    } else {
      GuardarTotalEvento();
      ImprimirEvento();
    }
    ImprimirPlanoSaude();
    ImprimirPensaoJudicial();
    RepShowProgress(row, rows.RecordCount());
  }
  EndReceipt();
}

// An event under its title, with a line for each lesson type and the event's total.
void TrptVacationReceipt::ImprimirEventoProfessor() {
  FCurCalculoProf.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoEvento"),
                            Column("DataInicial"), Column("DataInicialFerias")});
  SomarTotalEventoProfessor();
  // For a total event the first test already fails, so CountEventLine is not called.
  if (!IsTotalEvent(FCodigoEvento) && CountEventLine()) {
    // A query without FormaCalculo counts as not paid by lesson. Payment by lesson puts the code,
    // description and optional rate together in R1; otherwise the code goes to R0 and the
    // description to R1.
    const TField method = DataSet().FindField("FormaCalculo");
    const bool by_lesson = method && method.AsInteger() == kPaidByLesson;
    for (bool title = true; !FCurCalculoProf.Eof(); FCurCalculoProf.Next(), title = false) {
      if (title) {
        KeepTwo(kTeacherEventTitle);
        SetValues("R0", Column("CodigoEvento").AsString());
        SetValues("R1", Column("DescrEvento").AsString());
        RepPrintSection(kTeacherEventTitle);
        FCodigoProfTipoAula = FCurCalculoProf["CodigoProfTipoAula"].AsInteger();
      }
      MarcarColunasEvento(/*teacher_line=*/true);
      FCurTipoAula.SetRange({Column("CodigoEmpresa"), FCurCalculoProf["CodigoProfTipoAula"]});
      SetValues("R0", by_lesson ? std::string() : FCurTipoAula["CodigoProfTipoAula"].AsString());
      SetValues("R1", by_lesson ? DescricaoTipoAula(FCurCalculoProf) : FCurTipoAula["DescrProfTipoAula"].AsString());
      FCurTipoAula.CancelRange();
      PrintTeacherLine();
    }
    // Whichever subtotal prints first clears the sums. With FTotalizarTipoAula false, sums of 100
    // and 20 print here as "Total sem Tipo Aula: " and leave nothing for TotalizarEvento; sums of
    // 100 and 0 pass this call and print as "Total do Evento: ".
    CloseLessonTypeSubtotal();
    TotalizarEvento();
  }
  // The search for the next main row needs all the teacher rows again.
  FCurCalculoProf.CancelRange();
}

// The receipt's plain events first, then, for each lesson type of its company, the events paid in it.
void TrptVacationReceipt::WalkByLessonType(int first, int last) {
  TDataSet& rows = DataSet();
  for (int row = first; row <= last; ++row) {
    rows.SetRecNo(row);
    BeginRow();
    // Events with teacher rows are left for the second pass below, where they print under their
    // lesson types.
    if (!TemCalculoProfEvento()) {
      GuardarTotalEvento();
      FCodigoProfTipoAula = 0;
      ImprimirEvento();
    }
    ImprimirPlanoSaude();
    ImprimirPensaoJudicial();
    RepShowProgress(row, rows.RecordCount());
  }
  // Goes over the whole receipt once per lesson type: 3 types and 10 rows make 30 visits. A type
  // without matching events prints no title.
  for (const int lesson_type : LessonTypesOf(Column("CodigoEmpresa").AsInteger())) {
    for (int row = first; row <= last; ++row) {
      rows.SetRecNo(row);
      BeginRow();
      if (TemCalculoProfEvento() && TemCalculoProfTipoAula(lesson_type)) ImprimirTipoAulaProfessor(lesson_type);
    }
    CloseLessonTypeSubtotal();
  }
  // EndReceipt works on the receipt's last row, wherever the passes above stopped.
  rows.SetRecNo(last);
  EndReceipt();
}

void TrptVacationReceipt::ImprimirTipoAulaProfessor(int lesson_type) {
  FCurCalculoProf.SetRange({Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoEvento"),
                            Column("DataInicial"), Column("DataInicialFerias"), lesson_type});
  SomarTotalEventoProfessor();
  if (!IsTotalEvent(FCodigoEvento) && CountEventLine()) {
    // Set only once an event line counts, so a lesson type without lines does not ask for its own
    // subtotal.
    FTotalizarTipoAula = true;
    for (; !FCurCalculoProf.Eof(); FCurCalculoProf.Next()) {
      // FCodigoProfTipoAula outlives the call, so a lesson type with several events gets its title
      // once, above the first of them.
      if (lesson_type != FCodigoProfTipoAula) {
        KeepTwo(kTeacherTitle);
        // The code came from LessonTypesOf, which reads this same table, so the search finds its
        // row.
        FCurTipoAula.FindKey({Column("CodigoEmpresa"), lesson_type});
        SetValues("R0", "Tipo Aula: " + DescricaoTipoAula(FCurCalculoProf));
        RepPrintSection(kTeacherTitle);
        FCodigoProfTipoAula = lesson_type;
      }
      MarcarColunasEvento(/*teacher_line=*/true);
      SetValues("R0", Column("CodigoEvento").AsString());
      SetValues("R1", Column("DescrEvento").AsString());
      PrintTeacherLine();
    }
  }
  FCurCalculoProf.CancelRange();
}

// The lesson types in which the teacher's vacation was paid, with their hourly rates, when the option asks for them.
void TrptVacationReceipt::ImprimirSalarioBaseProfessor(int last) {
  if (!options_.shows_hourly_rate) return;
  DataSet().SetRecNo(last);
  // The clone is made on first use and serves the later receipts too. Its index leaves out the
  // event, so one range covers the whole vacation and brings equal lesson types together.
  if (!FCurTaxasProf.Active()) {
    FCurTaxasProf = CloneCDS(FCurCalculoProf, CloneView::Reset);
    FCurTaxasProf.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias;CodigoProfTipoAula");
  }
  TDataSet& rates = FCurTaxasProf;
  rates.SetRange(
      {Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("DataInicial"), Column("DataInicialFerias")});
  if (rates.IsEmpty()) return;

  TkevLabel& label = LabelByName(kHourlyRatesLabel);
  KeepTwo(kTeacherTitle);
  SetValues("R0", std::string("Salário Base Professor"));
  RepPrintSection(kTeacherTitle);
  label.SetFontStyle({});
  int previous = 0;
  try {
    for (; !rates.Eof(); rates.Next()) {
      const int lesson_type = rates["CodigoProfTipoAula"].AsInteger();
      // Several events of one lesson type are adjacent rows and print once: types 2, 2, 5 give two
      // lines. A code that the lesson-type table lacks is passed over.
      if (lesson_type == previous || !FCurTipoAula.FindKey({Column("CodigoEmpresa"), lesson_type})) continue;
      SetValues("R0", DescricaoTipoAula(rates));
      RepPrintSection(kTeacherTitle);
      previous = lesson_type;
    }
  } catch (...) {
    // The label belongs to the report and is used again after this call, so its bold style comes
    // back even when printing fails; the error then goes on to the caller.
    label.SetFontStyle({.bold = true});
    throw;
  }
  label.SetFontStyle({.bold = true});
}

}  // namespace band_receipt
