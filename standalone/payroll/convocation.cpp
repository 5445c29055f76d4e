/*
 * Finds the dates of a convocation and the normal calculation period of a month.
 */
#include "host/payrollbaselib/convocation.h"

#include "host/baselib/sql.h"

TnDatasConvocacao PegarDatasConvocacao(int company, int convocation) {
  const TDataSet row = ExecutarSQL(
      "select DataInicial, DataFinal from Convocacao where CodigoEmpresa = :pEmpresa and CodigoConvocacao = :pCodigo",
      {company, convocation});
  return {row["DataInicial"].AsDateTime(), row["DataFinal"].AsDateTime()};
}

int ObterCodigoPerCalculoTipoNormal(int company, TDateTime compet) {
  // Periods are stored under the first of the month, so any day of it will do; of several normal
  // ones the lowest code wins.
  return PegarValorCampo("PeriodoCalculo", "min(CodigoPerCalculo)",
                         "CodigoEmpresa = :pEmpresa and Compet = :pCompet and CodigoTipoCalc = 1",
                         {company, StartOfTheMonth(compet)})
      .AsInteger();
}
