/*
 * Runs one SQL statement, given as text or by its name in the catalog, through SQLite and turns
 * its failures into exceptions worded in Portuguese. Construction translates and prepares the text
 * once. A run then binds its values in Start, steps through the rows, and resets the statement
 * when the handle from Start goes out of scope, also when an exception ends the run. Query does
 * this in one call; StartTable, AddRows and FinishTable split it, in that order, so that several
 * runs can fill one table. Failures of the file are raised without the statement's name, while
 * Raise quotes the name or the beginning of the text.
 */
#include "standalone/database/statement.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/database/database.h"
#include "standalone/database/dialect.h"
#include "standalone/database/sql_functions.h"
#include "standalone/database/statement_catalog.h"
#include "standalone/dataset/table_builder.h"

namespace standalone {
namespace {

constexpr int kQuotedCharacters = 100;

// The beginning of a statement, on one line.
std::string Excerpt(std::string_view sql) {
  std::string line;
  for (const char c : sql) {
    // The cast matters where char is signed: the bytes of an accented letter in UTF-8 would be
    // negative there and count as blanks.
    const bool blank = static_cast<unsigned char>(c) <= ' ';
    // A run of blanks and line breaks becomes one space, so "select\n   A" is quoted as "select
    // A".
    if (!blank || !line.ends_with(' ')) line += blank ? ' ' : c;
  }
  return Length(line) > kQuotedCharacters ? Trim(LeftStr(line, kQuotedCharacters)) + "..." : Trim(line);
}

// SQLite's English, in the words of the user's language. A message of one of the schema's triggers is already so.
struct Wording {
  std::string_view english;  // The beginning of SQLite's message; what follows it is a name and is kept.
  std::string_view words;
};
// The first entry that begins the message wins. An entry without a final colon keeps whatever
// follows it: "misuse of aggregate: COUNT()" becomes "uso indevido de agregação: COUNT()".
constexpr Wording kWordings[] = {
    {"no such table: ", "não há a tabela "},
    {"no such column: ", "não há a coluna "},
    {"no such function: ", "não há a função "},
    {"ambiguous column name: ", "a coluna é ambígua: "},
    {"wrong number of arguments to function ", "número errado de argumentos para a função "},
    {"misuse of aggregate", "uso indevido de agregação"},
    {"UNIQUE constraint failed: ", "já há uma linha com a chave "},
    {"NOT NULL constraint failed: ", "não pode ficar vazio: "},
    {"CHECK constraint failed: ", "valor recusado por "},
    {"integer overflow", "um número inteiro passou do maior que o banco de dados calcula"},
    {"incomplete input", "a instrução está incompleta"},
    {"interrupted", "a consulta foi interrompida"},
    {"string or blob too big", "um texto é grande demais"},
};

}  // namespace

// Must be called before anything else uses the connection, since SQLite keeps only the message of
// its latest call.
std::string ErrorInWords(sqlite3* database) {
  const std::string_view english = sqlite3_errmsg(database);
  if (sqlite3_extended_errcode(database) == SQLITE_CONSTRAINT_TRIGGER) return std::string(english);
  for (const Wording& wording : kWordings) {
    if (english.starts_with(wording.english)) {
      return std::string(wording.words) + std::string(english.substr(wording.english.size()));
    }
  }
  // "near "from": syntax error"
  if (english.ends_with(": syntax error") && english.starts_with("near ")) {
    // 5 is the length of "near " and 14 that of ": syntax error". The example above has 25
    // characters, so the 6 from the fifth on are kept: "from" with its quotes.
    return "erro de sintaxe perto de " + std::string(english.substr(5, english.size() - 5 - 14));
  }
  // Any other message that says more than its code, as "malformed JSON", is kept after the code's words.
  const int code = sqlite3_extended_errcode(database);
  // When the message is just SQLite's standard text for the code, it would only repeat in English
  // what the code's words say.
  if (english.empty() || english == sqlite3_errstr(code)) return ErrorCodeInWords(code);
  return ErrorCodeInWords(code) + ": " + std::string(english);
}

std::string ErrorCodeInWords(int code) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
  // is 10, SQLITE_IOERR. The default case still shows the whole code.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "o banco de dados está bloqueado por outro programa";
    case SQLITE_READONLY: return "o banco de dados não pode ser gravado";
    case SQLITE_IOERR: return "erro de leitura ou gravação no disco";
    case SQLITE_CORRUPT: return "o arquivo do banco de dados está danificado";
    case SQLITE_NOTADB: return "o arquivo não é um banco de dados";
    case SQLITE_FULL: return "o disco está cheio";
    case SQLITE_CANTOPEN: return "não foi possível abrir o arquivo do banco de dados";
    case SQLITE_NOMEM: return "falta memória";
    case SQLITE_TOOBIG: return "um valor é grande demais";
    case SQLITE_CONSTRAINT: return "uma restrição do esquema recusou a linha";
    case SQLITE_MISMATCH: return "um valor não é do tipo da coluna";
    case SQLITE_INTERRUPT: return "a consulta foi interrompida";
    case SQLITE_AUTH: return "a instrução altera o que não lhe é permitido alterar";
    default: return "erro do banco de dados (código " + std::to_string(code) + ")";
  }
}

