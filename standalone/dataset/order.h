// The rows of a table that pass a test, sorted by a key; ties keep load order.
#pragma once

#include <functional>

#include "standalone/dataset/row_list.h"
#include "standalone/dataset/table.h"

namespace standalone {

class Order {
 public:
  using RowTest = std::function<bool(RowId)>;

  // Empty until filled. The filter and the further test are both optional.
  Order(const Table& table, SortKey key, std::shared_ptr<const RowFilter> filter, RowTest test = {});

  const SortKey& Key() const { return key_; }
  bool Is(const SortKey& key, const std::shared_ptr<const RowFilter>& filter) const;

  RowId operator[](std::size_t position) const { return rows_[position]; }

  // The position of the first row at or after, or strictly after, a prefix of the key.
  std::size_t LowerBound(const VariantArray& key) const;
  std::size_t UpperBound(const VariantArray& key) const;
  // The same, searched forward from `from`, which is at or before the answer; cheaper when the answer is near it.
  std::size_t LowerBoundFrom(std::size_t from, const VariantArray& key) const;
  std::size_t UpperBoundFrom(std::size_t from, const VariantArray& key) const;
  std::vector<RowId> RowsBetween(const VariantArray& low, const VariantArray& high) const;

  // Where the row is, or would be.
  std::size_t PlaceOf(RowId row) const;

  // Fill and Add leave out the rows that do not pass.
  void Fill(std::vector<RowId> candidates);
  void Add(RowId row);
  void Remove(RowId row);

  // Whether such a change to a row could move it, or take it in or out.
  bool IsAffected(std::span<const Cell> before, std::span<const Cell> after) const;

 private:
  template <typename Predicate>
  std::size_t PartitionPointFrom(std::size_t from, Predicate before) const;
  bool Accepts(RowId row) const;
  bool Precedes(RowId a, RowId b) const;

  const Table& table_;
  SortKey key_;
  std::shared_ptr<const RowFilter> filter_;
  RowTest test_;
  RowList rows_;
};

}  // namespace standalone
