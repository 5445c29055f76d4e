// The rows that a dataset and its clones share, and the orders in which they have been sorted.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/corelib/dataset.h"
#include "standalone/dataset/cell.h"
#include "standalone/dataset/text_pool.h"

namespace standalone {

class Order;
class RowFilter;

struct KeyColumn {
  int column;
  bool descending = false;
  bool operator==(const KeyColumn&) const = default;
};
using SortKey = std::vector<KeyColumn>;

// A row keeps its id, which is its place in load order, and its cells, even when deleted, until Clear.
class Table {
 public:
  explicit Table(std::vector<TFieldDef> columns);

  const std::vector<TFieldDef>& Columns() const { return columns_; }
  // -1 when there is none; RequireColumn raises instead.
  int FindColumn(std::string_view name) const;
  int RequireColumn(std::string_view name) const;
  // The columns of a list such as "A; B;".
  SortKey ParseKey(std::string_view names) const;

  // "Table.Column", the stored column that a column reads as it stands; "" for a calculated one.
  const std::string& StoredColumn(int column) const;
  void SetStoredColumns(std::vector<std::string> columns) { storedColumns_ = std::move(columns); }

  // The key of a cursor without an index: the leading columns, unless set.
  const SortKey& ImplicitKey() const { return implicitKey_; }
  void SetImplicitKey(SortKey key) { implicitKey_ = std::move(key); }

  // Identity is unique to these rows and changes with Clear; Version changes with every edit.
  std::uint64_t Identity() const { return identity_; }
  std::uint64_t Version() const { return version_; }

  // --- Values

  RowId RowLimit() const { return rowLimit_; }
  bool IsDeleted(RowId row) const { return row < deleted_.size() && deleted_[row]; }
  std::span<const Cell> Row(RowId row) const {
    return {chunks_[row / kChunkRows].data() + row % kChunkRows * width_, width_};
  }

  Variant ToVariant(int column, Cell cell) const;
  // The text of a text cell.
  std::string_view TextOf(Cell cell) const { return texts_[cell.PoolEntry()]; }
  // The value as the column stores it: converted, cut to size and rounded.
  Cell ToCell(int column, const Variant& value);
  // The value as the column compares it. One that cannot be converted matches no row.
  Variant ToKey(int column, const Variant& value) const;

  // Negative, zero or positive, in the order of an index. Keys come from ToKey, and may be a prefix.
  int Compare(Cell a, Cell b) const;
  int Compare(Cell cell, const Variant& key) const;
  int Compare(RowId row, const SortKey& columns, const VariantArray& key) const;

  // --- Edits. Each keeps every order up to date.

  RowId Append(std::span<const Cell> cells);
  void Update(RowId row, std::span<const Cell> cells);
  void Delete(RowId row);
  void UndoEdits();
  void Clear();

  // --- Orders

  // The rows that pass the filter, if any, sorted by the key. Recent answers are kept for the next caller.
  std::shared_ptr<Order> OrderBy(const SortKey& key, const std::shared_ptr<const RowFilter>& filter);
  // Keeps an order up to date for as long as it lives.
  void Maintain(const std::shared_ptr<Order>& order);
  std::vector<RowId> LiveRows() const;

 private:
  friend class TableBuilder;
  static constexpr RowId kChunkRows = 1024;

  std::span<Cell> MutableRow(RowId row) {
    return {chunks_[row / kChunkRows].data() + row % kChunkRows * width_, width_};
  }
  RowId AddNullRow();
  Cell IntegerCell(std::int64_t integer);
  Cell TextCell(std::string_view text) { return {Cell::Kind::Text, texts_.Intern(text)}; }
  std::int64_t IntegerOf(Cell cell) const;
  long double NumberOf(Cell cell) const;
  void AdaptType(int column, const Variant& value);
  std::vector<RowId> CandidatesFor(const RowFilter* filter);
  std::vector<std::shared_ptr<Order>> LiveOrders() const;

  std::vector<TFieldDef> columns_;
  std::vector<bool> inferred_;  // Whether the column's type comes only from its values.
  std::size_t width_;
  SortKey implicitKey_;
  std::vector<std::string> storedColumns_;
  std::uint64_t identity_;
  std::uint64_t version_ = 0;

  std::vector<std::vector<Cell>> chunks_;
  RowId rowLimit_ = 0;
  TextPool texts_;

  RowId loadedRows_ = 0;
  std::vector<bool> deleted_;
  std::unordered_map<RowId, std::vector<Cell>> originals_;

  std::vector<std::shared_ptr<Order>> recentOrders_;  // The most recently used first.
  std::vector<std::weak_ptr<Order>> maintained_;
};

inline bool IsDateType(FieldType type) { return type == FieldType::Date || type == FieldType::DateTime; }
inline bool IsTextType(FieldType type) { return type == FieldType::Text || type == FieldType::Blob; }

}  // namespace standalone
