// The rows of a statement written for one contract, read at once for every contract of a print: one query in place of
// one for each employee.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

// The contracts whose rows a report reads at once: a selection of companies and one of contracts, "" for all.
struct ContractSelection {
  std::string companies;
  std::string contracts;
};

// A contract's rows of a statement written for one contract. `rows` reads those of every contract of the selection
// the first time, by contract, and shows the contract's as a range; `index` orders each contract's rows further.
TDataSet& ContractRange(TDataSet& rows, std::string_view statement, const ContractSelection& selection, int company,
                        int contract, const TParams& params = {}, std::string_view index = "");
