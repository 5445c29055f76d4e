// The break levels of a calculation listing by event, outermost first: the company, its establishments, their
// accounting places or organisational units down to a depth, and on request the employee's situation; and the order of
// the employees that brings each level's rows together.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "reports/common/level_walk.h"
#include "reports/event-listings/event-calculation/options.h"

// The situation of each employee at the end of the payroll: 1 "Trabalhando" without a leave, a vacation or a
// dismissal on that day. Each is looked up once, the first time it is asked for.
class Situations {
 public:
  static constexpr int kWorking = 1;

  // Of the contract of the row, on its DataFinalFolha.
  int CodeOf(const TDataSet& row);
  std::string Description(int code) const;

 private:
  std::map<std::pair<int, int>, int> codes_;
  std::map<int, std::string> descriptions_{{kWorking, "Trabalhando"}};
  TDataSet lookup_;
};

enum class ListingLevelKind { kCompany, kEstablishment, kAccountingPlace, kUnit, kSituation };

// "Total da Empresa: ", "Total da Filial: ", "Total da Situação: ", or "Total do Orgranograma: " for an accounting
// place or a unit.
std::string TotalCaption(ListingLevelKind kind);
// The same without its "Total da" or "Total do", " Filial: ", which heads the level.
std::string HeaderCaption(ListingLevelKind kind);

struct ListingLevel {
  ListingLevelKind kind;
  int number = 0;      // As the listing numbers its levels: the company's is its own, units start at 5.
  int unit_depth = 0;  // Of a unit level: 1 for the first; 0 when it is the whole classification.
};

struct ListingPlan {
  Levels levels;                    // For the walk.
  std::vector<ListingLevel> kinds;  // Of each of them, in the same order.
  WalkPlan walk;
};

// `company_number` is the number of the company's level. The situation level reads `situations` until the walk ends.
ListingPlan PlanListing(TDataSet& rows, const ListingOptions& options, Situations& situations, int company_number);
