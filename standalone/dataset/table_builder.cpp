/*
 * Collects values of mixed type into a table and notes, column by column, which kinds of value
 * came. Those notes decide at the end what type each column takes and whether its cells must be
 * rewritten. Setters write through row_, which points to the row that AddRow added last, so AddRow
 * must come before the first setter of each row. Finish moves the table out, so the builder cannot
 * be used after it.
 */
#include "standalone/dataset/table_builder.h"

#include <charconv>

#include "host/rtl/errors.h"
#include "standalone/values/iso_date.h"

namespace standalone {

// table_ is declared before seen_, so the table already exists when its width sizes the notes.
TableBuilder::TableBuilder(std::vector<TFieldDef> columns)
    : table_(std::make_shared<Table>(std::move(columns))), seen_(table_->width_) {}

std::size_t TableBuilder::Width() const { return table_->width_; }

void TableBuilder::AddRow() { row_ = table_->MutableRow(table_->AddNullRow()); }

void TableBuilder::SetInteger(int column, std::int64_t value) {
  seen_[column].integer = true;
  row_[column] = table_->IntegerCell(value);
}

void TableBuilder::SetFloat(int column, double value) {
  seen_[column].real = true;
  row_[column] = Cell(value);
}

void TableBuilder::SetText(int column, std::string_view value) {
  // In a date column, a text that parses goes in as a number of days and is not noted as text. A
  // column whose dates all parse is therefore not rewritten by Settle.
  const auto date = IsDateType(table_->columns_[column].type) ? ParseIsoDate(value) : std::nullopt;
  if (!date) seen_[column].text = true;
  row_[column] = date ? DateCell(column, *date) : TextCell(column, value);
}

void TableBuilder::SetBlob(int column, std::string_view bytes) {
  seen_[column].blob = true;
  row_[column] = TextCell(column, bytes);
}

// row_ stays where it was, so AddRow is needed before the next setter.
void TableBuilder::Append(TableBuilder& part) {
  Table& rows = *part.table_;
  if (rows.width_ != table_->width_) throw EDatabaseError("As partes da consulta não têm as mesmas colunas.");
  const std::uint32_t first = table_->texts_.Adopt(rows.texts_);
  for (RowId row = 0; row < rows.rowLimit_; ++row) {
    const std::span<const Cell> cells = rows.Row(row);
    const std::span<Cell> added = table_->MutableRow(table_->AddNullRow());
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const Cell cell = cells[column];
      const Cell::Kind kind = cell.GetKind();
      const bool pooled = kind == Cell::Kind::Text || kind == Cell::Kind::PooledInteger;
      // Entries shift by the place where the part's texts begin: if this pool held 100 texts, the
      // part's entry 3 becomes 103.
      added[column] = pooled ? Cell(kind, first + cell.PoolEntry()) : cell;
    }
  }
  for (std::size_t column = 0; column < seen_.size(); ++column) {
    // lastText is not merged, because the part's entry was numbered in its own pool. The one kept
    // here stays valid, as Adopt only adds texts at the end.
    const Seen& other = part.seen_[column];
    Seen& seen = seen_[column];
    seen.integer = seen.integer || other.integer;
    seen.real = seen.real || other.real;
    seen.text = seen.text || other.text;
    seen.blob = seen.blob || other.blob;
    seen.timeOfDay = seen.timeOfDay || other.timeOfDay;
  }
  // Adopt has emptied the part's pool while its cells still refer to it, so the whole table is
  // replaced.
  part = TableBuilder({});
}

std::shared_ptr<Table> TableBuilder::Finish() {
  for (std::size_t column = 0; column < seen_.size(); ++column) Settle(static_cast<int>(column));
  table_->loadedRows_ = table_->rowLimit_;
  return std::move(table_);
}

// Most texts repeat the one in the row above.
Cell TableBuilder::TextCell(int column, std::string_view text) {
  Cell& last = seen_[column].lastText;
  // A default cell means that no text has come yet, and has no pool entry to look up, so it is
  // tested first.
  if (last == Cell() || table_->texts_[last.PoolEntry()] != text) last = table_->TextCell(text);
  return last;
}

Cell TableBuilder::DateCell(int column, TDateTime date) {
  // The fraction of a day is the time: 45000.5 sets the flag, 45000 does not.
  if (date.Days() != std::floor(date.Days())) seen_[column].timeOfDay = true;
  return Cell(date.Days());
}

// The widest kind wins. A column of integers and texts becomes Text, and one with nothing but
// nulls stays Unknown.
FieldType TableBuilder::InferType(int column) const {
  const Seen& seen = seen_[column];
  if (seen.blob) return FieldType::Blob;
  if (seen.text) return HoldsOnlyDates(column) ? FieldType::Date : FieldType::Text;
  if (seen.real) return FieldType::Float;
  return seen.integer ? FieldType::Integer : FieldType::Unknown;
}

bool TableBuilder::HoldsOnlyDates(int column) const {
  for (RowId row = 0; row < table_->rowLimit_; ++row) {
    const Cell cell = table_->Row(row)[column];
    if (cell == Cell()) continue;
    if (cell.GetKind() != Cell::Kind::Text || !ParseIsoDate(table_->texts_[cell.PoolEntry()])) return false;
  }
  return true;
}

// The cell in its column's type. A text that is no number or date stays, and raises when it is read as one.
Cell TableBuilder::Conform(int column, Cell cell) {
  if (cell == Cell()) return cell;
  const FieldType type = table_->columns_[column].type;
  if (IsTextType(type)) return table_->TextCell(table_->ToVariant(column, cell).AsString());
  if (cell.GetKind() != Cell::Kind::Text) return cell;

  const std::string_view text = table_->texts_[cell.PoolEntry()];
  if (text.empty()) return {};
  if (IsDateType(type)) {
    const auto date = ParseIsoDate(text);
    return date ? DateCell(column, *date) : cell;
  }
  std::int64_t integer = 0;
  // The number must take up the whole text: "42" becomes an integer, while "4.2" stops at the
  // point and stays text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
  return error == std::errc() && end == text.data() + text.size() ? table_->IntegerCell(integer) : cell;
}

// The arms of a union may disagree with the type that the first one declares.
void TableBuilder::Settle(int column) {
  const Seen& seen = seen_[column];
  FieldType& type = table_->columns_[column].type;
  if (type == FieldType::Unknown) type = InferType(column);
  if (type == FieldType::Integer && seen.real) type = FieldType::Float;
  // Cells are rewritten only where they can disagree with the type: numbers in a text column, or
  // texts in another.
  if (IsTextType(type) ? seen.integer || seen.real : seen.text) {
    for (RowId row = 0; row < table_->rowLimit_; ++row) {
      Cell& cell = table_->MutableRow(row)[column];
      cell = Conform(column, cell);
    }
  }
  // This comes after the loop because Conform may find a time of day while it turns texts into
  // dates.
  if (type == FieldType::Date && seen.timeOfDay) type = FieldType::DateTime;
}

}  // namespace standalone
