// The listings of the union contributions withheld from employees (GRCS): a line for each employee, calculation period
// and kind of contribution, grouped by company and, as pQuebra chooses, by establishment, unit, union and kind, with
// the contribution, the pay and the number of lines of each group.
//
//   pQuebra  1 company, 2 establishment, 3 unit, 4 to 6 the same with the union inside, 7 to 9 with the union and the
//            kind of contribution inside; below 1, where the listing allows it, the lines alone in the query's order
//
// The rows are sorted by period within the company, or by company within the period, and by union before the unit, so
// groups may open again: every row stands under its own headers.
#pragma once

#include "host/reportlib/base_dll.h"
#include "reports/common/level_walk.h"

struct ContributionSums {
  double contribution = 0;
  double pay = 0;
};

enum class PeriodOrder {
  kWithinCompany,   // the union contribution list; pQuebra below 1 lists the lines unsorted
  kAroundCompanies  // the GRCS list, which always sorts
};

class UnionContributionListing : public TkolBaseDll, protected LevelWalk<ContributionSums> {
 public:
  UnionContributionListing(TkolReport& report, PeriodOrder period_order)
      : TkolBaseDll(report), period_order_(period_order) {}

  void ImprimirInterno() override;

 private:
  WalkPlan Plan(int choice) const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const ContributionSums& sums) override;
  void BeforeNewHeaders(int outermost_level) override;

  // The situation of the row's employee on the last day of its payroll.
  std::string SituacaoFuncionario();

  PeriodOrder period_order_;
  TDataSet situation_;
  std::size_t level_count_ = 0;
};
