/*
 * Turns box-drawing characters into stroked lines, merging the pieces of neighbouring cells so
 * that a long rule becomes one stroke. Add splits a character into horizontal and vertical
 * segments, Join lengthens a recent segment or stores a new one, and Draw writes both lists as PDF
 * path operators and empties them for the next page. Coordinates run downwards from the top, so
 * the content must already hold the flipping matrix.
 */
#include "standalone/output/pdf_frames.h"

#include <cmath>

#include "standalone/output/pdf_writer.h"

namespace standalone {
namespace {

constexpr double kLineWidth = 0.5;
constexpr double kDoubleLineOffset = 0.8;
constexpr double kTolerance = 0.01;
// How many of the latest segments a new one may continue: the two of a double rule, the sides of many columns.
constexpr std::size_t kHorizontalReach = 2;
constexpr std::size_t kVerticalReach = 40;

enum Arms : unsigned { kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kDouble = 16 };

unsigned ArmsOf(char32_t character) {
  switch (character) {
    case U'─': return kLeft | kRight;
    case U'│': return kUp | kDown;
    case U'┌': return kRight | kDown;
    case U'┐': return kLeft | kDown;
    case U'└': return kRight | kUp;
    case U'┘': return kLeft | kUp;
    case U'├': return kUp | kDown | kRight;
    case U'┤': return kUp | kDown | kLeft;
    case U'┬': return kLeft | kRight | kDown;
    case U'┴': return kLeft | kRight | kUp;
    case U'┼': return kLeft | kRight | kUp | kDown;
    case U'═': return kDouble;
    default: return 0;
  }
}

}  // namespace

// Only the far end of a segment grows, hence the need for reading order. A match beyond `reach` is
// missed, which costs an extra stroke but loses no line.
void PdfFrames::Join(std::vector<Segment>& segments, std::size_t reach, const Segment& segment) {
  for (auto earlier = segments.rbegin(); earlier != segments.rend() && reach > 0; ++earlier, --reach) {
    if (std::abs(earlier->at - segment.at) < kTolerance && std::abs(earlier->to - segment.from) < kTolerance) {
      earlier->to = segment.to;
      return;
    }
  }
  segments.push_back(segment);
}

bool PdfFrames::Add(char32_t character, const Cell& cell) {
  const unsigned arms = ArmsOf(character);
  if (arms == 0) return false;
  const double x = cell.left + cell.width / 2;
  const double y = cell.top + cell.height / 2;
  const double right = cell.left + cell.width;
  // Arms meet at the cell's centre: for '┌' in a cell at left 10, top 20, 6 wide and 12 high, the
  // segments run from x 13 to 16 and from y 26 to 32.
  if (arms & (kLeft | kRight)) {
    Join(horizontal_, kHorizontalReach, {y, arms & kLeft ? cell.left : x, arms & kRight ? right : x});
  }
  if (arms & (kUp | kDown)) {
    Join(vertical_, kVerticalReach, {x, arms & kUp ? cell.top : y, arms & kDown ? cell.top + cell.height : y});
  }
  if (arms & kDouble) {
    Join(horizontal_, kHorizontalReach, {y - kDoubleLineOffset, cell.left, right});
    Join(horizontal_, kHorizontalReach, {y + kDoubleLineOffset, cell.left, right});
  }
  return true;
}

void PdfFrames::Draw(std::string& content) {
  if (horizontal_.empty() && vertical_.empty()) return;
  const auto point = [&](double x, double y, const char* op) {
    AppendShortNumber(content, x);
    content += ' ';
    AppendShortNumber(content, y);
    content += op;
  };
  AppendNumber(content, kLineWidth);
  // The ends project by half the line's width, which fills the corner where two arms meet.
  content += " w 2 J\n";  // square ends
  for (const Segment& segment : horizontal_) {
    point(segment.from, segment.at, " m ");
    point(segment.to, segment.at, " l\n");
  }
  for (const Segment& segment : vertical_) {
    point(segment.at, segment.from, " m ");
    point(segment.at, segment.to, " l\n");
  }
  content += "S\n";
  horizontal_.clear();
  vertical_.clear();
}

}  // namespace standalone
