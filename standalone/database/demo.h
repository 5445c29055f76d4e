// The fictional payroll that the scripts of the demo folder make. The same size always gives the same rows.
#pragma once

#include <filesystem>

#include "standalone/database/connection.h"

namespace standalone {

inline constexpr int kDefaultDemoEmployees = 60;

// Fills a database that has the schema and no rows.
void FillDemo(Connection& connection, int employees);

// Makes a database file with the schema and, unless `employees` is 0, a demo payroll. The file appears whole or not at
// all, and one that exists is never replaced.
void CreateDatabaseFile(const std::filesystem::path& file, int employees);

// The demo database of the default size. It is kept in the build folder, and made again when its scripts change.
std::filesystem::path DefaultDemoFile();

}  // namespace standalone
