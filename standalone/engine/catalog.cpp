/*
 * Finds the reports on disk and answers questions about them. The folder tree is walked once, at
 * the first call of AllReports, and its list then serves the lookups by folder name and by
 * registered name. DescribeReport reads a definition alone, while ReportVersion also loads the
 * report's plug-in and creates its object.
 */
#include "standalone/engine/catalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/rtl/text.h"
#include "standalone/engine/plugin.h"
#include "standalone/engine/report.h"
#include "standalone/folders.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

// Expects two levels, family and report, and takes a folder whose name starts with "rpt" and that
// holds a definition. Sorted, since a directory is listed in no set order.
std::vector<ReportEntry> FindReports() {
  std::vector<ReportEntry> reports;
  for (const fs::directory_entry& family : fs::directory_iterator(ReportsFolder())) {
    if (!family.is_directory()) continue;
    for (const fs::path& folder : fs::directory_iterator(family)) {
      ReportEntry report{folder.filename().string(), family.path().filename().string(), folder};
      if (report.name.starts_with("rpt") && fs::exists(DefinitionFile(report))) reports.push_back(std::move(report));
    }
  }
  std::ranges::sort(reports, {}, &ReportEntry::name);
  return reports;
}

// Reads only that one line, so that a broken definition harms no report but its own.
std::vector<std::string> RegisteredNames(const fs::path& definition) {
  std::vector<std::string> names;
  std::ifstream file(definition);
  // Goes on past a matching line that holds no quoted name.
  for (std::string line; names.empty() && std::getline(file, line);) {
    if (!line.starts_with("registered_as")) continue;
    const std::vector<std::string> pieces = StrToStrArray(line, "\"");
    // Split at the quotes, the odd pieces are the quoted ones: in registered_as = ["A", "B"] they
    // are A at 1 and B at 3.
    for (std::size_t i = 1; i < pieces.size(); i += 2) names.push_back(pieces[i]);
  }
  return names;
}

NameMap<RegisteredReport> FindRegisteredReports() {
  NameMap<RegisteredReport> registered;
  for (const ReportEntry& report : AllReports()) {
    for (const fs::path& file : fs::directory_iterator(report.folder)) {
      if (file.extension() != ".toml" || file.filename() == "cases.toml") continue;
      for (const std::string& name : RegisteredNames(file)) {
        // Points into the list of AllReports, which lives to the program's end and never changes.
        // emplace keeps the first entry of a name, and its false answer reveals the second.
        if (!registered.emplace(name, RegisteredReport{&report, file}).second) {
          throw DefinitionError(file, "another definition is registered as " + name);
        }
      }
    }
  }
  return registered;
}

ParameterInfo Describe(const ParameterDef& def) {
  ParameterInfo info{.name = def.name,
                     .label = def.label,
                     .type = std::string(ParameterTypeName(def.type)),
                     .default_value = def.default_sql.empty() ? Trim(def.default_value) : "",
                     .default_sql = def.default_sql,
                     .required = def.required,
                     .separator = !def.separator_column.empty()};
  for (const Choice& choice : def.choices) info.choices.push_back({choice.value, choice.label});
  return info;
}

}  // namespace

const std::vector<ReportEntry>& AllReports() {
  // A report folder added later is not seen until the program starts again.
  static const std::vector<ReportEntry> reports = FindReports();
  return reports;
}

const ReportEntry& FindReport(std::string_view name) {
  std::vector<std::string> names;
  for (const ReportEntry& report : AllReports()) {
    if (report.name == name) return report;
    // Gathered on the way, to suggest the nearest name if none matches.
    names.push_back(report.name);
  }
  throw UsageError("Relatório desconhecido: " + std::string(name) + ". Seria " + NearestName(name, names) + "?");
}

const RegisteredReport* FindRegisteredReport(std::string_view name) {
  // A name registered twice raises here whatever name is asked for, and again at the next call,
  // since a static whose making failed is made anew.
  static const NameMap<RegisteredReport> registered = FindRegisteredReports();
  const auto found = registered.find(name);
  return found == registered.end() ? nullptr : &found->second;
}

ReportInfo DescribeReport(const ReportEntry& report) {
  const std::shared_ptr<const Definition> definition = LoadDefinition(DefinitionFile(report));
  ReportInfo info{definition->title};
  for (const ParameterDef& def : definition->parameters) {
    if (!def.hidden) info.parameters.push_back(Describe(def));
  }
  return info;
}

fs::path DefinitionFile(const ReportEntry& report) { return report.folder / "definition.toml"; }

fs::path PluginFile(const ReportEntry& report) { return PluginsFolder() / (report.name + ".so"); }

std::string ReportVersion(const ReportEntry& report) {
  // The report object needs a run and the run an output, though nothing is to be printed. They are
  // declared in that order so that each outlives the one that refers to it.
  std::ostringstream unused_pages;
  const std::unique_ptr<Output> output = MakeTextOutput(unused_pages);
  const PrintJob job;
  PrintRun run(job, *output);
  Report report_object(LoadDefinition(DefinitionFile(report)), run);
  return LoadPlugin(PluginFile(report)).create(report_object)->Versao();
}

}  // namespace standalone
