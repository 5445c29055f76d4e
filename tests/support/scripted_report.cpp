/*
 * Lets a test print a report that exists only in its own code. The definition's text is written to
 * a temporary reports folder and read back by the ordinary reader; the functions of a script
 * become a plug-in whose callbacks forward to them. PrintScript joins the two, prints into a list
 * of pages and flattens these into strings that are easy to compare.
 */
#include "tests/support/scripted_report.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/rtl/text.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

class ScriptedReport final : public TkolBaseDll {
 public:
  ScriptedReport(TkolReport& report, const Script& script) : TkolBaseDll(report), script_(script) {
    // `hooks_` belongs to the instance, so hooks added here live as long as it does; both members
    // are already built when this runs.
    if (script_.create) script_.create(*this, hooks_);
  }

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  std::vector<int> CriarListaSectionsParaZebrar() const override { return script_.striped_sections; }
  void ImprimirInterno() override {
    if (script_.print) script_.print(*this);
  }
  void AntesConfigurar() override { Tell("before", nullptr); }
  void DepoisConfigurar() override { Tell("after", nullptr); }
  void DoParamEnter(TkevParamItem& item) override { Tell("enter", &item); }
  void DoParamChange(TkevParamItem& item) override { Tell("change", &item); }
  void DoParamExit(TkevParamItem& item) override { Tell("exit", &item); }

 private:
  void Tell(const std::string& operation, TkevParamItem* item) {
    if (script_.screen) script_.screen(*this, operation, item);
  }

  Script script_;
  std::vector<THook> hooks_;
};

class PageList final : public standalone::Output {
 public:
  void BeginPage(const standalone::Paper&) override { pages.emplace_back(); }
  void AddLines(const standalone::RenderedSection& section, int first, int count, bool striped) override {
    for (int line = first; line < first + count; ++line) {
      pages.back().push_back((striped ? "~" : "") + std::string(section.Line(line)));
    }
  }
  void EndPage() override {}
  void Finish() override {}

  std::vector<std::vector<std::string>> pages;
};

class TemporaryReports {
 public:
  ~TemporaryReports() { fs::remove_all(root_); }

  fs::path Write(const std::string& path, const std::string& contents) const {
    const fs::path file = root_ / "reports" / path;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is handed out.
    std::ofstream(file) << contents;
    return file;
  }

 private:
  // The process id keeps tests that run in parallel processes out of each other's folder.
  fs::path root_ = fs::temp_directory_path() / ("payroll-definitions-" + std::to_string(getpid()));
};

std::string TextOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& raised) {
    return raised.what();
  }
  return "";
}

}  // namespace

std::shared_ptr<const standalone::Definition> DefinitionOf(const std::string& toml,
                                                           const std::map<std::string, std::string>& others) {
  const TemporaryReports reports;
  for (const auto& [path, contents] : others) reports.Write(path, contents);
  // The others are in place before the definition is read, which may refer to them. The title goes
  // in front because a TOML key after a table's header would belong to that table. The folder is
  // removed on return.
  return standalone::ReadDefinition(reports.Write("family/rptTest/definition.toml", "title = 'Teste'\n" + toml));
}

std::shared_ptr<const standalone::Definition> EditedDefinitionOf(const standalone::ReportEntry& report,
                                                                 const std::function<void(std::string& toml)>& edit) {
  const auto read = [](const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const fs::path definition = standalone::DefinitionFile(report);
  std::string toml = read(definition);
  // TOML refuses a key given twice, and DefinitionOf adds a title.
  EraseLine(toml, "title =");
  edit(toml);
  // Up from the definition's file through its own folder and the family's to the reports folder.
  const fs::path shared = definition.parent_path().parent_path().parent_path() / "common" / "definitions";
  std::map<std::string, std::string> includes;
  for (const auto& file : fs::directory_iterator(shared)) {
    includes["common/definitions/" + file.path().filename().string()] = read(file.path());
  }
  return DefinitionOf(toml, includes);
}

// Compares only at the starts of lines. With a first line "a = 1" and a second "title = 'x'",
// `line` moves from 0 to 6, the second line's end is found at 17, and 12 characters go, line end
// included. A last line without a line end is erased up to the end of the text.
bool EraseLine(std::string& toml, std::string_view start) {
  std::size_t line = 0;
  while (toml.compare(line, start.size(), start) != 0) {
    line = toml.find('\n', line);
    if (line == std::string::npos) return false;
    ++line;
  }
  const std::size_t end = toml.find('\n', line);
  toml.erase(line, end == std::string::npos ? std::string::npos : end + 1 - line);
  return true;
}

standalone::Plugin PluginOf(const Script& script) {
  const auto create = [script](TkolReport& report) { return std::make_unique<ScriptedReport>(report, script); };
  const auto imprimir = [create](std::int32_t handle) {
    TkolReport& report = *THandle::Find<TkolReport>(handle);
    const auto instance = create(report);
    // Each print gets an instance of its own, and the striped sections are handed over before the
    // script prints its first line.
    report.BeginPrint(instance->CriarListaSectionsParaZebrar());
    instance->ImprimirInterno();
  };
  return {imprimir, create};
}

ScriptedPrint PrintScript(const std::string& toml, const Script& script, const standalone::PrintJob& job) {
  PageList output;
  ScriptedPrint print{standalone::Print(DefinitionOf(toml), PluginOf(script), job, output)};
  print.error = TextOf(print.result.error);
  for (const std::vector<std::string>& lines : output.pages) print.pages.push_back(Join(lines, "|"));
  return print;
}

}  // namespace tests
