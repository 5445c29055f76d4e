// The vaccination record that the family allowance asks of young children.
#pragma once

#include <functional>

#include "host/corelib/dataset.h"

// The child's completed months on a day, from DataNasc.
int AgeInMonths(const TDataSet& child, TDateTime day);

// From a year and a half until the seventh birthday.
bool IsOfVaccinationAge(int months);

// Whether the child has no record (DataVacin), or one that expires (ControleVacin) and that `holds` refuses. That is
// given the record's date and the months for which it is good.
bool LacksVaccinationRecord(const TDataSet& child, const std::function<bool(TDateTime shown, int months)>& holds);
