// Working days for due dates: a day from Monday to Friday that is not a holiday of the table Feriado, which holds for
// every company and establishment.
#pragma once

#include "host/rtl/datetime.h"

// Whether the day is a working day.
bool EhDiaUtil(TDateTime date);

// The date itself when it is a working day, else the nearest working day after it (`forward`) or before it.
// `company` (0 for any) and `option` are taken for callers that name the place and the kind of date; the holidays are
// the same for all.
TDateTime PegarDiaUtil(TDateTime date, int company, bool forward, int option);
