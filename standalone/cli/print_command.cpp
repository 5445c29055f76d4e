#include <unistd.h>

#include <fstream>
#include <iostream>
#include <optional>

#include "host/reportlib/params.h"
#include "host/rtl/text.h"
#include "standalone/cli/commands.h"
#include "standalone/cli/terminal.h"
#include "standalone/database/demo.h"
#include "standalone/engine/catalog.h"
#include "standalone/engine/definition.h"
#include "standalone/engine/print_job.h"
#include "standalone/files.h"
#include "standalone/output/output.h"
#include "standalone/values/iso_date.h"
#include "standalone/values/parse.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

// Where the pages go: standard output, a device or pipe, or a file that appears only once it is complete.
class Destination {
 public:
  explicit Destination(const fs::path& file) : file_(file) {
    if (file.empty()) return;
    if (!fs::exists(file) || fs::is_regular_file(file)) {
      pending_.emplace(fs::is_symlink(file) ? fs::canonical(file) : file);  // replaces what a link points to
    } else {
      stream_.open(file, std::ios::binary);
    }
    RaiseIfFailed();
  }

  std::ostream& Stream() {
    if (pending_) return pending_->Stream();
    return file_.empty() ? std::cout : stream_;
  }

  void RaiseIfFailed() {
    if (!file_.empty() && !Stream()) throw Exception("Não foi possível gravar o arquivo " + file_.string() + ".");
  }

  void Complete() {
    if (file_.empty()) return;
    if (pending_) return pending_->ReplaceTarget();
    stream_.close();
    RaiseIfFailed();
  }

 private:
  fs::path file_;
  std::optional<PendingFile> pending_;
  std::ofstream stream_;
};

// Answers false when the name is not that of an application variable.
bool SetVariable(PrintJob& job, const std::string& name, const std::string& value) {
  const bool is_code = InStrArray(name, {"gCodigoEmpresa", "gCodigoEmpresaAtiva"});
  if (!is_code && !InStrArray(name, {"gHoraCent", "gUTILCALCPROF"})) return false;
  if (!value.empty() && !(is_code ? ParseInteger(value).has_value() : ParseBoolean(value).has_value())) {
    throw UsageError("--set " + name + "=" + value +
                     (is_code ? ": escreva o código de uma empresa." : ": escreva 1 ou 0."));
  }
  job.environment[name] = value;
  return true;
}

void AddSetting(PrintJob& job, const std::string& setting) {
  const std::size_t equals = setting.find('=');
  if (equals == std::string::npos) throw UsageError("--set " + setting + ": escreva NOME=VALOR.");
  const std::string name = setting.substr(0, equals);
  const std::string value = setting.substr(equals + 1);
  if (SameText(name, kSeparatorSetting)) {
    job.separators.push_back(value);
  } else if (!SetVariable(job, name, value)) {
    job.values.emplace_back(name, value);
  }
}

PrintJob MakeJob(const PrintOptions& options) {
  PrintJob job;
  for (const std::string& setting : options.values) AddSetting(job, setting);
  // The files that a report writes beside its pages go into the folder of the pages, the current one without -o.
  if (options.output.empty()) {
    job.files_folder = fs::current_path();
  } else if (fs::exists(options.output) && !fs::is_regular_file(options.output)) {
    job.files_refused = "as páginas vão para " + options.output +
                        ", que não é um arquivo numa pasta; indique com -o um arquivo, ou imprima sem -o para gravá-lo "
                        "na pasta atual";
  } else {
    job.files_folder = fs::absolute(options.output).parent_path();
  }
  if (!options.today.empty()) {
    job.today = ParseIsoDate(options.today);
    if (!job.today) throw UsageError("--today " + options.today + ": escreva a data como AAAA-MM-DD.");
  }
  return job;
}

std::string ChooseFormat(const PrintOptions& options) {
  if (options.format == "pdf" && options.output.empty() && isatty(STDOUT_FILENO)) {
    throw UsageError("--format pdf: indique o arquivo com -o.");
  }
  if (!options.format.empty()) return options.format;
  return SameText(fs::path(options.output).extension().string(), ".pdf") ? "pdf" : "text";
}

std::unique_ptr<Output> MakeOutput(const std::string& format, std::ostream& stream) {
  if (format == "pdf") return MakePdfOutput(stream);
  if (format == "trace") return MakeTraceOutput(stream);
  return MakeTextOutput(stream);
}

// Opens the database for the report: with the second connection on which the print may read its first query step
// while the first reads the others, and the readers that the definition asks for. A definition that cannot be read
// fails later, in the print, which says why.
Connection OpenFor(const fs::path& file, const ReportEntry& report) {
  std::shared_ptr<const Definition> definition;
  try {
    definition = LoadDefinition(DefinitionFile(report));
  } catch (const std::exception&) {
  }
  return Connection::Open(file, definition && definition->steps.size() >= 2, definition ? definition->readers : 0);
}

Connection OpenDatabase(const PrintOptions& options, const ReportEntry& report) {
  if (options.database.empty()) {
    std::cerr << "Usando a folha de demonstração, com dados fictícios. Para outro banco de dados: --db ARQUIVO.\n";
    return OpenFor(DefaultDemoFile(), report);
  }
  if (std::error_code missing; fs::equivalent(options.database, options.output, missing)) {
    throw UsageError("-o " + options.output + ": a saída não pode ser o próprio banco de dados.");
  }
  return OpenFor(options.database, report);
}

PrintResult PrintWithProgress(const ReportEntry& report, PrintJob job, Output& output, bool to_standard_output) {
  ProgressLine progress(to_standard_output);
  job.on_progress = [&progress](long done, long total) {
    progress.Show(done, total);
    return Interrupted();
  };
  job.is_interrupted = Interrupted;
  return Print(report, job, output);
}

void RaiseError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const EnParam& refusal) {
    throw UsageError(refusal.ParamName() + ": " + refusal.what());
  }
}

}  // namespace

ExitStatus PrintCommand(const PrintOptions& options) {
  const ReportEntry& report = FindReport(options.report);
  const PrintJob job = MakeJob(options);
  const std::string format = ChooseFormat(options);
  Connection connection = OpenDatabase(options, report);
  Destination destination(options.output);
  CatchInterrupts();
  connection.InterruptWhen(Interrupted);
  Connection::NoticeWaitsWith([] { std::cerr << "Aguardando o fim de outra gravação no banco de dados...\n"; });

  const PrintResult result =
      PrintWithProgress(report, job, *MakeOutput(format, destination.Stream()), options.output.empty());

  // What a report says of the statement or the section at which it was stopped is no failure of its own.
  if (Interrupted()) {
    std::cerr << "Impressão cancelada.\n";
    EndIfTerminated();
    return kCancelled;
  }
  EndIfPipeClosed();
  for (const PrintMessage& message : result.messages) std::cerr << ShownOnStandardError(message.text) << '\n';
  destination.RaiseIfFailed();
  if (result.error) RaiseError(result.error);
  if (result.reported_error || result.failed_calculations > 0) return kFailure;
  destination.Complete();
  if (result.body_sections == 0) {
    // A report that refuses the rows it found has already said why.
    std::cerr << (result.messages.empty() ? "Nada a imprimir: nenhum registro atende à seleção.\n"
                                          : "Nada a imprimir.\n");
  }
  return kSuccess;
}

}  // namespace standalone
