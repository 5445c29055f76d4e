// SQLite stores any value in any column, and SQL then misreads it without a word: a hire date of '31/03/2024' or a
// dismissal date of '' drops the employee from every listing, and an amount of '1.234,50' adds up as 1,234.
#pragma once

#include "standalone/database/connection.h"

namespace standalone {

// Adds triggers by which every table refuses text in a number column and anything but yyyy-mm-dd in a date column,
// whichever tool writes to it. The connection must be the newest.
void GuardColumnTypes(Connection& connection);

}  // namespace standalone
