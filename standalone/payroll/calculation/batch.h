// Rows written many to a statement: inside a calculation's transaction each statement costs far more than a row.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "host/baselib/sql.h"

namespace standalone::payroll {

class Batch {
 public:
  // `head` ends where the rows' values follow; `select` is a select list over their columns (column1, column2...),
  // or empty to insert them as they are.
  Batch(std::string head, int columns, std::string select = {})
      : head_(std::move(head)), columns_(columns), select_(std::move(select)) {}
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void Add(const VariantArray& row) {
    values_.insert(values_.end(), row.begin(), row.end());
    if (values_.size() >= RowsAtOnce() * columns_) Flush();
  }

  void Flush() {
    if (values_.empty()) return;
    std::string rows;
    for (std::size_t value = 0; value < values_.size(); ++value) {
      rows += value % columns_ == 0 ? (value == 0 ? "(" : "), (") : ", ";
      rows += ":v" + std::to_string(value);
    }
    rows += ")";
    ExecutarSQLDireto(
        select_.empty() ? head_ + " values " + rows : head_ + " select " + select_ + " from (values " + rows + ")",
        values_);
    values_.clear();
  }

 private:
  static constexpr std::size_t kRowsAtOnce = 200;
  // Values are bound by name, at a cost that grows with their number: wide rows go fewer to a statement.
  static constexpr std::size_t kValuesAtOnce = 1400;
  std::size_t RowsAtOnce() const { return std::clamp<std::size_t>(kValuesAtOnce / columns_, 1, kRowsAtOnce); }

  std::string head_;
  std::size_t columns_;
  std::string select_;
  VariantArray values_;
};

}  // namespace standalone::payroll
