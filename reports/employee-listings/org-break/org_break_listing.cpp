/*
 * Turns the user's break options into a walk plan of levels, page breaks and sort order, and
 * prints the header and count lines of listings that total by rows. OrgBreakPlan makes the plan;
 * the With functions take one by value and return it adjusted, so they can be chained.
 */
#include "reports/employee-listings/org-break/org_break_listing.h"

#include <algorithm>

#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"

WalkPlan OrgBreakPlan(const TkevPrismParam& params, const TDataSet& rows, const RowOrder& inner_order,
                      const Levels& own_levels) {
  const BreakOptions options = ReadBreakOptions(params);
  // kNoBreak passes only when the listing brings levels of its own; without them there would be
  // nothing to group by.
  if (options.depth < kNoBreak || (options.depth == kNoBreak && own_levels.empty())) RaiseInvalidBreak(options.depth);

  WalkPlan plan{.levels = OrganisationLevels(rows, options), .page_level = std::min(options.page_level, kBreakByUnit)};
  plan.levels.insert(plan.levels.end(), own_levels.begin(), own_levels.end());
  // Companies stay apart even when they are not totalled.
  if (options.depth == kNoBreak) plan.order = {"CodigoEmpresa"};
  // The level keys come before inner_order, so the rows of one group are neighbours and
  // inner_order only sorts within the innermost.
  plan.order = plan.order + OrderOf(plan.levels) + inner_order;
  return plan;
}

WalkPlan WithCompanyInPageHeader(WalkPlan plan) {
  plan.company_header = CompanyHeader::kNever;
  plan.renumbering = Renumbering::kPerPageBreak;
  return plan;
}

WalkPlan WithCodesSortedAsText(WalkPlan plan) {
  for (SortKey& key : plan.order) {
    if (!key.value && (key.column == "CodigoEmpresa" || key.column == "CodigoEstab")) key = ByName(key.column);
  }
  return plan;
}

void LeaveOutLeavers(TDataSet& rows, TDateTime day) {
  rows.SetFilter("(DataDem is null) or (DataDem > " + ValorParaFiltro(day) + ")");
  rows.SetFiltered(true);
}

void RaiseInvalidBreak(int depth) {
  throw Exception(Format("Quebra inválida para este relatório: %d. Escolha ao menos a quebra por empresa.", depth));
}

void RowCountListing::PrintHeader(const Group& group) {
  // R1 and R2 are cleared because PrintCountLine fills them on this same section; a header could
  // otherwise repeat the count of an earlier group.
  SetValues("R0", group.HeaderLine());
  SetValues("R1", "");
  SetValues("R2", "");
  RepPrintSection(kGroupLine);
}

void RowCountListing::PrintTotal(const Group& group, const NoTotals&) {
  PrintCountLine(group);
  PrintGroupEnd(group);
}

void RowCountListing::PrintCountLine(const Group& group) {
  SetValues("R0", group.Indent() + " Total " + group.level.caption + group.Title());
  SetValues("R1", group.rows);
  SetValues("R2", "Total de Funcionários");
  RepPrintSection(kGroupLine);
}

void RowCountListing::PrintGroupEnd(const Group& group) {
  if (group.number == kBreakByEstablishment || group.number == kBreakByUnit) RepPrintSection(kGroupEnd);
}
