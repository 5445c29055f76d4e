#pragma once

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

// The salaries and lesson rates with which the month before a reference date ended. They are read once, for all the
// selected contracts.
class PreviousSalaries {
 public:
  PreviousSalaries(const TkevPrismParam& params, TDateTime reference);

  // For the employee, or the teacher and lesson type, of that row. It is the current salary unless that began in the
  // reference month and replaced another.
  double Of(const TDataSet& employee) const;

 private:
  TDateTime month_;
  TDataSet salaries_;
  TDataSet lesson_rates_;
};
