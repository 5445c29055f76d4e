#include "standalone/dataset/view.h"

#include "host/rtl/errors.h"
#include "host/rtl/format.h"

namespace standalone {
namespace {

// Up to this many rows, a scan is cheaper than a sort.
constexpr std::size_t kScanLimit = 16;

template <typename T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

View::View(std::shared_ptr<Table> table, ViewRules rules)
    : table_(std::move(table)),
      rules_(std::move(rules)),
      order_(SearchOrder(0)),
      low_(Joined(rules_.linkValues, rules_.rangeLow)),
      high_(Joined(rules_.linkValues, rules_.rangeHigh)) {
  // Rows of one key are in load order already; those of several keys must be put back in it.
  const bool loadOrder = rules_.index.empty() && rules_.rangeLow != rules_.rangeHigh;
  if (loadOrder || rules_.test) CopyToOwnOrder(loadOrder);
  Refresh();
}

// An order sorted by the link and by enough of the key for the range and for a search on `keyColumns`.
std::shared_ptr<Order> View::SearchOrder(std::size_t keyColumns) const {
  const std::size_t count =
      std::max({keyColumns, rules_.index.size(), rules_.rangeLow.size(), rules_.rangeHigh.size()});
  return table_->OrderBy(Joined(rules_.linkColumns, KeyPrefix(count)), rules_.filter);
}

void View::CopyToOwnOrder(bool loadOrder) {
  auto test = [&table = *table_, key = order_->Key(), low = low_, high = high_, accepts = rules_.test](RowId row) {
    return table.Compare(row, key, low) >= 0 && table.Compare(row, key, high) <= 0 && (!accepts || accepts(row));
  };
  auto own = std::make_shared<Order>(*table_, loadOrder ? SortKey() : order_->Key(), rules_.filter, std::move(test));
  own->Fill(order_->RowsBetween(low_, high_));
  table_->Maintain(own);
  order_ = std::move(own);
  low_.clear();
  high_.clear();
  ownOrder_ = true;
}

SortKey View::KeyPrefix(std::size_t count) const {
  const SortKey& key = rules_.index.empty() ? table_->ImplicitKey() : rules_.index;
  if (count > key.size()) {
    throw EDatabaseError(Format("A pesquisa tem %d valores, mas a chave tem %d campos.", count, key.size()));
  }
  return {key.begin(), key.begin() + count};
}

void View::Refresh() {
  begin_ = order_->LowerBound(low_);
  end_ = std::max(begin_, order_->UpperBound(high_));
  version_ = table_->Version();
}

bool View::CanMoveRange(const VariantArray& low, const VariantArray& high) const {
  if (IsStale() || ownOrder_ || rules_.test || (rules_.index.empty() && low != high)) return false;
  // SearchOrder takes as many columns.
  const std::size_t index = rules_.index.size();
  return std::max({index, low.size(), high.size()}) ==
         std::max({index, rules_.rangeLow.size(), rules_.rangeHigh.size()});
}

void View::MoveRange(VariantArray low, VariantArray high) {
  rules_.rangeLow = std::move(low);
  rules_.rangeHigh = std::move(high);
  // In the room that the present range's keys already take: a range moves once for each row of a master.
  const auto join = [this](VariantArray& joined, const VariantArray& range) {
    joined.assign(rules_.linkValues.begin(), rules_.linkValues.end());
    joined.insert(joined.end(), range.begin(), range.end());
  };
  join(low_, rules_.rangeLow);
  join(high_, rules_.rangeHigh);
  // A search may start at a place before which every row is below the new range: the present range's end, else its
  // start, else the first row.
  const Order& order = *order_;
  const auto below = [&](std::size_t place) {
    return place == 0 || table_->Compare(order[place - 1], order.Key(), low_) < 0;
  };
  const std::size_t from = below(end_) ? end_ : below(begin_) ? begin_ : 0;
  begin_ = order.LowerBoundFrom(from, low_);
  end_ = std::max(begin_, order.UpperBoundFrom(begin_, high_));
}

std::size_t View::PlaceOf(RowId row) const { return std::clamp(order_->PlaceOf(row), begin_, end_) - begin_; }

std::optional<std::size_t> View::PositionOf(RowId row) const {
  const std::size_t place = PlaceOf(row);
  return place < Size() && (*this)[place] == row ? std::optional(place) : std::nullopt;
}

std::optional<std::size_t> View::Find(const SortKey& columns, const VariantArray& values) const {
  const auto matches = [&](std::size_t position) { return table_->Compare((*this)[position], columns, values) == 0; };
  const SortKey& sortedBy = order_->Key();
  if (columns.size() <= sortedBy.size() && std::equal(columns.begin(), columns.end(), sortedBy.begin())) {
    const std::size_t position = std::max(order_->LowerBound(values), begin_) - begin_;
    return position < Size() && matches(position) ? std::optional(position) : std::nullopt;
  }
  if (Size() <= kScanLimit) {
    for (std::size_t position = 0; position < Size(); ++position) {
      if (matches(position)) return position;
    }
    return std::nullopt;
  }
  // Sorted by the columns and then as the view is, the matches within the range are adjacent and in view order.
  const auto order = table_->OrderBy(Joined(columns, sortedBy), rules_.filter);
  const std::size_t end = order->UpperBound(Joined(values, high_));
  for (std::size_t at = order->LowerBound(Joined(values, low_)); at < end; ++at) {
    if (const auto position = PositionOf((*order)[at])) return position;
  }
  return std::nullopt;
}

std::size_t View::FindNearest(const VariantArray& key, KeyMatch match) const {
  const auto order = SearchOrder(key.size());
  const std::size_t begin = order->LowerBound(Joined(rules_.linkValues, rules_.rangeLow));
  const std::size_t end = order->UpperBound(Joined(rules_.linkValues, rules_.rangeHigh));
  const VariantArray linkedKey = Joined(rules_.linkValues, key);
  const bool forward = match == KeyMatch::AtOrAfter;
  const std::size_t split =
      std::clamp(forward ? order->LowerBound(linkedKey) : order->UpperBound(linkedKey), begin, end);

  std::optional<std::size_t> after;
  std::optional<std::size_t> before;
  for (std::size_t at = split; at < end && !after; ++at) after = PositionOf((*order)[at]);
  for (std::size_t at = split; at > begin && !before; --at) before = PositionOf((*order)[at - 1]);
  return forward ? after.value_or(before.value_or(0)) : before.value_or(after.value_or(0));
}

}  // namespace standalone
