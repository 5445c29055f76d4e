/*
 * Collects what a report tells its user, and writes the text files that it saves. Messages go to
 * the running print's list, where dialogs are marked apart from plain messages. TnAviso gathers
 * lines in groups of its own, and they reach that list only when Listar is called.
 */
#include "host/baselib/messages.h"

#include <algorithm>
#include <filesystem>

#include "host/baselib/environment.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/engine/print_run.h"
#include "standalone/files.h"

namespace {

using standalone::PrintRun;

// Outside a print there is nobody to tell.
void AddMessage(TMsgKind kind, std::string_view text, bool is_dialog) {
  if (PrintRun* run = PrintRun::Current())
    run->messages.push_back({{static_cast<int>(kind), std::string(text)}, is_dialog});
}

// "Empresa 1, contrato 7: text".
std::string LineText(std::string_view text, int company, int contract) {
  // Zero means no company or no contract. Contract 7 alone gives "Contrato 7: text", and an empty
  // text leaves just the name, without a colon.
  std::string whom;
  if (company != 0) whom = "Empresa " + IntToStr(company);
  if (contract != 0) whom += (whom.empty() ? "Contrato " : ", contrato ") + IntToStr(contract);
  return whom + (whom.empty() || text.empty() ? "" : ": ") + std::string(text);
}

}  // namespace

void MsgMensagem(TMsgKind kind, std::string_view text) { AddMessage(kind, text, false); }

std::string AtStep(std::string_view step, std::string_view message) {
  return std::string(message) + " (etapa " + std::string(step) + ")";
}

void MsgLimparListaMensagem() {
  if (PrintRun* run = PrintRun::Current()) {
    ++run->message_clears;
    // Dialogs stay: the user would already have seen them when the list was cleared.
    std::erase_if(run->messages, [](const PrintRun::Message& message) { return !message.is_dialog; });
  }
}

void ShowMessage(std::string_view text) { AddMessage(TMsgKind::kWarning, text, true); }

int nMessageDlg(std::string_view text, std::initializer_list<std::string_view> buttons) {
  ShowMessage(text);
  // The environment gives the answer as the button's position from 0. With two buttons "1" picks
  // the second, while "2", a blank or a word falls back to the first.
  const int answer = StrToIntDef(ExternalVar("DialogAnswer"), 0);
  return answer >= 0 && answer < std::ssize(buttons) ? answer : 0;
}

void OpenLogFile(std::string_view file) { MsgMensagem(TMsgKind::kNotice, "Veja o arquivo " + std::string(file) + "."); }

std::string SalvarArquivoUsuario(std::string_view name, const std::vector<std::string>& lines) {
  const std::filesystem::path file_name(name);
  // Only a bare name passes: "a/b.txt" differs from its last part, "b.txt". The two dot names
  // equal their own last part, so they are tested by themselves.
  if (name.empty() || file_name.filename() != file_name || name == "." || name == "..") {
    throw Exception("Nome de arquivo inválido: " + std::string(name) + ".");
  }
  PrintRun* run = PrintRun::Current();
  // Counted before the refusal below, so a refused file counts as well, but an invalid name does
  // not.
  if (run) ++run->files_saved;
  if (run && !run->job.files_refused.empty()) {
    throw Exception("A pasta do arquivo " + std::string(name) + " não pode ser gravada: " + run->job.files_refused +
                    ".");
  }
  std::filesystem::path folder = run ? run->job.files_folder : std::filesystem::path();
  if (folder.empty()) folder = std::filesystem::current_path();
  const std::filesystem::path target = folder / file_name;
  // Raises with the reason, naming the file.
  standalone::PendingFile file(target);
  for (const std::string& line : lines) file.Stream() << line << "\r\n";
  // The message about the file comes after this, so a failed write announces nothing.
  file.ReplaceTarget();
  OpenLogFile(target.string());
  return target.string();
}

void TnAviso::AddTituloMensagem(std::string_view title, TMsgKind kind) {
  // A known title is taken up again and keeps its first kind. For a new one the position equals
  // the size, which is where push_back puts the group.
  current_ = std::ranges::find(groups_, title, &Group::title) - groups_.begin();
  if (current_ == groups_.size()) groups_.push_back({std::string(title), kind});
}

void TnAviso::SetGroupShown(bool shown) {
  if (!groups_.empty()) groups_[current_].shown = shown;
}

void TnAviso::AddAviso(std::string_view text, int company, int contract) {
  AddLine(TMsgKind::kWarning, text, company, contract);
}

void TnAviso::AddErro(std::string_view text, int company, int contract) {
  AddLine(TMsgKind::kError, text, company, contract);
}

void TnAviso::AddInconsistencia(std::string_view text, int company, int contract) {
  AddLine(TMsgKind::kWarning, text, company, contract);
}

void TnAviso::AddLine(TMsgKind untitled_kind, std::string_view text, int company, int contract) {
  // A titled group takes lines of either kind and lists them under its own. Without a title, a
  // change of kind opens another group, so warning, error, warning makes three and keeps their
  // order.
  if (groups_.empty() || (groups_[current_].title.empty() && groups_[current_].kind != untitled_kind)) {
    current_ = groups_.size();
    groups_.push_back({"", untitled_kind});
  }
  groups_[current_].lines.push_back(LineText(text, company, contract));
}

bool TnAviso::IsEmpty() const {
  // A title without lines counts as empty; a hidden group with lines does not.
  return std::ranges::all_of(groups_, [](const Group& group) { return group.lines.empty(); });
}

// `current_` keeps its old position, so code that uses it must check for an empty list first, as
// SetGroupShown and AddLine do.
void TnAviso::LimparTodosOsAvisos() { groups_.clear(); }

void TnAviso::Listar() const {
  for (const Group& group : groups_) {
    if (!group.shown || group.lines.empty()) continue;
    if (!group.title.empty()) MsgMensagem(group.kind, group.title);
    for (const std::string& line : group.lines) MsgMensagem(group.kind, line);
  }
}
