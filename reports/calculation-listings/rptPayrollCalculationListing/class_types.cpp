/*
 * Decides, from the hours in the teachers' contracts, which captions and employees the listing
 * leaves out. The rows are loaded once, on construction, and narrowed by SetRange to a company,
 * contract and class type. That range outlives the call that set it, and VerificarTipoAula reads
 * it again, so the order of calls affects the answer.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/class_types.h"

namespace {

constexpr int kNoClassType = 0;
constexpr int kGeneralClassType = 999;

bool IsClassType(const TotalsNode& node) { return Pos(kClassTypeLabel, node.caption) > 0; }

TDataSet CarregarCurFuncContratoProf(const TkolBaseDll& report) {
  // Without chosen companies, those of the processing group are taken.
  std::string companies = report.RepParam("pCodigoEmpresa");
  if (IsBlank(companies)) companies = EmpresasGrupoCalculo(report.RepOption("pCodigoGrupoProc", 0), companies);
  return ExecutarSQL(Format(R"(
    select CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula,
      cast(coalesce(QtdeHoraDiurna, 0) as numeric(15)) QtdeHoraDiurna,
      cast(coalesce(QtdeHoraNoturna, 0) as numeric(15)) QtdeHoraNoturna
    from FuncContratoProf %s
    order by CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula)",
                            MontarWhere(FilterInterval("CodigoEmpresa", companies) +
                                        FilterInterval("CodigoFuncContr", report.RepParam("pCodigoFuncContr")))));
}

}  // namespace

ClassTypeHours::ClassTypeHours(const Listing& listing)
    : listing_(listing), hours_(CarregarCurFuncContratoProf(listing.report)) {}

bool ClassTypeHours::RangeHasNoHours() {
  // Missing hours were read as 0. One row with both hours at 0 answers true; an empty range
  // answers false.
  for (const auto& row : hours_.Rows()) {
    if (row["QtdeHoraDiurna"].AsFloat() == 0 && row["QtdeHoraNoturna"].AsFloat() == 0) return true;
  }
  return false;
}

bool ClassTypeHours::HasNoHours(const TotalsEmployee& teacher, int class_type) {
  // These values must follow the statement's sort columns.
  hours_.SetRange({listing_.company, teacher.contract, class_type});
  return RangeHasNoHours();
}

bool ClassTypeHours::ProfessorSemHoras(const TotalsEmployee& employee) {
  if (employee.class_type != kNoClassType || !HasNoHours(employee, kGeneralClassType)) return false;
  // The pay is evaluated only after the cheaper tests, and for the employee passed in, who need
  // not be in focus.
  return listing_.totals->ProcessarRegra("pyx(103)", {.node = listing_.focus.node, .employee = &employee}).value == 0;
}

bool ClassTypeHours::VerificarTipoAula(const TotalsNode& node) {
  // The class types below a node are judged by the hours that were looked up last.
  bool prints = std::ranges::none_of(node.children, [this](const TotalsNode* child) {
    return IsClassType(*child) && (child->code == kNoClassType || RangeHasNoHours());
  });
  if (!IsClassType(node)) return prints;
  if (node.code == kNoClassType) return false;
  if (node.employees.empty()) return prints;

  const TotalsEmployee& teacher = *node.employees.front();
  if (HasNoHours(teacher, node.code)) prints = false;
  // The general class type has a second chance: without hours it still prints if the teacher has
  // pay outside the class types.
  return prints || (node.code == kGeneralClassType && !ProfessorSemHoras(teacher));
}
