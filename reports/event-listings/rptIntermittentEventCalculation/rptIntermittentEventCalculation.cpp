/*
 * Prints the calculated events of intermittent workers' calls for one company and competence, and
 * closes with the company's sums and charges. ImprimirInterno reads the parameters, opens the
 * statements with them, sorts the main rows and walks them once, printing a block for each row.
 * The secondary statements are matched to the current row by key, so their index fields and the
 * keys searched must agree in order. The previous_ fields hold the breaks of the row last printed
 * and decide headers and page ends. DoParamExit works apart from the printing, while the
 * parameters are being filled in.
 */
#include "host/payrollbaselib/convocation.h"
#include "host/payrollbaselib/income_tax.h"
#include "reports/event-listings/rptIntermittentEventCalculation/intermittent.h"

namespace intermittent {
namespace {

// At 5020 the event falls outside the "CodigoEvento < 3000" condition of the event lists, so it
// never prints as a line and is looked up in call_events_ instead.
constexpr int kNetPayEvent = 5020;  // Its base is the income-tax dependants, its reference the family-allowance ones.

// pQuebra
constexpr int kByEstablishment = 1;
constexpr int kByUnit = 2;
constexpr int kByAccountingPlace = 3;
// pQuebraPagina, numbered otherwise
constexpr int kPageByEstablishment = 1;
// The value 2 means the accounting place here but the unit in pQuebra, so a value of one parameter
// must not be tested against the constants of the other.
constexpr int kPageByAccountingPlace = 2;
constexpr int kPageByUnit = 3;

// The calls of the selection and their event rows.
constexpr const char* kCalls = R"(
select FCI.CodigoEmpresa, FCI.CodigoFuncContr, FCI.CodigoConvocacao, FCI.DataConvocacao, FCI.HoraConvocacao,
  FCI.DataPagamento, FCI.Situacao, FCI.DataSituacao, FCI.HoraSituacao, FCI.Status
from FuncContrIntermitente FCI %s
order by 1, 2, 3)";

// The statement already has a where, so its filters are appended bare, each bringing its own
// "and". kCalls has no where, and its filters pass through MontarWhere first.
constexpr const char* kCallEvents = R"(
select CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoEvento, BaseEvento, ReferEvento, ValorEvento,
  OrigemDado
from IntermitenteEvento IE where Compet = :pCompet %s
order by 1, 2, 3, 4, 5)";

// Each employee's event lines, and the company's sums of them, of one kind: all, earnings or deductions.
constexpr const char* kEmployeeEvents = R"(
select I.CodigoEmpresa, I.CodigoFuncContr, I.CodigoConvocacao, I.Compet, I.CodigoEvento, E.TipoEvento, E.DescrEvento,
  I.BaseEvento, I.ReferEvento, I.ValorEvento, E.ReferEvento as Ref, E.CodigoEstrut
from IntermitenteEvento I join Evento E on E.CodigoEvento = I.CodigoEvento
where I.CodigoEvento < 3000 and I.Compet = :pCompet %s and E.TipoEvento in (%s)
order by 1, 2, 3, 4)";

// Summed over every call of the selection, so that several calls give one list for the company.
constexpr const char* kCompanyEvents = R"(
select I.CodigoEmpresa, I.Compet, I.CodigoEvento, E.TipoEvento, E.DescrEvento, E.ReferEvento as Ref, E.CodigoEstrut,
  sum(I.BaseEvento) as BaseEvento, sum(I.ReferEvento) as ReferEvento, sum(I.ValorEvento) as ValorEvento
from IntermitenteEvento I join Evento E on E.CodigoEvento = I.CodigoEvento
where I.CodigoEvento < 3000 and I.Compet = :pCompet %s and E.TipoEvento in (%s)
group by I.CodigoEmpresa, I.Compet, I.CodigoEvento, E.TipoEvento, E.DescrEvento, E.ReferEvento, E.CodigoEstrut
order by 1, 2)";

