/*
 * Compares the catalogue of an opened database with the one that create-db would make, and throws
 * an error in words for the user where an expected object is missing or differs. The expected
 * catalogue is worked out once per process: read from a kept file named after a hash of the
 * scripts and guard templates, or else made in memory and then kept. ReadTrustedSchemaAhead may
 * start reading that file on another thread, and the first check then waits for its result through
 * a shared future. Statements are compared in a normalized form, so that case, blanks, comments
 * and the quoting of names do not count as differences.
 */
#include "standalone/database/schema_check.h"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/database/connection.h"
#include "standalone/database/statement.h"
#include "standalone/database/type_guards.h"
#include "standalone/files.h"
#include "standalone/folders.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

// One object of the catalogue, as sqlite_schema lists it. Automatic indexes, which have no statement, are left out.
struct SchemaObject {
  std::string type;  // table, index, view or trigger
  std::string name;
  // For an index or trigger the table it belongs to; for a table or view its own name. Faults are
  // counted by it.
  std::string table;
  std::string sql;
};

// Entries of the kept file are separated by this character, which no statement holds.
constexpr char kSeparator = '\0';
// Type, name, table and sql, in the order in which Keep writes them and ReadKept takes them back.
constexpr int kFieldsPerObject = 4;

// The order matters: the expected objects keep it, and the first of them at fault is the one that
// the error describes.
constexpr char kCatalogue[] =
    "select type, name, tbl_name, sql from sqlite_schema where sql is not null order by rowid";

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? text : "";
}

std::vector<SchemaObject> ReadCatalogue(sqlite3* database) {
  sqlite3_stmt* statement = nullptr;
  // A failed prepare leaves the statement null, so there is nothing to finalize before throwing.
  if (sqlite3_prepare_v2(database, kCatalogue, -1, &statement, nullptr) != SQLITE_OK) {
    throw EDatabaseError("Erro no banco de dados: " + ErrorInWords(database));
  }
  std::vector<SchemaObject> objects;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    objects.push_back(
        {ColumnText(statement, 0), ColumnText(statement, 1), ColumnText(statement, 2), ColumnText(statement, 3)});
  }
  sqlite3_finalize(statement);
  return objects;
}

// --- What create-db makes ---

std::string Fingerprint() {
  // A change to any script or guard template changes the name of the kept file, so a catalogue
  // made from the earlier ones is not picked up. A hash that came out differently in another build
  // would only cost making the schema again.
  std::string scripts = GuardTemplates();
  for (const fs::path& script : SqlScriptsIn(DatabaseFolder() / "schema")) scripts += ReadFile(script);
  return std::to_string(std::hash<std::string>{}(scripts));
}

std::vector<SchemaObject> MakeExpected() {
  Connection connection = Connection::InMemory();
  CreateSchema(connection);
  GuardColumnTypes(connection);
  return ReadCatalogue(connection.Handle());
}

// Gives nothing for a file that is absent, empty, cut short or of the wrong number of fields, and
// the caller then makes the schema instead.
std::optional<std::vector<SchemaObject>> ReadKept(const fs::path& file) {
  std::error_code absent;
  if (!fs::exists(file, absent)) return std::nullopt;
  std::vector<std::string> fields;
  std::string content = ReadFile(file);
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t end = content.find(kSeparator, start);
    // Each field ends with a separator, the last one too, so text left over after the last
    // separator means that the file was cut short.
    if (end == std::string::npos) return std::nullopt;
    fields.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  // Eight fields make two objects; nine make none, rather than objects with their fields shifted.
  if (fields.empty() || fields.size() % kFieldsPerObject != 0) return std::nullopt;
  std::vector<SchemaObject> objects;
  for (std::size_t at = 0; at < fields.size(); at += kFieldsPerObject) {
    objects.push_back({fields[at], fields[at + 1], fields[at + 2], fields[at + 3]});
  }
  return objects;
}

