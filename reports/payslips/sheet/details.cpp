/*
 * Loads the explanatory rows of a whole print once and then finds those of a payee through index
 * ranges, without further queries. Each Open method completes a SQL statement, runs it and indexes
 * the result by company, contract and mostly a key of its own, and has to run before the lookups
 * on its rows. A lookup sets a range on the leading fields of that index, in the same order. Most
 * lookups answer the stored dataset itself, so a second one on the same rows moves the range under
 * a caller still reading the first.
 */
#include "reports/payslips/sheet/details.h"

#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "reports/common/charges.h"

namespace payslip {
namespace {

// The lesson types that a teacher was paid for, each with the rate in force at the end of the calculation.
constexpr char kLessonTypesSql[] = R"(
  select distinct C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoProfTipoAula, PTA.DescrProfTipoAula, C.IndiceSemanal,
    C.IndiceDSR, FSP.ValorAula
  from FuncContratoProf C
  join ProfTipoAula PTA on PTA.CodigoEmpresa = C.CodigoEmpresa and PTA.CodigoProfTipoAula = C.CodigoProfTipoAula
  join FuncSalarioProf FSP on FSP.CodigoEmpresa = C.CodigoEmpresa and FSP.CodigoFuncContr = C.CodigoFuncContr
    and FSP.CodigoProfTipoAula = C.CodigoProfTipoAula
  join CalculoProf CP on CP.CodigoEmpresa = C.CodigoEmpresa and CP.CodigoFuncContr = C.CodigoFuncContr
    and CP.CodigoProfTipoAula = C.CodigoProfTipoAula
  %0:s
  where %1:s %2:s
    and (C.DataFinal >= %3:s or C.DataFinal is null) and C.DataInicial <= %4:s
    and FSP.DataInicial = (select max(H.DataInicial) from FuncSalarioProf H
                           where H.CodigoEmpresa = C.CodigoEmpresa and H.CodigoFuncContr = C.CodigoFuncContr
                             and H.CodigoProfTipoAula = C.CodigoProfTipoAula and H.DataInicial <= %4:s)
  order by 1, 2, 3, FSP.SeqFuncSalario desc, C.DataInicial desc)";

// FuncContrato supplies the alias C, on which the selection's conditions are written. The inner
// join to ProfTipoAula drops pay whose lesson type is not in that table.
constexpr char kLessonPaySql[] = R"(
  select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoEvento, CP.CodigoProfTipoAula, CP.ReferEvento, CP.ValorEvento
  from FuncContrato C
  join CalculoProf CP on CP.CodigoEmpresa = C.CodigoEmpresa and CP.CodigoFuncContr = C.CodigoFuncContr
  join ProfTipoAula TA on TA.CodigoEmpresa = CP.CodigoEmpresa and TA.CodigoProfTipoAula = CP.CodigoProfTipoAula
  %0:s
  where %1:s and CP.ValorEvento > 0 %2:s
  order by 1, 2, 3, 4)";

// A vacation's pension is shared out by its days, so it is never taken whole through a period.
constexpr char kPensionsSql[] = R"(
  select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, RF.DataFinalFerias, C.CodigoBenef,
    P.NomeBenef, cast(max(P.PercValor) as numeric(16, 4)) as PercValor, max(P.TipoPgto) as TipoPgto,
    cast(sum(C.ValorPensao) as numeric(16, 2)) as Valor, max(RF.DiasFerias) as DiasFerias, RF.DataAbono, RF.DiasAbono
  from CalculoPensao C
  left join PeriodoCalculo PC on PC.CodigoEmpresa = C.CodigoEmpresa and PC.CodigoPerCalculo = C.CodigoPerCalculo
    and C.CodigoEstrut <> '97.02.02'
  left join PensaoJud P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoFuncContr = C.CodigoFuncContr
    and P.CodigoBenef = C.CodigoBenef
  %0:s
  where %1:s %2:s
  group by C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, RF.DataFinalFerias, RF.DataAbono,
    RF.DiasAbono, C.CodigoBenef, P.NomeBenef
  order by 1, 2, 3, 4, C.CodigoBenef)";

// The condition 1 = 1 gives the selection something to follow, since what replaces the placeholder
// has to begin with "and".
constexpr char kHolidaysSql[] = R"(
  select DD.CodigoEmpresa, DD.CodigoFuncContr, DD.Data from ReciboFeriasDiasDescon DD
  where 1 = 1 %s
  order by 1, 2)";

const char* PlanStatement(PlanDetail detail) {
  switch (detail) {
    case PlanDetail::kByOperator: return "PlanoSaudeOperadora";
    case PlanDetail::kByHolderAndDependants: return "PlanoSaudeTitularDependente";
    default: return "PlanoSaude";
  }
}

// The rows with an index on company, contract and then `key`.
TDataSet Indexed(TDataSet rows, std::string_view key) {
  // The payee comes first in the index, so a range may stop at company and contract or go on into
  // the key. A key of several fields is separated by semicolons.
  rows.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;" + std::string(key));
  return rows;
}

TDataSet& Narrowed(TDataSet& rows, const VariantArray& key) {
  // The range stays on the dataset after the return, until the next call for the same rows
  // replaces it.
  rows.SetRange(key);
  return rows;
}

}  // namespace

