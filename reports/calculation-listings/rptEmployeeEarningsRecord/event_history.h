// What an employee was paid and charged, event by event and month by month.
#pragma once

#include <string>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/reportlib/base_dll.h"
#include "reports/calculation-listings/month-columns/month_span.h"

struct EventHistory {
  int code = 0;
  std::string description;
  int type = 0;
  int reference_kind = 0;
  bool sums_references = false;  // Overtime and lessons, whose hours are worth adding up.

  MonthAmounts values{};
  // Of a month's calculations, these are from the one with the greatest reference.
  MonthAmounts bases{};
  MonthAmounts references{};
};

class EventHistories {
 public:
  // Takes the choice of events and their order from pListarEventos, pWhereEvento and poStepE_1.
  EventHistories(const TkolBaseDll& report, MonthSpan months);

  std::vector<EventHistory> Of(const TDataSet& employee);

 private:
  MonthSpan months_;
  int code_limit_;
  std::string sql_;
  TDataSet rows_;
};

// The months by which the employee's averages are divided: those of the span between hire and termination.
int MonthsForAverages(const TDataSet& employee, MonthSpan months);
