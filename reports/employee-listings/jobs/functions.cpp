/*
 * Looks up a flag in the active company's settings, and skips the query when the company code is
 * empty.
 */
#include "reports/employee-listings/jobs/functions.h"

#include "host/host.h"

bool ActiveCompanyUsesFunctions() {
  const std::string company = ExternalVar("gCodigoEmpresaAtiva");
  if (company.empty()) return false;
  return PegarValorCampo("CFGEMPRESAPYX", "UTILFUNCAO", "CODIGOEMPRESA = " + ValorParaSQL(company, ValueKind::Number))
      .AsBoolean();
}
