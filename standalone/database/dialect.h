// Translates the reports' SQL, which docs/sql.md describes, into SQLite's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standalone/database/sql_syntax.h"

namespace standalone {

struct Translation {
  std::string sql;
  std::vector<std::string> placeholders;  // The distinct names in order of first appearance; the first is ?1.
};

// Raises EDatabaseError for a malformed date function or cast; all other mistakes are left for SQLite to report.
Translation Translate(Tokens statement);

}  // namespace standalone
