/*
 * Plans and prints listings grouped by company, establishment or unit, with the union as an
 * optional innermost level. UnionPlan splits pQuebra into a workplace depth and a union flag, and
 * the print methods use one section both to open and to close a group.
 */
#include "reports/employee-listings/org-break/union_break_listing.h"

#include "host/rtl/errors.h"
#include "host/rtl/format.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupLine = 9;

constexpr int kBreakByUnitAndUnion = 6;

}  // namespace

WalkPlan UnionBreakListing::UnionPlan(const RowOrder& inner_order) const {
  BreakOptions options = ReadBreakOptions(Params());
  if (options.depth < kBreakByCompany || options.depth > kBreakByUnitAndUnion) {
    throw Exception(Format("Quebra inválida para este relatório: %d. Escolha uma quebra de 1 a 6.", options.depth));
  }
  const bool by_union = options.depth > kBreakByUnit;
  // The union flag is taken first, because the depth is overwritten here: pQuebra 5 gives the
  // union level and a depth of 5 - 3 = 2.
  options.depth = WorkplaceDepth();

  WalkPlan plan{.levels = OrganisationLevels(DataSet(), options),
                .page_level = options.page_level,
                .company_header = CompanyHeader::kNever};
  if (by_union) plan.levels.push_back(ColumnLevel(DataSet(), "CodigoSind", "NomeSind", "Total do Sindicato: "));
  plan.order = OrderOf(plan.levels) + inner_order;
  return plan;
}

int UnionBreakListing::WorkplaceDepth() const {
  const int depth = ReadBreakOptions(Params()).depth;
  return depth > kBreakByUnit ? depth - kBreakByUnit : depth;
}

void UnionBreakListing::PrintHeader(const Group& group) {
  SetValues(line_field_, group.HeaderLine());
  RepPrintSection(kGroupLine);
}

void UnionBreakListing::PrintRow() { RepPrintSection(kEmployeeLine); }

void UnionBreakListing::PrintTotal(const Group& group, const NoTotals&) {
  // Groups inside this one have overwritten the line field, so the header line is set and printed
  // again before the count.
  PrintHeader(group);
  SetValues("pQtd", group.Indent() + "Quantidade de Funcionários: " + IntToStr(group.rows));
  RepPrintSection(count_section_);
}