namespace {

// Raises the last failure when the file is at fault rather than the statement.
void RaiseIfOfTheFile(sqlite3* database) {
  constexpr int kOfTheFile[] = {SQLITE_BUSY,    SQLITE_READONLY, SQLITE_IOERR,
                                SQLITE_CORRUPT, SQLITE_FULL,     SQLITE_CANTOPEN};
  if (std::ranges::count(kOfTheFile, sqlite3_errcode(database)) == 0) return;
  throw EDatabaseFileError("Erro no banco de dados " + std::string(sqlite3_db_filename(database, "main")) + ": " +
                           ErrorInWords(database) + ".");
}

int BindText(sqlite3_stmt* statement, int number, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call. A date needs this, because its
  // text is a temporary that is gone before the statement runs.
  return sqlite3_bind_text64(statement, number, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int number, const Variant& value) {
  switch (value.Type()) {
    case VarType::Null: return sqlite3_bind_null(statement, number);
    case VarType::Float: return sqlite3_bind_double(statement, number, value.AsFloat());
    case VarType::Date: return BindText(statement, number, SqlDateText(value.AsDateTime()));
    case VarType::Text: return BindText(statement, number, value.AsString());
    // Any kind not listed above is bound as a 64-bit integer.
    default: return sqlite3_bind_int64(statement, number, value.AsInt64());
  }
}

// Params are looked up by name and an array by position, counted from 0. Null means that no value
// was given, which Start reports; surplus values of an array are ignored.
const Variant* ValueFor(const Bindings& bindings, std::size_t position, std::string_view name) {
  if (const auto* params = std::get_if<TParams>(&bindings)) return params->Find(name);
  const auto& values = std::get<VariantArray>(bindings);
  return position < values.size() ? &values[position] : nullptr;
}

// The pointer is an argument, so the call that fetches it has finished before the length is asked
// for here. SQLite needs that order, as fetching text may convert the value and change its length.
// Taking the length from SQLite also keeps text that contains a zero byte whole.
std::string_view BytesAt(const void* bytes, sqlite3_value* value) {
  return {static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

// Reading the values in place is safe because only one thread uses the connection.
void ReadRow(sqlite3_stmt* statement, int columns, TableBuilder& rows) {
  rows.AddRow();
  for (int column = 0; column < columns; ++column) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    // SQLITE_NULL has no case: the cell stays as AddRow left it. The bytes passed for text and
    // blobs are SQLite's own and last only until the next step or reset.
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER: rows.SetInteger(column, sqlite3_value_int64(value)); break;
      case SQLITE_FLOAT: rows.SetFloat(column, sqlite3_value_double(value)); break;
      case SQLITE_TEXT: rows.SetText(column, BytesAt(sqlite3_value_text(value), value)); break;
      case SQLITE_BLOB: rows.SetBlob(column, BytesAt(sqlite3_value_blob(value), value)); break;
    }
  }
}

// So that a value that cannot be read is named by where it is stored.
std::vector<std::string> StoredColumns(sqlite3_stmt* statement, std::size_t columns) {
  std::vector<std::string> stored;
  for (int column = 0; column < static_cast<int>(columns); ++column) {
    const char* table = sqlite3_column_table_name(statement, column);
    const char* name = sqlite3_column_origin_name(statement, column);
    // An expression such as A + 1 has no table or origin, so it gets an empty entry, which keeps
    // the list in step with the columns. An alias does not matter: the origin is the name in the
    // table.
    stored.push_back(table && name ? std::string(table) + "." + name : "");
  }
  return stored;
}

}  // namespace

// The members are initialized in the order of their declaration, which sql_ relies on, since it
// reads name_. An unknown name raises from NamedStatement, before the try block.
Statement::Statement(sqlite3* handle, std::string_view sqlOrName)
    : database_(handle),
      name_(IsStatementName(sqlOrName) ? sqlOrName : ""),
      sql_(name_.empty() ? std::string(sqlOrName) : NamedStatement(name_)),
      prepared_(nullptr, sqlite3_finalize) {
  try {
    Prepare();
  } catch (const EDatabaseFileError&) {
    throw;
  } catch (const EDatabaseError& error) {
    Raise(error.what());
  }
}

void Statement::Prepare() {
  Translation translation = Translate(Tokenize(sql_));
  placeholders_ = std::move(translation.placeholders);
  sqlite3_stmt* prepared = nullptr;
  const char* rest = nullptr;
  // With -1 SQLite reads up to the terminating zero. It compiles only the first statement and
  // points rest at what follows.
  if (sqlite3_prepare_v2(database_, translation.sql.c_str(), -1, &prepared, &rest) != SQLITE_OK) {
    RaiseIfOfTheFile(database_);
    throw EDatabaseError(ErrorInWords(database_));
  }
  // Owned before the check below, so that a statement is finalized even when that check raises.
  prepared_.reset(prepared);
  // Text without any statement prepares without an error but gives null. For "select 1; select 2"
  // the rest is " select 2", which is refused rather than silently left out.
  if (!prepared || !IsBlank(rest)) throw EDatabaseError("o texto deve conter exatamente uma instrução");
}

std::shared_ptr<Table> Statement::Query(const Bindings& bindings, RowId rowLimit) {
  if (sqlite3_column_count(prepared_.get()) == 0) Raise("a instrução não é uma consulta");
  const Handle running = Start(bindings);
  bool hasRow = Step();
  // Asked for only after the first step, because that step may prepare the statement again with
  // other columns.
  const ResultShape& shape = Shape();
  TableBuilder builder(shape.columns);
  for (RowId count = 1; hasRow; ++count) {
    ReadRow(prepared_.get(), static_cast<int>(shape.columns.size()), builder);
    // The limit is tested before stepping, so with a limit of 3 the third row is read and no
    // fourth is computed.
    hasRow = count < rowLimit && Step();
  }
  auto table = builder.Finish();
  if (!shape.key.empty()) table->SetImplicitKey(shape.key);
  table->SetStoredColumns(StoredColumns(prepared_.get(), shape.columns.size()));
  return table;
}

TableBuilder Statement::StartTable() { return TableBuilder(Shape().columns); }

// May be called repeatedly for one builder, and from different statements. Only the number of
// columns is compared, so the caller must see that their order and meaning agree.
void Statement::AddRows(const Bindings& bindings, TableBuilder& rows) {
  if (sqlite3_column_count(prepared_.get()) == 0) Raise("a instrução não é uma consulta");
  const Handle running = Start(bindings);
  bool hasRow = Step();
  const std::size_t columns = Shape().columns.size();
  if (columns != rows.Width()) Raise("as colunas não são as da tabela");
  for (; hasRow; hasRow = Step()) ReadRow(prepared_.get(), static_cast<int>(columns), rows);
}

// Shape and stored columns come from this statement alone, whichever statements added the rows.
std::shared_ptr<Table> Statement::FinishTable(TableBuilder& rows) {
  auto table = rows.Finish();
  const ResultShape& shape = Shape();
  if (!shape.key.empty()) table->SetImplicitKey(shape.key);
  table->SetStoredColumns(StoredColumns(prepared_.get(), shape.columns.size()));
  return table;
}

int Statement::Execute(const Bindings& bindings) {
  // Any rows that the statement returns are stepped over and dropped; it has to reach its end for
  // all its changes to be made.
  const Handle running = Start(bindings);
  while (Step()) continue;
  // Rows changed by triggers are not in this count.
  return sqlite3_changes(database_);
}

bool Statement::ReadsOnly() const { return sqlite3_stmt_readonly(prepared_.get()) != 0; }

// Binding requires a statement that is not in the middle of a run, which the reset at the end of
// each run ensures. Every placeholder is bound anew, so no value of an earlier run remains.
Statement::Handle Statement::Start(const Bindings& bindings) {
  if (!sqlite3_stmt_readonly(prepared_.get())) Database::EndSnapshotOf(database_);
  for (std::size_t i = 0; i < placeholders_.size(); ++i) {
    const Variant* value = ValueFor(bindings, i, placeholders_[i]);
    if (!value) Raise("falta o valor do parâmetro :" + placeholders_[i]);
    // SQLite numbers parameters from 1, the placeholders are numbered from 0.
    if (Bind(prepared_.get(), static_cast<int>(i) + 1, *value) != SQLITE_OK) RaiseLast();
  }
  return {prepared_.get(), sqlite3_reset};
}

bool Statement::Step() {
  const int result = sqlite3_step(prepared_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) RaiseLast();
  return result == SQLITE_ROW;
}

// After a change of schema SQLite prepares the statement again, on its first step, and the columns may then differ.
const ResultShape& Statement::Shape() {
  // The final 0 leaves SQLite's counter as it is. It starts at 0 and shapeGeneration_ at -1, so
  // the first call always works out the shape, and later ones only after another preparation.
  const int generation = sqlite3_stmt_status(prepared_.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
  if (generation != shapeGeneration_) {
    shape_ = ShapeOf(prepared_.get(), sql_);
    shapeGeneration_ = generation;
  }
  return shape_;
}

void Statement::RaiseLast() const {
  RaiseIfOfTheFile(database_);
  Raise(ErrorInWords(database_));
}

void Statement::Raise(std::string_view reason) const {
  throw EDatabaseError("Erro na instrução SQL \"" + (name_.empty() ? Excerpt(sql_) : name_) +
                       "\": " + std::string(reason));
}

}  // namespace standalone
