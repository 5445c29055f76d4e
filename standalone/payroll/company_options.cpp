#include "host/payrollbaselib/company_options.h"

#include "host/baselib/sql.h"

int PegarCfgEmpresaOpcao(std::string_view option, int company, TDateTime date) {
  const TDataSet options = ExecutarSQL(
      "select * from CfgEmpresaPyxOpcao where CodigoEmpresa = :pEmpresa and DataOpcao <= :pData "
      "order by DataOpcao desc limit 1",
      {company, date});
  return options[option].AsInteger();
}

int PegarPorteEmp(int company, TDateTime date) { return PegarCfgEmpresaOpcao("PorteEmp", company, date); }

int PegarQuebraGPS(int company, TDateTime date) { return PegarCfgEmpresaOpcao("QuebraGPS", company, date); }
