/*
 * Finds the named statements among the .sql files of the statements folder and reduces each to the
 * SQL to be run, keeping a declared key as its first line, where DeclaredKey looks for it.
 */
#include "standalone/database/statement_catalog.h"

#include <fstream>
#include <map>
#include <sstream>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/folders.h"

namespace standalone {
namespace {

constexpr std::string_view kKeyComment = "-- key:";

std::map<std::string, std::filesystem::path> ListStatements() {
  std::map<std::string, std::filesystem::path> files;
  // Given an error code, the iterator does not throw for a missing folder: the list is just empty.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(DatabaseFolder() / "statements", noFolder)) {
    if (entry.path().extension() == ".sql") files[UpperCase(entry.path().stem().string())] = entry.path();
  }
  return files;
}

}  // namespace

// The parenthesis rules out SQL without blanks, such as values(1).
bool IsStatementName(std::string_view text) { return !text.empty() && text.find_first_of(" \t\r\n(") == text.npos; }

std::string NamedStatement(std::string_view name) {
  // The folder is listed once, at the first call, but a file's text is read at each call.
  static const auto files = ListStatements();
  const auto file = files.find(UpperCase(name));
  if (file == files.end()) throw EDatabaseError("Instrução SQL '" + std::string(name) + "' não encontrada.");

  // The key stays with the text, so that it still holds after a report has filled the slots.
  std::string key;
  std::string body;
  for (const std::string& line : SplitLines(ReadSqlFile(file->second))) {
    // Only the comments and blank lines before the first line of SQL are dropped; later ones stay.
    if (!body.empty() || !(line.starts_with("--") || IsBlank(line))) {
      body += line + "\n";
    } else if (line.starts_with(kKeyComment)) {
      key = line + "\n";
    }
  }
  body = TrimRight(body);
  if (body.ends_with(';')) body.pop_back();
  return key + body + "\n";
}

std::string_view DeclaredKey(std::string_view sql) {
  if (!sql.starts_with(kKeyComment)) return {};
  // The answer is a view into sql and must not outlive it.
  return sql.substr(0, sql.find('\n')).substr(kKeyComment.size());
}

std::string ReadSqlFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw EDatabaseError("Não foi possível ler o arquivo " + file.string() + ".");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace standalone
