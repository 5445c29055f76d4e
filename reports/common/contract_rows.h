// The rows of a statement written for one contract, read at once for every contract of a print: one query in place of
// one for each employee.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

// The contracts whose rows a report reads at once: a selection of companies and one of contracts, "" for all.
struct ContractSelection {
  std::string companies;
  std::string contracts;
};

// Rows that a print will read, read meanwhile (TReadAhead): a report names them before its main query runs, from
// OnBeforeOpen, and takes each where it would have read it, ContractRange a contract statement's.
class RowsReadAhead {
 public:
  // The rows that ContractRange reads of `statement` for `selection`, with `params`. A name added again is read once.
  void AddContractRows(std::string statement, const ContractSelection& selection, const TParams& params = {});
  // The rows of another read, by a name of the report's.
  void Add(std::string name, TReadAhead::Task task);
  // Starts reading them, in the order in which they were added, and forgets those of an earlier start.
  void Start();
  // The rows read under that name, or of that statement, once; none where they were not read ahead.
  std::optional<TDataSet> Take(std::string_view name);

 private:
  std::vector<std::string> names_;
  std::vector<TReadAhead::Task> tasks_;
  std::vector<std::string> started_;  // the names of the reads running, by task; "" once taken
  std::unique_ptr<TReadAhead> reads_;
};

// A contract's rows of a statement written for one contract. `rows` reads those of every contract of the selection
// the first time, by contract, and shows the contract's as a range; `index` orders each contract's rows further. The
// rows of that first time are those that `ahead` read of the statement, where it did.
TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params = {}, std::string_view index = "",
                        RowsReadAhead* ahead = nullptr);
