// A person's age.
#pragma once

#include "host/rtl/datetime.h"

// The years completed today. It is 0 for the zero date, which is an unknown birth, and for a date still to come.
int CalcularIdadeAnos(TDateTime birth);
