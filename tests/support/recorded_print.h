// A print that is kept in memory, for a test to look at.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standalone/database/connection.h"
#include "standalone/engine/print_job.h"
#include "standalone/output/output.h"

namespace tests {

struct RecordedPrint {
  standalone::PrintResult result;
  std::string error;  // the text of `result.error`
  std::vector<standalone::SectionRecord> sections;
  std::string text;
  std::vector<std::string> overwide_lines;  // longer than their page's grid
  std::vector<std::string> pushed_lines;    // on which a figure wider than its column pushed the rest
  bool changed_database = false;
};

// Prints on `connection`, which must be the newest one.
RecordedPrint RecordPrint(const standalone::Connection& connection, std::string_view report,
                          const standalone::PrintJob& job = {});

// The text that a section shows for a field, a label or a column, in that order of preference.
std::optional<std::string> Shown(const standalone::SectionRecord& section, std::string_view name);

}  // namespace tests
