// Dates as the database and the command line write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/rtl/datetime.h"

namespace standalone {

// "yyyy-mm-dd", followed by " hh:nn:ss" unless the time is midnight.
std::string ToIsoDate(TDateTime date);

// Reads "yyyy-mm-dd", optionally followed by a blank or "T" and "hh:nn[:ss[.fff]]"; none for anything else.
std::optional<TDateTime> ParseIsoDate(std::string_view text);

}  // namespace standalone
