/*
 * Prints the lines of a vacation receipt below its header: ordinary events, events split by
 * teacher lesson type, and the pension and health-plan details that follow an event. Each method
 * reads the current row of the main dataset through Col, fills report values with SetValues and
 * prints a section. The flags proventos_ and descontos_, set by PrepararEvento, decide the amount
 * column and whether an event prints, so it must run first for the row. Lines that go through
 * ContarLinhaEvento or ContarLinhaDetalhe share count_, which turns the page when it passes
 * n_itens_. Teacher amounts gather in soma_proventos_ and soma_descontos_ until a total line
 * prints and clears them.
 */
#include <array>

#include "reports/vacation-receipts/graphic-receipt/receipt.h"
#include "reports/vacation-receipts/graphic-receipt/sections.h"

namespace {

// Values of professor_: 1 splits each event into its lesson types, 2 repeats the receipt's rows
// under each lesson type.
constexpr int kTeacherBySplitEvents = 1;
constexpr int kTeacherByLessonType = 2;

// The health-plan details.
constexpr int kPlanByOperator = 2;
// The three plan values must stay consecutive, because EhPlanoSaude accepts the whole range from
// kPlanByOperator to kPlanByBeneficiary.
constexpr int kPlanByHolder = 3;
constexpr int kPlanByBeneficiary = 4;
constexpr int kHolder = 1;  // TipoBeneficiario

// DestacarObjeto compares its style with this text; another style, such as the empty one, turns
// bold off.
constexpr char kBold[] = "fsBold";

// The health-plan charges stored on one receipt sequence; a charge without one belongs to the vacation's own receipt.
constexpr char kChargesOfReceipt[] = " and coalesce(C.SeqReciboFerias, 1) = :pSeqReciboFerias";

// A health-plan event's expense type, TipoDespesa of its charges, by its structure.
int TipoDespesa(std::string_view structure) {
  // The size is fixed at 14, so a new structure code needs the count raised too. As an example,
  // "97.09.05" gives type 2, which ImprimirPlanoSaude then uses as the third part of its range
  // key.
  static constexpr std::array<std::pair<std::string_view, int>, 14> kTypes{{
      {"97.09.01", 1},
      {"97.09.04", 1},
      {"97.09.07", 1},
      {"97.09.10", 1},
      {"97.09.02", 2},
      {"97.09.05", 2},
      {"97.09.08", 2},
      {"97.09.11", 2},
      {"97.09.03", 3},
      {"97.09.06", 3},
      {"97.09.09", 3},
      {"97.09.12", 3},
      {"97.09.13", 4},
      {"97.09.14", 5},
  }};
  for (const auto& [code, type] : kTypes)
    if (code == structure) return type;
  // Zero stands for a structure that is no health-plan event; EhPlanoSaude relies on the real
  // types all being above it.
  return 0;
}

}  // namespace

// --- Reference and page accounting

std::string VacationReceipt::TextoReferencia(double reference) {
  // A reference is turned into days only when the option is on, the contract's payroll is in days
  // and the salary is not paid by lesson. The test of exibir_ref_dias_ comes first because it is
  // cleared when the dataset lacks FolhaHoraDia or TipoSalario, and the later terms read those
  // columns.
  const int company = Col("CodigoEmpresa").AsInteger();
  const int event = Col("CodigoEvento").AsInteger();
  const bool payroll_in_days =
      exibir_ref_dias_ &&
      PegarFolhaHoraDia(Col("FolhaHoraDia").AsInteger(), Col("TipoSalario").AsInteger()) == kFolhaEmDias &&
      Col("TipoSalario").AsInteger() != static_cast<int>(SalaryType::kLesson);
  // The conversion looks at the last day of the month in which the vacation starts, not at the
  // start itself.
  if (payroll_in_days)
    return horas_para_dia_->GetReferEventMask(company, Col("CodigoFuncContr").AsInteger(), event,
                                              EndOfTheMonth(Col("DataInicialFerias").AsDateTime()), reference);
  return masc_evento_.GetReferEventEx(company, event, reference);
}

void VacationReceipt::ContarLinhaEvento() {
  if (!proventos_ && !descontos_) return;
  if (++count_ > n_itens_) {
    ImprimirContinuacao();
    count_ = 1;
  }
  RepPrintSection(kEventLine);
}

// Counts as ContarLinhaEvento does, but without looking at proventos_ and descontos_, so callers
// that want those checked must do it themselves.
void VacationReceipt::ContarLinhaDetalhe() {
  if (++count_ > n_itens_) {
    ImprimirContinuacao();
    count_ = 1;
  }
  RepPrintSection(kDetailLine);
}

