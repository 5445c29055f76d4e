/*
 * Counts the years from birth to today, with 0 for a zero or future birth date.
 */
#include "host/payrollbaselib/age.h"

#include <algorithm>

int CalcularIdadeAnos(TDateTime birth) {
  return birth.IsZero() ? 0 : std::max(TimeStampDiff(kIntervalYear, birth, Date()), 0);
}
