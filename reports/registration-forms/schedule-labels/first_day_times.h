// The four times of a schedule label: the entries and exits of the schedule's first working day.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "host/rtl/variant.h"

// The values "pHorario1" to "pHorario4" of a label, from an array of Escalas in the mode of stretches: the times of the
// first day of the cycle that has any, so that a schedule that rests on its first day shows the hours that it works. A
// day of one stretch gives its entry and exit and two blanks; a day of two gives both pairs. A time that the day lacks
// is left empty; so is every time of an array without a working day, or of a stride that the label cannot show.
std::array<std::string, 4> FirstWorkingDayTimes(const VariantArray& days,
                                                const std::function<std::string(const Variant&)>& time_text);

// Writes them to the four values of the label.
class TkolBaseDll;
void WriteScheduleTimes(TkolBaseDll& report, const std::array<std::string, 4>& times);

// Prints one label per row of the main dataset with its schedule's first working day's times, each as `time_text`
// writes it.
void PrintScheduleTimeLabels(TkolBaseDll& report, const std::function<std::string(const Variant&)>& time_text);
