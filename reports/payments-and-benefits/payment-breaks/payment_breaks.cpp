/*
 * Turns the break parameters into options, and the options into the levels by which the rows are
 * grouped. The other company takes the place of the units, so the two never appear together.
 */
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

#include <algorithm>

#include "host/rtl/numbers.h"

PaymentBreakOptions ReadPaymentBreakOptions(const TkevPrismParam& params, OtherCompanyLevel offered) {
  const BreakOptions defaults;
  const int deepest = offered == OtherCompanyLevel::kOffered ? kBreakByOtherCompany : kBreakByUnit;
  PaymentBreakOptions options;
  int depth = StrToIntDef(params.GetValues("pQuebra"), defaults.depth);
  // An unusable depth falls back to the default, not to the nearest one: 4 in a listing without
  // other companies does not become kBreakByUnit.
  if (depth < kBreakByCompany || depth > deepest) depth = defaults.depth;
  options.by_other_company = depth == kBreakByOtherCompany;
  // A depth of 4 is passed on as kBreakByUnit; by_other_company alone remembers the difference.
  options.breaks.depth = std::min(depth, kBreakByUnit);
  options.breaks.unit_depth = std::max(StrToIntDef(params.GetValues("pNivelOrg"), defaults.unit_depth), 0);
  options.breaks.page_level = std::min(StrToIntDef(params.GetValues("pQuebraPagina"), defaults.page_level), depth);
  return options;
}

Levels PaymentLevels(const TDataSet& rows, const PaymentBreakOptions& options) {
  if (!options.by_other_company) return OrganisationLevels(rows, options.breaks);
  Levels levels{CompanyLevel(rows), EstablishmentLevel(rows)};
  levels.push_back(ColumnLevel(rows, "CodigoOutEmp", "NomeOutEmp", "Total da Outra Empresa: "));
  return levels;
}

void RequireColumns(const TDataSet& rows, std::initializer_list<std::string_view> columns) {
  for (const std::string_view column : columns) rows.FieldByName(column);
}

std::string PaymentHeaderLine(const Group& group) {
  return group.Indent() + (group.reopened ? " " : "") + group.level.caption + group.Title();
}
