// The parameter screen, without a screen: types a job's values into a report's editors.
#pragma once

#include <map>
#include <string>

#include "host/reportlib/base_dll.h"
#include "standalone/engine/parameter_set.h"
#include "standalone/engine/print_job.h"

namespace standalone {

// Runs the screen operations of `instance` over the job's values and separators. Raises UsageError for an unknown
// parameter or a value that its editor refuses; what the instance raises passes unchanged.
void RunScreen(TkolBaseDll& instance, ParameterSet& params, const PrintJob& job);

// Raises UsageError for a required parameter that is enabled and blank. One that the job left out and for which the
// database gave no default, as a month for a company without a payroll, matches nothing: then it answers false, and
// there is nothing to print.
bool CheckRequired(ParameterSet& params, const PrintJob& job);

std::map<std::string, EditorState> EditorStates(ParameterSet& params);

}  // namespace standalone
