/*
 * Places rendered sections on pages and sends each page to the output once its content is settled.
 * Lines go from AddLines or TakeLines through Add and Write into page_; ClosePage then passes the
 * page to Send, or keeps it in held_ after a block moved on, because the next page may still take
 * its last block. At most one page is held, and it goes out before the one after it. While a tape
 * is attached, requests are noted as events, which Replay carries out again through the same
 * public methods. Flush has to come last, or a held page stays unsent.
 */
#include "standalone/engine/pager.h"

#include <algorithm>
#include <iterator>

#include "host/rtl/errors.h"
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
  // Most lines that end a page are text, or rules that close their frame already.
  const std::string_view drawn = line.substr(position, line.find_last_not_of(' ') + 1 - position);
  // This byte comparison turns away most lines before any character is decoded. The loop below
  // then rejects a line such as "├ total", which has more than box-drawing characters and blanks.
  if (!drawn.starts_with("├") && !drawn.ends_with("┤")) return false;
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
  // For example, ├──┬──┤ becomes └─────┘, while ─, ┴, ═ and blanks are copied as they are.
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
  RenderedSection& section = *last->section;
  const RenderedSection::Range range = section.lines[last->first + last->count - 1];
  const std::string_view line(section.text.data() + range.begin, range.end - range.begin);
  // These box-drawing characters take three bytes each in UTF-8, so the bottom is as long as the
  // rule and the section's byte ranges stay valid. The page owns this section, so a copy on
  // another page is not touched.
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
  Note({.kind = TapeEvent::Kind::kOpenPage, .paper = paper});
  // The old page must close while page_ still holds it: what follows overwrites page_ and saves
  // just the emptied vector for its buffer.
  ClosePage();
  std::vector<Lines> lines = std::move(page_.lines);  // empty now, but with its room
  lines.clear();
  page_ = Page{.paper = paper, .number = ++counter_, .opened_for_block = std::exchange(moving_block_, false)};
  page_.lines = std::move(lines);
  open_ = fresh_ = true;
  page_end_marked_ = false;
  {
    // While this flag is on, Add leaves the page fresh, so headings alone do not make a page that
    // can be ended.
    const ScopedValue printing(printing_headings_, true);
    print_headings();
  }
  Note({.kind = TapeEvent::Kind::kHeadingsEnd});
  // PullLastBlock inserts at this point and NeedsNewPage measures from it. A block that waited for
  // this page is marked here too, below the headings.
  page_.headings = Here();
  if (std::exchange(block_on_next_page_, false)) MarkBlock();
}

int Pager::AddLines(const RenderedSection& section, int first, bool striped) {
  return Add(section, first, striped, nullptr);
}

int Pager::TakeLines(std::unique_ptr<RenderedSection>& section, bool striped) {
  return Add(*section, 0, striped, &section);
}

int Pager::Add(const RenderedSection& section, int first, bool striped, std::unique_ptr<RenderedSection>* taken) {
  NoteLines(section, first, striped);
  page_end_marked_ = false;
  fresh_ = printing_headings_;
  // A half line is answered with 1 at once, though a left half reaches the page only when its
  // right half or something else follows.
  if (section.is_half_line && section.LineCount() == 1 && Room() > 0) {
    AddHalfLine(section);
    return 1;
  }
  // A left half that still waits takes its line first, which keeps the order and lowers the room
  // that Write sees.
  WriteHalfLine();
  return Write(section, first, striped, taken);
}

// The right half starts in the middle column, over whatever the left has there, so two frames share that side.
void Pager::AddHalfLine(const RenderedSection& half) {
  if (!left_half_.is_half_line) {
    left_half_ = half;
    return;
  }
  // With 80 columns the middle is 40. A left half of 35 characters gets 5 blanks; one of 41 loses
  // its last, and the right half's first character takes that column.
  const int middle = page_.paper.columns / 2;
  std::string& text = left_half_.text;
  text.pop_back();
  const int length = Length(text);
  if (length == middle + 1) text.resize(SkipCharacters(text, 0, middle));
  text.append(std::max(middle - length, 0), ' ');
  for (auto* faces : {&left_half_.bold, &left_half_.small}) {
    for (auto& face : *faces) face.end = std::min(face.end, text.size());
  }
  // The right half's ranges move by the bytes already in the text, so this must come before its
  // text is appended: after 40 bytes, 3 to 8 becomes 43 to 48.
  for (const auto& bold : half.bold) left_half_.bold.push_back({text.size() + bold.begin, text.size() + bold.end});
  for (const auto& small : half.small) left_half_.small.push_back({text.size() + small.begin, text.size() + small.end});
  text += half.text;
  left_half_.lines[0].end = text.size() - 1;
  WriteHalfLine();
}

void Pager::WriteHalfLine() {
  if (std::exchange(left_half_.is_half_line, false)) Write(left_half_, 0, false, nullptr);
}

