// The rows of a statement written for one contract, read at once for every contract of a print: one query in place of
// one for each employee.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"

// The contracts whose rows a report reads at once: a selection of companies and one of contracts, "" for all.
struct ContractSelection {
  std::string companies;
  std::string contracts;
};

// Where each contract's rows begin and end in rows that ExecutarSQLContratos gave, as ContractWalk finds them.
struct ContractStart {
  std::pair<int, int> key;  // company and contract
  int begin;                // the position of its first row
  int end;                  // the position after its last
};
using ContractStarts = std::vector<ContractStart>;
// Those of the view, walked once from its first row to its end, where the dataset is left.
ContractStarts ContractStartsOf(TDataSet& rows);

// Rows that a print will read, read meanwhile (TReadAhead): a report names them before its main query runs, from
// OnBeforeOpen, and takes each where it would have read it, ContractRange a contract statement's. A contract
// statement's thread also finds where each contract's rows begin, for ContractWalk.
class RowsReadAhead {
 public:
  // The rows that ContractRange reads of `statement` for `selection`, with `params`. A name added again is read once.
  void AddContractRows(std::string statement, const ContractSelection& selection, const TParams& params = {});
  // The rows of another read, by a name of the report's.
  void Add(std::string name, TReadAhead::Task task);
  // Starts reading them, in the order in which they were added, and forgets those of an earlier start.
  void Start();
  // The rows read under that name, or of that statement, once; none where they were not read ahead. `starts` gets
  // where each contract's rows begin where the statement's were read as contract rows.
  std::optional<TDataSet> Take(std::string_view name, ContractStarts* starts = nullptr);

 private:
  // What a task of contract rows found beside its rows: written where the task ran, read once it is taken.
  using FoundStarts = std::shared_ptr<std::optional<ContractStarts>>;

  std::vector<std::string> names_;
  std::vector<TReadAhead::Task> tasks_;
  std::vector<FoundStarts> starts_;          // by task; null for a read that is no contract statement's
  std::vector<std::string> started_;         // the names of the reads running, by task; "" once taken
  std::vector<FoundStarts> started_starts_;  // theirs
  std::unique_ptr<TReadAhead> reads_;
};

// Some of a dataset's rows, one after the other in its view: those of one contract. They are walked as the dataset's
// own, with First, Next and Eof, and its fields read the row walked to; an empty span reads no row.
class ContractSpan {
 public:
  ContractSpan() = default;
  // Every row of the view.
  explicit ContractSpan(TDataSet& rows) : ContractSpan(rows, 0, rows.RecordCount()) {}
  // The rows at positions `begin` to `end`, from 0 and the last left out.
  ContractSpan(TDataSet& rows, int begin, int end) : rows_(&rows), begin_(begin), end_(end), at_(begin) {}

  bool IsEmpty() const { return begin_ == end_; }
  int RecordCount() const { return end_ - begin_; }
  void First();
  void Next();
  bool Eof() const { return at_ >= end_; }
  // Goes to the span's row `number`, from 1.
  void SetRecNo(int number);
  TField operator[](std::string_view name) const { return rows_->FieldByName(name); }
  TDataSet& DataSet() const { return *rows_; }

 private:
  TDataSet* rows_ = nullptr;
  int begin_ = 0;
  int end_ = 0;
  int at_ = 0;
};

// The rows of a statement for many contracts (ExecutarSQLContratos), taken contract by contract: a print takes its
// contracts in the order of their codes, so each contract's rows are found from where the last one's ended, where a
// range would be searched for. A contract before the last one taken is searched for.
class ContractWalk {
 public:
  bool Active() const { return rows_.Active(); }
  // Walks these rows, each contract's together and in the order of their codes; `starts` where each contract's rows
  // begin, where they are known. The view stays as it is while they are walked.
  void Load(TDataSet rows, std::optional<ContractStarts> starts = std::nullopt);
  // The contract's rows.
  ContractSpan Take(int company, int contract);
  // The contract's rows of the statement, read as ContractRange reads them the first time.
  ContractSpan Take(std::string_view statement, const ContractSelection& selection, int company, int contract,
                    const TParams& params = {}, std::string_view index = "", RowsReadAhead* ahead = nullptr);

 private:
  using Key = std::pair<int, int>;

  TDataSet rows_;
  ContractStarts contracts_;  // in the order of the rows
  std::optional<Key> last_;   // the last contract taken
  ContractSpan last_rows_;    // its rows
  std::size_t next_ = 0;      // the first of contracts_ after it
};

// A contract's rows of a statement written for one contract. `rows` reads those of every contract of the selection
// the first time, by contract, and shows the contract's as a range; `index` orders each contract's rows further. The
// rows of that first time are those that `ahead` read of the statement, where it did.
TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params = {}, std::string_view index = "",
                        RowsReadAhead* ahead = nullptr);
