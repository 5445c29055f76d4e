// A row of a label sheet: labels laid out side by side.
#pragma once

#include <vector>

#include "standalone/output/output.h"

namespace standalone {

// The labels side by side, each `width` characters wide and as tall as the tallest, into `out`. Their bold text and
// images move with them.
void JoinLabels(const std::vector<RenderedSection>& labels, int width, RenderedSection& out);

}  // namespace standalone
