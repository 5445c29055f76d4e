// Loads a table from values whose types may differ from row to row, as those of a query do.
#pragma once

#include "standalone/dataset/table.h"

namespace standalone {

class TableBuilder {
 public:
  // A column of Unknown type takes the type of its values.
  explicit TableBuilder(std::vector<TFieldDef> columns);

  std::size_t Width() const;
  // Adds a row of nulls, which the setters then fill.
  void AddRow();
  void SetInteger(int column, std::int64_t value);
  void SetFloat(int column, double value);
  void SetText(int column, std::string_view value);
  void SetBlob(int column, std::string_view bytes);
  // Adds the rows of another builder of the same columns, which is left empty, as if they had been added here one by
  // one, but that its texts keep entries of their own in the pool (TextPool::Adopt): a query read in parts fills a
  // builder for each part on a thread of its own. Raises where the columns differ.
  void Append(TableBuilder& part);

  // Settles each column's type over all rows.
  std::shared_ptr<Table> Finish();

 private:
  struct Seen {
    bool integer = false;
    bool real = false;
    bool text = false;
    bool blob = false;
    bool timeOfDay = false;
    Cell lastText;
  };

  Cell TextCell(int column, std::string_view text);
  Cell DateCell(int column, TDateTime date);
  FieldType InferType(int column) const;
  bool HoldsOnlyDates(int column) const;
  Cell Conform(int column, Cell cell);
  void Settle(int column);

  std::shared_ptr<Table> table_;
  std::vector<Seen> seen_;
  std::span<Cell> row_;
};

}  // namespace standalone
