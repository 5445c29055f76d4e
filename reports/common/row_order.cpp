#include "reports/common/row_order.h"

#include <algorithm>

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

std::vector<TBookmark> SortRows(TDataSet& rows, const RowOrder& order, const std::function<bool()>& accepts) {
  struct KeyedRow {
    VariantArray keys;
    TBookmark row;
  };

  std::vector<TField> fields;
  for (const SortKey& key : order) fields.push_back(rows[key.column]);

  std::vector<KeyedRow> keyed;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (accepts && !accepts()) continue;
    VariantArray keys;
    keys.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      keys.push_back(order[i].value ? order[i].value(fields[i]) : fields[i].Value());
    }
    keyed.push_back({std::move(keys), rows.GetBookmark()});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedRow& a, const KeyedRow& b) { return a.keys < b.keys; });

  std::vector<TBookmark> sorted;
  sorted.reserve(keyed.size());
  for (const KeyedRow& entry : keyed) sorted.push_back(entry.row);
  return sorted;
}
