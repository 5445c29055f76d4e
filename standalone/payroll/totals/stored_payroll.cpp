/*
 * Reads the stored rows of one payroll and keeps them, so that totals can refer to them by row
 * number. The constructor sets the query parameters, finds the periods that the request covers and
 * loads the events. Other sources are queried when Rows is first asked for them, while the event
 * lines are read afresh at each call. Period codes and selections are written into the SQL text,
 * whereas the company, month and dates travel as parameters. Each kept data set has a single
 * cursor, which RowOf, Value and Sum all move.
 */
#include "standalone/payroll/totals/stored_payroll.h"

#include <algorithm>

#include "host/corelib/selection.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/payrollcalclib/revenue_inss.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

// The values of DebitoGPS.TipoGPS that pay a kind of calculation.
std::string_view GuideKinds(int calculation_type) {
  // The result is a list for SQL. A kind of calculation without guides gives "null", which no
  // stored value equals, so no guide is found.
  switch (calculation_type) {
    case kMonthlyCalculation: return "1, 3";
    case kThirteenthSalary:
    case kThirteenthSalaryAdjustment: return "2";
    case kComplementaryCalculation: return "9, 10";
    default: return "null";
  }
}

// Reads event lines from rows that begin with contract, event, reference, base and value.
class LineReader {
 public:
  // Fields are bound by position, so a statement read here must select these five columns first
  // and in this order. They follow the data set's cursor, so one reader serves all rows but must
  // not outlive the data set.
  LineReader(StoredPayroll& payroll, const TDataSet& rows)
      : payroll_(payroll),
        contract_(rows.Fields(0)),
        event_(rows.Fields(1)),
        reference_(rows.Fields(2)),
        base_(rows.Fields(3)),
        value_(rows.Fields(4)) {}

  int Contract() const { return contract_.AsInteger(); }
  EventLine Line() const {
    return {&payroll_.Event(event_.AsInteger()), reference_.AsFloat(), base_.AsFloat(), value_.AsFloat()};
  }

 private:
  StoredPayroll& payroll_;
  TField contract_, event_, reference_, base_, value_;
};

// The employer's part of a payment to a self-employed worker is the GPS's rate on its base, weighed by the company's
// option as its part on employees is: a company that pays on its revenue owes the share that its revenue leaves.
void WeighEmployerParts(TDataSet& payments, const TotalsRequest& request) {
  // With no payments there is nothing to weigh, and the company's option need not be looked up.
  if (payments.IsEmpty()) return;
  TnPyxOCalculoINSSReceita option;
  option.CodigoEmpresa = request.company;
  option.SetCompet(request.competence);
  option.Configurar();
  for (auto& row : payments.Rows()) {
    row.Edit();
    // Replaces the amount in the rows held in memory, so later sums of this column already have
    // the option applied.
    row["INSSEmpresa"].SetValue(RoundValor(option.CalcPorOpcaoEmpresa(row["INSSEmpresa"].AsFloat()), 2));
    row.Post();
  }
}

}  // namespace

// Sorting by code puts lines of one event next to each other, so comparing with the last sum is
// enough. Values 10, 3 and 20 for codes 5, 1 and 5 become 3 for code 1 and 30 for code 5. Events
// are compared by address, which works because Event returns the same object for a code. The
// competence of the lines is not carried over.
std::vector<EventLine> SumByEvent(std::vector<EventLine> lines) {
  std::ranges::sort(lines, {}, [](const EventLine& line) { return line.event->code; });
  std::vector<EventLine> sums;
  sums.reserve(lines.size());
  for (const EventLine& line : lines) {
    if (sums.empty() || sums.back().event != line.event) sums.push_back({.event = line.event});
    sums.back().reference += line.reference;
    sums.back().base += line.base;
    sums.back().value += line.value;
  }
  return sums;
}

StoredPayroll::StoredPayroll(TotalsRequest request) : request_(std::move(request)) {
  params_ = {{"pCodigoEmpresa", request_.company},
             {"pCompet", request_.competence},
             {"pCodigoTipoCalc", request_.calculation_type},
             {"pCodigoSindDissidio", request_.agreement}};
  // Runs after the parameters are set, since its query uses them, and before any statement that
  // needs the periods or their dates.
  FindPeriods();
  TDataSet events = ExecutarSQL(
      "select CodigoEvento, TipoEvento, ReferEvento, DescrEvento, CodigoEstrut from Evento order by "
      "by_name(DescrEvento), 1");
  for (const auto& row : events.Rows()) {
    const int code = row["CodigoEvento"].AsInteger();
    // The row number, kept last, is the event's rank by name, with its code deciding between equal
    // names.
    events_[code] = {code,
                     row["TipoEvento"].AsInteger(),
                     row["ReferEvento"].AsInteger(),
                     row["DescrEvento"].AsString(),
                     row["CodigoEstrut"].AsString(),
                     row.RecNo()};
  }
}