constexpr const char* kAllTypes = "1, 2, 3, 4, 5, 6, 7";
// Type 7 is in neither this list nor the deductions, so its events show only in the list of all
// types. A type added here must be in kAllTypes too, or the full list would miss it.
constexpr const char* kEarningTypes = "1, 2, 5";
constexpr const char* kDeductionTypes = "3, 4, 6";

// The field by which the events of a list are ordered.
std::string EventOrderField(int order) {
  switch (order) {
    case 0: return "CodigoEvento";
    case 1: return "DescrEvento";
    case 2: return "TipoEvento";
    // Any other choice gives no field, which leaves the list sorted by its key alone.
    default: return "";
  }
}

// Either part may be null: a missing time leaves the date alone, and two nulls give an empty text.
std::string DateAndTime(const TField& date, const TField& time) {
  std::string text = date.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", date.AsDateTime());
  if (!time.IsNull()) text += " " + FormatTime(time.AsInteger(), "0", "0");
  return text;
}

// Only the low byte of the code counts: 258 & 0xFF is 2, which gives "Recusado". A byte other than
// 1 to 3, 0 included, reads as "Aceito".
std::string CallSituation(int code) {
  switch (code & 0xFF) {
    case 1: return "Pendente";
    case 2: return "Recusado";
    case 3: return "Recusado Sem Resposta";
    default: return "Aceito";
  }
}

// Masked like the situation; a byte outside 1 to 5, such as 0, reads as "Novo".
std::string CallStatus(int code) {
  switch (code & 0xFF) {
    case 1: return "Enviado";
    case 2: return "Recebido";
    case 3: return "Calculado Parcial";
    case 4: return "Calculado";
    case 5: return "Fechado";
    default: return "Novo";
  }
}

}  // namespace

void TrptIntermittentEventCalculation::ImprimirInterno() {
  ReadOptions();
  OpenStatements();
  // An empty selection prints nothing at all, not even the company's closing sections.
  if (DataSet().IsEmpty()) return;
  SetMainOrder();
  TDataSet& rows = DataSet();
  // Cleared before the walk, because PrintEmployeeLine only ever adds to these totals.
  employees_ = {};
  for (rows.First(); !rows.Eof();) {
    PrintBlock();
    // The breaks are kept before Next moves on, since PageBreaks and the next PrintHeaders compare
    // them with the row that follows.
    previous_situation_ = rows["Situacao"].AsInteger();
    previous_establishment_ = rows["CodigoEstab"].AsInteger();
    previous_unit_ = rows["ClassifOrgan"].AsString();
    previous_accounting_place_ = rows["CodigoLocalCtb"].AsInteger();
    rows.Next();
    // Asked only while another row follows; after the last row the page is ended once, below,
    // ahead of the company's part.
    if (!rows.Eof() && PageBreaks()) SetCSLIsPageEnd();
  }
  // The walk has run past the end, so the cursor goes back to the last row before the closing
  // sections print.
  rows.Last();
  SetCSLIsPageEnd();
  RepPrintSection(kCompanyTitle);
  PrintCompanyEvents();
  PrintChargesSummary();
}

void TrptIntermittentEventCalculation::ReadOptions() {
  // A blank or non-numeric choice becomes 0, which means events by code, no page break and no
  // level header.
  const auto integer = [this](const char* name) { return StrToIntDef(RepParam(name), 0); };
  options_.calls = Trim(RepParam("pCodigoConvocacao"));
  options_.competence = StrToDateDef(RepParam("pCompetencia"), TDateTime());
  const std::string company = Trim(RepParam("pCodigoEmpresa"));
  // Exactly one number is accepted, because the calculation period below is looked up for a single
  // company. A blank or a list such as "1,2" stops the report here with a readable message, before
  // any statement runs.
  try {
    options_.company = StrToInt(company);
  } catch (const EConvertError&) {
    throw Exception("Empresa: informe o código de uma só empresa, não \"" + company + "\".");
  }
  options_.contracts = Trim(RepParam("pCodigoFuncContr"));
  options_.call_details = RepParam("pListarDadosAdd") == "1";
  options_.split_columns = RepParam("pProventoDescontoSeparado") == "1";
  // Needs the company and the competence, so it must come after both have been read.
  options_.period = ObterCodigoPerCalculoTipoNormal(options_.company, options_.competence);
  options_.event_order = integer("pOrdenarEventos");
  options_.employee_order = integer("pOrdenarFuncionarios");
  options_.company_order = integer("pOrdenarEmpresa");
  options_.page_break = integer("pQuebraPagina");
  options_.level = integer("pQuebra");
  options_.situation_level = RepParam("pQuebraSituacao") == "1";
  mask_.emplace();
}

