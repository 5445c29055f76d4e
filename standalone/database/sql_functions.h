// The functions that translated SQL calls.
#pragma once

#include <string>

#include "host/rtl/datetime.h"

struct sqlite3;

namespace standalone {

void RegisterSqlFunctions(sqlite3* handle);

// A date as it is stored, bound and written. The last moment of a day, such as an end of month, is just that day.
std::string SqlDateText(TDateTime date);

}  // namespace standalone
