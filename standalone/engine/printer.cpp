/*
 * Runs a print from loading the definition and plug-in to finishing the output, with each stage
 * wrapped so that a failure is stored in the result and the later stages still run. The main path
 * goes through the parameter screen, the required check and any host calculation, then either
 * prints once per separator combination or calls the plug-in's print function. Reports created
 * during a print share its run, and may replay the recorded pages of an earlier print that started
 * in the same state. At the end the run's counters and messages are copied into the result, and
 * the messages go to the output.
 */
#include "standalone/engine/printer.h"

#include <algorithm>
#include <utility>

#include "host/baselib/messages.h"
#include "standalone/database/connection.h"
#include "standalone/database/database.h"
#include "standalone/engine/host_calculations.h"
#include "standalone/engine/report.h"
#include "standalone/engine/screen.h"
#include "standalone/engine/separators.h"

namespace standalone {
namespace {

// Runs `work`, and keeps the first failure of the print.
void Attempt(PrintResult& result, const auto& work) {
  // EAbort must be caught before the catch-all, or a deliberate stop would be stored as an error.
  // A later failure never replaces an earlier one: if the print fails and then the rollback does
  // too, the print's exception is the one kept.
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
  // The editors are captured on both ways out, so a screen that raises still shows in the result
  // how far it got. The rethrow leaves the error to Attempt.
  try {
    RunScreen(*screen_instance, params, run.job);
  } catch (...) {
    keep_screen();
    throw;
  }
  keep_screen();
  if (run.job.screen_only) return;
  if (!CheckRequired(params, run.job)) return;
  // Written after CheckRequired, so that check does not see these values.
  for (const auto& [name, text] : run.job.forced_values) params.SetValues(name, text);
  // Held in a local until this function returns, so that what the calculation gave back stays
  // alive through the print.
  const std::shared_ptr<void> calculated = report.GetDefinition().calculation.empty()
                                               ? nullptr
                                               : RunHostCalculation(report.GetDefinition().calculation, params);

  if (HasSeparatorOn(params)) {
    PrintSeparated(*screen_instance, report, run);
  } else {
    // Only the separated path still needs the screen's instance; here it is destroyed before the
    // plug-in prints.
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
  // Sorted so that the result does not depend on the set's own order.
  std::ranges::sort(result.unshown_fields);
  for (auto message = run.messages.begin(); message != run.messages.end(); ++message) {
    // A message box whose text the report then lists too is shown once, as listed.
    const auto listed_again = [&](const PrintRun::Message& later) {
      return !later.is_dialog && later.content.text == message->content.text;
    };
    // Only a later listing hides a dialog: a dialog "A" followed by a listed "A" gives one
    // message, while a listed "A" followed by a dialog "A" gives both.
    if (message->is_dialog && std::any_of(message + 1, run.messages.end(), listed_again)) continue;
    result.messages.push_back(message->content);
    const bool is_error = message->content.kind == static_cast<int>(TMsgKind::kError);
    if (is_error && !definition.informative_messages) result.reported_error = true;
  }
  result.failed_calculations = run.failed_calculations;
}

// What a created report's print starts from. Two prints that start alike print alike, so the second need not run the
// plug-in: what the first did to the pages is done again.
struct PrintStart {
  Report::Saved report;
  Pager::State pages;
  std::vector<std::pair<std::string, std::string>> environment;
  std::int64_t changes = 0;  // to the database
  std::uint64_t levels = 0;
  bool operator==(const PrintStart&) const = default;
};

// What a print added to the run besides its pages, with the report as it left it.
struct PrintEffects {
  Report::Saved report;
  std::vector<PrintRun::Message> messages;
  long body_sections = 0;
};

// Decides at each Print whether to run the plug-in, run it while recording, or replay a kept
// print. With three prints that start alike in everything, the first only leaves its start in
// last_start_, the second is recorded, and the third is replayed if the second could be kept.
class CreatedReport final : public TnDMReport {
 public:
  CreatedReport(std::shared_ptr<const Definition> definition, Plugin plugin, PrintRun& run)
      : report_(std::move(definition), run), plugin_(std::move(plugin)) {
    report_.Params().RefreshDefaults();
  }

  TkevPrismParam& Params() override { return report_.Params(); }
  void SetIndexFieldNames(std::string_view fields) override { report_.ReplaceMainIndex(fields); }

  void Print() override {
    // Repeated here because the caller may have written parameters since the constructor ran; it
    // comes before Start so that the state compared is the one the plug-in would print from.
    report_.Params().RefreshDefaults();
    PrintRun& run = report_.Run();
    // The cases' refusals of sections answer by count, which a print done again would not consult.
    if (run.job.refuse_section) return PrintWithPlugin();
    PrintStart start = Start();
    // Every field of the start must be equal, the pager's state included; the test for recording
    // below compares the report's state alone.
    const auto kept = std::ranges::find(kept_, start, &KeptPrint::start);
    if (kept != kept_.end()) return Replay(*kept);
    // A print is kept once the one before started alike on all but its page, as one printed for each of several forms.
    const bool record = !run.pager.Tape() && last_start_ && last_start_->report == start.report;
    last_start_ = start;
    if (!record) return PrintWithPlugin();

    SectionTape tape;
    const long body_sections = run.body_sections;
    const std::size_t messages = run.messages.size();
    const long files = run.files_saved;
    const long clears = run.message_clears;
    {
      run.pager.Record(&tape);
      // A scope guard: its deleter stops the recording even when the plug-in raises, since the
      // pager would otherwise keep a pointer to a tape that is gone.
      const std::unique_ptr<Pager, void (*)(Pager*)> stop(&run.pager, [](Pager* pager) { pager->Record(nullptr); });
      PrintWithPlugin();
    }
    PrintEffects effects{report_.Save(),
                         {run.messages.begin() + static_cast<std::ptrdiff_t>(messages), run.messages.end()},
                         run.body_sections - body_sections};
    const PrintStart end = Start();
    // A replay brings back pages, report state, added messages and the section count. A print that
    // also saved a file, cleared messages, or changed the database, the environment or the images
    // would lose that effect if replayed, so it is not kept.
    const bool alone = run.files_saved == files && run.message_clears == clears && end.changes == start.changes &&
                       end.levels == start.levels && end.environment == start.environment &&
                       end.report.images == start.report.images;
    if (!tape.replayable || !alone) return;
    // New prints go in at the front, so the last one is the oldest recorded; a fifth print pushes
    // out the first.
    if (kept_.size() == kKeptPrints) kept_.pop_back();
    kept_.insert(kept_.begin(), {std::move(start), std::move(tape), std::move(effects)});
  }

 private:
  void PrintWithPlugin() {
    plugin_.imprimir(report_.Handle());
    report_.FinishLabels();
    report_.NoteUnshownFields();
  }

  PrintStart Start() const {
    PrintRun& run = report_.Run();
    PrintStart start{report_.Save(),
                     run.pager.CurrentState(),
                     {run.environment.begin(), run.environment.end()},
                     Database::Current().Changes(),
                     Database::LevelsStarted()};
    // Puts equal environments in the same order, since the vectors are compared element by
    // element.
    std::ranges::sort(start.environment);
    return start;
  }

  struct KeptPrint {
    PrintStart start;
    SectionTape tape;
    PrintEffects effects;
  };

  void Replay(const KeptPrint& kept) {
    PrintRun& run = report_.Run();
    // The callbacks keep a replayed print open to interruption and progress reports. An
    // interruption raises EAbort out of the replay, and then the report's state and messages below
    // are not applied.
    run.pager.Replay(
        kept.tape, [&run] { run.StopIfInterrupted(); },
        [&run](std::int64_t done, std::int64_t total) { return run.ReportProgress(done, total); });
    report_.Restore(kept.effects.report);
    run.messages.insert(run.messages.end(), kept.effects.messages.begin(), kept.effects.messages.end());
    run.body_sections += kept.effects.body_sections;
    report_.NoteUnshownFields();
  }

  // A report that follows forms of several lengths starts on a few places of its page.
  static constexpr std::size_t kKeptPrints = 4;

  Report report_;
  Plugin plugin_;
  std::optional<PrintStart> last_start_;
  std::vector<KeptPrint> kept_;  // the latest first
};

}  // namespace

PrintResult Print(std::shared_ptr<const Definition> definition, const Plugin& plugin, const PrintJob& job,
                  Output& output) {
  PrintResult result;
  PrintRun run(job, output);
  Attempt(result, Connection::BeginReadSnapshot);
  Attempt(result, [&] {
    Report report(definition, run);
    report.ReadStepsAtOnce();
    // The inner Attempt lets the unshown fields be noted even after a failed print, while the
    // report still exists.
    Attempt(result, [&] { ScreenAndPrint(report, plugin, run, result); });
    report.NoteUnshownFields();
  });
  // Runs once the report is destroyed. Each closing step has its own Attempt, so a failed rollback
  // does not keep the snapshot from being ended or the pages from being flushed.
  Attempt(result, Connection::RollBackOpenLevels);
  Attempt(result, Connection::EndReadSnapshot);
  Attempt(result, [&] { run.pager.Flush(); });
  // Comes after the flush, so that the page count is read from a flushed pager, and before the
  // messages are sent, since it builds their list.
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
  // Nothing was printed when loading failed, but the output must still be finished; the result
  // then carries little more than the error.
  Attempt(result, [&] { output.Finish(); });
  return result;
}

TCreated<TnDMReport> CreateReport(std::shared_ptr<const Definition> definition, Plugin plugin) {
  // The created report works on the current run's pager, messages and environment, so it cannot
  // exist without one.
  if (!PrintRun::Current()) throw Exception("Um relatório só pode ser criado durante uma impressão.");
  return std::make_shared<CreatedReport>(std::move(definition), std::move(plugin), *PrintRun::Current());
}

}  // namespace standalone
