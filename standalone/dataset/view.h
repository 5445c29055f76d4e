// The rows that a cursor sees: a stretch of one of its table's orders.
#pragma once

#include <optional>

#include "standalone/dataset/order.h"

namespace standalone {

// What narrows and sorts a view. All values come from Table::ToKey.
struct ViewRules {
  SortKey index;  // Empty for load order.
  VariantArray rangeLow;
  VariantArray rangeHigh;
  SortKey linkColumns;
  VariantArray linkValues;
  std::shared_ptr<const RowFilter> filter;
  Order::RowTest test;
};

// Positions count from 0 within the view.
class View {
 public:
  View(std::shared_ptr<Table> table, ViewRules rules);

  Table& Rows() const { return *table_; }
  const std::shared_ptr<Table>& SharedRows() const { return table_; }
  const ViewRules& Rules() const { return rules_; }

  // The first `count` columns of the index or, without one, of the implicit key. Raises when there are fewer.
  SortKey KeyPrefix(std::size_t count) const;

  // After an edit of the table the view is stale, and of no use until refreshed.
  bool IsStale() const { return version_ != table_->Version(); }
  void Refresh();

  // Whether MoveRange can give this view another range of as many values: the same order serves it.
  bool CanMoveRange(const VariantArray& low, const VariantArray& high) const;
  // Takes another range, as a new view with it would, searching from the present one: a walk from range to range
  // finds each next one in a few steps.
  void MoveRange(VariantArray low, VariantArray high);

  std::size_t Size() const { return end_ - begin_; }
  RowId operator[](std::size_t position) const { return (*order_)[begin_ + position]; }

  // The position of the row or else of the one that follows its place, which may be Size().
  std::size_t PlaceOf(RowId row) const;
  std::optional<std::size_t> PositionOf(RowId row) const;

  // The first row with those values in those columns.
  std::optional<std::size_t> Find(const SortKey& columns, const VariantArray& values) const;
  // The row nearest to a prefix of the key. Requires a row.
  std::size_t FindNearest(const VariantArray& key, KeyMatch match) const;

 private:
  std::shared_ptr<Order> SearchOrder(std::size_t keyColumns) const;
  void CopyToOwnOrder(bool loadOrder);

  std::shared_ptr<Table> table_;
  ViewRules rules_;
  std::shared_ptr<Order> order_;
  VariantArray low_;  // The bounds within order_.
  VariantArray high_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::uint64_t version_ = 0;
  bool ownOrder_ = false;  // order_ holds only the rows of the range
};

}  // namespace standalone
