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

// Raises UsageError for a required parameter that is enabled and blank.
void CheckRequired(ParameterSet& params);

std::map<std::string, EditorState> EditorStates(ParameterSet& params);

}  // namespace standalone
