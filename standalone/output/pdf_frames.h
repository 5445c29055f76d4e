// The box-drawing characters of a page, gathered into long thin lines.
#pragma once

#include <string>
#include <vector>

namespace standalone {

class PdfFrames {
 public:
  // The rectangle of one character, in points.
  struct Cell {
    double left;
    double top;
    double width;
    double height;
  };

  // Takes the character if it is part of a frame. Cells come in reading order.
  bool Add(char32_t character, const Cell& cell);
  // Appends the strokes of what it took to a page's content, and forgets it.
  void Draw(std::string& content);

 private:
  // From `from` to `to` along one axis, standing `at` on the other.
  struct Segment {
    double at;
    double from;
    double to;
  };

  static void Join(std::vector<Segment>& segments, std::size_t reach, const Segment& segment);

  std::vector<Segment> horizontal_;
  std::vector<Segment> vertical_;
};

}  // namespace standalone
