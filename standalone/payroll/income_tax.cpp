/*
 * Reads the income tax deduction per dependant from the table with the latest start not after the
 * date.
 */
#include "host/payrollbaselib/income_tax.h"

#include "host/baselib/sql.h"

double GetDeducaoPorDependenteIRRF(TDateTime date) {
  return PegarValorCampo("TabelaIRRF", "DeducaoDependente",
                         "DataInicial = (select max(DataInicial) from TabelaIRRF where DataInicial <= :pData)", {date})
      .AsFloat();
}
