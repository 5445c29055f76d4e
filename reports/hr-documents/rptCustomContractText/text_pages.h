// The pages of a stored rich text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts the text at the editor's page-break marker, into pieces that can each be read as a document. An empty text has
// no page.
std::vector<std::string> SplitIntoPages(std::string_view text);
