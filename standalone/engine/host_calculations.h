// Calculations that the host runs before a report prints, named by a definition's `calculation`. One reads the
// report's parameters, calculates and hands its results to the report in parameters; what it answers keeps those
// results, and anything it holds open, until the report has printed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/reportlib/params.h"

namespace standalone {

using HostCalculation = std::function<std::shared_ptr<void>(TkevPrismParam& params)>;

// Made at load time, by the service that owns the calculation.
void RegisterHostCalculation(const std::string& name, HostCalculation calculation);
bool IsHostCalculation(const std::string& name);
// Raises when none has that name.
std::shared_ptr<void> RunHostCalculation(const std::string& name, TkevPrismParam& params);

// Tells the running print that one of the host's payroll calculations could not be done. The print then fails,
// whatever the report made of the error: it may have shown it in a message and printed the rest.
void ReportFailedCalculation();

}  // namespace standalone
