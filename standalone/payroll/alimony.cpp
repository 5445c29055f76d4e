/*
 * Adds up the percentages of a contract's type 1 alimony rows still in force on a date, 0 when
 * there are none.
 */
#include "host/payrollbaselib/alimony.h"

#include "host/baselib/sql.h"

double PegarPensaoJudicialPercentual(int company, int contract, TDateTime date, bool on_fgts) {
  // A row that ends on the date itself still counts. The condition on ImprimirCampo27Resc bites
  // only when on_fgts is true.
  const TDataSet share = ExecutarSQL(
      "select coalesce(sum(PercValor), 0) as Percentual from PensaoJud where CodigoEmpresa = :company "
      "and CodigoFuncContr = :contract and TipoPgto = 1 and (DataFinal is null or DataFinal >= :date) "
      "and (:on_fgts = 0 or ImprimirCampo27Resc = 1)",
      {company, contract, DateOf(date), on_fgts ? 1 : 0});
  return share["Percentual"].AsFloat();
}
