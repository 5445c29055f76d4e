// Separator prints: one print for each combination of the values of some parameters.
#pragma once

#include "host/reportlib/base_dll.h"
#include "standalone/engine/report.h"

namespace standalone {

bool HasSeparatorOn(ParameterSet& params);

// Prints each combination that the report accepts, from a new page, the first separator outermost. One instance makes
// them all, because it has hooked the separator events and keeps what it learns from them.
void PrintSeparated(TkolBaseDll& instance, Report& report, const PrintRun& run);

}  // namespace standalone
