/*
 * Finds a unit's name by a key search in rows that one query fetches; the constructor only builds
 * the conditions of that query.
 */
#include "reports/employee-listings/unit-chart/unit_chart.h"

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"

UnitChart::UnitChart(std::string_view companies, std::string_view establishments)
    : conditions_(FilterInterval("O.CodigoEmpresa", companies) + FilterInterval("O.CodigoEstab", establishments)) {}

std::optional<std::string> UnitChart::Description(const TDataSet& row, std::string_view classification) {
  if (!units_.Active()) {
    units_ = ExecutarSQL("select O.ClassifOrgan, O.CodigoEmpresa, O.CodigoEstab, O.DescrOrgan from Organograma O" +
                         MontarWhere(conditions_) + " order by 1, 2, 3");
  }
  // The values follow the three columns that the query selects and sorts by, so the two must
  // change together.
  if (!units_.FindKey({classification, row["CodigoEmpresa"], row["CodigoEstab"]})) return std::nullopt;
  return units_["DescrOrgan"].AsString();
}
