/*
 * Turns the screen's choices into the company selection and the SQL condition for a plug-in's own
 * query; the condition takes its companies from that same selection.
 */
#include "reports/common/selection.h"

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

std::string SelectedCompanies(const TkevPrismParam& params) {
  // Blank or non-numeric text counts as 0, no group.
  const int group = StrToIntDef(params.GetValues("pCodigoGrupoProc"), 0);
  return EmpresasGrupoCalculo(group, Trim(params.GetValues("pCodigoEmpresa")));
}

std::string ContractCondition(const TkevPrismParam& params, const std::string& alias) {
  return FilterInterval(alias + ".CodigoEmpresa", SelectedCompanies(params)) +
         FilterInterval(alias + ".CodigoFuncContr", params.GetValues("pCodigoFuncContr"));
}
