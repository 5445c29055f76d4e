// The months that an employee worked in the 36 before a dismissal, as the unemployment insurance counts them: a month
// counts when 15 of its days were worked, a month whose leave days reach 15 does not, and the person's earlier
// contracts fill the months that this one lacks.
#pragma once

#include "host/host.h"

class MonthsWorked {
 public:
  // Answers the count for the contract hired on `admission` whose service ends on `end` (the dismissal and the days of
  // notice paid in lieu), from 0 to 36.
  int Count(int company, int contract, TDateTime admission, TDateTime end);

 private:
  int LeaveMonths(int company, int contract, TDateTime start, TDateTime end);
  int EarlierContractMonths(int company, int contract, TDateTime admission, TDateTime end, int months);

  TDataSet leaves_;
  TDataSet earlier_;
};
