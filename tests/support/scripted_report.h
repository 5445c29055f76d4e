// A report made up inside a test: a definition given as text, and a plug-in given as functions.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standalone/engine/catalog.h"
#include "standalone/engine/printer.h"

namespace tests {

// Reads `toml` as reports/family/rptTest/definition.toml, with `others` by their paths from the reports folder.
std::shared_ptr<const standalone::Definition> DefinitionOf(const std::string& toml,
                                                           const std::map<std::string, std::string>& others = {});

// A report's own definition as another host might hand it over: its definition.toml, as `edit` changes it, read with
// all the shared definitions of reports/common/definitions/. `edit` gets the text without its title, which
// DefinitionOf gives.
std::shared_ptr<const standalone::Definition> EditedDefinitionOf(const standalone::ReportEntry& report,
                                                                 const std::function<void(std::string& toml)>& edit);

// Takes out of `toml` its first line that starts with `start`; false when none does.
bool EraseLine(std::string& toml, std::string_view start);

struct Script {
  std::function<void(TkolBaseDll& report)> print;
  // The constructor; the instance keeps the hooks that it adds.
  std::function<void(TkolBaseDll& report, std::vector<THook>& hooks)> create;
  // Told of each screen operation: "before", "after", and "enter", "change" and "exit" with their item.
  std::function<void(TkolBaseDll& report, const std::string& operation, TkevParamItem* item)> screen;
  std::vector<int> striped_sections;
};

standalone::Plugin PluginOf(const Script& script);

struct ScriptedPrint {
  standalone::PrintResult result;
  std::string error;  // the text of `result.error`
  // Each page as its lines joined by "|"; a striped line starts with "~".
  std::vector<std::string> pages;
};

// Prints on the newest connection, which only a definition with SQL needs.
ScriptedPrint PrintScript(const std::string& toml, const Script& script, const standalone::PrintJob& job = {});

}  // namespace tests