void VacationReceipt::DestacarObjeto(std::string_view name, std::string_view style) {
  LabelByName(name).SetFontStyle({.bold = style == kBold});
}

// --- Plain and teacher lines

void VacationReceipt::ImprimirEvento() {
  // A zero reference is left blank, and so is one that the mask reduces to "0", so that the column
  // shows only references that mean something.
  const double reference = Col("ReferEvento").AsFloat();
  const std::string text = reference == 0 ? "" : TextoReferencia(reference);
  SetValues("RReferEvento", text == "0" ? "" : text);
  ContarLinhaEvento();
}

// Looks the row up in the set that AbrirConsultasRecibo built from the teacher rows. The four
// parts must keep the order used there: company, contract, and the two dates as whole days.
bool VacationReceipt::TemCalculoProfessor() const {
  return professor_ > 0 && teacher_receipts_.contains(
                               {Col("CodigoEmpresa").AsInteger(), Col("CodigoFuncContr").AsInteger(),
                                Col("DataInicial").AsDateTime().Days(), Col("DataInicialFerias").AsDateTime().Days()});
}

// Narrows calculo_prof_ to the current event. The key must follow the index chosen in
// AbrirConsultasRecibo: only the lesson-type index has CodigoProfTipoAula as its sixth field,
// while the other ends in the description and so merely orders the rows. The lesson type comes
// from the current row of func_contrato_prof_, which the caller is walking.
void VacationReceipt::FiltrarCalculoProf() {
  VariantArray key{Col("CodigoEmpresa"), Col("CodigoFuncContr"), Col("CodigoEvento"), Col("DataInicial"),
                   Col("DataInicialFerias")};
  if (professor_ == kTeacherByLessonType) key.push_back(func_contrato_prof_["CodigoProfTipoAula"]);
  calculo_prof_.SetRange(key);
}

// Describes the current row of func_contrato_prof_, so the caller must have placed that dataset on
// the lesson type wanted.
std::string VacationReceipt::DescricaoTipoAula() const {
  std::string text =
      func_contrato_prof_["CodigoProfTipoAula"].AsString() + " " + func_contrato_prof_["DescrProfTipoAula"].AsString();
  if (detalhar_valor_hora_)
    text += "  (Valor Hora : " + FormatAmount(RoundValor(func_contrato_prof_["ValorAula"].AsFloat(), 2)) + ")";
  return text;
}

// Prints the current event from its teacher rows instead of from its stored amount. When splitting
// by event it adds a bold title before the rows and a total after them; by lesson type the rows
// stand alone and their sums stay open for ImprimirTotalTipoAula. An event without teacher rows
// prints nothing.
void VacationReceipt::ImprimirEventoProfessor() {
  FiltrarCalculoProf();
  if (calculo_prof_.IsEmpty()) return;
  const bool by_event = professor_ == kTeacherBySplitEvents;
  const std::string structure = Col("CodigoEstrut").AsString();
  const bool detailed = EhPlanoSaude(structure) || EhPensaoJudicial(structure);
  // The title line keeps the code and description that PrepararEvento set, but loses its amount
  // and reference, which are shown per lesson type below. Bold is taken off again at once, since
  // the same labels serve the following lines.
  if (by_event) {
    SetValues("RValorEvento", "");
    SetValues("RReferEvento", "");
    DestacarObjeto("R0", kBold);
    DestacarObjeto("R1", kBold);
    ContarLinhaEvento();
    DestacarObjeto("R0", "");
    DestacarObjeto("R1", "");
  }
  // When splitting by event each row advances count_ twice. With 23 lines to a page and count_ at
  // 21, the first row brings it to 23 and still fits; the next brings it to 25, so it opens a
  // continuation page and count_ restarts at 1.
  for (auto& teacher_row : calculo_prof_.Rows()) {
    if (by_event) {
      SetValues("RCodigoEvento", teacher_row["CodigoProfTipoAula"].AsString());
      SetValues("RDescrEvento", teacher_row["DescrProfTipoAula"].AsString());
      if (Col("FormaCalculo").AsInteger() == kPaidByLesson) {
        // The lesson description needs the contract's row for this lesson type, so the dataset is
        // ranged to it just for the call and released afterwards.
        func_contrato_prof_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), teacher_row["CodigoProfTipoAula"]});
        SetValues("RCodigoEvento", "");
        SetValues("RDescrEvento", DescricaoTipoAula());
        func_contrato_prof_.CancelRange();
      }
      ++count_;  // A lesson type's line takes two of the page's lines.
    }
    const double value = teacher_row["ValorEvento"].AsFloat();
    SetValues("RValorEvento", FormatAmount(value));
    // Pension and health-plan events stay out of the sums, as their amounts are shown on the
    // detail lines.
    if (!detailed && proventos_) soma_proventos_ += value;
    if (!detailed && descontos_) soma_descontos_ += value;
    const double reference = teacher_row["ReferEvento"].AsFloat();
    const std::string text = reference == 0 ? "" : TextoReferencia(reference);
    SetValues("RReferEvento", text == "0" ? "" : text);
    ContarLinhaEvento();
  }
  calculo_prof_.CancelRange();
  if (by_event) {
    SetValues("R", "");
    SetValues("R0", "Total do Evento:");
    SetValues("R1", "");
    // A sum that is not positive leaves its column blank: earning rows of 100 and 50 put 150 in R2
    // and nothing in R3.
    SetValues("R2", soma_proventos_ > 0 ? FormatAmount(RoundValor(soma_proventos_, 2)) : "");
    SetValues("R3", soma_descontos_ > 0 ? FormatAmount(RoundValor(soma_descontos_, 2)) : "");
    RepPrintSection(kDetailLine);
    // Cleared here so that the next event starts from zero.
    soma_proventos_ = soma_descontos_ = 0;
  }
}

