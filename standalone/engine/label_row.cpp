/*
 * Builds one printed row out of several labels, line by line, padding with spaces so that label i
 * starts at column i * width. Padding counts characters while the bold and small ranges count
 * bytes, so the two are tracked apart.
 */
#include "standalone/engine/label_row.h"

#include <algorithm>
#include <string_view>

#include "standalone/output/utf8.h"

namespace standalone {
namespace {

// Counts characters, not bytes: "ação" is 4 characters in 6 bytes, and padding by bytes would
// shift the next label.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) NextCharacter(text, position);
  return count;
}

// Adds the label's line, and its bold and small bytes, at the end of the text.
void AddPiece(const RenderedSection& label, int line, RenderedSection& out) {
  const RenderedSection::Range range = label.lines[line];
  const std::size_t offset = out.text.size();
  out.text.append(label.text, range.begin, range.end - range.begin);
  // Cuts each range to this line and moves it to the new text. With the line at bytes 10 to 30, a
  // face at 5 to 20 and offset 100, the result is 100 to 110.
  const auto add = [&](const std::vector<RenderedSection::Range>& from, std::vector<RenderedSection::Range>& to) {
    for (const RenderedSection::Range& face : from) {
      const std::size_t begin = std::max(face.begin, range.begin);
      const std::size_t end = std::min(face.end, range.end);
      if (begin < end) to.push_back({offset + begin - range.begin, offset + end - range.begin});
    }
  };
  add(label.bold, out.bold);
  add(label.small, out.small);
}

}  // namespace

void JoinLabels(const std::vector<RenderedSection>& labels, int width, RenderedSection& out) {
  // `out` is emptied before the labels are read, so it must not be one of them.
  out.text.clear();
  out.lines.clear();
  out.bold.clear();
  out.small.clear();
  out.images.clear();
  out.is_half_line = false;
  int height = 0;
  for (const RenderedSection& label : labels) height = std::max(height, label.LineCount());
  for (int line = 0; line < height; ++line) {
    const std::size_t begin = out.text.size();
    int column = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const RenderedSection& label = labels[i];
      // A label with nothing here leaves `column` alone, and the next one pads across its place
      // too.
      if (line >= label.LineCount() || label.Line(line).empty()) continue;
      const int start = static_cast<int>(i) * width;
      out.text.append(static_cast<std::size_t>(std::max(start - column, 0)), ' ');
      AddPiece(label, line, out);
      column = start + CharacterCount(label.Line(line));
    }
    // Recorded before the line break is added, which stays outside the range.
    out.lines.push_back({begin, out.text.size()});
    out.text += '\n';
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (RenderedSection::PlacedImage image : labels[i].images) {
      image.column += static_cast<int>(i) * width;
      out.images.push_back(std::move(image));
    }
  }
}

}  // namespace standalone
