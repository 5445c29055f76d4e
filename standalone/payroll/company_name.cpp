/*
 * Looks up a company's name, on request with its code in front.
 */
#include "host/payrollbaselib/company_name.h"

#include "host/baselib/sql.h"
#include "host/rtl/format.h"

std::string NomeEmpresa(int company, bool with_code) {
  const std::string name = PegarValorCampo("Empresa", "NomeEmpresa", "CodigoEmpresa = :pEmpresa", {company}).AsString();
  // The code is zero-filled to four digits: 7 gives "0007-" and the name.
  return with_code ? Format("%.4d-%s", company, name) : name;
}
