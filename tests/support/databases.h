// Databases for tests. Each is a copy in memory, and is the one that prints use until a newer one is made.
#pragma once

#include <filesystem>

#include "standalone/database/connection.h"

namespace tests {

std::filesystem::path TestsFolder();

// The schema without rows, guarded as create-db guards it.
standalone::Connection EmptyDatabase();
// The schema with tests/fixture.sql.
standalone::Connection FixtureDatabase();
// The demo payroll of the default size.
standalone::Connection DemoDatabase();

}  // namespace tests
