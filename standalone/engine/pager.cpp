#include "standalone/engine/pager.h"

#include <algorithm>

#include "standalone/engine/scoped_value.h"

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
  const int count = std::min(section.LineCount() - first, Room());
  if (count > 0) {
    BeginOutputPage();
    output_.AddLines(section, first, count, striped);
    used_lines_ += count;
  }
  page_end_marked_ = false;
  fresh_ = printing_headings_;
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
  open_ = false;
  if (std::exchange(begun_, false)) output_.EndPage();
}

}  // namespace standalone
