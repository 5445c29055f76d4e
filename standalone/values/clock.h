// The clock behind Now() and Date().
#pragma once

#include <optional>

#include "host/rtl/datetime.h"

namespace standalone {

// Stops the clock at a moment; without one, it follows the machine's local time again.
void SetClock(std::optional<TDateTime> moment);

}  // namespace standalone
