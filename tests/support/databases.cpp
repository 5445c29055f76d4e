#include "tests/support/databases.h"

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

Connection FixtureDatabase() {
  Connection connection = EmptyDatabase();
  connection.ExecuteScript(standalone::ReadFile(TestsFolder() / "fixture.sql"));
  return connection;
}

Connection DemoDatabase() { return Connection::InMemoryCopyOf(Connection::Open(standalone::DefaultDemoFile())); }

}  // namespace tests
