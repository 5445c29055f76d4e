// Where printed pages go: text, PDF or the trace. Pages are streamed; an output keeps at most the open one.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standalone/output/image.h"

namespace standalone {

// An A4 sheet and the character grid that fills it.
struct Paper {
  bool landscape = false;
  int columns = 96;
  int lines = 72;

  static constexpr Paper Portrait() { return {}; }
  static constexpr Paper Landscape() { return {.landscape = true, .columns = 150, .lines = 52}; }
  bool operator==(const Paper&) const = default;
};

// A section laid out on the grid. Keep one and render into it again and again: it reuses its buffers.
struct RenderedSection {
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  // A box on the grid; `line` counts from the section's first line, and both it and `column` from 0.
  struct PlacedImage {
    std::shared_ptr<const Image> image;
    int line = 0;
    int column = 0;
    int columns = 0;
    int lines = 0;
  };

  std::string text;          // valid UTF-8; every line ends in '\n' and has no trailing blank or control character
  std::vector<Range> lines;  // the bytes of each line in `text`, without its '\n'
  std::vector<Range> bold;   // the bold bytes of `text`, in ascending order
  std::vector<Range> small;  // the bytes of `text` in the small face, a printer's condensed print, in ascending order
  std::vector<PlacedImage> images;
  std::vector<int> pushed_lines;  // each line, once for each figure wider than its column that pushed the rest of it
  bool is_half_line = false;      // It shares its line with the next such section; the pager joins the two.

  int LineCount() const { return static_cast<int>(lines.size()); }
  std::string_view Line(int index) const {
    return std::string_view(text).substr(lines[index].begin, lines[index].end - lines[index].begin);
  }
};

// What one printed section showed: after its formats, but neither padded nor cut. Each name appears once.
struct SectionRecord {
  using Entries = std::vector<std::pair<std::string, std::string>>;

  std::string report;
  int section = 0;
  int page = 0;
  Entries values;  // fields, captions of visible labels, operations and images, by name
  Entries row;     // columns: "Column" for the main query, "Step_2.Column" for the others
};

// Calls come in the order (BeginPage, AddLines..., EndPage)... Finish, with messages and records anywhere before
// Finish. A failed write raises.
class Output {
 public:
  virtual ~Output() = default;

  virtual void BeginPage(const Paper& paper) = 0;
  // Adds `count` lines of the section, from line `first`, below those already on the page. A section taller than the
  // page is added in parts.
  virtual void AddLines(const RenderedSection& section, int first, int count, bool striped) = 0;
  void AddSection(const RenderedSection& section, bool striped = false) {
    AddLines(section, 0, section.LineCount(), striped);
  }
  virtual void EndPage() = 0;

  // Records cost time, so the engine makes them only for an output that asks.
  virtual bool WantsRecords() const { return false; }
  virtual void AddRecord(const SectionRecord& /*record*/) {}
  // One of the print's messages. They are no part of the pages: text and PDF leave them to the caller.
  virtual void AddMessage(int /*kind*/, std::string_view /*text*/) {}

  // Ends the open page, if any, completes the document and flushes the stream.
  virtual void Finish() = 0;
};

// The stream must outlive the output.

// Plain text, with a form feed between pages.
std::unique_ptr<Output> MakeTextOutput(std::ostream& stream);
// The same lines on A4, with bold, stripes, images and drawn frames.
std::unique_ptr<Output> MakePdfOutput(std::ostream& stream);
// JSON lines: {"report", "section", "page", "values", "row"} per section, {"message", "kind"} per message.
std::unique_ptr<Output> MakeTraceOutput(std::ostream& stream);

}  // namespace standalone
