// The commands of the payroll-reports program. Each answers its exit status; failures raise.
#pragma once

#include <string>
#include <vector>

namespace standalone {

enum ExitStatus { kSuccess = 0, kFailure = 1, kBadUsage = 2, kCancelled = 130 };

struct PrintOptions {
  std::string report;
  std::string database;             // the demo when empty
  std::vector<std::string> values;  // NAME=VALUE
  std::string today;
  std::string format;  // by the output file's extension when empty
  std::string output;  // standard output when empty
};

// The name that `--set` takes to switch a parameter's separator on.
inline constexpr char kSeparatorSetting[] = "Separador";

ExitStatus ListCommand();
ExitStatus DescribeCommand(const std::string& report);
ExitStatus PrintCommand(const PrintOptions& options);

}  // namespace standalone
