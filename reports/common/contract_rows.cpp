#include "reports/common/contract_rows.h"

TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params, std::string_view index) {
  if (!rows.Active()) {
    rows = ExecutarSQLContratos(statement, selection.companies, selection.contracts, params);
    if (!index.empty()) rows.SetIndexFieldNames(rows.IndexFieldNames() + ";" + std::string(index));
  }
  rows.SetRange({company, contract});
  return rows;
}
