#include "reports/common/contract_rows.h"

#include <algorithm>
#include <utility>

void RowsReadAhead::AddContractRows(std::string statement, const ContractSelection& selection, const TParams& params) {
  if (std::ranges::find(names_, statement) != names_.end()) return;
  tasks_.emplace_back([statement, selection, params] {
    return ExecutarSQLContratos(statement, selection.companies, selection.contracts, params);
  });
  names_.push_back(std::move(statement));
}

void RowsReadAhead::Add(std::string name, TReadAhead::Task task) {
  if (std::ranges::find(names_, name) != names_.end()) return;
  tasks_.push_back(std::move(task));
  names_.push_back(std::move(name));
}

void RowsReadAhead::Start() {
  reads_.reset();
  started_ = std::exchange(names_, {});
  reads_ = std::make_unique<TReadAhead>(std::exchange(tasks_, {}));
}

std::optional<TDataSet> RowsReadAhead::Take(std::string_view name) {
  const auto found = std::ranges::find(started_, name);
  if (name.empty() || found == started_.end()) return std::nullopt;
  found->clear();
  return reads_->Take(static_cast<std::size_t>(found - started_.begin()));
}

TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params, std::string_view index, RowsReadAhead* ahead) {
  if (!rows.Active()) {
    std::optional<TDataSet> read = ahead ? ahead->Take(statement) : std::nullopt;
    rows = read ? std::move(*read) : ExecutarSQLContratos(statement, selection.companies, selection.contracts, params);
    if (!index.empty()) rows.SetIndexFieldNames(rows.IndexFieldNames() + ";" + std::string(index));
  }
  rows.SetRange({company, contract});
  return rows;
}
