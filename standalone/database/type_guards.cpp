#include "standalone/database/type_guards.h"

#include <set>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"

namespace standalone {
namespace {

// Only with a modifier does `date` turn 31 February into a day of March.
constexpr char kDateTest[] =
    "WHEN new.%1:s IS NOT date(new.%1:s, '+0 days') THEN raise(ABORT, '%0:s.%1:s: escreva AAAA-MM-DD ou NULL')\n";
constexpr char kNumberTest[] =
    "WHEN typeof(new.%1:s) IN ('text', 'blob') "
    "THEN raise(ABORT, '%0:s.%1:s: escreva um número, com ponto decimal, ou NULL')\n"
    "WHEN abs(new.%1:s) >= 1e15 THEN raise(ABORT, '%0:s.%1:s: escreva um número de no máximo 15 algarismos')\n";
constexpr char kLengthTest[] =
    "WHEN length(new.%1:s) > %2:d THEN raise(ABORT, '%0:s.%1:s: escreva no máximo %2:d caracteres')\n";
constexpr char kKeyTest[] =
    "WHEN EXISTS (SELECT 1 FROM %0:s WHERE rowid <> new.rowid AND %1:s) "
    "THEN raise(ABORT, '%0:s: já há uma linha com a chave (%2:s)')\n";
constexpr char kTrigger[] = "CREATE TRIGGER %0:s_%1:s_types AFTER %1:s ON %0:s BEGIN SELECT CASE\n%2:sEND; END;";

struct KeyColumns {
  std::string names;     // "A, B"
  std::string matching;  // "A IS new.A AND B IS new.B"
  bool nullable = false;
};

// Columns that are calculated from others cannot be written, so they need no test.
std::set<std::string> GeneratedColumns(const std::string& table) {
  std::set<std::string> names;
  TDataSet columns = ExecutarSQL("select name from pragma_table_xinfo(:0) where hidden in (2, 3)", {table});
  for (const TDataSet& column : columns.Rows()) names.insert(column["name"].AsString());
  return names;
}

// A primary key of SQLite's ordinary tables lets two rows share it when one of its columns is null: SQL finds no row
// equal to null. Such a key is kept by a test that takes null for equal.
KeyColumns KeyOf(const std::string& table) {
  KeyColumns key;
  TDataSet columns =
      ExecutarSQL("select name, \"notnull\" from pragma_table_info(:0) where pk > 0 order by pk", {table});
  for (const TDataSet& column : columns.Rows()) {
    const std::string name = column["name"].AsString();
    if (!key.names.empty()) {
      key.names += ", ";
      key.matching += " AND ";
    }
    key.names += name;
    key.matching += name + " IS new." + name;
    key.nullable = key.nullable || column["notnull"].AsInteger() == 0;
  }
  return key;
}

bool HasRowId(const std::string& table) {
  return !PegarTemRegistro("pragma_table_list X", "X.name = :0 and X.wr", {table});
}

std::string TestsOf(const std::string& table) {
  std::string tests;
  const std::set<std::string> generated = GeneratedColumns(table);
  for (const TFieldDef& column : ExecutarSQL("select * from " + table + " limit 0").FieldDefs()) {
    if (generated.contains(column.name)) continue;
    switch (column.type) {
      case FieldType::Date: tests += Format(kDateTest, table, column.name); break;
      case FieldType::Integer:
      case FieldType::Float:
      case FieldType::Decimal: tests += Format(kNumberTest, table, column.name); break;
      case FieldType::Text:
        if (column.size > 0) tests += Format(kLengthTest, table, column.name, column.size);
        break;
      default: break;
    }
  }
  const KeyColumns key = KeyOf(table);
  if (key.names.empty()) {
    throw EDatabaseError("A tabela " + table +
                         " não tem chave primária: dê-lhe uma, como às outras tabelas do esquema.");
  }
  if (key.nullable && HasRowId(table)) tests += Format(kKeyTest, table, key.matching, key.names);
  return tests;
}

}  // namespace

std::string GuardTemplates() { return std::string(kDateTest) + kNumberTest + kLengthTest + kKeyTest + kTrigger; }

void GuardColumnTypes(Connection& connection) {
  std::string triggers;
  TDataSet tables = ExecutarSQL("select name from main.sqlite_schema where type = 'table' and name not like 'sqlite%'");
  for (const TDataSet& row : tables.Rows()) {
    const std::string table = row["name"].AsString();
    const std::string tests = TestsOf(table);
    if (tests.empty()) continue;
    for (const char* event : {"INSERT", "UPDATE"}) triggers += Format(kTrigger, table, event, tests);
  }
  connection.ExecuteScript("begin;" + triggers + "commit");
}

}  // namespace standalone
