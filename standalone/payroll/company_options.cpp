/*
 * Reads a company's dated options and classifies its size code. An option row holds from its
 * `DataOpcao` until a later one replaces it, so the readers take the latest row not after the date
 * asked. The classifiers need no database.
 */
#include "host/payrollbaselib/company_options.h"

#include "host/baselib/sql.h"

int PegarCfgEmpresaOpcao(std::string_view option, int company, TDateTime date) {
  const TDataSet options = ExecutarSQL(
      "select * from CfgEmpresaPyxOpcao where CodigoEmpresa = :pEmpresa and DataOpcao <= :pData "
      "order by DataOpcao desc limit 1",
      {company, date});
  // The option is a column name of the row, which is why the query selects every column.
  return options[option].AsInteger();
}

int PegarPorteEmp(int company, TDateTime date) { return PegarCfgEmpresaOpcao("PorteEmp", company, date); }

int PegarQuebraGPS(int company, TDateTime date) { return PegarCfgEmpresaOpcao("QuebraGPS", company, date); }

bool PorteSemParteEmpresa(int size_class) {
  return size_class == kPorteSimples || size_class == 3 || size_class == 6 || size_class == kPorteIsento;
}

// Differs from the test above in one code: `kPorteAnexoIV` counts here, `kPorteIsento` only there.
bool PorteSimplesNacional(int size_class) {
  return size_class == kPorteSimples || size_class == 3 || size_class == 6 || size_class == kPorteAnexoIV;
}

bool PorteDesonerado(int size_class) {
  return size_class == kPorteReceitaObrigatoria || size_class == kPorteReceitaOpcional;
}

TDateTime PegarDataOpcaoEmpresa(int company, TDateTime date) {
  return PegarValorCampo("CfgEmpresaPyxOpcao", "max(DataOpcao)", "CodigoEmpresa = :pEmpresa and DataOpcao <= :pData",
                         {company, date})
      .AsDateTime();
}
