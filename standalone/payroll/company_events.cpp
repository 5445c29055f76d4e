/*
 * Keeps the company and event pairs whose `PermiteRateio` is 0, replacing those of an earlier
 * load.
 */
#include "host/payrollpacklib/company_events.h"

#include <string>

#include "host/baselib/sql.h"

void TnPyxEventoEmpUtil::CarregaCursorEventoEmp(std::string_view condition) {
  // The condition lands behind an existing `where`, so a filter must begin with `and`.
  TDataSet rows = ExecutarSQL("select CodigoEmpresa, CodigoEvento from EventoEmp where PermiteRateio = 0 " +
                              std::string(condition));
  unsplit_.clear();
  for (auto& row : rows.Rows()) unsplit_.emplace(row.Fields(0).AsInteger(), row.Fields(1).AsInteger());
}
