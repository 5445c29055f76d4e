/*
 * Builds and runs the queries behind the listing of lesson rates. The text typed on the parameter
 * screen becomes one chain of SQL conditions, which goes into both the query for teachers and the
 * query for rates, over the same block of joins. Both therefore work on the same companies,
 * workplaces, lesson types and dates. The letterhead rows are read for the same companies and
 * establishments.
 */
#include "reports/employee-listings/rptTeacherLessonRates/lesson_rate_queries.h"

#include "host/host.h"
#include "reports/common/selection.h"
#include "reports/common/teacher_letterhead.h"

namespace {

// Contracts paid by lesson, at their latest workplace and union, with their assignments and the rates of those types.
constexpr char kAssignmentsAndRates[] = R"(
from FuncContrato FC
join CfgEmpresaPyx CEF on CEF.CodigoEmpresa = FC.CodigoEmpresa
join FuncPessoa FP on FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
join FuncLocal FL on FL.CodigoEmpresa = FC.CodigoEmpresa and FL.CodigoFuncContr = FC.CodigoFuncContr
  and FL.DataTransf = (select max(DataTransf) from FuncLocal
    where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr)
join FuncSindicato FS on FS.CodigoEmpresa = FC.CodigoEmpresa and FS.CodigoFuncContr = FC.CodigoFuncContr
  and FS.DataInicial = (select max(DataInicial) from FuncSindicato
    where CodigoEmpresa = FC.CodigoEmpresa and CodigoFuncContr = FC.CodigoFuncContr)
join FuncContratoProf FCP on FCP.CodigoEmpresa = FC.CodigoEmpresa and FCP.CodigoFuncContr = FC.CodigoFuncContr
join FuncSalarioProf FSP on FSP.CodigoEmpresa = FC.CodigoEmpresa and FSP.CodigoFuncContr = FC.CodigoFuncContr
  and FSP.CodigoProfTipoAula = FCP.CodigoProfTipoAula)";

// Has no leading "and", so it must stay the first condition after "where"; the filters are
// appended behind it.
constexpr char kEmployedTeacher[] = "FC.FormaCalculo in (2, 3) and FC.DataDem is null and CEF.UtilCalcProf = 1";

// The joins give a row for each pairing of assignment and rate, so "distinct" is what keeps a
// teacher with two matching lesson types from being listed twice. OrdemNome is there for the
// caller to sort by.
constexpr char kTeachers[] = R"(
select distinct FC.CodigoEmpresa, FC.CodigoFuncContr, FP.NomeFunc, by_name(FP.NomeFunc) as OrdemNome
%s
where %s and FCP.Status = 1 and FSP.DataInicial = FCP.DataInicial)";

// A rate goes with one assignment: the closed one (status 2, 3, 5 or 6) that began on its date, else an active one. Of
// several active ones, that is the latest begun by then, or failing that the first. Of the rates of one date, the last
// in sequence replaces the others.
constexpr char kRates[] = R"(
select FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula, PTA.DescrProfTipoAula, FSP.DataInicial,
  FSP.ValorAula, FCP.QtdeHoraDiurna, FCP.QtdeHoraNoturna
%s
join Estab E on E.CodigoEmpresa = FC.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab
join ProfTipoAula PTA on PTA.CodigoEmpresa = FC.CodigoEmpresa and PTA.CodigoProfTipoAula = FCP.CodigoProfTipoAula
where %s and FCP.DataInicial = (
  select coalesce(max(A.DataInicial) filter (where A.Status in (2, 3, 5, 6) and A.DataInicial = FSP.DataInicial),
                  max(A.DataInicial) filter (where A.Status = 1 and A.DataInicial <= FSP.DataInicial),
                  min(A.DataInicial) filter (where A.Status = 1))
  from FuncContratoProf A
  where A.CodigoEmpresa = FSP.CodigoEmpresa and A.CodigoFuncContr = FSP.CodigoFuncContr
    and A.CodigoProfTipoAula = FSP.CodigoProfTipoAula)
  and FSP.SeqFuncSalario = (select max(SeqFuncSalario) from FuncSalarioProf
    where CodigoEmpresa = FSP.CodigoEmpresa and CodigoFuncContr = FSP.CodigoFuncContr
      and CodigoProfTipoAula = FSP.CodigoProfTipoAula and DataInicial = FSP.DataInicial)
order by FC.CodigoEmpresa, FC.CodigoFuncContr, FCP.CodigoProfTipoAula, FSP.DataInicial)";

std::string Typed(TkevPrismParam& params, std::string_view name) { return Trim(params.Editor(name).GetAsString()); }

// Anything but a date leaves that side open.
std::string DateBound(std::string_view comparison, std::string_view typed) {
  // A text that is no date turns into the default TDateTime, which fails the test below. The
  // comparison carries its own " and ", so returning an empty string drops the whole clause and
  // leaves valid SQL.
  const TDateTime date = StrToDateDef(typed, TDateTime());
  return date > TDateTime() ? std::string(comparison) + ValorParaSQL(date) : "";
}

// Each piece after the first must be empty or start with "and". The date bounds apply to FSP, the
// rate, and not to the assignment; in the query for teachers the two dates are equal, so there
// they limit both.
std::string TeacherConditions(TkevPrismParam& params, std::string_view companies) {
  const auto within = [&](std::string_view column, std::string_view name) {
    return FilterInterval(column, Typed(params, name), ValueKind::Text);
  };
  return kEmployedTeacher + FilterInterval("FC.CodigoEmpresa", companies) +
         FilterInterval("FL.CodigoEstab", Typed(params, "pCodigoEstab")) + within("FL.ClassifOrgan", "pClassifOrgan") +
         within("FC.CodigoFuncContr", "pCodigoFuncContr") + within("FCP.CodigoProfTipoAula", "pCodigoProfTipoAula") +
         within("FP.NomeFunc", "pNomeFunc") + within("FS.CodigoSind", "pCodigoSind") +
         within("FC.CodigoTipoContr", "pCodigoTipoContr") +
         DateBound(" and FSP.DataInicial >= ", Typed(params, "pDataInicial")) +
         DateBound(" and FSP.DataInicial <= ", Typed(params, "pDataFinal"));
}

}  // namespace

LessonRateRows ReadLessonRates(TkevPrismParam& params) {
  const std::string companies = SelectedCompanies(params);
  const std::string teachers = TeacherConditions(params, companies);
  // In both queries the first slot takes the joins and the second the conditions. To trace the
  // choice of assignment for a rate, take active ones from 1 January and 1 June: a rate of 1 March
  // goes with January, the latest begun by then, and a rate of the December before also goes with
  // January, the first of all. If no assignment qualifies, the comparison is with null and the
  // rate is left out.
  return {.establishments = ReadLetterheads(companies, Typed(params, "pCodigoEstab")),
          .teachers = ExecutarSQL(Format(kTeachers, kAssignmentsAndRates, teachers)),
          .rates = ExecutarSQL(Format(kRates, kAssignmentsAndRates, teachers))};
}