void StoredPayroll::FindPeriods() {
  // Null stands for no particular period, which leaves all periods of the month and type.
  params_.Set("pCodigoPerCalculo", request_.period ? Variant(*request_.period) : Variant());
  TDataSet periods = ExecutarSQL("PyxTotalPeriodos", params_);
  std::vector<std::string> codes;
  // The extreme dates give way to the first row's, so two periods of 1 to 15 and 16 to 31 March
  // give 1 to 31 March. Without periods, the dates run from the competence to the end of its
  // month.
  TDateTime first = periods.IsEmpty() ? request_.competence : kMaxDate;
  TDateTime last = periods.IsEmpty() ? DateOf(EndOfTheMonth(request_.competence)) : kMinDate;
  for (const auto& row : periods.Rows()) {
    codes.push_back(row["CodigoPerCalculo"].AsString());
    first = std::min(first, row["DataInicialFolha"].AsDateTime());
    last = std::max(last, row["DataFinalFolha"].AsDateTime());
  }
  // An empty list would not be valid SQL, while "in (null)" is and matches nothing.
  periods_ = codes.empty() ? "null" : Join(codes, ", ");
  params_.Set("pDataInicial", first);
  params_.Set("pDataFinal", last);
}

// Gives either the bare name of a statement or its finished text, and ExecutarSQL takes both. A
// statement with placeholders has to be fetched with PegarSQL first, so that they can be filled
// in.
std::string StoredPayroll::Statement(Source source) const {
  const TotalsRequest::Selection& selection = request_.selection;
  const bool by_allocation = request_.tree == TotalsBreak::kAllocation;
  const auto of_periods = [&](std::string_view name) { return Format(PegarSQL(name), periods_); };
  switch (source) {
    case Source::kContracts: return ContractsStatement();
    case Source::kCalculations: return of_periods("PyxTotalCalculos");
    case Source::kTaxes: return of_periods("PyxTotalImpostos");
    case Source::kLessonRates: return of_periods("PyxTotalValoresAula");
    case Source::kLeaves: return "PyxTotalAfastamentos";
    case Source::kVacations: return "PyxTotalFerias";
    case Source::kTerminations: return "PyxTotalRescisoes";
    case Source::kProvisions: return "PyxTotalProvisoes";
    case Source::kUnionContributions: return of_periods("PyxTotalSindical");
    case Source::kHealthPlans: return of_periods("PyxTotalPlanoSaude");
    case Source::kPensions: return of_periods("PyxTotalPensao");
    case Source::kWorkerPayments:
      // In a tree by allocation, the selected companies are service takers, so they limit workers'
      // payments too. The coalesce lets 0 select the payments that have no taker.
      return Format(
          PegarSQL("PyxTotalAutonomos"),
          WorkplaceSelection("P") + FilterInterval("P.CodigoTerc", selection.workers) +
              (by_allocation ? FilterInterval("coalesce(P.CodigoOutEmp, 0)", selection.other_companies) : ""));
    case Source::kCompanyPayments:
      // By allocation the filter moves from the company that is paid to the column of the taker.
      return Format(
          PegarSQL("PyxTotalOutrasEmpresas"),
          WorkplaceSelection("P") + FilterInterval(by_allocation ? "coalesce(P.CodigoOutEmpGPS, 0)" : "P.CodigoOutEmp",
                                                   selection.other_companies));
    case Source::kGuides: return GuidesStatement();
    case Source::kGuideTaxes: return "PyxTotalImpostosDasGuias";
    case Source::kRates:
      return Format(PegarSQL("PyxTotalAliquotas"), FilterInterval("E.CodigoEstab", selection.establishments));
  }
  return {};
}

// Each filter brings its own leading conjunction, so the results can be appended directly to a
// condition.
std::string StoredPayroll::WorkplaceSelection(std::string_view alias) const {
  return FilterInterval(Format("%s.CodigoEstab", alias), request_.selection.establishments) +
         FilterInterval(Format("%s.ClassifOrgan", alias), request_.selection.units, ValueKind::Text);
}

// Event lines are read with this selection alone, so they may include contracts that the workplace
// or contract type leaves out.
std::string StoredPayroll::ContractSelection() const {
  return FilterInterval("F.CodigoFuncContr", request_.selection.contracts);
}

std::string StoredPayroll::ContractsStatement() const {
  const std::string selection = WorkplaceSelection("F") + ContractSelection() +
                                FilterInterval("F.CodigoTipoContr", request_.selection.contract_types);
  const std::string statement = PegarSQL("PyxTotalContratos");
  if (request_.agreement == 0) {
    // An ordinary payroll takes the contracts from its calculations in these periods. The
    // agreement's branch below takes them as of the last date instead.
    return Format(statement, "VFuncionarioCalculo", Format("F.CodigoPerCalculo in (%s)", periods_) + selection);
  }
  // Back pay is also due to those who have left and are in no calculation any more, by month or by a supplement of
  // their termination.
  return Format(statement, "VFuncionarioNaData",
                "F.DataRef = :pDataFinal and F.CodigoFuncContr in (select CodigoFuncContr from "
                "SindDissidioCalculoParcDet where CodigoEmpresa = :pCodigoEmpresa and "
                "CodigoSindDissidioEmp = :pCodigoSindDissidio union select CodigoFuncContr from Rescisao where "
                "CodigoEmpresa = :pCodigoEmpresa and CodigoSindDissidioEmp = :pCodigoSindDissidio and "
                "Complementar > 1)" +
                    selection);
}

