// The base class of the employee listings that group the main query by company, establishment and organisational unit.
// A listing makes a plan, adjusts it where it differs, and supplies PrintHeader, PrintRow and PrintTotal.
#pragma once

#include <string>

#include "host/reportlib/base_dll.h"
#include "reports/common/level_walk.h"

// The plan that pQuebra, pNivelOrg and pQuebraPagina ask for. The listing's `own_levels` go inside those, and never
// start a page; `inner_order` sorts the innermost group. Raises when that leaves no level at all.
WalkPlan OrgBreakPlan(const TkevPrismParam& params, const TDataSet& rows, const RowOrder& inner_order,
                      const Levels& own_levels = {});

// The same plan with the company named by the page header alone, and pages numbered anew at every page break.
WalkPlan WithCompanyInPageHeader(WalkPlan plan);

// The same plan with companies and establishments in the order of their codes as text, which puts 10 before 9.
WalkPlan WithCodesSortedAsText(WalkPlan plan);

// Filters out the rows whose DataDem is on or before that day.
void LeaveOutLeavers(TDataSet& rows, TDateTime day);

// Refuses the value of pQuebra.
[[noreturn]] void RaiseInvalidBreak(int depth);

template <class Totals = NoTotals>
class OrgBreakListing : public TkolBaseDll, protected LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;

 protected:
  WalkPlan Plan(const RowOrder& inner_order, const Levels& own_levels = {}) const {
    return OrgBreakPlan(Params(), DataSet(), inner_order, own_levels);
  }
  void PrintListing(const WalkPlan& plan) { this->Walk(Report(), DataSet(), plan); }
};

// The listings that close each group with its number of rows, on the same section as its header.
class RowCountListing : public OrgBreakListing<> {
 public:
  using OrgBreakListing::OrgBreakListing;

 protected:
  static constexpr int kEmployeeLine = 8;
  static constexpr int kGroupLine = 9;
  static constexpr int kGroupEnd = 11;

  void PrintHeader(const Group& group) override;
  void PrintRow() override { RepPrintSection(kEmployeeLine); }
  // PrintCountLine, then PrintGroupEnd.
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  void PrintCountLine(const Group& group);
  // Sets an establishment, or a unit of the first level, apart from the next; prints nothing for other groups.
  void PrintGroupEnd(const Group& group);
};
