#include "standalone/engine/printer.h"

#include <algorithm>
#include <utility>

#include "host/baselib/messages.h"
#include "standalone/database/connection.h"
#include "standalone/engine/host_calculations.h"
#include "standalone/engine/report.h"
#include "standalone/engine/screen.h"
#include "standalone/engine/separators.h"

namespace standalone {
namespace {

// Runs `work`, and keeps the first failure of the print.
void Attempt(PrintResult& result, const auto& work) {
  try {
    work();
  } catch (const EAbort&) {
    // The report has chosen to stop without an error.
  } catch (...) {
    if (!result.error) result.error = std::current_exception();
  }
}

void ScreenAndPrint(Report& report, const Plugin& plugin, const PrintRun& run, PrintResult& result) {
  ParameterSet& params = report.Params();
  for (const auto& [step, sql] : run.job.step_sql) report.ReplaceStepSql(step, sql);
  params.RefreshDefaults();

  std::unique_ptr<TkolBaseDll> screen_instance = plugin.create(report);
  const auto keep_screen = [&] {
    result.editors = EditorStates(params);
    result.screen_notices = params.ScreenNotices();
  };
  try {
    RunScreen(*screen_instance, params, run.job);
  } catch (...) {
    keep_screen();
    throw;
  }
  keep_screen();
  if (run.job.screen_only) return;
  CheckRequired(params);
  for (const auto& [name, text] : run.job.forced_values) params.SetValues(name, text);
  const std::shared_ptr<void> calculated = report.GetDefinition().calculation.empty()
                                               ? nullptr
                                               : RunHostCalculation(report.GetDefinition().calculation, params);

  if (HasSeparatorOn(params)) {
    PrintSeparated(*screen_instance, report, run);
  } else {
    screen_instance.reset();
    plugin.imprimir(report.Handle());
  }
  report.FinishLabels();
}

void Summarize(const PrintRun& run, const Definition& definition, PrintResult& result) {
  result.cancelled = run.cancelled;
  result.pages = run.pager.PageCount();
  result.body_sections = run.body_sections;
  result.unshown_fields.assign(run.unshown_fields.begin(), run.unshown_fields.end());
  std::ranges::sort(result.unshown_fields);
  for (const PrintRun::Message& message : run.messages) {
    result.messages.push_back(message.content);
    const bool is_error = message.content.kind == static_cast<int>(TMsgKind::kError);
    if (is_error && !definition.informative_messages) result.reported_error = true;
  }
}

class CreatedReport final : public TnDMReport {
 public:
  CreatedReport(std::shared_ptr<const Definition> definition, Plugin plugin, PrintRun& run)
      : report_(std::move(definition), run), plugin_(std::move(plugin)) {
    report_.Params().RefreshDefaults();
  }

  TkevPrismParam& Params() override { return report_.Params(); }
  void SetIndexFieldNames(std::string_view fields) override { report_.ReplaceMainIndex(fields); }

  void Print() override {
    report_.Params().RefreshDefaults();
    plugin_.imprimir(report_.Handle());
    report_.FinishLabels();
    report_.NoteUnshownFields();
  }

 private:
  Report report_;
  Plugin plugin_;
};

}  // namespace

PrintResult Print(std::shared_ptr<const Definition> definition, const Plugin& plugin, const PrintJob& job,
                  Output& output) {
  PrintResult result;
  PrintRun run(job, output);
  Attempt(result, Connection::BeginReadSnapshot);
  Attempt(result, [&] {
    Report report(definition, run);
    Attempt(result, [&] { ScreenAndPrint(report, plugin, run, result); });
    report.NoteUnshownFields();
  });
  Attempt(result, Connection::RollBackOpenLevels);
  Attempt(result, Connection::EndReadSnapshot);
  Attempt(result, [&] { run.pager.Flush(); });
  Summarize(run, *definition, result);
  Attempt(result, [&] {
    for (const PrintMessage& message : result.messages) output.AddMessage(message.kind, message.text);
    output.Finish();
  });
  return result;
}

PrintResult Print(const ReportEntry& report, const PrintJob& job, Output& output) {
  PrintResult result;
  std::shared_ptr<const Definition> definition;
  Plugin plugin;
  Attempt(result, [&] {
    definition = LoadDefinition(DefinitionFile(report));
    plugin = LoadPlugin(PluginFile(report));
  });
  if (!result.error) return Print(definition, plugin, job, output);
  Attempt(result, [&] { output.Finish(); });
  return result;
}

TCreated<TnDMReport> CreateReport(std::shared_ptr<const Definition> definition, Plugin plugin) {
  if (!PrintRun::Current()) throw Exception("Um relatório só pode ser criado durante uma impressão.");
  return std::make_shared<CreatedReport>(std::move(definition), std::move(plugin), *PrintRun::Current());
}

}  // namespace standalone
