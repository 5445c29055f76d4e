#include "reports/common/row_order.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "host/payrollbaselib/masks.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

SortKey ByName(std::string column) {
  return {std::move(column), [](const TField& name) { return NameOrder(name.AsString()); }};
}

SortKey ByUnit(int depth) {
  return {"ClassifOrgan", [depth](const TField& unit) { return UpperCase(PontoIdenta(unit.AsString(), depth)); }};
}

RowOrder EmployeeOrder(bool by_name) {
  return by_name ? RowOrder{ByName("NomeFunc"), "CodigoFuncContr"} : RowOrder{"CodigoFuncContr"};
}

RowOrder CodeOrNameOrder(const TkevPrismParam& params) {
  constexpr int kByName = 2;
  return EmployeeOrder(StrToIntDef(params.GetValues("poStep_1"), 0) == kByName);
}

RowOrder operator+(RowOrder outer, const RowOrder& inner) {
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;
}

namespace {

// The keys of the rows as ranks: each column's distinct values are numbered in their order, so that the rows compare
// as small integers and a large dataset is sorted without holding a copy of every value.
class RankedKeys {
 public:
  explicit RankedKeys(std::size_t width) : width_(width), columns_(width) {}

  void Add(std::size_t column, Variant value) {
    Column& keys = columns_[column];
    // Rows come mostly in runs of one value: the last one is tried before the map.
    if (!keys.last.has_value() || CompareVariants(keys.last->first, value) != 0) {
      keys.last.emplace(*keys.ids.try_emplace(std::move(value), static_cast<std::uint32_t>(keys.ids.size())).first);
    }
    ranks_.push_back(keys.last->second);
  }

  // Replaces each value's number by its place among the column's values.
  void Rank() {
    for (std::size_t column = 0; column < width_; ++column) {
      std::vector<std::uint32_t> place(columns_[column].ids.size());
      std::uint32_t next = 0;
      for (const auto& entry : columns_[column].ids) place[entry.second] = next++;
      for (std::size_t cell = column; cell < ranks_.size(); cell += width_) ranks_[cell] = place[ranks_[cell]];
    }
    columns_.clear();
  }

  bool Before(std::size_t a, std::size_t b) const {
    return std::lexicographical_compare(ranks_.begin() + a * width_, ranks_.begin() + (a + 1) * width_,
                                        ranks_.begin() + b * width_, ranks_.begin() + (b + 1) * width_);
  }

 private:
  struct Column {
    std::map<Variant, std::uint32_t> ids;
    std::optional<std::pair<const Variant, std::uint32_t>> last;
  };

  std::size_t width_;
  std::vector<Column> columns_;
  std::vector<std::uint32_t> ranks_;
};

}  // namespace

std::vector<TBookmark> SortRows(TDataSet& rows, const RowOrder& order, const std::function<bool()>& accepts) {
  std::vector<TBookmark> kept;
  // Without keys the rows keep the view's order, and nothing is held but their bookmarks.
  if (order.empty()) {
    kept.reserve(rows.RecordCount());
    for (rows.First(); !rows.Eof(); rows.Next()) {
      if (!accepts || accepts()) kept.push_back(rows.GetBookmark());
    }
    return kept;
  }

  std::vector<TField> fields;
  for (const SortKey& key : order) fields.push_back(rows[key.column]);
  std::vector<std::uint32_t> positions;
  {
    RankedKeys keys(order.size());
    for (rows.First(); !rows.Eof(); rows.Next()) {
      if (accepts && !accepts()) continue;
      for (std::size_t i = 0; i < order.size(); ++i) {
        keys.Add(i, order[i].value ? order[i].value(fields[i]) : fields[i].Value());
      }
      // Every row is taken when none is refused: their bookmarks are then read in a second pass, after the sort.
      if (accepts) kept.push_back(rows.GetBookmark());
      positions.push_back(static_cast<std::uint32_t>(positions.size()));
    }
    keys.Rank();
    std::stable_sort(positions.begin(), positions.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return keys.Before(a, b); });
  }

  std::vector<TBookmark> sorted;
  if (accepts) {
    sorted.reserve(kept.size());
    for (const std::uint32_t position : positions) sorted.push_back(kept[position]);
    return sorted;
  }
  std::vector<std::uint32_t> place(positions.size());
  for (std::uint32_t rank = 0; rank < positions.size(); ++rank) place[positions[rank]] = rank;
  positions = {};
  sorted.resize(place.size());
  std::size_t row = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) sorted[place[row++]] = rows.GetBookmark();
  return sorted;
}
