#include "standalone/engine/pager.h"

#include <algorithm>

#include "host/rtl/text.h"
#include "standalone/engine/scoped_value.h"
#include "standalone/output/utf8.h"

namespace standalone {
namespace {

// A line of box-drawing characters, after any blanks, that begins with ├ or ends with ┤: a rule that another row of its
// frame should follow.
bool IsRowRule(std::string_view line) {
  std::size_t position = line.find_first_not_of(' ');
  if (position == std::string_view::npos) return false;
  char32_t first = 0;
  char32_t last = 0;
  while (position < line.size()) {
    const char32_t character = NextCharacter(line, position);
    if (character != U' ' && std::u32string_view(U"─│├┤┼┬┴═").find(character) == std::u32string_view::npos)
      return false;
    if (first == 0) first = character;
    if (character != U' ') last = character;
  }
  return first == U'├' || last == U'┤';
}

// The rule as the bottom of its frame: what pointed down no longer does.
std::string AsFrameBottom(std::string_view line) {
  std::string bottom;
  for (std::size_t position = 0; position < line.size();) {
    const std::size_t start = position;
    switch (NextCharacter(line, position)) {
      case U'├': bottom += "└"; break;
      case U'┼': bottom += "┴"; break;
      case U'┤': bottom += "┘"; break;
      case U'┬': bottom += "─"; break;
      default: bottom.append(line.substr(start, position - start));
    }
  }
  return bottom;
}

// The last line of the section, alone.
RenderedSection LastLine(const RenderedSection& section, int last) {
  const RenderedSection::Range range = section.lines[last];
  RenderedSection line;
  line.text = std::string(section.Line(last)) + "\n";
  line.lines = {{0, range.end - range.begin}};
  for (const RenderedSection::Range& bold : section.bold) {
    if (bold.end > range.begin && bold.begin < range.end) {
      line.bold.push_back(
          {std::max(bold.begin, range.begin) - range.begin, std::min(bold.end, range.end) - range.begin});
    }
  }
  return line;
}

bool HasImageOn(const RenderedSection& section, int line) {
  return std::ranges::any_of(section.images,
                             [&](const auto& image) { return line >= image.line && line < image.line + image.lines; });
}

}  // namespace

bool Pager::ContinuesOnPage(const Paper& paper) const {
  return open_ && (fresh_ || (!page_end_marked_ && paper.landscape == paper_.landscape));
}

bool Pager::NeedsNewPage(const Paper& paper, int height) const {
  if (!ContinuesOnPage(paper)) return true;
  if (fresh_ || height <= Room()) return false;
  return Room() == 0 || height <= paper.lines - heading_lines_;
}

void Pager::OpenPage(const Paper& paper, const std::function<void()>& print_headings) {
  ClosePage();
  paper_ = paper;
  open_ = fresh_ = true;
  page_end_marked_ = false;
  used_lines_ = 0;
  page_number_ = ++counter_;
  const ScopedValue printing(printing_headings_, true);
  print_headings();
  heading_lines_ = used_lines_;
}

int Pager::AddLines(const RenderedSection& section, int first, bool striped) {
  page_end_marked_ = false;
  fresh_ = printing_headings_;
  if (section.is_half_line && section.LineCount() == 1 && Room() > 0) {
    AddHalfLine(section);
    return 1;
  }
  WriteHalfLine();
  return Write(section, first, striped);
}

// The right half starts in the middle column, over whatever the left has there, so two frames share that side.
void Pager::AddHalfLine(const RenderedSection& half) {
  if (!left_half_.is_half_line) {
    left_half_ = half;
    return;
  }
  const int middle = paper_.columns / 2;
  std::string& text = left_half_.text;
  text.pop_back();
  const int length = Length(text);
  if (length == middle + 1) text.resize(SkipCharacters(text, 0, middle));
  text.append(std::max(middle - length, 0), ' ');
  for (auto& bold : left_half_.bold) bold.end = std::min(bold.end, text.size());
  for (const auto& bold : half.bold) left_half_.bold.push_back({text.size() + bold.begin, text.size() + bold.end});
  text += half.text;
  left_half_.lines[0].end = text.size() - 1;
  WriteHalfLine();
}

void Pager::WriteHalfLine() {
  if (std::exchange(left_half_.is_half_line, false)) Write(left_half_, 0, false);
}

int Pager::Write(const RenderedSection& section, int first, bool striped) {
  const int count = std::min(section.LineCount() - first, Room());
  if (count <= 0) return count;
  BeginOutputPage();
  WriteRule(/*closing=*/false);
  const int last = first + count - 1;
  const bool holds_rule = IsRowRule(section.Line(last)) && !HasImageOn(section, last);
  if (count > 1 || !holds_rule) output_.AddLines(section, first, holds_rule ? count - 1 : count, striped);
  if (holds_rule) {
    rule_ = LastLine(section, last);
    rule_striped_ = striped;
  }
  used_lines_ += count;
  return count;
}

void Pager::WriteRule(bool closing) {
  if (rule_.lines.empty()) return;
  if (closing) {
    rule_.text = AsFrameBottom(rule_.Line(0)) + "\n";
    rule_.lines[0].end = rule_.text.size() - 1;
    for (RenderedSection::Range& bold : rule_.bold) bold.end = std::min(bold.end, rule_.lines[0].end);
  }
  output_.AddLines(rule_, 0, 1, rule_striped_);
  rule_.lines.clear();
}

void Pager::Flush() {
  WriteHalfLine();
  WriteRule(/*closing=*/true);
}

void Pager::EndPage() {
  if (!fresh_) ClosePage();
}

void Pager::AddEmptyPage(const Paper& paper) {
  if (printing_headings_) return;
  OpenPage(paper, [this] { BeginOutputPage(); });
  ClosePage();
}

void Pager::BeginOutputPage() {
  if (std::exchange(begun_, true)) return;
  output_.BeginPage(paper_);
  ++page_count_;
}

void Pager::ClosePage() {
  WriteHalfLine();
  WriteRule(/*closing=*/true);
  open_ = false;
  if (std::exchange(begun_, false)) output_.EndPage();
}

}  // namespace standalone
