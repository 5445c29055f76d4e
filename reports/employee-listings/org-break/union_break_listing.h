// The employee listings that may also group by union. Their pQuebra runs from 1 to 6: 1 to 3 are the usual depths, and
// 4 to 6 the same depths with the union inside them.
#pragma once

#include "reports/employee-listings/org-break/org_break_listing.h"

class UnionBreakListing : public OrgBreakListing<> {
 protected:
  // `line_field` takes the line that opens a group and, again, closes it; `count_section` then shows pQtd.
  UnionBreakListing(TkolReport& report, const char* line_field, int count_section)
      : OrgBreakListing(report), line_field_(line_field), count_section_(count_section) {}

  // Raises for a pQuebra outside 1 to 6. The page level is pQuebraPagina as a level number, up to pQuebra.
  WalkPlan UnionPlan(const RowOrder& inner_order) const;
  // pQuebra without its union level: from 1 to 3.
  int WorkplaceDepth() const;

 private:
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  const char* line_field_;
  int count_section_;
};
