/*
 * Builds the in-memory databases that tests print from. The guarded schema is the base, onto which
 * the law's rows or the fixture script are loaded, while the demo is copied whole from its file,
 * so that what a test changes stays out of that file.
 */
#include "tests/support/databases.h"

#include "host/baselib/sql.h"
#include "standalone/database/demo.h"
#include "standalone/database/type_guards.h"
#include "standalone/files.h"
#include "standalone/folders.h"

namespace tests {

using standalone::Connection;

std::filesystem::path TestsFolder() { return standalone::BuildFolder() / "share" / "tests"; }

Connection EmptyDatabase() {
  Connection connection = Connection::InMemory();
  standalone::CreateSchema(connection);
  standalone::GuardColumnTypes(connection);
  return connection;
}

Connection NewDatabase() {
  Connection connection = EmptyDatabase();
  standalone::StoreLawRows(connection);
  return connection;
}

Connection FixtureDatabase() {
  Connection connection = EmptyDatabase();
  connection.ExecuteScript(standalone::ReadFile(TestsFolder() / "fixture.sql"));
  return connection;
}

Connection DemoDatabase() { return Connection::InMemoryCopyOf(Connection::Open(standalone::DefaultDemoFile())); }

std::vector<TDateTime> ComparedMonths() {
  std::vector<TDateTime> months;
  // No connection is passed, so this asks the current database. `union` drops duplicates: a month
  // found by both halves is listed once.
  TDataSet rows = ExecutarSQL(R"(
    select max(Compet) as Compet from PeriodoCalculo where CodigoTipoCalc = 1
    union select Compet from PeriodoCalculo where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null
    order by Compet desc)");
  for (auto& row : rows.Rows()) months.push_back(row["Compet"].AsDateTime());
  return months;
}

}  // namespace tests