int Pager::Write(const RenderedSection& section, int first, bool striped, std::unique_ptr<RenderedSection>* taken) {
  const int count = std::min(section.LineCount() - first, Room());
  if (count <= 0) return 0;
  Begin();
  Lines& lines = page_.lines.emplace_back();
  // A section that fits whole changes owner instead of being copied. A split one is copied entire,
  // since its line ranges point into the full text.
  if (taken && first == 0 && count == section.LineCount()) {
    lines.section = std::exchange(*taken, SpareSection());
  } else {
    lines.section = SpareSection();
    *lines.section = section;
  }
  lines.first = first;
  lines.count = count;
  lines.striped = striped;
  page_.used_lines += count;
  return count;
}

// Sections that a sent page left keep their buffers.
std::unique_ptr<RenderedSection> Pager::SpareSection() {
  if (spare_sections_.empty()) return std::make_unique<RenderedSection>();
  std::unique_ptr<RenderedSection> spare = std::move(spare_sections_.back());
  spare_sections_.pop_back();
  return spare;
}

void Pager::Begin() {
  if (!std::exchange(page_.begun, true)) ++page_count_;
}

void Pager::StartBlock(const Paper& paper) {
  Note({.kind = TapeEvent::Kind::kStartBlock, .paper = paper});
  if (ContinuesOnPage(paper)) {
    MarkBlock();
  } else {
    block_on_next_page_ = true;
  }
}

void Pager::MoveBlockToNextPage(const Paper& paper) {
  Note({.kind = TapeEvent::Kind::kMoveBlock, .paper = paper});
  // The one event stands for the steps inside. If StartBlock noted itself as well, a replay would
  // do it twice.
  const ScopedValue unrecorded(tape_, nullptr);
  if (!open_ || fresh_) return StartBlock(paper);
  // A block that was to start here starts on the next page instead.
  if (!page_.blocks.empty() && page_.blocks.back().line == page_.used_lines) page_.blocks.pop_back();
  // Both flags must be set before the close: ClosePage reads moving_block_ to hold the page back,
  // and OpenPage later turns it into opened_for_block.
  block_on_next_page_ = moving_block_ = true;
  ClosePage();
}

// A block that starts where another does is the same one.
void Pager::MarkBlock() {
  if (page_.blocks.empty() || page_.blocks.back().line != page_.used_lines) page_.blocks.push_back(Here());
}

void Pager::EndPage() {
  Note({.kind = TapeEvent::Kind::kEndPage});
  if (!fresh_) ClosePage();
}

void Pager::KeepPage() {
  Note({.kind = TapeEvent::Kind::kKeepPage});
  fresh_ = false;
}

void Pager::AddRecord(SectionRecord record) {
  if (tape_) Note({.kind = TapeEvent::Kind::kAddRecord, .record = std::make_shared<const SectionRecord>(record)});
  page_.records.push_back(std::move(record));
}

void Pager::MarkPageEnd(bool marked) {
  Note({.kind = TapeEvent::Kind::kMarkPageEnd, .flag = marked});
  page_end_marked_ = marked;
}

// A report that reads the counter may choose by it what to print, which another print from another page would not.
int Pager::Counter() const {
  if (tape_) tape_->Refuse();
  return counter_;
}

void Pager::SetCounter(int counter) {
  // OpenPage adds one before it numbers a page, so after SetCounter(4) the next page is 5.
  Note({.kind = TapeEvent::Kind::kSetCounter, .done = counter});
  counter_ = counter;
}

void Pager::Flush() {
  // ClosePage returns early when no page is open, as after a block moved on and no page followed,
  // so the held page needs its own send.
  ClosePage();
  SendHeld();
}

void Pager::AddEmptyPage(const Paper& paper) {
  Note({.kind = TapeEvent::Kind::kAddEmptyPage, .paper = paper});
  const ScopedValue unrecorded(tape_, nullptr);
  if (printing_headings_) return;
  // Begin marks the page as begun although it has no lines; otherwise Send would skip it.
  OpenPage(paper, [this] { Begin(); });
  ClosePage();
}

