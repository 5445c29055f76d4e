// What the contribution listings grouped by company, establishment and organisational unit share: their break
// choices, the levels of those choices and the texts of their header and total lines. Each listing walks its rows with
// LevelWalk (reports/common/level_walk.h) and says which of these it uses.
#pragma once

#include <string>

#include "host/reportlib/params.h"
#include "reports/common/level_walk.h"

// An integer option; blank or no integer gives `fallback`.
int IntOption(const TkevPrismParam& params, const char* name, int fallback);

// pQuebra within the listing's table: blank or no integer gives 1, and a value outside the table the nearest in it.
int BreakChoice(const TkevPrismParam& params, int lowest, int highest);

// Company, then the establishment and the organisational units when asked for: one unit level per depth down to
// `unit_depth`, or one on the whole classification when it is 0 (reports/common/levels.h).
Levels WorkplaceLevels(const TDataSet& rows, bool establishment, bool units, int unit_depth);

// Three blanks for each level from `first_indented` on: a listing with further levels of its own indents from the
// fourth, the others from the second.
std::string BreakIndent(const Group& group, int first_indented);

// The header line of a group: "Filial: 2 - Centro" among the first headers of a listing and " Filial: 2 - Centro",
// one blank further in, after a break.
std::string BreakHeaderText(const Group& group, int first_indented);

// "Total da Filial: 2 - Centro"
std::string BreakTotalText(const Group& group, int first_indented);
