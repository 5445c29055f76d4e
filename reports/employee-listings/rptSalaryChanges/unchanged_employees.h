#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/reportlib/base_dll.h"
#include "reports/common/level_walk.h"

// The employees who reach the end of a period with the salary that they began it with, read once for all the groups of
// the listing.
class UnchangedEmployees {
 public:
  UnchangedEmployees(const TkolBaseDll& listing, TDateTime first_day, TDateTime last_day);

  // Lists those who work in the innermost of the groups, and then their number, even when it is 0.
  void Print(const std::vector<Group>& open_groups);

 private:
  using GroupKeys = std::vector<std::string>;  // Outermost first.

  void PrintEmployee() const;

  const TkolBaseDll& listing_;
  TDataSet employees_;
  std::map<GroupKeys, std::vector<TBookmark>> by_group_;
};
