// The fictional payroll that the scripts of the demo folder make. The same size always gives the same rows.
#pragma once

#include <filesystem>

#include "standalone/database/connection.h"

namespace standalone {

inline constexpr int kDefaultDemoEmployees = 60;

// How the demo meets the triggers of the schema, which guard the rows that anyone writes (type_guards.h and the
// schema's reference triggers): set aside while it writes its rows and made again at the end, which takes a quarter
// off its build, or standing throughout. A test holds the two ways to the same rows.
enum class DemoGuards { kAtTheEnd, kThroughout };

// How the demo runs the scripts that it can set aside and the provisions: beside the other scripts, on copies of the
// database in threads of their own, or each at its place in name order on the build's connection, the provisions after
// the 13th salary. A test holds the two ways to the same rows, row ids included.
enum class DemoSteps { kBesideEachOther, kInOrder };

// Fills a database that has the schema and no rows, and leaves its catalogue as it was.
void FillDemo(Connection& connection, int employees, DemoGuards guards = DemoGuards::kAtTheEnd,
              DemoSteps steps = DemoSteps::kBesideEachOther);

// Until the authorizer of `handle` is set again, a statement that would change a table, index, trigger or view of its
// main database is refused when it is prepared, and its temporary ones may change: the scripts that the demo runs on a
// copy of the database write their rows to temporary tables.
void AllowTemporaryWritesOnly(sqlite3* handle);

// Makes a database file with the schema and, unless `employees` is 0, a demo payroll. The file appears whole or not at
// all, and one that exists is never replaced.
void CreateDatabaseFile(const std::filesystem::path& file, int employees);

// The demo database of the default size. It is kept in the build folder, and made again when its scripts change.
std::filesystem::path DefaultDemoFile();

}  // namespace standalone