// Closes one lesson type's pass with what ImprimirEventoProfessor summed over all its events. A
// pass that summed nothing prints no total line, and the sums are cleared for the next lesson
// type.
void VacationReceipt::ImprimirTotalTipoAula() {
  if (func_contrato_prof_.IsEmpty() || (soma_proventos_ <= 0 && soma_descontos_ <= 0)) return;
  SetValues("R", "");
  SetValues("R0", "Total do Tipo Aula:");
  SetValues("R1", "");
  SetValues("R2", soma_proventos_ > 0 ? FormatAmount(RoundValor(soma_proventos_, 2)) : "");
  SetValues("R3", soma_descontos_ > 0 ? FormatAmount(RoundValor(soma_descontos_, 2)) : "");
  RepPrintSection(kDetailLine);
  soma_proventos_ = soma_descontos_ = 0;
}

// Prints the bold heading of a lesson type, once per pass, on the receipt's first row. It advances
// count_ by two directly rather than through ContarLinhaEvento, so the heading itself does not
// start a continuation page.
void VacationReceipt::ImprimirTituloTipoAula(bool first_row) {
  if (professor_ != kTeacherByLessonType || func_contrato_prof_.IsEmpty() || !first_row) return;
  DestacarObjeto("R0", kBold);
  DestacarObjeto("R1", kBold);
  SetValues("RCodigoEvento", "");
  SetValues("RDescrEvento", Col("FormaCalculo").AsInteger() == kPaidByLesson
                                ? DescricaoTipoAula()
                                : func_contrato_prof_["CodigoProfTipoAula"].AsString() + " " +
                                      func_contrato_prof_["DescrProfTipoAula"].AsString());
  SetValues("RValorEvento", "");
  SetValues("RReferEvento", "");
  ++count_;
  RepPrintSection(kEventLine);
  DestacarObjeto("R0", "");
  DestacarObjeto("R1", "");
  ++count_;
}

// Lists the contract's lesson types with their hourly rates under one bold heading, when the rates
// were asked for. The range covers company and contract only, so each lesson type of the contract
// gets a line.
void VacationReceipt::ImprimirSalarioBaseProfessor() {
  if (!detalhar_valor_hora_) return;
  func_contrato_prof_.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr")});
  if (!func_contrato_prof_.IsEmpty()) {
    for (const char* name : {"RValorEvento", "RReferEvento", "RCodigoEvento"}) SetValues(name, "");
    SetValues("RDescrEvento", "Salário Base Professor");
    DestacarObjeto("R0", kBold);
    DestacarObjeto("R1", kBold);
    RepPrintSection(kEventLine);
    DestacarObjeto("R0", "");
    DestacarObjeto("R1", "");
    ++count_;
    // The loop variable is not needed: walking the rows moves the dataset's cursor, and
    // DescricaoTipoAula reads the row it stands on.
    for (auto& lesson_type : func_contrato_prof_.Rows()) {
      (void)lesson_type;
      ++count_;
      SetValues("RDescrEvento", DescricaoTipoAula());
      RepPrintSection(kEventLine);
    }
  }
  func_contrato_prof_.CancelRange();
}

// --- Pensions and health plans

