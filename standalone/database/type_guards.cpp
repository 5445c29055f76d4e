#include "standalone/database/type_guards.h"

#include "host/baselib/sql.h"
#include "host/rtl/format.h"

namespace standalone {
namespace {

// Only with a modifier does `date` turn 31 February into a day of March.
constexpr char kDateTest[] =
    "WHEN new.%1:s IS NOT date(new.%1:s, '+0 days') THEN raise(ABORT, '%0:s.%1:s: escreva AAAA-MM-DD ou NULL')\n";
constexpr char kNumberTest[] =
    "WHEN typeof(new.%1:s) = 'text' THEN raise(ABORT, '%0:s.%1:s: escreva um número, com ponto decimal, ou NULL')\n";
constexpr char kTrigger[] = "CREATE TRIGGER %0:s_%1:s_types AFTER %1:s ON %0:s BEGIN SELECT CASE\n%2:sEND; END;";

std::string TestsOf(const std::string& table) {
  std::string tests;
  for (const TFieldDef& column : ExecutarSQL("select * from " + table + " limit 0").FieldDefs()) {
    switch (column.type) {
      case FieldType::Date: tests += Format(kDateTest, table, column.name); break;
      case FieldType::Integer:
      case FieldType::Float:
      case FieldType::Decimal: tests += Format(kNumberTest, table, column.name); break;
      default: break;
    }
  }
  return tests;
}

}  // namespace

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
