#include "reports/payslips/rptPayslip/period_data.h"

namespace payslip {
namespace {

constexpr char kOnLeaveSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr from Afastamento C
  where C.DataAfast <= :pDataFinal and (C.DataTermino >= :pDataInicial or C.DataTermino is null) %s
  order by C.CodigoEmpresa, C.CodigoFuncContr)";

constexpr char kInssStepsSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEvento, C.Seq, C.DescFormula
  from MemoriaCalculo C
  left join PeriodoCalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo
  %s
  where %s %s
  order by 1, 2, 3, 4)";

}  // namespace

Period Period::Of(const TDataSet& row) {
  return {row["Compet"].AsDateTime(), row["CodigoTipoCalc"].AsInteger(), row["DataInicialFolha"].AsDateTime(),
          row["DataFinalFolha"].AsDateTime()};
}

TParams Period::Values() const {
  return {{"pCompet", compet},
          {"pCodigoTipoCalc", type},
          {"pDataInicial", first_day},
          {"pDataFinal", last_day},
          {"pDataInicialAno", StartOfTheYear(last_day)},
          {"pDataFinalAno", DateOf(EndOfTheYear(last_day))}};
}

PeriodData::PeriodData(const Options& options, const Selection& selection, const Period& period) : period(period) {
  const std::string selected =
      FilterInterval("C.CodigoEmpresa", selection.companies) + FilterInterval("C.CodigoFuncContr", selection.contracts);
  const TParams values = period.Values();

  on_leave_ = ExecutarSQL(Format(kOnLeaveSql, selected), values);
  details.OpenHolidays(selection.companies, selection.contracts);
  details.company_events.CarregaCursorEventoEmp(FilterInterval("CODIGOEMPRESA", selection.companies));
  if (options.DetailsTeachers()) {
    details.OpenLessons({
        .selection = selected,
        .join = "join PeriodoCalculo PC on PC.CodigoEmpresa = CP.CodigoEmpresa"
                " and PC.CodigoPerCalculo = CP.CodigoPerCalculo",
        .current = "PC.Compet = :pCompet and PC.CodigoTipoCalc = :pCodigoTipoCalc",
        .paid = kPeriodCondition,
        .first_day = "PC.DataInicialFolha",
        .last_day = "PC.DataFinalFolha",
        .values = values,
    });
  }
  if (options.DetailsPlan()) details.OpenPlans(options.plan, selected, period.first_day, period.last_day);
  if (options.details_pension) details.OpenPensions(kPeriodCondition, selected, values);
  if (options.details_inss) {
    details.OpenInssSteps(Format(kInssStepsSql, kVacationAndTermination, InCalculation(kPeriodCondition), selected),
                          values);
  }
}

}  // namespace payslip