bool VacationReceipt::EhPensaoJudicial(std::string_view structure) const {
  // Pensions are detailed only when the option is exactly 1; otherwise such an event is treated as
  // an ordinary line.
  if (pensao_judicial_ != 1) return false;
  for (const std::string_view code : {"97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05"})
    if (structure == code) return true;
  // The code 97.02.10 counts as a pension only in the designs that ask for it.
  return design_.pension_code_97_02_10 && structure == "97.02.10";
}

// Only the three ways of detailing do; any other value prints the event as an ordinary line.
bool VacationReceipt::EhPlanoSaude(std::string_view structure) const {
  return plano_saude_ >= kPlanByOperator && plano_saude_ <= kPlanByBeneficiary && TipoDespesa(structure) > 0;
}

// The detail section's values keep what the last line set, so they are emptied before each new one
// is filled.
void VacationReceipt::LimparColunas() {
  for (const char* name : {"R", "R0", "R1", "R2", "R3"}) SetValues(name, "");
}

// Prints one detail line per beneficiary of the current pension event. The rows come either from a
// query run for this event or from the set that AbrirPensaoJudicialUmaVez read for the whole
// print; the second holds many receipts, so its key also needs the vacation start and the receipt
// sequence.
void VacationReceipt::ImprimirPensaoJudicial() {
  const std::string structure = Col("CodigoEstrut").AsString();
  if (!EhPensaoJudicial(structure)) return;
  VariantArray key{Col("CodigoEmpresa"), Col("CodigoFuncContr"), structure};
  if (design_.pensions_per_event) {
    const Variant start = Col("DataInicialFerias"), end = Col("DataFinalFerias");
    CarregarSQL(pensao_rows_, Format(PegarSQL("PensaoJud04"), condicao_), {start, end, 0, start, end});
  } else {
    key.push_back(Col("DataInicialFerias").AsString());
    // The stored sequence may be shifted against the dataset's: with an offset of 1, sequence 1
    // looks for rows stored under 2.
    key.push_back(Col("SeqReciboFerias").AsInteger() + design_.stored_sequence_offset);
  }
  const bool earning =
      Col("TipoEvento").AsInteger() == 1 || Col("TipoEvento").AsInteger() == 2 || Col("TipoEvento").AsInteger() == 5;
  pensao_rows_.SetRange(key);
  for (auto& beneficiary : pensao_rows_.Rows()) {
    LimparColunas();
    // The number is the row's place within the range, so beneficiaries count from 1 for each
    // event. A TipoPgto of 1 shows a percentage, such as 30 as "30%"; another value shows a fixed
    // amount.
    SetValues("R0", std::to_string(beneficiary.RecNo()) + " - " + beneficiary["NomeBenef"].AsString());
    SetValues("R1", beneficiary["TipoPgto"].AsInteger() == 1 ? beneficiary["PercValor"].AsString() + "%" : "Vlr fixo");
    SetValues(earning ? "R2" : "R3", FormatAmount(beneficiary["Valor"].AsFloat()));
    ContarLinhaDetalhe();
  }
  pensao_rows_.CancelRange();
}

