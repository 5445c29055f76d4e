// The boxes of the INSS benefit requests: R1, R2 and so on hold "x" when the box applies and nothing otherwise.
#pragma once

#include <initializer_list>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"

inline constexpr char kBoxMark[] = "x";

// Marks the box `marked` of a group and clears the others; 0 clears them all.
inline void MarkOne(const TkolBaseDll& report, std::initializer_list<int> group, int marked) {
  for (int box : group) report.RepParam("R" + IntToStr(box), box == marked ? kBoxMark : "");
}

// The box of a sex (Sexo): R1 male, R2 female; 0 for a code of neither, whose boxes stay blank.
inline int SexBox(int sex) { return sex == kMale ? 1 : sex == kFemale ? 2 : 0; }
