// What a print tells the user besides its pages. The host shows the list when the print ends.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// No kind stops a print, but one that leaves an error in its list counts as failed, unless its definition says
// `informative_messages`.
enum class TMsgKind { kError = 0, kWarning = 1, kNotice = 2, kNote = 4 };

// Adds a message, which may hold line breaks, to the list of the running print.
void MsgMensagem(TMsgKind kind, std::string_view text);
inline void MsgMensagem(std::string_view text) { MsgMensagem(TMsgKind::kError, text); }
// The message of an error that a report caught at a step of its own numbering, with the step after it, for whoever
// looks into the fault: "Não existe cotação para 31/03/2024 (etapa 1.4)".
std::string AtStep(std::string_view step, std::string_view message);
// Empties the list.
void MsgLimparListaMensagem();

// A message box. Nobody is there to close it, so it is listed as a warning.
void ShowMessage(std::string_view text);
// A message box with buttons, listed likewise. Answers the index of the chosen one: 0, unless the job scripts another.
int nMessageDlg(std::string_view text, std::initializer_list<std::string_view> buttons);

// Asks that a log file be shown to the user. This host starts no program: it lists a notice that names the file.
void OpenLogFile(std::string_view file);

// Writes a text file for the user, `name` being a plain file name, into the print's folder: the folder of the file
// that the pages go to, or the current folder when they go to the standard output; never beside a device. It replaces
// a file of that name as the pages' file is replaced, is never run or opened, and a notice tells the user where it is.
// Raises with the reason when it cannot be written. Answers where it was written.
std::string SalvarArquivoUsuario(std::string_view name, const std::vector<std::string>& lines);

// Collects warnings under titles, to list them together.
class TnAviso {
 public:
  // Opens a group, or returns to the one with that title. The lines that follow go into it.
  void AddTituloMensagem(std::string_view title, TMsgKind kind);
  // Whether the current group is listed; it is at first.
  void SetGroupShown(bool shown);

  // Each adds a line, which names the company and the contract unless they are 0. Before any title, a line is listed
  // by itself: an error as an error, the others as warnings.
  void AddAviso(std::string_view text, int company = 0, int contract = 0);
  void AddErro(std::string_view text, int company = 0, int contract = 0);
  void AddInconsistencia(std::string_view text, int company = 0, int contract = 0);

  bool IsEmpty() const;
  void LimparTodosOsAvisos();
  // Adds to the print's list, for each shown group that has lines, its title and then its lines, all of its kind.
  void Listar() const;

 private:
  struct Group {
    std::string title;
    TMsgKind kind;
    bool shown = true;
    std::vector<std::string> lines;
  };

  void AddLine(TMsgKind untitled_kind, std::string_view text, int company, int contract);

  std::vector<Group> groups_;
  std::size_t current_ = 0;
};
