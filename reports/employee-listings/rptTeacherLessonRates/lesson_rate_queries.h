// The rows of the listing of lesson rates, for what the parameter screen selects.
#pragma once

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

struct LessonRateRows {
  // The letterhead data of each establishment, by company and establishment.
  TDataSet establishments;
  // The teachers still employed who have an active assignment with a rate of the same date; unordered.
  TDataSet teachers;
  // Every rate of theirs with the hours that it paid, by company, contract, lesson type and date.
  TDataSet rates;
};

LessonRateRows ReadLessonRates(TkevPrismParam& params);
