// Databases for tests. Each is a copy in memory, and is the one that prints use until a newer one is made.
#pragma once

#include <filesystem>
#include <vector>

#include "host/rtl/datetime.h"
#include "standalone/database/connection.h"

namespace tests {

std::filesystem::path TestsFolder();

// The schema without rows, guarded as create-db guards it.
standalone::Connection EmptyDatabase();
// A database as create-db makes it: that schema with the law's rows.
standalone::Connection NewDatabase();
// The schema with tests/fixture.sql.
standalone::Connection FixtureDatabase();
// The demo payroll of the default size.
standalone::Connection DemoDatabase();

// The competences whose reports of one payroll must agree, on the current database: the latest monthly payroll's and
// that of each collective agreement's complementary payroll, which pays back pay beside the month's own payroll.
std::vector<TDateTime> ComparedMonths();

}  // namespace tests
