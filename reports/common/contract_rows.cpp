/*
 * Reads a statement's rows for many contracts at once and hands them out by contract, as a dataset
 * range (ContractRange) or as a span of positions (ContractWalk). Both get the rows from
 * ReadContractRows, which takes those read ahead if there are any and runs the query otherwise.
 * They read only while their dataset is not active, so later calls do not look at the statement,
 * selection or parameters again.
 */
#include "reports/common/contract_rows.h"

#include <algorithm>
#include <utility>

ContractStarts ContractStartsOf(TDataSet& rows) {
  ContractStarts starts;
  const TField company = rows["LoteCodigoEmpresa"];
  const TField contract = rows["LoteCodigoFuncContr"];
  int position = 0;
  for (rows.First(); !rows.Eof(); rows.Next(), ++position) {
    const std::pair key{company.AsInteger(), contract.AsInteger()};
    // Only the previous key is compared, so a contract's rows must lie together. Rows of contracts
    // 10, 10 and 12 give the positions 0 to 2 and 2 to 3.
    if (starts.empty() || starts.back().key != key) {
      starts.push_back({key, position, position + 1});
    } else {
      starts.back().end = position + 1;
    }
  }
  return starts;
}

// The thread of the task finds where each contract's rows begin, which the print's thread would do as it walks them.
void RowsReadAhead::AddContractRows(std::string statement, const ContractSelection& selection, const TParams& params) {
  if (std::ranges::find(names_, statement) != names_.end()) return;
  // Shared by the task and this object, so the result has a place to live whichever of them goes
  // first.
  auto starts = std::make_shared<std::optional<ContractStarts>>();
  tasks_.emplace_back([statement, selection, params, starts] {
    starts->reset();
    TDataSet rows = ExecutarSQLContratos(statement, selection.companies, selection.contracts, params);
    *starts = ContractStartsOf(rows);
    // The walk above left the dataset at its end.
    rows.First();
    return rows;
  });
  starts_.push_back(std::move(starts));
  names_.push_back(std::move(statement));
}

void RowsReadAhead::Add(std::string name, TReadAhead::Task task) {
  if (std::ranges::find(names_, name) != names_.end()) return;
  tasks_.push_back(std::move(task));
  // An empty entry keeps the three lists in step, since Take finds a task and its starts by the
  // position of the name.
  starts_.emplace_back();
  names_.push_back(std::move(name));
}

void RowsReadAhead::Start() {
  reads_.reset();
  started_ = std::exchange(names_, {});
  started_starts_ = std::exchange(starts_, {});
  reads_ = std::make_unique<TReadAhead>(std::exchange(tasks_, {}));
}

std::optional<TDataSet> RowsReadAhead::Take(std::string_view name, ContractStarts* starts) {
  const auto found = std::ranges::find(started_, name);
  if (name.empty() || found == started_.end()) return std::nullopt;
  // Blanked, not erased, so the positions of the other reads hold. A second Take finds nothing and
  // its caller runs the query.
  found->clear();
  const auto task = static_cast<std::size_t>(found - started_.begin());
  TDataSet rows = reads_->Take(task);
  // The task has ended, wherever it ran, and what it found is this thread's to read.
  if (const FoundStarts& found_starts = started_starts_[task]; starts && found_starts && *found_starts) {
    *starts = std::move(**found_starts);
  }
  return rows;
}

namespace {

// An index further than the contract's codes orders each contract's rows, which keep their places as a whole.
TDataSet ReadContractRows(std::string_view statement, const ContractSelection& selection, const TParams& params,
                          std::string_view index, RowsReadAhead* ahead, ContractStarts* starts = nullptr) {
  std::optional<TDataSet> read = ahead ? ahead->Take(statement, starts) : std::nullopt;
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
  // Record numbers count from 1 and positions from 0. The spans of a dataset share its cursor, so
  // call First before reading a span if another was walked meanwhile.
  if (!IsEmpty()) rows_->SetRecNo(begin_ + 1);
}

void ContractSpan::Next() {
  if (Eof()) return;
  // The dataset does not move past the span's last row, so it never enters the next contract's.
  if (++at_ < end_) rows_->Next();
}

void ContractSpan::SetRecNo(int number) {
  if (number < 1 || number > RecordCount()) throw EDatabaseError("Número de registro fora do conjunto de dados.");
  at_ = begin_ + number - 1;
  rows_->SetRecNo(at_ + 1);
}

void ContractWalk::Load(TDataSet rows, std::optional<ContractStarts> starts) {
  rows_ = std::move(rows);
  contracts_ = starts ? std::move(*starts) : ContractStartsOf(rows_);
  last_.reset();
  last_rows_ = {};
  next_ = 0;
}

ContractSpan ContractWalk::Take(int company, int contract) {
  const Key key{company, contract};
  // The same contract again gives a fresh copy of its span, without a search.
  if (last_ && key == *last_) return last_rows_;
  const auto before = [](const ContractStart& rows, const Key& key) { return rows.key < key; };
  if (last_ && key < *last_) {
    // Back to an earlier contract: searched for by halves.
    next_ = static_cast<std::size_t>(
        std::lower_bound(contracts_.begin(), contracts_.begin() + static_cast<std::ptrdiff_t>(next_), key, before) -
        contracts_.begin());
  }
  while (next_ < contracts_.size() && contracts_[next_].key < key) ++next_;
  last_ = key;
  if (next_ < contracts_.size() && contracts_[next_].key == key) {
    // Steps past the contract found. With contracts 10, 12 and 15, taking 12 leaves next_ at 15;
    // asking for 13 then gives an empty span and leaves next_ there, and going back to 10 searches
    // only the first two.
    const ContractStart& found = contracts_[next_++];
    last_rows_ = ContractSpan(rows_, found.begin, found.end);
  } else {
    // An empty span stands where the contract's rows would have been, or at the end of the rows.
    const int at = next_ < contracts_.size() ? contracts_[next_].begin : rows_.RecordCount();
    last_rows_ = ContractSpan(rows_, at, at);
  }
  return last_rows_;
}

ContractSpan ContractWalk::Take(std::string_view statement, const ContractSelection& selection, int company,
                                int contract, const TParams& params, std::string_view index, RowsReadAhead* ahead) {
  if (!Active()) {
    ContractStarts starts;
    TDataSet rows = ReadContractRows(statement, selection, params, index, ahead, &starts);
    // No starts means that the rows were not read ahead as contract rows, or that there are none;
    // Load then finds them itself.
    Load(std::move(rows), starts.empty() ? std::nullopt : std::optional(std::move(starts)));
  }
  return Take(company, contract);
}
