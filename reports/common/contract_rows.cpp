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

namespace {

TDataSet ReadContractRows(std::string_view statement, const ContractSelection& selection, const TParams& params,
                          std::string_view index, RowsReadAhead* ahead) {
  std::optional<TDataSet> read = ahead ? ahead->Take(statement) : std::nullopt;
  TDataSet rows =
      read ? std::move(*read) : ExecutarSQLContratos(statement, selection.companies, selection.contracts, params);
  if (!index.empty()) rows.SetIndexFieldNames(rows.IndexFieldNames() + ";" + std::string(index));
  return rows;
}

}  // namespace

TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params, std::string_view index, RowsReadAhead* ahead) {
  if (!rows.Active()) rows = ReadContractRows(statement, selection, params, index, ahead);
  rows.SetRange({company, contract});
  return rows;
}

void ContractSpan::First() {
  at_ = begin_;
  if (!IsEmpty()) rows_->SetRecNo(begin_ + 1);
}

void ContractSpan::Next() {
  if (Eof()) return;
  if (++at_ < end_) rows_->Next();
}

void ContractSpan::SetRecNo(int number) {
  if (number < 1 || number > RecordCount()) throw EDatabaseError("Número de registro fora do conjunto de dados.");
  at_ = begin_ + number - 1;
  rows_->SetRecNo(at_ + 1);
}

void ContractWalk::Load(TDataSet rows) {
  rows_ = std::move(rows);
  company_ = rows_["LoteCodigoEmpresa"];
  contract_ = rows_["LoteCodigoFuncContr"];
  next_ = 0;
  last_begin_ = 0;
  last_.reset();
  read_at_ = -1;
}

// The row after a contract's is read again as the next contract is looked for: the last key read is kept.
ContractWalk::Key ContractWalk::KeyAt(int position) {
  if (position != read_at_) {
    rows_.SetRecNo(position + 1);
    read_ = {company_.AsInteger(), contract_.AsInteger()};
    read_at_ = position;
  }
  return read_;
}

ContractSpan ContractWalk::Take(int company, int contract) {
  const Key key{company, contract};
  if (last_ && key == *last_) return {rows_, last_begin_, next_};
  const int count = rows_.RecordCount();
  if (last_ && key < *last_) {
    // Back to an earlier contract: the first row of its key or above, by halves.
    int low = 0;
    int high = next_;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (KeyAt(middle) < key) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    next_ = low;
  }
  while (next_ < count && KeyAt(next_) < key) ++next_;
  const int begin = next_;
  while (next_ < count && KeyAt(next_) == key) ++next_;
  last_ = key;
  last_begin_ = begin;
  return {rows_, begin, next_};
}

ContractSpan ContractWalk::Take(std::string_view statement, const ContractSelection& selection, int company,
                                int contract, const TParams& params, std::string_view index, RowsReadAhead* ahead) {
  if (!Active()) Load(ReadContractRows(statement, selection, params, index, ahead));
  return Take(company, contract);
}