// A folder that cannot be written only costs the time of making the schema again at the next open.
void Keep(const fs::path& file, const std::vector<SchemaObject>& objects) {
  std::error_code failed;
  fs::create_directories(file.parent_path(), failed);
  for (const auto& entry : fs::directory_iterator(file.parent_path(), failed)) {
    // Removes the catalogues kept under other fingerprints, so that they do not pile up as the
    // scripts change.
    if (entry.path().extension() == file.extension() && entry.path() != file) fs::remove(entry.path(), failed);
  }
  try {
    PendingFile pending(file);
    for (const SchemaObject& object : objects) {
      for (const std::string* field : {&object.type, &object.name, &object.table, &object.sql}) {
        pending.Stream() << *field << kSeparator;
      }
    }
    pending.CreateTarget();
  } catch (const std::exception&) {
  }
}

// Each call reads all the scripts again to work out the fingerprint.
fs::path KeptFile() { return BuildFolder() / "schema" / (Fingerprint() + ".bin"); }

using KeptObjects = std::optional<std::vector<SchemaObject>>;

// Reads only files, so that it may run beside a connection of this thread; making the schema again may not.
std::future<KeptObjects>& KeptAhead() {
  // Not valid until ReadTrustedSchemaAhead has run, which tells Expected() to read the file
  // itself.
  static std::future<KeptObjects> kept;
  return kept;
}

const std::vector<SchemaObject>& Expected() {
  // The static runs this once, as it must, since get() may be called only once on the future. If
  // it throws, the static stays unset and the next call tries again.
  static const std::vector<SchemaObject> expected = [] {
    // Waits for the read ahead if one was started. Where that read found nothing, the file is not
    // tried again and the schema is made.
    if (KeptObjects kept = KeptAhead().valid() ? KeptAhead().get() : ReadKept(KeptFile())) return *std::move(kept);
    std::vector<SchemaObject> made = MakeExpected();
    Keep(KeptFile(), made);
    return made;
  }();
  return expected;
}

// --- Comparing ---

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast is needed because tolower is undefined for negative values, which the bytes of
  // accented letters can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool HasPrimaryKey(sqlite3* database, const std::string& table) {
  sqlite3_stmt* statement = nullptr;
  const char* sql = "select 1 from pragma_table_info(?) where pk > 0";
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  return found;
}

// What is wrong with the table of `object`, or with `object` itself, in words that follow "O banco de dados X ".
std::string Fault(sqlite3* database, const SchemaObject& object, const SchemaObject* found) {
  const std::string table = "a tabela " + object.table;
  if (object.type == "table") {
    if (!found) return "não tem " + table;
    // Tested before the general difference, as rows that can repeat are the more telling fault.
    // The name is the one found in the database.
    if (!HasPrimaryKey(database, found->name))
      return "tem " + table + " sem chave primária, e nela linhas podem se repetir";
    return "tem " + table + " com colunas, tipos ou chave diferentes dos que create-db cria";
  }
  if (object.type == "trigger") {
    return "tem " + table +
           " sem as verificações de datas, números, tamanhos, chave e referências que create-db lhe dá";
  }
  if (object.type == "index") return "tem " + table + " sem o índice " + object.name + " que create-db cria";
  // Only views are left here.
  return (found ? "tem a visão " : "não tem a visão ") + object.name +
         (found ? " diferente da que create-db cria" : "");
}

bool SameStatement(const std::string& expected, const std::string& found) {
  return expected == found || NormalizedSql(expected) == NormalizedSql(found);
}

// Text in which a blank stays only between two characters that would otherwise join into one word.
class Normalized {
 public:
  // Only notes the blank. Put decides whether it is written, so a run of blanks counts as one, and
  // those at the start or end vanish.
  void Blank() { blank_ = true; }
  void Put(std::string_view piece) {
    if (piece.empty()) return;
    // "N  integer" becomes "N integer", while "T (" becomes "T(".
    if (blank_ && !text_.empty() && InWord(text_.back()) && InWord(piece.front())) text_ += ' ';
    blank_ = false;
    text_ += piece;
  }
  const std::string& Text() const { return text_; }

 private:
  // Where char is signed, the bytes of letters outside ASCII are negative, and they count as parts
  // of a word.
  static bool InWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c < 0; }

  std::string text_;
  bool blank_ = false;
};

