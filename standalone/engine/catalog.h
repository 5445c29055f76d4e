// The reports that the host can print: every reports/<family>/rptName/ folder with a definition.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/rtl/errors.h"

namespace standalone {

// The user asked for something that does not exist or gave a value of the wrong type. The message names it, and the
// nearest valid name where there is one.
class UsageError : public Exception {
 public:
  using Exception::Exception;
};

struct ReportEntry {
  std::string name;              // "rptPayslip"
  std::string family;            // "payslips"
  std::filesystem::path folder;  // holds definition.toml and cases.toml
};

struct ChoiceInfo {
  std::string value;
  std::string label;
};

struct ParameterInfo {
  std::string name;
  std::string label;
  std::string type;           // as the definition spells it
  std::string default_value;  // empty when `default_sql` gives it
  std::string default_sql;
  std::vector<ChoiceInfo> choices;
  bool required = false;
  bool separator = false;
};

struct ReportInfo {
  std::string title;
  std::vector<ParameterInfo> parameters;  // those that a user can set, in the order of the screen
};

// Every report, sorted by name.
const std::vector<ReportEntry>& AllReports();

// The report of that name, which is compared with the known names and never used as a path. Raises UsageError.
const ReportEntry& FindReport(std::string_view name);

// What a name of `registered_as` stands for.
struct RegisteredReport {
  const ReportEntry* report;
  std::filesystem::path definition;
};

// None for a name that no definition registers.
const RegisteredReport* FindRegisteredReport(std::string_view name);

std::filesystem::path DefinitionFile(const ReportEntry& report);

// Reads the report's definition. Needs neither a database nor the plug-in.
ReportInfo DescribeReport(const ReportEntry& report);

// The plug-in's library, which may not have been built yet.
std::filesystem::path PluginFile(const ReportEntry& report);

// Loads the plug-in and asks an instance of its class for its version text. Needs an open connection.
std::string ReportVersion(const ReportEntry& report);

}  // namespace standalone
