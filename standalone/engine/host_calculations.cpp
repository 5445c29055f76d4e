/*
 * Keeps the host's calculations by name and runs them for a report, passing on the object that
 * holds their results.
 */
#include "standalone/engine/host_calculations.h"

#include <map>

#include "host/rtl/errors.h"
#include "standalone/engine/print_run.h"

namespace standalone {
namespace {

// Built at first use, so that registrations made while the program loads find the map ready,
// whatever order the source files are initialised in.
std::map<std::string, HostCalculation>& Calculations() {
  static std::map<std::string, HostCalculation> calculations;
  return calculations;
}

}  // namespace

void RegisterHostCalculation(const std::string& name, HostCalculation calculation) {
  Calculations()[name] = std::move(calculation);
}

bool IsHostCalculation(const std::string& name) { return Calculations().contains(name); }

std::shared_ptr<void> RunHostCalculation(const std::string& name, TkevPrismParam& params) {
  const auto found = Calculations().find(name);
  if (found == Calculations().end()) throw Exception("O sistema não tem o cálculo " + name + ".");
  return found->second(params);
}

void ReportFailedCalculation() {
  if (PrintRun* run = PrintRun::Current()) ++run->failed_calculations;
}

}  // namespace standalone