// The conditions of the selection on the event rows, each with its "and".
std::string TrptIntermittentEventCalculation::Conditions(bool with_calls) const {
  std::string conditions = FilterInterval("I.CodigoEmpresa", IntToStr(options_.company)) +
                           FilterInterval("I.CodigoFuncContr", options_.contracts);
  if (with_calls) conditions += FilterInterval("I.CodigoConvocacao", options_.calls);
  return conditions;
}

void TrptIntermittentEventCalculation::OpenStatements() {
  const std::string company = IntToStr(options_.company);
  const TParams competence{{"pCompet", options_.competence}};

  calls_ = ExecutarSQL(Format(kCalls, MontarWhere(FilterInterval("FCI.CodigoConvocacao", options_.calls) +
                                                  FilterInterval("FCI.CodigoEmpresa", company) +
                                                  FilterInterval("FCI.CodigoFuncContr", options_.contracts))));
  // PrintCallLine searches by these three fields, in this order.
  calls_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoConvocacao");

  call_events_ = ExecutarSQL(Format(kCallEvents, FilterInterval("CodigoConvocacao", options_.calls) +
                                                     FilterInterval("CodigoEmpresa", company) +
                                                     FilterInterval("CodigoFuncContr", options_.contracts)),
                             competence);
  // PrintEmployeeLine passes its five key values in this same order, the event code last.
  call_events_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoConvocacao;Compet;CodigoEvento");

  const std::string order = EventOrderField(options_.event_order);
  // Opens one event list. Format fills the conditions first and the types second, following the
  // two placeholders of both statements.
  const auto open = [&](const char* sql, const char* types, bool by_employee) {
    TDataSet rows = ExecutarSQL(Format(sql, Conditions(true), types), competence);
    const std::string key =
        by_employee ? "CodigoEmpresa;CodigoFuncContr;CodigoConvocacao;Compet" : "CodigoEmpresa;Compet";
    // The key stays in front so that the rows of one call, or of the company, remain together, and
    // the chosen order applies only inside them. With order 1 an employee list sorts by
    // "CodigoEmpresa;CodigoFuncContr;CodigoConvocacao;Compet;DescrEvento".
    rows.SetIndexFieldNames(order.empty() ? key : key + ";" + order);
    return rows;
  };
  events_all_ = open(kEmployeeEvents, kAllTypes, true);
  events_earnings_ = open(kEmployeeEvents, kEarningTypes, true);
  events_deductions_ = open(kEmployeeEvents, kDeductionTypes, true);
  company_all_ = open(kCompanyEvents, kAllTypes, false);
  company_earnings_ = open(kCompanyEvents, kEarningTypes, false);
  company_deductions_ = open(kCompanyEvents, kDeductionTypes, false);
  OpenCharges();
}

