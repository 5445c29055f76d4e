/*
 * Finds the highest CodigoOutEmp in the latest type 1 calculation of a contract's month that has
 * allocation rows.
 */
#include "host/payrollbaselib/allocation_lookup.h"

#include "host/baselib/sql.h"

int PegarUltimoRateioCompet(int company, int contract, TDateTime month) {
  // The period sorts before CodigoOutEmp, so a newer calculation wins over a higher code. Any day
  // of the month will do, as it is cut to the first.
  return PegarValorCampo("CalculoRateio R join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo)",
                         "R.CodigoOutEmp",
                         "R.CodigoEmpresa = :pEmpresa and R.CodigoFuncContr = :pContrato and P.Compet = :pCompet "
                         "and P.CodigoTipoCalc = 1 order by P.CodigoPerCalculo desc, R.CodigoOutEmp desc limit 1",
                         {company, contract, StartOfTheMonth(month)})
      .AsInteger();
}