// The closing quote of the quoted text or name that starts at `at`, or the end. A doubled quote stands for itself.
std::size_t ClosingQuote(std::string_view sql, std::size_t at) {
  const char close = sql[at] == '[' ? ']' : sql[at];
  for (std::size_t end = at + 1; end < sql.size(); ++end) {
    if (sql[end] != close) continue;
    // In 'it''s' the quote at 3 is followed by another, so both are skipped and the one at 6
    // closes. A bracketed name has no doubling, and its first "]" closes it.
    if (close == ']' || end + 1 == sql.size() || sql[end + 1] != close) return end;
    ++end;
  }
  return sql.size();
}

}  // namespace

std::string NormalizedSql(std::string_view sql) {
  Normalized text;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const char c = sql[at];
    const char next = at + 1 < sql.size() ? sql[at + 1] : '\0';
    if (c == '-' && next == '-') {
      at = std::min(sql.find('\n', at), sql.size());
      text.Blank();
    } else if (c == '/' && next == '*') {
      at = std::min(sql.find("*/", at + 2), sql.size()) + 1;
      text.Blank();
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      text.Blank();
    } else if (c == '\'') {
      // A text keeps its case and blanks.
      const std::size_t close = ClosingQuote(sql, at);
      text.Put(sql.substr(at, close + 1 - at));
      at = close;
    } else if (c == '"' || c == '`' || c == '[') {
      // A quoted name is a name, in any case.
      const std::size_t close = ClosingQuote(sql, at);
      text.Put(Lower(sql.substr(at + 1, close - at - 1)));
      at = close;
    } else {
      // Character by character, which keeps words whole, since a pending blank is used up by the
      // first character after it.
      text.Put(Lower(sql.substr(at, 1)));
    }
  }
  return text.Text();
}

// Optional, but of use only before the first check. Later calls do nothing, unless the thread
// could not be started, as call_once then lets the exception out and may run again.
void ReadTrustedSchemaAhead() {
  static std::once_flag once;
  std::call_once(once, [] {
    KeptAhead() = std::async(std::launch::async, []() -> KeptObjects {
      try {
        return ReadKept(KeptFile());
      } catch (const std::exception&) {
        // A failure to read counts as no kept file. Otherwise get() would raise it again in
        // Expected(), and the check would fail instead of making the schema.
        return std::nullopt;
      }
    });
  });
}

void RequireTrustedSchema(sqlite3* database, const std::string& file) {
  std::map<std::pair<std::string, std::string>, SchemaObject> found;
  for (SchemaObject& object : ReadCatalogue(database)) {
    // Names are keyed in lower case because SQLite does not tell them apart by case. The key
    // copies type and name before the object is moved.
    found.emplace(std::pair(object.type, Lower(object.name)), std::move(object));
  }
  std::vector<const SchemaObject*> faults;
  std::set<std::string> tables_at_fault;
  // Only expected objects are looked up, so one that the database has in addition is not a fault.
  for (const SchemaObject& object : Expected()) {
    const auto match = found.find({object.type, Lower(object.name)});
    if (match != found.end() && SameStatement(object.sql, match->second.sql)) continue;
    // The pointers stay good because Expected() returns a static vector that no longer changes.
    faults.push_back(&object);
    // A table that lacks both an index and a trigger counts once.
    tables_at_fault.insert(object.table);
  }
  if (faults.empty()) return;

  const SchemaObject& first = *faults.front();
  const auto match = found.find({first.type, Lower(first.name)});
  std::string message =
      "O banco de dados " + file + " " + Fault(database, first, match == found.end() ? nullptr : &match->second);
  // The set includes the table already described: two entries mean one other, and three give
  // "outras 2".
  if (tables_at_fault.size() == 2) message += " (e há diferenças em outra tabela ou visão)";
  if (tables_at_fault.size() > 2) {
    message += Format(" (e há diferenças em outras %d tabelas ou visões)", tables_at_fault.size() - 1);
  }
  throw EDatabaseError(message + ". Faça um banco novo com create-db e copie para ele as linhas de cada tabela.");
}

}  // namespace standalone
