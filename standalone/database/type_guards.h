// SQLite stores any value in any column, and SQL then misreads it without a word: a hire date of '31/03/2024' or a
// dismissal date of '' drops the employee from every listing, and an amount of '1.234,50' adds up as 1,234.
#pragma once

#include <string>

#include "standalone/database/connection.h"

namespace standalone {

// Adds triggers by which every table refuses, whichever tool writes to it: text in a number column, or a number of
// more than 15 digits, which no amount or code has and no page could print exactly; anything but yyyy-mm-dd in a
// date column; text longer than its column's declared length, as VARCHAR(50); and a second row with the key of
// another, also where a column of the key is null. Raises when a table has no primary key, since nothing would then
// keep a row from being stored twice. The connection must be the newest.
void GuardColumnTypes(Connection& connection);

// The text from which the guards are made, so that a change to them is noticed.
std::string GuardTemplates();

}  // namespace standalone
