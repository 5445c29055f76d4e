/*
 * Opens, for one payroll, the leaves, the FGTS and the details that the options ask for, and then
 * answers by key without another statement. The constructor does all the reading, over the whole
 * selection. Its condition texts are written for the aliases C and PC and for the parameters that
 * ValuesOf supplies, so a statement that takes them must use the same names.
 */
#include "reports/payslips/rptPayslip/period_data.h"

namespace payslip {
namespace {

// True for the periods, PC, whose rows the payslip shows. The 13th salary also shows the year's advances.
constexpr char kPeriodCondition[] = R"(
  ((PC.Compet between :pDataInicial and :pDataFinal and PC.CodigoTipoCalc = :pCodigoTipoCalc)
    or (:pCodigoTipoCalc in (21, 23) and PC.CodigoTipoCalc = 20
      and PC.Compet between :pDataInicialAno and :pDataFinalAno)))";

// Plan charges are found by their days, which another payroll of the month shares.
constexpr char kNotOfOtherPayroll[] = R"(
  and not exists (select 1 from PeriodoCalculo O where O.CodigoEmpresa = C.CodigoEmpresa
                  and O.CodigoPerCalculo = C.CodigoPerCalculo and O.CodigoTipoCalc <> %d))";

// Finds leaves that overlap the period by at least a day; one without an end date counts as still
// running. For 1 to 31 March, a leave from 20 February to 5 March is found and one that ended on
// 28 February is not. The sort matches the key of HadLeave.
constexpr char kOnLeaveSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr from Afastamento C
  where C.DataAfast <= :pDataFinal and (C.DataTermino >= :pDataInicial or C.DataTermino is null) %s
  order by C.CodigoEmpresa, C.CodigoFuncContr)";

// The payslips of a payroll are those of its competence and type.
constexpr char kFgtsSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoPerCalculo, total(C.ValorFGTSNorm + C.ValorFGTS13) as ValorFGTS
  from ImpostoCalculo C
  join PeriodoCalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo
  where PC.Compet = :pCompet and PC.CodigoTipoCalc = :pCodigoTipoCalc and C.ComProcesso = 1 %s
  group by C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoPerCalculo
  order by C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoPerCalculo)";

// The slots take an extra join, the period condition and the selection, in that order. The left
// join lets a row without a PeriodoCalculo reach the condition, which then decides on it. Seq
// keeps the steps of an event in sequence.
constexpr char kInssStepsSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEvento, C.Seq, C.DescFormula
  from MemoriaCalculo C
  left join PeriodoCalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo
  %s
  where %s %s
  order by 1, 2, 3, 4)";

// The year is that of the payroll's last day, not of its competence. DateOf drops the time of day
// that EndOfTheYear carries, so the upper bound is a plain date.
TParams ValuesOf(const Period& period) {
  return {{"pCompet", period.compet},
          {"pCodigoTipoCalc", period.type},
          {"pDataInicial", period.first_day},
          {"pDataFinal", period.last_day},
          {"pDataInicialAno", StartOfTheYear(period.last_day)},
          {"pDataFinalAno", DateOf(EndOfTheYear(period.last_day))}};
}

}  // namespace

// These four values are the whole key under which a payroll's data is kept. Rows of different
// companies share it when all four agree, and a single different day opens another.
Period Period::Of(const TDataSet& row) {
  return {row["Compet"].AsDateTime(), row["CodigoTipoCalc"].AsInteger(), row["DataInicialFolha"].AsDateTime(),
          row["DataFinalFolha"].AsDateTime()};
}

PeriodData::PeriodData(const Options& options, const Selection& selection, const Period& period) : period(period) {
  // Every statement that takes these conditions must call its filtered table C.
  const std::string selected =
      FilterInterval("C.CodigoEmpresa", selection.companies) + FilterInterval("C.CodigoFuncContr", selection.contracts);
  const TParams values = ValuesOf(period);

  on_leave_ = ExecutarSQL(Format(kOnLeaveSql, selected), values);
  fgts_ = ExecutarSQL(Format(kFgtsSql, selected), values);
  details.OpenHolidays(selection.companies, selection.contracts);
  details.company_events.CarregaCursorEventoEmp(FilterInterval("CODIGOEMPRESA", selection.companies));
  if (options.DetailsTeachers()) {
    // `.current` takes the payroll alone, while `.paid` also takes the advances. For a payroll of
    // type 21 in December, the second adds the periods of type 20 from January to December of that
    // year.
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
  if (options.DetailsPlan()) {
    // The type is written into the text as a number, because OpenPlans is given the days but no
    // parameter values.
    details.OpenPlans(options.plan, selected + Format(kNotOfOtherPayroll, period.type), period.first_day,
                      period.last_day);
  }
  if (options.details_pension) details.OpenPensions(kPeriodCondition, selected, values);
  if (options.details_inss) {
    details.OpenInssSteps(Format(kInssStepsSql, kVacationAndTermination, InCalculation(kPeriodCondition), selected),
                          values);
  }
}

// The key follows the grouping of the statement, which has no taker, so the amount is the
// contract's total. A contract without a row gives zero.
double PeriodData::Fgts(int company, int contract, int period_code) {
  return fgts_.FindKey({company, contract, period_code}) ? fgts_["ValorFGTS"].AsFloat() : 0;
}

}  // namespace payslip