// Builds the index from company, call, levels, situation and employee. For example, company order
// 0, level 2, no situation level and employee order 1 give
// "CodigoEmpresa;CodigoConvocacao;ClassifOrgan;CodigoEstab;CodigoLocalCtb;Situacao;NomeOrdem".
void TrptIntermittentEventCalculation::SetMainOrder() {
  std::string index;
  if (options_.company_order == 0) index = "CodigoEmpresa;";
  if (options_.company_order == 1) index = "NomeEmpresaOrdem;";
  index += "CodigoConvocacao;";
  std::string levels;
  // The field of the chosen level leads its group, so that equal values lie next to each other
  // within a call and share one header.
  switch (options_.level) {
    case 0:
    case 1:
    case 4: levels = "CodigoEstab;ClassifOrgan;CodigoLocalCtb;"; break;
    case 2: levels = "ClassifOrgan;CodigoEstab;CodigoLocalCtb;"; break;
    case 3: levels = "CodigoLocalCtb;CodigoEstab;ClassifOrgan;"; break;
    default: break;
  }
  // With a situation level the situation must sort ahead of the other levels, or its header would
  // repeat inside each of them.
  index += options_.situation_level ? "Situacao;" + levels : levels + "Situacao;";
  static constexpr const char* kEmployeeOrder[] = {"CodigoFuncContr", "NomeOrdem", "Chapeira"};
  if (options_.employee_order >= 0 && options_.employee_order <= 2) index += kEmployeeOrder[options_.employee_order];
  // An employee order outside 0 to 2 adds no field and would leave a separator at the end.
  if (index.ends_with(';')) index.pop_back();
  DataSet().SetIndexFieldNames(index);
}

void TrptIntermittentEventCalculation::PrintBlock() {
  PrintHeaders();
  PrintEmployeeLine();
  PrintCallLine();
  PrintEmployeeEvents();
}

// A change of company or of call has no header of its own.
void TrptIntermittentEventCalculation::PrintHeaders() {
  const TDataSet& row = DataSet();
  // The value -1 stands for no row printed yet; 0 cannot, as it is a code that CallSituation also
  // names.
  if (options_.situation_level && (previous_situation_ == -1 || previous_situation_ != row["Situacao"].AsInteger())) {
    RepPrintSection(kSituationHeader);
  }
  const int establishment = row["CodigoEstab"].AsInteger();
  // Here 0 stands for no previous row, as the empty text does for the unit.
  if (options_.level == kByEstablishment &&
      (previous_establishment_ == 0 || previous_establishment_ != establishment)) {
    RepPrintSection(kEstablishmentHeader);
  }
  const std::string unit = row["ClassifOrgan"].AsString();
  if (options_.level == kByUnit && (previous_unit_.empty() || previous_unit_ != unit)) RepPrintSection(kUnitHeader);
  const int place = row["CodigoLocalCtb"].AsInteger();
  if (options_.level == kByAccountingPlace &&
      (previous_accounting_place_ == 0 || previous_accounting_place_ != place)) {
    RepPrintSection(kAccountingPlaceHeader);
  }
}

// Must be called after Next and before the next block: the cursor is then on the coming row, while
// the previous_ fields still describe the printed one.
bool TrptIntermittentEventCalculation::PageBreaks() const {
  const TDataSet& row = DataSet();
  switch (options_.page_break) {
    case kPageByEstablishment: return row["CodigoEstab"].AsInteger() != previous_establishment_;
    case kPageByUnit: return row["ClassifOrgan"].AsString() != previous_unit_;
    case kPageByAccountingPlace: return row["CodigoLocalCtb"].AsInteger() != previous_accounting_place_;
    default: return false;
  }
}

