// What the listings of registered events on a sorted key list share: the order that the options ask for, and the
// reference sum of a group, printed with the settings of its last line in hours.
//
//   pQuebra         1 groups by employee, with the events as lines; 2 by event, with the employees as lines
//   poStepQuebra_1  1 orders the groups by name or description, else by code
//   poStep_1        the lines of a group: 0 by code, 1 by name or description, 2 by sequence
#pragma once

#include <string>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/row_order.h"

enum class KeyGrouping { kEmployee = 1, kEvent = 2 };

struct KeyListOptions {
  KeyGrouping grouping = KeyGrouping::kEmployee;
  bool groups_by_name = false;
  int line_order = 0;
};

// Raises for a grouping or a line order outside the lists.
KeyListOptions ReadKeyListOptions(const TkevPrismParam& params);

// The order: the company, the group (by name first when asked), `between` (such as the period), the lines, Seq.
RowOrder KeyListOrder(const KeyListOptions& options, const RowOrder& between = {});

// The hours of a group: the sum of the references of its lines in hours, which prints as the last of them.
class HoursSum {
 public:
  // Adds the row when its reference (ReferEvento_1) is in hours.
  void Add(const TDataSet& row);
  // Empty when the sum is 0 or less.
  std::string Text() const;
  void Clear() { total_ = 0; }

 private:
  std::int64_t total_ = 0;
  TnFormatoHora format_;
};