// A page closed for a moved block waits for the close of the next, which may take its last block.
void Pager::ClosePage() {
  WriteHalfLine();
  if (!std::exchange(open_, false)) return;
  if (held_) {
    // A single block means that nothing followed the moved one. The pull takes lines from the held
    // page, so it comes before that page is sent.
    if (page_.opened_for_block && page_.blocks.size() == 1) PullLastBlock(*held_);
    SendHeld();
  }
  if (moving_block_) {
    held_ = std::move(page_);
    // The rebuilt page_ keeps the number, which PageNumber goes on answering until the next page
    // opens.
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
  // If the held page has used 60 lines and its last block starts at 52, 8 lines move, and they fit
  // when the open page of 60 has used at most 52. A block directly under the headings stays, or
  // its page would keep nothing else.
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
  // Done this late because PullLastBlock may have taken lines from the foot of the page, which
  // changes its last line.
  CloseFrame(page.lines);
  output_.BeginPage(page.paper);
  for (const Lines& lines : page.lines) output_.AddLines(*lines.section, lines.first, lines.count, lines.striped);
  output_.EndPage();
  for (Lines& lines : page.lines) spare_sections_.push_back(std::move(lines.section));
  page.lines.clear();
}

// --- Tapes

void Pager::NoteLines(const RenderedSection& section, int first, bool striped) {
  // Taken even without a tape, so that a kept section applies to one call and not to a later one.
  std::shared_ptr<const KeptSection> kept = std::move(kept_);
  if (!tape_) return;
  TapeEvent event{.kind = TapeEvent::Kind::kAddLines, .first = first, .flag = striped, .kept = std::move(kept)};
  // A section that flows on to the next page is added again from a later line, as it was laid out at first.
  const auto last =
      std::ranges::find(tape_->events.rbegin(), tape_->events.rend(), TapeEvent::Kind::kAddLines, &TapeEvent::kind);
  if (first > 0 && last != tape_->events.rend() && last->first < first && last->lines &&
      last->lines->text == section.text) {
    event.continues = true;
    // The continuation shares the copy of the earlier event, and SectionTape::Add does not count
    // its text again.
    event.lines = last->lines;
    event.kept = last->kept;
  } else {
    event.lines = std::make_shared<const RenderedSection>(section);  // A kept section's, to find its continuations.
  }
  tape_->Add(std::move(event));
}

Pager::State Pager::CurrentState() const {
  const auto state_of = [](const Page& page) {
    State::PageState state{page.paper, page.begun, page.used_lines, page.headings.line, {}, page.opened_for_block};
    for (const BlockStart& block : page.blocks) state.block_lines.push_back(block.line);
    return state;
  };
  State state{.page = state_of(page_)};
  if (held_) state.held = state_of(*held_);
  state.open = open_;
  state.fresh = fresh_;
  state.printing_headings = printing_headings_;
  state.page_end_marked = page_end_marked_;
  state.block_on_next_page = block_on_next_page_;
  state.moving_block = moving_block_;
  state.half_line_waits = left_half_.is_half_line;
  return state;
}

struct Pager::Replaying {
  const std::vector<TapeEvent>& events;
  // Nested calls share this position: the call for the headings moves it past their end, and the
  // outer call goes on from there.
  std::size_t next = 0;
  const std::function<void()>& before_section;
  const std::function<bool(std::int64_t, std::int64_t)>& progress;
};

void Pager::Replay(const SectionTape& tape, const std::function<void()>& before_section,
                   const std::function<bool(std::int64_t, std::int64_t)>& progress) {
  Replaying replaying{tape.events, 0, before_section, progress};
  while (replaying.next < tape.events.size()) ReplayEvents(replaying);
}

// Up to the end of the tape, or of the headings of the page being opened.
void Pager::ReplayEvents(Replaying& replaying) {
  using Kind = TapeEvent::Kind;
  // It belongs to one call, so a kept section in a new page's headings does not replace the one
  // that flows on to that page.
  std::shared_ptr<RenderedSection> laid_out;  // the kept section that lines continue
  while (replaying.next < replaying.events.size()) {
    const TapeEvent& event = replaying.events[replaying.next++];
    switch (event.kind) {
      case Kind::kOpenPage:
        replaying.before_section();
        OpenPage(event.paper, [&] { ReplayEvents(replaying); });
        break;
      case Kind::kHeadingsEnd: return;
      case Kind::kAddLines: {
        replaying.before_section();
        const RenderedSection* lines = event.lines.get();
        if (event.kept) {
          if (!event.continues || !laid_out) {
            laid_out = std::make_shared<RenderedSection>();
            // Rendered with the page number of this print, which may differ from the recorded one.
            // A continuation reuses the first rendering, even when that was made for an earlier
            // page.
            event.kept->Render(page_.number, *laid_out);
          }
          lines = laid_out.get();
          // Must come before AddLines, which hands it to the tape that is recording now, if there
          // is one.
          NoteKept(event.kept);
        }
        AddLines(*lines, event.first, event.flag);
        break;
      }
      case Kind::kAddRecord: {
        SectionRecord record = *event.record;
        record.page = page_.number;
        AddRecord(std::move(record));
        break;
      }
      case Kind::kKeepPage: KeepPage(); break;
      case Kind::kEndPage: EndPage(); break;
      case Kind::kAddEmptyPage:
        replaying.before_section();
        AddEmptyPage(event.paper);
        break;
      case Kind::kStartBlock: StartBlock(event.paper); break;
      case Kind::kMoveBlock: MoveBlockToNextPage(event.paper); break;
      case Kind::kMarkPageEnd: MarkPageEnd(event.flag); break;
      case Kind::kSetCounter: SetCounter(static_cast<int>(event.done)); break;
      case Kind::kProgress:
        // After a different answer the recorded events no longer apply, so the replay is aborted.
        if (replaying.progress(event.done, event.total) != event.flag) throw EAbort();
        Note(event);
        break;
    }
  }
}

void SectionTape::Add(TapeEvent event) {
  if (!replayable) return;
  if (event.lines && !event.continues) bytes += event.lines->text.size() + sizeof(RenderedSection);
  bytes += sizeof(TapeEvent);
  events.push_back(std::move(event));
  // Past the limit the tape is refused and its events are dropped, which lets go of the section
  // copies that they hold.
  if (bytes > kMostBytes) {
    Refuse();
    events.clear();
  }
}

}  // namespace standalone
