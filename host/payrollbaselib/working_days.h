// Working days for due dates: a day from Monday to Friday that is not a holiday of the place. The holidays of an
// establishment are the national ones, its state's and its town's (VFeriadoEstab).
#pragma once

#include "host/rtl/datetime.h"

// Whether the day is a working day at the company's establishment. Company 0 asks for no place, and only the
// national holidays hold; establishment 0 is the company's head office, its establishment of the lowest code.
bool EhDiaUtil(TDateTime date, int company = 0, int establishment = 0);

// The date itself when it is a working day at the place (as EhDiaUtil), else the nearest working day after it
// (`forward`) or before it. `option`, the kind of date that callers name, changes nothing.
TDateTime PegarDiaUtil(TDateTime date, int company, bool forward, int option, int establishment = 0);
