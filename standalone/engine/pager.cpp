#include "standalone/engine/pager.h"

#include <algorithm>
#include <iterator>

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

// The last line of the page, when it is a row rule, closes its frame. The bottom takes the rule's bytes.
template <class Lines>
void CloseFrame(std::vector<Lines>& lines) {
  const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const auto& l) { return l.count > 0; });
  if (last == lines.rend()) return;
  RenderedSection& section = last->section;
  const RenderedSection::Range range = section.lines[last->first + last->count - 1];
  const std::string_view line(section.text.data() + range.begin, range.end - range.begin);
  if (IsRowRule(line)) section.text.replace(range.begin, line.size(), AsFrameBottom(line));
}

}  // namespace

bool Pager::ContinuesOnPage(const Paper& paper) const {
  return open_ && (fresh_ || (!page_end_marked_ && paper.landscape == page_.paper.landscape));
}

bool Pager::NeedsNewPage(const Paper& paper, int height) const {
  if (!ContinuesOnPage(paper)) return true;
  if (fresh_ || height <= Room()) return false;
  return Room() == 0 || height <= paper.lines - page_.headings.line;
}

void Pager::OpenPage(const Paper& paper, const std::function<void()>& print_headings) {
  ClosePage();
  std::vector<Lines> lines = std::move(page_.lines);  // empty now, but with its room
  lines.clear();
  page_ = Page{.paper = paper, .number = ++counter_, .opened_for_block = std::exchange(moving_block_, false)};
  page_.lines = std::move(lines);
  open_ = fresh_ = true;
  page_end_marked_ = false;
  {
    const ScopedValue printing(printing_headings_, true);
    print_headings();
  }
  page_.headings = Here();
  if (std::exchange(block_on_next_page_, false)) MarkBlock();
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
  const int middle = page_.paper.columns / 2;
  std::string& text = left_half_.text;
  text.pop_back();
  const int length = Length(text);
  if (length == middle + 1) text.resize(SkipCharacters(text, 0, middle));
  text.append(std::max(middle - length, 0), ' ');
  for (auto* faces : {&left_half_.bold, &left_half_.small}) {
    for (auto& face : *faces) face.end = std::min(face.end, text.size());
  }
  for (const auto& bold : half.bold) left_half_.bold.push_back({text.size() + bold.begin, text.size() + bold.end});
  for (const auto& small : half.small) left_half_.small.push_back({text.size() + small.begin, text.size() + small.end});
  text += half.text;
  left_half_.lines[0].end = text.size() - 1;
  WriteHalfLine();
}

void Pager::WriteHalfLine() {
  if (std::exchange(left_half_.is_half_line, false)) Write(left_half_, 0, false);
}

int Pager::Write(const RenderedSection& section, int first, bool striped) {
  const int count = std::min(section.LineCount() - first, Room());
  if (count <= 0) return 0;
  Begin();
  // A copy into lines that a sent page left keeps their buffers.
  if (spare_lines_.empty()) {
    page_.lines.push_back({section, first, count, striped});
  } else {
    Lines& lines = page_.lines.emplace_back(std::move(spare_lines_.back()));
    spare_lines_.pop_back();
    lines.section = section;
    lines.first = first;
    lines.count = count;
    lines.striped = striped;
  }
  page_.used_lines += count;
  return count;
}

void Pager::Begin() {
  if (!std::exchange(page_.begun, true)) ++page_count_;
}

void Pager::StartBlock(const Paper& paper) {
  if (ContinuesOnPage(paper)) {
    MarkBlock();
  } else {
    block_on_next_page_ = true;
  }
}

void Pager::MoveBlockToNextPage(const Paper& paper) {
  if (!open_ || fresh_) return StartBlock(paper);
  // A block that was to start here starts on the next page instead.
  if (!page_.blocks.empty() && page_.blocks.back().line == page_.used_lines) page_.blocks.pop_back();
  block_on_next_page_ = moving_block_ = true;
  ClosePage();
}

// A block that starts where another does is the same one.
void Pager::MarkBlock() {
  if (page_.blocks.empty() || page_.blocks.back().line != page_.used_lines) page_.blocks.push_back(Here());
}

void Pager::EndPage() {
  if (!fresh_) ClosePage();
}

void Pager::Flush() {
  ClosePage();
  SendHeld();
}

void Pager::AddEmptyPage(const Paper& paper) {
  if (printing_headings_) return;
  OpenPage(paper, [this] { Begin(); });
  ClosePage();
}

// A page closed for a moved block waits for the close of the next, which may take its last block.
void Pager::ClosePage() {
  WriteHalfLine();
  if (!std::exchange(open_, false)) return;
  if (held_) {
    if (page_.opened_for_block && page_.blocks.size() == 1) PullLastBlock(*held_);
    SendHeld();
  }
  if (moving_block_) {
    held_ = std::move(page_);
    page_ = Page{.paper = held_->paper, .number = held_->number};
  } else {
    Send(page_);
  }
}

void Pager::SendHeld() {
  if (!held_) return;
  Send(*held_);
  held_.reset();
}

void Pager::PullLastBlock(Page& from) {
  if (from.blocks.empty() || from.paper != page_.paper) return;
  const BlockStart start = from.blocks.back();
  const int moved = from.used_lines - start.line;
  if (start.line <= from.headings.line || moved <= 0 || page_.used_lines + moved > page_.paper.lines) return;

  const auto take = [](auto& source, std::size_t from_index, auto& target, std::size_t at) {
    const auto first = source.begin() + static_cast<std::ptrdiff_t>(from_index);
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(first),
                  std::make_move_iterator(source.end()));
    source.erase(first, source.end());
  };
  for (std::size_t i = start.records; i < from.records.size(); ++i) from.records[i].page = page_.number;
  take(from.lines, start.lines, page_.lines, page_.headings.lines);
  take(from.records, start.records, page_.records, page_.headings.records);
  from.used_lines = start.line;
  page_.used_lines += moved;
}

void Pager::Send(Page& page) {
  for (const SectionRecord& record : page.records) output_.AddRecord(record);
  page.records.clear();
  if (!std::exchange(page.begun, false)) return;
  CloseFrame(page.lines);
  output_.BeginPage(page.paper);
  for (const Lines& lines : page.lines) output_.AddLines(lines.section, lines.first, lines.count, lines.striped);
  output_.EndPage();
  std::ranges::move(page.lines, std::back_inserter(spare_lines_));
  page.lines.clear();
}

}  // namespace standalone
