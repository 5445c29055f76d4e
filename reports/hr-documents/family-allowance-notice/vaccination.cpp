/*
 * Judges from a child's row whether its age falls in the vaccination range and whether its record
 * still counts, leaving the test of the record's validity to the caller.
 */
#include "reports/hr-documents/family-allowance-notice/vaccination.h"

#include "host/rtl/text.h"

namespace {

constexpr int kFirstVaccinationMonth = 18;
constexpr int kLastVaccinationMonth = 83;

// Values of ControleVacin; with any other a record never expires.
constexpr int kYearlyCheck = 2;
constexpr int kHalfYearlyCheck = 3;

}  // namespace

int AgeInMonths(const TDataSet& child, TDateTime day) {
  return TimeStampDiff(kIntervalMonth, child["DataNasc"].AsDateTime(), day);
}

// Both ends count: 83 completed months is still in range, 84 is not.
bool IsOfVaccinationAge(int months) { return months >= kFirstVaccinationMonth && months <= kLastVaccinationMonth; }

bool LacksVaccinationRecord(const TDataSet& child, const std::function<bool(TDateTime, int)>& holds) {
  const TField shown = child["DataVacin"];
  // Tested before ControleVacin, so `holds` is never asked about a blank date.
  if (IsBlank(shown.AsString())) return true;
  switch (child["ControleVacin"].AsInteger()) {
    case kYearlyCheck: return !holds(shown.AsDateTime(), 12);
    case kHalfYearlyCheck: return !holds(shown.AsDateTime(), 6);
    default: return false;
  }
}
