// The header line of a group in the listings that set later headers apart from the first.
#pragma once

#include <string>

#include "reports/common/level_walk.h"

// The group's HeaderLine, one blank further in once a break has happened.
inline std::string SteppedHeaderLine(const Group& group) { return (group.reopened ? " " : "") + group.HeaderLine(); }
