/*
 * Finds what an employee earned before the reference month. The constructor runs two queries, one
 * for salaries and one for lesson rates, and keeps both results. Of then answers row by row from
 * them without another query, choosing by whether the row has a lesson type.
 */
#include "reports/employee-listings/rptEmployeeList/previous_salaries.h"

#include "host/host.h"

namespace {

// Of the rows of one date, the last entered holds.
constexpr char kSalariesSql[] = R"(
  select CodigoEmpresa, CodigoFuncContr, ValorSal
  from FuncSalario S
  where (DataInicial, Seq) = (
    select DataInicial, Seq from FuncSalario
    where CodigoEmpresa = S.CodigoEmpresa and CodigoFuncContr = S.CodigoFuncContr and DataInicial < :pMes
    order by DataInicial desc, Seq desc limit 1))";

// The lesson type is part of the key here, so a teacher gets an earlier rate for each type taught.
constexpr char kLessonRatesSql[] = R"(
  select CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, ValorAula
  from FuncSalarioProf S
  where (DataInicial, SeqFuncSalario) = (
    select DataInicial, SeqFuncSalario from FuncSalarioProf
    where CodigoEmpresa = S.CodigoEmpresa and CodigoFuncContr = S.CodigoFuncContr
      and CodigoProfTipoAula = S.CodigoProfTipoAula and DataInicial < :pMes
    order by DataInicial desc, SeqFuncSalario desc limit 1))";

}  // namespace

PreviousSalaries::PreviousSalaries(const TkevPrismParam& params, TDateTime reference)
    : month_(StartOfTheMonth(reference)) {
  const std::string contracts = FilterInterval("CodigoEmpresa", params.GetValues("pCodigoEmpresa")) +
                                FilterInterval("CodigoFuncContr", params.GetValues("pCodigoFuncContr"));
  const std::string lesson_types = FilterInterval("CodigoProfTipoAula", params.GetValues("pCodigoProfTipoAula"));
  // The filters are added at the end of the text, so both queries must end inside their outer
  // where clause.
  salaries_ = ExecutarSQL(kSalariesSql + contracts, {month_});
  lesson_rates_ = ExecutarSQL(kLessonRatesSql + contracts + lesson_types, {month_});
}

double PreviousSalaries::Of(const TDataSet& employee) const {
  const double current = employee["ValorSal"].AsFloat();
  // For a reference of 20 June month_ is 1 June. A salary that began on 3 March is returned as it
  // is. One of 17 June that followed another of 3 June gives the one in force on 31 May, because
  // the queries take only dates before month_.
  if (StartOfTheMonth(employee["DataInicial_1"].AsDateTime()) != month_) return current;

  const TField company = employee["CodigoEmpresa"];
  const TField contract = employee["CodigoFuncContr"];
  const TField lesson_type = employee["CodigoProfTipoAula"];
  const Variant previous = lesson_type.IsNull()
                               ? salaries_.Lookup("CodigoEmpresa;CodigoFuncContr", {company, contract}, "ValorSal")
                               : lesson_rates_.Lookup("CodigoEmpresa;CodigoFuncContr;CodigoProfTipoAula",
                                                      {company, contract, lesson_type}, "ValorAula");
  // A first salary has no earlier row, so the lookup finds nothing and the current one stands in.
  return VarToFloatDef(previous, current);
}
