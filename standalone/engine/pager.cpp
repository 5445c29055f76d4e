#include "standalone/engine/pager.h"

#include <algorithm>

#include "host/rtl/text.h"
#include "standalone/engine/scoped_value.h"
#include "standalone/output/utf8.h"

namespace standalone {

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
  if (count > 0) {
    BeginOutputPage();
    output_.AddLines(section, first, count, striped);
    used_lines_ += count;
  }
  return count;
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
  open_ = false;
  if (std::exchange(begun_, false)) output_.EndPage();
}

}  // namespace standalone
