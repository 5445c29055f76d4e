/*
 * Keeps the ids of the accepted rows in key order and finds places among them by binary search.
 * Fill builds the list at once, while Add and Remove keep it up to date row by row. The cells are
 * read from the table at each comparison, so a row must be removed before its cells change and
 * added again afterwards.
 */
#include "standalone/dataset/order.h"

#include "standalone/dataset/row_filter.h"

namespace standalone {

Order::Order(const Table& table, SortKey key, std::shared_ptr<const RowFilter> filter, RowTest test)
    : table_(table), key_(std::move(key)), filter_(std::move(filter)), test_(std::move(test)) {}

bool Order::Is(const SortKey& key, const std::shared_ptr<const RowFilter>& filter) const {
  // Filters compiled separately from the same text count as the same, so an order can be reused
  // for either.
  return key_ == key && (filter_ == filter || (filter_ && filter && filter_->Text() == filter->Text()));
}

std::size_t Order::LowerBound(const VariantArray& key) const {
  if (key.empty()) return 0;
  // With keys 1, 3, 3, 5 a search for 3 gives 1 here and 3 from UpperBound, so the two enclose the
  // equal rows.
  return rows_.PartitionPoint([&](RowId row) { return table_.Compare(row, key_, key) < 0; });
}

std::size_t Order::UpperBound(const VariantArray& key) const {
  if (key.empty()) return rows_.Size();
  return rows_.PartitionPoint([&](RowId row) { return table_.Compare(row, key_, key) <= 0; });
}

// Doubles its step from `from` until it passes the answer, then halves it back: about twice the logarithm of the
// distance, rather than of the size.
template <typename Predicate>
std::size_t Order::PartitionPointFrom(std::size_t from, Predicate before) const {
  std::size_t low = from;  // the answer is at or after it
  std::size_t step = 1;
  while (low < rows_.Size() && before(rows_[low])) {
    // From 0 with the answer at 6, rows 0, 1, 2, 4 and 5 pass and row 9 does not, so the halving
    // runs between 6 and 9. The end of the list counts as a row that fails, since it cannot be
    // read.
    const std::size_t next = std::min(low + step, rows_.Size());
    if (next == rows_.Size() || !before(rows_[next])) {
      std::size_t high = next;  // the answer is at or before it
      ++low;
      while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(rows_[middle])) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      return low;
    }
    low = next + 1;
    step *= 2;
  }
  return low;
}

std::size_t Order::LowerBoundFrom(std::size_t from, const VariantArray& key) const {
  if (key.empty()) return 0;
  return PartitionPointFrom(from, [&](RowId row) { return table_.Compare(row, key_, key) < 0; });
}

std::size_t Order::UpperBoundFrom(std::size_t from, const VariantArray& key) const {
  if (key.empty()) return rows_.Size();
  return PartitionPointFrom(from, [&](RowId row) { return table_.Compare(row, key_, key) <= 0; });
}

std::vector<RowId> Order::RowsBetween(const VariantArray& low, const VariantArray& high) const {
  std::vector<RowId> rows;
  // A low bound above the high one gives no rows, as the loop then does not start.
  for (std::size_t at = LowerBound(low), end = UpperBound(high); at < end; ++at) rows.push_back(rows_[at]);
  return rows;
}

std::size_t Order::PlaceOf(RowId row) const {
  return rows_.PartitionPoint([&](RowId other) { return Precedes(other, row); });
}

void Order::Fill(std::vector<RowId> candidates) {
  std::erase_if(candidates, [&](RowId row) { return !Accepts(row); });
  const auto precedes = [this](RowId a, RowId b) { return Precedes(a, b); };
  // A merge sort: it compares least, and rows mostly come in long sorted runs.
  if (!std::ranges::is_sorted(candidates, precedes)) std::ranges::stable_sort(candidates, precedes);
  rows_.Assign(candidates);
}

void Order::Add(RowId row) {
  if (Accepts(row)) rows_.Insert(PlaceOf(row), row);
}

void Order::Remove(RowId row) {
  const std::size_t place = PlaceOf(row);
  // A row that the filter left out has a place but is not there, so the id must be checked before
  // erasing.
  if (place < rows_.Size() && rows_[place] == row) rows_.Erase(place);
}

bool Order::IsAffected(std::span<const Cell> before, std::span<const Cell> after) const {
  // Which columns a filter or test reads is not known here, so with either one every change
  // counts.
  return filter_ || test_ ||
         std::ranges::any_of(key_, [&](KeyColumn key) { return before[key.column] != after[key.column]; });
}

bool Order::Accepts(RowId row) const { return (!filter_ || filter_->Accepts(row)) && (!test_ || test_(row)); }

bool Order::Precedes(RowId a, RowId b) const {
  const auto first = table_.Row(a);
  const auto second = table_.Row(b);
  for (const auto [column, descending] : key_) {
    if (first[column] == second[column]) continue;
    const int sign = table_.Compare(first[column], second[column]);
    // For a descending column the smaller value comes later: a negative sign gives true != true,
    // which is false.
    if (sign != 0) return (sign < 0) != descending;
  }
  // The id breaks ties, so no two rows are equal and PlaceOf finds the exact position of a row.
  return a < b;
}

}  // namespace standalone
