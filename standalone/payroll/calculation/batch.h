// Rows written many to a statement: inside a calculation's transaction each statement costs far more than a row.
#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <utility>

#include "host/baselib/sql.h"

namespace standalone::payroll {

class Batch {
 public:
  // Where the batches of this thread go, while it is set, instead of to the current database: the statement and its
  // values. The demo calculates its provisions on a copy of the database and writes them on its own connection.
  using Sink = std::function<void(const std::string&, const VariantArray&)>;
  static Sink*& ThisThreadsSink() {
    static thread_local Sink* sink = nullptr;
    return sink;
  }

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

  // A full batch goes in one statement; fewer rows go in parts of 1, 2, 4... rows, in order, so that a few statement
  // texts serve every remainder and each is prepared once rather than once for each count of rows.
  void Flush() {
    std::size_t rows = values_.size() / columns_;
    if (rows == RowsAtOnce()) {
      Insert(values_);
    } else {
      for (auto part = values_.begin(); rows > 0;) {
        const std::size_t count = std::bit_floor(rows);
        const auto end = part + static_cast<std::ptrdiff_t>(count * columns_);
        Insert(VariantArray(part, end));
        part = end;
        rows -= count;
      }
    }
    values_.clear();
  }

 private:
  void Insert(const VariantArray& values) {
    const bool full = values.size() == RowsAtOnce() * columns_;
    if (full && !full_text_.empty()) {
      Execute(full_text_, values);
      return;
    }
    std::string rows;
    for (std::size_t value = 0; value < values.size(); ++value) {
      rows += value % columns_ == 0 ? (value == 0 ? "(" : "), (") : ", ";
      rows += ":v" + std::to_string(value);
    }
    rows += ")";
    std::string text =
        select_.empty() ? head_ + " values " + rows : head_ + " select " + select_ + " from (values " + rows + ")";
    Execute(text, values);
    if (full) full_text_ = std::move(text);
  }
  static void Execute(const std::string& text, const VariantArray& values) {
    if (Sink* sink = ThisThreadsSink()) return (*sink)(text, values);
    ExecutarSQLDireto(text, values);
  }

  static constexpr std::size_t kRowsAtOnce = 200;
  // Values are bound by name, at a cost that grows with their number: wide rows go fewer to a statement.
  static constexpr std::size_t kValuesAtOnce = 1400;
  std::size_t RowsAtOnce() const { return std::clamp<std::size_t>(kValuesAtOnce / columns_, 1, kRowsAtOnce); }

  std::string head_;
  std::size_t columns_;
  std::string select_;
  std::string full_text_;  // the statement of a full batch, once made
  VariantArray values_;
};

}  // namespace standalone::payroll
