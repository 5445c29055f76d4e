// A line for each employee, with the chosen events as columns. The definition fills the cells.
#pragma once

#include "host/reportlib/base_dll.h"

// Writes the lowest `column_count` codes of pEvento into E1, E2 and so on, and prints the rows.
void PrintEventMovement(TkolBaseDll& report, int column_count);