// A vacation may have several receipts for the same days, of any sequence and accrual year; it must count once. The
// days sold go with it, since those that open its span are no days of rest.
const char kVacationAndTermination[] = R"(
  left join (select CodigoEmpresa, CodigoFuncContr, DataInicialFerias, max(DataFinalFerias) as DataFinalFerias,
               max(DiasFerias) as DiasFerias, max(DataAbono) as DataAbono, max(DiasAbono) as DiasAbono
             from ReciboFerias group by 1, 2, 3) RF
    on RF.CodigoEmpresa = C.CodigoEmpresa and RF.CodigoFuncContr = C.CodigoFuncContr
    and RF.DataInicialFerias = C.DataInicialFerias
  left join Rescisao R on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoFuncContr = C.CodigoFuncContr
    and R.Complementar = C.Complementar )";

// A termination's rows belong to no payroll period: their period is null, or 0 where another program stored none so.
std::string InCalculation(std::string_view period_condition) {
  // The outer parentheses hold the alternatives together when further conditions follow with
  // "and". A vacation from 20 January to 5 February is taken in January by its first day and in
  // February by its last. R and RF come from kVacationAndTermination, so the statement must
  // contain that join too.
  return Format(R"( ((%s)
    or (coalesce(C.CodigoPerCalculo, 0) = 0 and R.DataResc between :pDataInicial and :pDataFinal)
    or C.DataInicialFerias between :pDataInicial and :pDataFinal
    or RF.DataFinalFerias between :pDataInicial and :pDataFinal) )",
                period_condition);
}

void Details::OpenLessons(const LessonScope& scope) {
  // The arguments follow the numbers in the template, not the order of the fields in LessonScope.
  // The last day serves twice: as the latest start of the type's contract and as the day that
  // picks the rate.
  const std::string types =
      Format(kLessonTypesSql, scope.join, scope.current, scope.selection, scope.first_day, scope.last_day);
  lesson_types_ = Indexed(ExecutarSQL(types, scope.values), "CodigoProfTipoAula");
  const std::string pay = Format(kLessonPaySql, scope.join, scope.paid, scope.selection);
  lesson_pay_ = Indexed(ExecutarSQL(pay, scope.values), "CodigoEvento;CodigoProfTipoAula");
}

void Details::OpenPlans(PlanDetail detail, std::string_view selection, TDateTime first_day, TDateTime last_day) {
  const std::string sql = Format(PegarSQL(PlanStatement(detail)), selection);
  plans_ = Indexed(ExecutarSQL(sql, {first_day, last_day}), "TipoDespesa");
}

void Details::OpenPensions(std::string_view period_condition, std::string_view selection, const TParams& values) {
  // Rows of structure 97.02.02 get no PC from the template's join, so a condition that compares a
  // column of PC with a value cannot match them, and only the dates let them in.
  const std::string sql = Format(kPensionsSql, kVacationAndTermination, InCalculation(period_condition), selection);
  pensions_ = Indexed(ExecutarSQL(sql, values), "CodigoEstrut");
}

void Details::OpenInssSteps(std::string_view sql, const TParams& values) {
  inss_steps_ = Indexed(ExecutarSQL(sql, values), "CodigoEvento");
}

void Details::OpenHolidays(std::string_view companies, std::string_view contracts) {
  const std::string selection =
      FilterInterval("DD.CodigoEmpresa", companies) + FilterInterval("DD.CodigoFuncContr", contracts);
  holidays_ = Indexed(ExecutarSQL(Format(kHolidaysSql, selection)), "Data");
}

std::vector<LessonType> Details::LessonTypes(const Payee& payee) {
  std::vector<LessonType> types;
  for (auto& row : Narrowed(lesson_types_, {payee.company, payee.contract}).Rows()) {
    // A load or a rate that changed within the month gives a second row, but the lessons must be listed only once.
    const int code = row["CodigoProfTipoAula"].AsInteger();
    // Comparing with the last type alone is enough, because the index keeps the rows of one type
    // together: codes 1, 1, 2 give two types.
    if (!types.empty() && types.back().code == code) continue;
    // The weeks are the sum of both indexes, so 4.5 and 0.75 give 5.25.
    types.push_back({.code = code,
                     .description = row["DescrProfTipoAula"].AsString(),
                     .hour_value = row["ValorAula"].AsFloat(),
                     .weeks = row["IndiceSemanal"].AsFloat() + row["IndiceDSR"].AsFloat()});
  }
  return types;
}

TDataSet& Details::LessonPay(const Payee& payee, int event, int lesson_type) {
  // All four fields of the index are given, so the range holds just this event's pay for this
  // lesson type.
  return Narrowed(lesson_pay_, {payee.company, payee.contract, event, lesson_type});
}

TDataSet& Details::PlanCharges(const Payee& payee, int expense_type) {
  return Narrowed(plans_, {payee.company, payee.contract, expense_type});
}

TDataSet& Details::Pensions(const Payee& payee, const std::string& structure) {
  return Narrowed(pensions_, {payee.company, payee.contract, structure});
}

TDataSet& Details::InssSteps(const Payee& payee, int event) {
  return Narrowed(inss_steps_, {payee.company, payee.contract, event});
}

// The amount is spread evenly over the vacation's days and multiplied by those inside the payee's
// period: 900 over 30 days, 12 of them in the period, gives 360. Rounding comes once, at the end,
// so the daily value keeps its decimals.
Details::VacationShare Details::ShareOfVacation(const Payee& payee, const TDataSet& row, double amount) {
  TControleFerias vacation = VacationOf(row);
  // All the payee's holidays are handed over, not just those within this vacation, and this must
  // happen before the days are counted below.
  for (auto& holiday : Narrowed(holidays_, {payee.company, payee.contract}).Rows()) {
    vacation.DataDesconsiderar.push_back(holiday["Data"].AsDateTime());
  }
  const double days = vacation.DiasNoPeriodo(payee.first_day, payee.last_day);
  return {RoundValor(Dividir(amount, vacation.TotalDias()) * days), days};
}

}  // namespace payslip