std::string StoredPayroll::GuidesStatement() const {
  const TotalsRequest::Selection& selection = request_.selection;
  // Needs no conjunction, as it stands after an "or" inside parentheses. Guides without a unit are
  // read along with those of the selected units, and AddGuides then decides which of them to use.
  const std::string units = FilterInterval("D.ClassifOrgan", selection.units, ValueKind::Text, Conjunction::None);
  std::string conditions = FilterInterval("D.CodigoEstab", selection.establishments) +
                           TemDados(" and (D.ClassifOrgan is null or ", units, ")");
  if (request_.tree == TotalsBreak::kAllocation)
    conditions += FilterInterval("D.CodigoOutEmp", selection.other_companies);
  return Format(PegarSQL("PyxTotalGuias"), periods_, GuideKinds(request_.calculation_type), conditions);
}

// The map does not move its elements, so a returned reference stays valid while other sources are
// read.
TDataSet& StoredPayroll::Rows(Source source) {
  TDataSet& rows = rows_[source];
  if (!rows.Active()) {
    rows = ExecutarSQL(Statement(source), params_);
    // Done once, right after reading. A second pass would weigh amounts that are already weighed.
    if (source == Source::kWorkerPayments) WeighEmployerParts(rows, request_);
  }
  return rows;
}

int StoredPayroll::RowOf(Source source, const VariantArray& key) {
  TDataSet& rows = Rows(source);
  // Moves the source's cursor to the row that it finds. The 0 for a missing row can go straight to
  // Value, which answers null for it.
  return rows.FindKey(key) ? rows.RecNo() : 0;
}

// Moves the source's cursor, so calling it inside a loop over the same source would disturb that
// loop.
Variant StoredPayroll::Value(Source source, int row, std::string_view column) {
  if (row == 0) return {};
  TDataSet& rows = Rows(source);
  rows.SetRecNo(row);
  return rows[column].Value();
}

// The sum is not rounded, and a number that is listed twice is added twice. With no numbers the
// source is not even read.
double StoredPayroll::Sum(Source source, std::span<const int> numbers, std::string_view column) {
  if (numbers.empty()) return 0;
  TDataSet& rows = Rows(source);
  const TField amount = rows[column];
  double sum = 0;
  for (const int number : numbers) {
    rows.SetRecNo(number);
    sum += amount.AsFloat();
  }
  return sum;
}

const PayrollEvent& StoredPayroll::Event(int code) {
  // An unregistered code gets an entry here. Event lines keep pointers to these entries, which
  // stay valid because a map does not move its elements when others are added.
  PayrollEvent& event = events_[code];
  event.code = code;
  return event;
}

StoredPayroll::LinesByContract StoredPayroll::ReadEvents() {
  TDataSet rows = ExecutarSQL(Format(PegarSQL("PyxTotalEventos"), periods_, ContractSelection()), params_);
  const LineReader reader(*this, rows);
  LinesByContract lines;
  // The reader's fields follow the cursor, so Next alone brings up the next line. The lines of a
  // contract stay in the query's order.
  for (; !rows.Eof(); rows.Next()) lines[reader.Contract()].push_back(reader.Line());
  return lines;
}

StoredPayroll::LinesByContract StoredPayroll::ReadDifferences() {
  TDataSet rows = ExecutarSQL(Format(PegarSQL("PyxTotalDiferencas"), ContractSelection()), params_);
  const LineReader reader(*this, rows);
  LinesByContract lines;
  for (const auto& row : rows.Rows()) {
    // Differences may concern several months, so each line keeps its own competence. The periods
    // play no part in this query.
    lines[reader.Contract()].emplace_back(reader.Line()).competence = row["Compet"].AsDateTime();
  }
  return lines;
}

StoredPayroll::SharesByContract StoredPayroll::ReadShares(std::string_view table, std::string_view share_column) {
  // The table and column go into the text because SQL parameters cannot stand for names. Whichever
  // column is used, it is read back as Parcela.
  TDataSet rows =
      ExecutarSQL(Format(PegarSQL("PyxTotalParcelas"), periods_, ContractSelection(), table, share_column), params_);
  const LineReader reader(*this, rows);
  SharesByContract shares;
  for (const auto& row : rows.Rows()) shares[reader.Contract()][row["Parcela"].AsInteger()].push_back(reader.Line());
  return shares;
}

}  // namespace standalone
