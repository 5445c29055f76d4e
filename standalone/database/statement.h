// A translated and prepared statement. A run always ends before it returns, so one statement serves any number of
// datasets.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "host/baselib/sql.h"
#include "standalone/database/result_shape.h"
#include "standalone/dataset/table_builder.h"

struct sqlite3;

namespace standalone {

using Bindings = std::variant<VariantArray, TParams>;

// SQLite's last failure in Portuguese, keeping the names that it gives; the schema's own messages are so already.
std::string ErrorInWords(sqlite3* database);
// A result code of SQLite, such as that of a failed open.
std::string ErrorCodeInWords(int code);

// A failure of the database file rather than of a statement, such as damage, a lock or a full disk. Its message names
// the file and no statement, since no statement is at fault.
class __attribute__((visibility("default"))) EDatabaseFileError : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

class Statement {
 public:
  Statement(sqlite3* handle, std::string_view sqlOrName);

  std::shared_ptr<Table> Query(const Bindings& bindings, RowId rowLimit = kNoRow);
  // Query in steps, for the rows of several statements that give the same columns: a table of this statement's
  // columns, to which each adds its rows, and which this statement finishes as Query would have.
  TableBuilder StartTable();
  void AddRows(const Bindings& bindings, TableBuilder& rows);
  std::shared_ptr<Table> FinishTable(TableBuilder& rows);
  // Answers how many rows it changed.
  int Execute(const Bindings& bindings);
  // Whether running it leaves the file as it was.
  bool ReadsOnly() const;

 private:
  using Handle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Prepare();
  // Binds the values. The statement is reset when the answer goes out of scope.
  [[nodiscard]] Handle Start(const Bindings& bindings);
  bool Step();
  const ResultShape& Shape();
  [[noreturn]] void Raise(std::string_view reason) const;
  // Raises SQLite's last failure: of the file, or else of this statement.
  [[noreturn]] void RaiseLast() const;

  sqlite3* database_;
  std::string name_;  // Empty for plain SQL.
  std::string sql_;
  std::vector<std::string> placeholders_;
  Handle prepared_;
  ResultShape shape_;
  int shapeGeneration_ = -1;
};

}  // namespace standalone
