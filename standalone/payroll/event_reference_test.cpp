/*
 * Checks the text of references by kind and hour format.
 */
#include "host/payrollbaselib/event_reference.h"

#include <gtest/gtest.h>

namespace {

TEST(EventReference, IsWrittenByItsKindAndTheCompanysHours) {
  // The cases cover the sign, the rounding to whole minutes, hundredths cut and rounded, and a
  // kind not in hours, which ignores the hour format.
  const struct {
    double reference;
    int kind;
    TnFormatoHora format;
    const char* text;
  } cases[] = {
      {13200, kReferenceInHours, {}, "220:00"},
      {-65, kReferenceInHours, {}, "-1:05"},
      {119.6, kReferenceInHours, {}, "2:00"},
      {460, kReferenceInHours, {.centesimal = true}, "7:66"},
      {460, kReferenceInHours, {.centesimal = true, .rounded = true}, "7:67"},
      {7.5, 5, {.centesimal = true}, "7,50"},
  };
  for (const auto& [reference, kind, format, text] : cases) EXPECT_EQ(GetReferEvent(reference, kind, format), text);
}

}  // namespace
