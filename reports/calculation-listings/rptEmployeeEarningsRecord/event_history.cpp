/*
 * Folds an employee's calculated events into one history per event, with a column for each month
 * of the span. The constructor fixes the query text and the code limit from the report's
 * parameters, and Of runs that query again for each employee into the same result set. The folding
 * relies on the order of the rows and on a span of at most twelve months. MonthsForAverages works
 * apart from the histories and gives the divisor for an employee's averages.
 */
#include "reports/calculation-listings/rptEmployeeEarningsRecord/event_history.h"

#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"

namespace {

constexpr int kWithTotalEvents = 1;  // pListarEventos
constexpr int kTotalEventsLimit = 7000;
constexpr int kEventsByCode = 1;  // poStepE_1

constexpr char kEventsSql[] = R"(
  select ce.CodigoEvento, ev.DescrEvento, pc.Compet, ce.BaseEvento, ce.ReferEvento, ce.ValorEvento, ev.TipoEvento,
    ev.CodigoEstrut, ev.ReferEvento TipoReferEvento
  from FuncPerCalculo fpc
  cross join PeriodoCalculo pc on pc.CodigoEmpresa = fpc.CodigoEmpresa and pc.CodigoPerCalculo = fpc.CodigoPerCalculo
  cross join CalculoEvento ce on ce.CodigoEmpresa = fpc.CodigoEmpresa and ce.CodigoPerCalculo = fpc.CodigoPerCalculo
    and ce.CodigoFuncContr = fpc.CodigoFuncContr
  cross join Evento ev on ev.CodigoEvento = ce.CodigoEvento
  where fpc.CodigoEmpresa = :pCodigoEmpresa and fpc.CodigoFuncContr = :pCodigoFuncContr
    and ce.CodigoEvento > 0 and ce.CodigoEvento < :pCodigoEvento and pc.Compet between :pDataIni and :pDataFin %s
  order by %s)";

bool SumsReferences(std::string_view structure) {
  constexpr std::array kStructures{"01.01.08", "01.01.09", "01.01.01.14", "01.01.02.14", "01.01.04.01", "01.01.04.02"};
  return std::ranges::any_of(kStructures, [structure](const char* start) { return structure.starts_with(start); });
}

EventHistory EmptyHistoryOf(const TDataSet& row) {
  return {.code = row["CodigoEvento"].AsInteger(),
          .description = row["DescrEvento"].AsString(),
          .type = row["TipoEvento"].AsInteger(),
          .reference_kind = row["TipoReferEvento"].AsInteger(),
          .sums_references = SumsReferences(row["CodigoEstrut"].AsString())};
}

// The last month in which a leaver was calculated, supplements after the termination aside.
TDateTime LastMonthPaid(const TDataSet& employee, TDateTime termination_month) {
  const Variant calculated = PegarValorCampo(
      "PeriodoCalculo pc join FuncPerCalculo fpc "
      "on pc.CodigoEmpresa = fpc.CodigoEmpresa and pc.CodigoPerCalculo = fpc.CodigoPerCalculo",
      "max(pc.Compet)", "pc.CodigoEmpresa = :pCodigoEmpresa and fpc.CodigoFuncContr = :pCodigoFuncContr",
      {employee["CodigoEmpresa"], employee["CodigoFuncContr"]});
  // The maximum is null when nothing was calculated, and the termination month is taken. With a
  // termination in March, a last calculation in May gives March and one in February gives
  // February.
  return std::min(VarToDateTimeDef(calculated, termination_month), termination_month);
}

}  // namespace

EventHistories::EventHistories(const TkolBaseDll& report, MonthSpan months)
    : months_(months),
      code_limit_(StrToInt(report.RepParam("pListarEventos")) == kWithTotalEvents ? kTotalEventsLimit
                                                                                  : kFirstTotalEvent),
      sql_(Format(kEventsSql, FilterInterval("ce.CodigoEvento", report.RepParam("pWhereEvento")),
                  report.RepOption("poStepE_1", kEventsByCode) == kEventsByCode ? "1, 2" : "2, 1")) {}

std::vector<EventHistory> EventHistories::Of(const TDataSet& employee) {
  CarregarSQL(rows_, sql_,
              {employee["CodigoEmpresa"], employee["CodigoFuncContr"], code_limit_, months_.First(), months_.Last()});
  const TField code = rows_["CodigoEvento"];
  const TField competence = rows_["Compet"];
  const TField value = rows_["ValorEvento"];
  const TField base = rows_["BaseEvento"];
  const TField reference = rows_["ReferEvento"];

  std::vector<EventHistory> events;
  for (auto& row : rows_.Rows()) {
    // The rows of an event must come together, or it would be split over several histories. Both
    // sort orders see to that: with the description first, the code still parts two events that
    // share one.
    if (events.empty() || events.back().code != code.AsInteger()) events.push_back(EmptyHistoryOf(row));
    EventHistory& event = events.back();
    const int month = months_.ColumnOf(competence.AsDateTime());
    event.values.at(month) += value.AsFloat();
    // Values add up, references do not: 100.00 at reference 10 and 50.00 at reference 20 in one
    // month give the value 150.00, the reference 20 and the second row's base. On a tie the row
    // read first stays.
    if (reference.AsFloat() > event.references[month]) {
      event.references[month] = reference.AsFloat();
      event.bases[month] = base.AsFloat();
    }
  }
  return events;
}

// For a span from January to December, a hire in April without a termination gives 9 months; with
// October as the last month paid it gives 7.
int MonthsForAverages(const TDataSet& employee, MonthSpan months) {
  // Hire and termination count by their months, so that one in the span's last month still shortens it.
  const TDateTime hire_month = StartOfTheMonth(employee["DataAdm"].AsDateTime());
  const TDateTime from = hire_month > months.First() && hire_month <= months.Last() ? hire_month : months.First();
  TDateTime to = months.Last();
  if (!employee["DataDem"].IsNull()) {
    const TDateTime termination_month = StartOfTheMonth(employee["DataDem"].AsDateTime());
    if (termination_month < months.First() || termination_month > months.Last()) return months.Count();
    to = LastMonthPaid(employee, termination_month);
  }
  // A single month worked is its own average.
  const int worked = MonthSpan(from, to).Count();
  // The last month paid can precede the start: November before a span from January counts -1. The
  // whole span then serves as the divisor, which must not be zero or negative.
  return worked >= 1 ? worked : months.Count();
}
