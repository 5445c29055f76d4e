// The choice of pConsidRecolhido (fgts-account.toml) as TpyxOFGTSFunc takes it.
#pragma once

#include <string_view>

#include "host/payrollbaselib/fgts_account.h"

// "1": only the deposits collected; "0": every deposit due; anything else: all of them.
inline int CollectedChoice(std::string_view value) {
  return value == "1" ? kFGTSRecolhidos : value == "0" ? kFGTSDevidos : kFGTSTodos;
}
