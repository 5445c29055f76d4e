// Printing a definition with a plug-in, wherever the two came from.
#pragma once

#include <memory>

#include "host/baselib/data_module.h"
#include "standalone/engine/definition.h"
#include "standalone/engine/plugin.h"
#include "standalone/engine/print_job.h"

namespace standalone {

// As Print of print_job.h.
PrintResult Print(std::shared_ptr<const Definition> definition, const Plugin& plugin, const PrintJob& job,
                  Output& output);

// A report that prints into the current run, which must outlive it. Raises outside a print.
TCreated<TnDMReport> CreateReport(std::shared_ptr<const Definition> definition, Plugin plugin);

}  // namespace standalone
