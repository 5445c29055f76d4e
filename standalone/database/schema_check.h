// A database that another tool made or changed may lack what keeps its rows sound: a table recreated without its key
// lets rows repeat, and every report then prints them twice; one recreated without its guards takes '24/08/2015' for a
// date or 'nan' for an amount. The host trusts a database only when it holds the schema that create-db makes.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace standalone {

// Raises EDatabaseError, in one line that names `file`, the first table at fault and the remedy, unless every table,
// view, index and guard that create-db makes stands in the database as create-db makes it. Tables, views, indexes and
// triggers of the user's own are allowed. What is expected comes from the schema scripts and the guards themselves,
// worked out once for each version of them and kept in the build folder; the check itself reads only the database's
// own catalogue.
void RequireTrustedSchema(sqlite3* database, const std::string& file);
// Begins reading what is kept of the expected schema in a thread of its own, so that the first check finds it read
// while the database opened meanwhile. Only the first call does anything.
void ReadTrustedSchemaAhead();

// The text of a statement without comments, case or the layout of its blanks, which do not change what it makes.
std::string NormalizedSql(std::string_view sql);

}  // namespace standalone