// The employee's salary and dependants, from the call's event 5020, and the situation on the day of payment.
void TrptIntermittentEventCalculation::PrintEmployeeLine() {
  const TDataSet& row = DataSet();
  // The line prints even when the call has no event 5020, so the zeros and the blank situation are
  // set first and replaced only when the event is found.
  SetValues("R0", "0,00");
  SetValues("R1", "00");
  SetValues("R2", "0,00");
  SetValues("R3", "00");
  SetValues("R4", "");
  const int company = row["CodigoEmpresa"].AsInteger();
  const int contract = row["CodigoFuncContr"].AsInteger();
  if (call_events_.FindKey(
          {company, contract, row["CodigoConvocacao"].AsInteger(), options_.competence, kNetPayEvent})) {
    const double tax_dependants = call_events_["BaseEvento"].AsFloat();
    const double family_dependants = call_events_["ReferEvento"].AsFloat();
    // The deduction per dependant is taken as of the payment day: 2 dependants at 150.00 give
    // 300.00.
    const double deduction = tax_dependants * GetDeducaoPorDependenteIRRF(row["DataPgto"].AsDateTime());
    SetValues("R0", FormatAmount(row["ValorSal"].AsFloat()));
    // The "#" mask writes no digit for zero, so a count of zero gets its "00" explicitly; a count
    // of 2 prints as "2".
    SetValues("R1", tax_dependants > 0 ? FormatFloat("#####", tax_dependants) : "00");
    SetValues("R2", tax_dependants > 0 ? FormatAmount(deduction) : "0,00");
    SetValues("R3", family_dependants > 0 ? FormatFloat("#####", family_dependants) : "00");
    const TDataSet leave = ExecutarSQL(
        "Afastamento19",
        TParams{{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pData", row["DataPgto"].AsDateTime()}});
    // No leave on the payment day means the employee is at work.
    SetValues("R4", leave.IsEmpty() ? "Trabalhando" : leave["DescrSit"].AsString());
    // Only rows whose call has the event enter the totals, so the count and the sums cover the
    // same rows.
    employees_.salaries += row["ValorSal"].AsFloat();
    employees_.family_dependants += static_cast<int>(Round(family_dependants));
    employees_.tax_dependants += tax_dependants;
    employees_.tax_deduction += deduction;
    ++employees_.employees;
  }
  RepPrintSection(kEmployeeLine);
}

void TrptIntermittentEventCalculation::PrintCallLine() {
  const TDataSet& row = DataSet();
  if (!options_.call_details) return;
  // A successful search also moves calls_ to the call found, and the fields below are read from
  // there. Without a match the line is left out.
  if (!calls_.FindKey({row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                       row["CodigoConvocacao"].AsInteger()})) {
    return;
  }
  SetValues("R0", DateAndTime(calls_["DataConvocacao"], calls_["HoraConvocacao"]));
  SetValues("R1", DateAndTime(calls_["DataSituacao"], calls_["HoraSituacao"]));
  SetValues("R2",
            calls_["DataPagamento"].IsNull() ? "" : FormatDateTime("dd/mm/yyyy", calls_["DataPagamento"].AsDateTime()));
  SetValues("R3", CallSituation(calls_["Situacao"].AsInteger()));
  SetValues("R4", CallStatus(calls_["Status"].AsInteger()));
  RepPrintSection(kCallLine);
}

// Leaving the call sets the competence to its month, when both of its days fall in one.
void TrptIntermittentEventCalculation::DoParamExit(TkevParamItem& item) {
  if (!item.Is("pCodigoConvocacao")) return;
  const TnFraControle* call = Params().EdFindFieldControl("pCodigoConvocacao");
  TnFraControle* competence = Params().EdFindFieldControl("pCompetencia");
  if (call == nullptr || competence == nullptr) return;
  const int company = StrToIntDef(RepParam("pCodigoEmpresa"), 0);
  const TnDatasConvocacao days = PegarDatasConvocacao(company, StrToIntDef(call->GetAsString(), 0));
  if (days.inicial.IsZero() || days.final.IsZero()) return;
  // Comparing the first days of the months compares the year as well. Two days of the same March
  // set 1 March; a call from March into April clears the field, so that no competence is assumed.
  if (StartOfTheMonth(days.inicial) == StartOfTheMonth(days.final)) {
    competence->SetAsDate(StartOfTheMonth(days.inicial));
  } else {
    competence->Clear();
  }
}

}  // namespace intermittent

REGISTER_REPORT(intermittent::TrptIntermittentEventCalculation)
