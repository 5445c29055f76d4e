// The condition of TDataSet::SetFilter, compiled for one table.
#pragma once

#include <functional>

#include "standalone/dataset/table.h"

namespace standalone {

class RowFilter {
 public:
  // Raises EDatabaseError for a malformed condition or an unknown column.
  RowFilter(const Table& table, std::string_view text);

  const std::string& Text() const { return text_; }
  bool Accepts(RowId row) const { return accepts_(row); }

  // Columns that hold a known value in every accepted row, and those values.
  const SortKey& EqualColumns() const { return equalColumns_; }
  const VariantArray& EqualValues() const { return equalValues_; }

 private:
  std::string text_;
  std::function<bool(RowId)> accepts_;
  SortKey equalColumns_;
  VariantArray equalValues_;
};

}  // namespace standalone
