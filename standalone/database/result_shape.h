// The names, types and key of a query's result.
#pragma once

#include "standalone/database/sql_syntax.h"
#include "standalone/dataset/table.h"

struct sqlite3_stmt;

namespace standalone {

struct ResultShape {
  std::vector<TFieldDef> columns;  // Unknown where only the values can tell the type.
  SortKey key;                     // Empty when the statement gives none.
};

// `sql` is the statement as written, before translation.
ResultShape ShapeOf(sqlite3_stmt* statement, std::string_view sql);

}  // namespace standalone
