// A section's text as the steps that print it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standalone/layout/formats.h"
#include "standalone/layout/section_layout.h"

namespace standalone {

struct Placeholder {
  // What the resolver is asked for.
  enum class Reading : std::uint8_t { kText, kValue, kChoice, kLabel };

  Reading reading = Reading::kText;
  Alignment alignment = Alignment::kLeft;
  bool is_figure = false;
};

struct Condition {
  enum class Test { kTrue, kEquals, kHas };

  Test test = Test::kTrue;
  std::vector<std::string> values;
  bool negated = false;
};

// One step of a line. A section's lines are walked at every print, so an instruction takes one cache line, and what
// only formats and conditions need stands apart.
struct Instruction {
  enum class Kind : std::uint8_t {
    kLiteral,
    kBlanks,  // a literal of blanks alone
    kPlaceholder,
    kBold,
    kPlain,
    kFill,
    // A fill that only text of the definition follows up to the end of its cell, which is known at once: `width` is
    // that text's, `height` the column where the cell ends (-1 at the end of the line), and `source` 1 when that text
    // starts with a letter or digit.
    kFillBeforeText,
    kCenter,
    kColumn,
    kRule,
    kWrap,
    kImage,
    kHalf,
    kIf,
    kJump
  };
  // What a placeholder with formats last showed, and of which value: a value shown again shows the same text.
  struct Formatted {
    Variant value;
    std::string text;
  };
  struct Details {
    std::vector<ValueFormat> formats;  // of a placeholder, or of the value that a condition tests
    Condition condition;               // of an .if
    mutable std::optional<Formatted> last_formatted;
  };

  Kind kind = Kind::kLiteral;
  Placeholder placeholder;
  std::string text;  // a literal, or the character of a fill
  int width = 0;     // of a literal, placeholder or image; the column of a stop or rule, from 0; a paragraph's indent
  int height = 0;    // of an image; the blanks that follow a placeholder
  int source = 0;    // of a placeholder, image or condition
  std::uint32_t jump = 0;            // where a jump, or a condition that fails, goes on
  std::unique_ptr<Details> details;  // for a placeholder with formats, or a condition

  bool HasFormats() const { return details && !details->formats.empty(); }
  const std::vector<ValueFormat>& Formats() const {
    static const std::vector<ValueFormat> kNone;
    return details ? details->formats : kNone;
  }
  Details& Detail() {
    if (!details) details = std::make_unique<Details>();
    return *details;
  }
};

// A line rendered once, to be rendered again as it stands: its text and its bold bytes, counted from its start.
struct RenderedLine {
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> bold;
};

struct ParsedLine {
  std::vector<Instruction> instructions;
  std::size_t guards = 0;  // how many of the first instructions are conditions on the whole line
  bool wraps = false;
  std::string frame_side;  // what closes each line of its paragraph
  // Whether, but for its guards, it shows nothing that changes: text of the definition, bold, fills, columns and rules.
  // Such a line is kept as it first rendered, since a section repeated down the pages renders it again and again.
  bool is_fixed = false;
  mutable std::shared_ptr<const RenderedLine> rendered;
};

struct ParsedSection {
  int columns = 0;
  std::vector<ParsedLine> lines;
  bool wraps = false;
  // Where its paragraphs are laid out to measure them, again at every fit test, unless a measure is under way.
  mutable RenderedSection measured;
  mutable bool measuring = false;
  std::vector<Source> sources;
  std::vector<std::string> record_names;  // of each source; empty for those that are not recorded
};

// Raises an Exception that names the line and the braces at fault.
ParsedSection ParseSection(std::string_view text, int columns);

}  // namespace standalone