// Prints the charges behind the current health-plan event, grouped by operator and, depending on
// plano_saude_, also by holder or dependant, or by beneficiary. The rows are loaded, indexed,
// filtered and ranged in that order, then fed to the break object, whose callbacks print the
// lines.
void VacationReceipt::ImprimirPlanoSaude() {
  const std::string structure = Col("CodigoEstrut").AsString();
  if (!EhPlanoSaude(structure) || (!proventos_ && !descontos_)) return;
  LimparColunas();
  // The charges of this receipt only: a vacation's later receipts share its dates but carry charges of their own.
  CarregarSQL(plano_saude_rows_, Format(PegarSQL("PlanoSaude"), condicao_ + kChargesOfReceipt),
              {Col("DataInicialFerias"), Col("DataFinalFerias"),
               Col("SeqReciboFerias").AsInteger() + design_.stored_sequence_offset});
  TDataSet& charges = plano_saude_rows_;
  // The first five fields serve the range set below and the rest put each group's rows together; a
  // break on a field that is not in this order would split a group into several lines.
  std::string index = "CodigoEmpresa;CodigoFuncContr;TipoDespesa;DataInicialFerias;DataFinalFerias;CodigoOutEmp";
  if (plano_saude_ == kPlanByHolder) index += ";TipoBeneficiario";
  if (plano_saude_ == kPlanByBeneficiary) index += ";Seq";
  charges.SetIndexFieldNames(index);
  // Rows without the employer's share are left out of the view, so that the groups form over the others.
  const bool employer_share = design_.employer_share && proventos_;
  if (employer_share && plano_saude_ != kPlanByOperator) {
    charges.SetFilter("ValorBenfEmp <> 0");
    charges.SetFiltered(true);
  }
  charges.SetRange({Col("CodigoEmpresa"), Col("CodigoFuncContr"), TipoDespesa(structure), Col("DataInicialFerias"),
                    Col("DataFinalFerias")});

  TnQuebra breaks;
  // The texts are read when called, from the row on which charges then stands; both lambdas hold
  // references to locals, so they must not outlive this method.
  const auto holder_text = [&] {
    return std::string(charges["TipoBeneficiario"].AsInteger() == kHolder ? "Titular / " : "Dependentes / ") +
           charges["NomeOutEmp"].AsString();
  };
  const auto beneficiary_text = [&] { return charges["Seq"].AsString() + " " + charges["NomeBenef"].AsString(); };
  // Only the detail by beneficiary has a heading, the operator's name at level 0; its
  // beneficiaries follow, indented by two spaces.
  breaks.OnCabecalhoQuebra = [&](const std::string& text) {
    if (plano_saude_ != kPlanByBeneficiary || breaks.NivelAtual() != 0) return;
    LimparColunas();
    SetValues("R0", text);
    ContarLinhaDetalhe();
  };
  // Levels follow the order of the AddQuebra calls: 0 is the operator, 1 the holder or
  // beneficiary. A line prints only for the level that matches the chosen detail, so operator
  // totals are passed over when a finer one is printed.
  breaks.OnTotalQuebra = [&](const std::string&, bool, const TnTotais& totals, int) {
    const int level = breaks.NivelAtual();
    if (level == 0 && plano_saude_ == kPlanByOperator)
      ImprimirLinhaPlanoSaude(proventos_, charges["NomeOutEmp"].AsString(), "", totals[0]);
    else if (level == 1 && plano_saude_ == kPlanByHolder)
      ImprimirLinhaPlanoSaude(proventos_, holder_text(), "", totals[0]);
    else if (level == 1 && plano_saude_ == kPlanByBeneficiary)
      ImprimirLinhaPlanoSaude(proventos_, beneficiary_text(), "  ", totals[0]);
  };
  // An earning can show the employer's share instead of the charge, when the design has one. It is
  // the only totalizer, hence totals[0] above.
  breaks.AddTotalizador(employer_share ? charges["ValorBenfEmp"] : charges["Valor"]);
  breaks.AddQuebra("Operadora", charges["CodigoOutEmp"], [&] { return charges["NomeOutEmp"].AsString(); });
  if (plano_saude_ == kPlanByHolder) breaks.AddQuebra("Titular/Dependente", charges["TipoBeneficiario"], holder_text);
  if (plano_saude_ == kPlanByBeneficiary) breaks.AddQuebra("Beneficiários", charges["Seq"], beneficiary_text);
  breaks.SetFieldQuebraPagina(charges["CodigoOutEmp"]);
  for (auto& charge : charges.Rows()) {
    (void)charge;
    breaks.IniciarBloco();
    breaks.FinalizarBloco();
  }
  // The range and the filter are both lifted so that the next event starts from an unrestricted
  // dataset.
  charges.CancelRange();
  charges.SetFiltered(false);
}

// Fills one detail line with a group's total. The days come from the current row of
// plano_saude_rows_, so it must be called while that dataset stands on a charge.
void VacationReceipt::ImprimirLinhaPlanoSaude(bool earning, const std::string& text, const std::string& prefix,
                                              double amount) {
  LimparColunas();
  SetValues("R0", prefix + text);
  SetValues("R1", plano_saude_rows_["DiasFerias"].AsString() + " Dias");
  SetValues(earning ? "R2" : "R3", FormatAmount(amount));
  ContarLinhaDetalhe();
}

// The pensions of every receipt of the print, read once: by the companies, contracts and receipt sequences chosen, and
// by the vacation starts between the dates that the print was given.
void VacationReceipt::AbrirPensaoJudicialUmaVez() {
  std::string filter = condicao_ + FilterInterval("C.SeqReciboFerias", Trim(RepParam("pSeqRecibo")));
  const TDateTime first = StrToDateDef(data_inicial_ferias_x_, {});
  const TDateTime last = StrToDateDef(data_final_ferias_x_, {});
  if (first.Days() > 0) filter += " and C.DataInicialFerias >= " + ValorParaSQL(Variant(first));
  if (last.Days() > 0) filter += " and C.DataInicialFerias <= " + ValorParaSQL(Variant(last));
  pensao_rows_ = ExecutarSQL(Format(PegarSQL("PensaoJud05"), filter));
}
