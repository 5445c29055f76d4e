// The order in which a report visits the rows of a dataset, when that depends on options or on more than an index.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

// One column of an order. A bare name sorts by the column's own value: codes as numbers, nulls first.
struct SortKey {
  SortKey(const char* name) : column(name) {}
  SortKey(std::string name, std::function<Variant(const TField&)> convert)
      : column(std::move(name)), value(std::move(convert)) {}

  std::string column;
  std::function<Variant(const TField&)> value;
};

// Outermost key first: RowOrder{"CodigoEmpresa", ByName("NomeFunc"), "CodigoFuncContr"}.
using RowOrder = std::vector<SortKey>;

// Sorts by the column's text without regard to accents or case. A code sorted so puts 10 before 9.
SortKey ByName(std::string column);

// Sorts, case aside, by the unit of that depth which contains the row's ClassifOrgan; 0 is the row's own unit.
SortKey ByUnit(int depth);

// The usual order of employees: by contract code, and first by name when `by_name`.
RowOrder EmployeeOrder(bool by_name);
// The order that poStep_1 asks for, as definitions/code-or-name.toml offers it.
RowOrder CodeOrNameOrder(const TkevPrismParam& params);

// The keys of `outer`, then those of `inner`.
RowOrder operator+(RowOrder outer, const RowOrder& inner);

// The rows of the view in that order, for GotoBookmark; rows that tie keep the order of the view. `accepts`, when
// given, is asked with the dataset on each row. Leaves the dataset at its end.
std::vector<TBookmark> SortRows(TDataSet& rows, const RowOrder& order, const std::function<bool()>& accepts = {});
