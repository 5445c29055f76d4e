// Finding one's way in a run of SQL tokens.
#pragma once

#include <span>

#include "host/corelib/dataset.h"
#include "standalone/dataset/tokens.h"

namespace standalone {

using Tokens = std::span<const Token>;

// The index of the bracket that closes the one at `open`, or the size of the run.
std::size_t ClosingBracket(Tokens tokens, std::size_t open);

// The index of the first such word or sign outside all brackets, or the size of the run.
std::size_t FindOutermost(Tokens tokens, std::string_view word);

// The parts between the commas that are outside all brackets.
std::vector<Tokens> SplitList(Tokens tokens);

// The nameless column that an SQL type such as VARCHAR(40) or NUMERIC(14,2) makes.
TFieldDef ColumnOfType(Tokens type);

}  // namespace standalone
