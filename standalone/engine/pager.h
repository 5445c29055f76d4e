// The pages of one print, which a report shares with those that it creates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "standalone/engine/section_tape.h"
#include "standalone/output/output.h"

namespace standalone {

// A page is *fresh* until a section follows its headings: the page header and what the header's handlers print. A fresh
// page is never ended, which is why no sequence of page ends gives a blank one.
//
// The open page goes to the output when it closes, and so do the records of its sections. Two rules apply then:
// - A rule between the rows of a frame, such as ├──┼──┤, that ends the page becomes the frame's bottom, └──┴──┘, so
//   that a table filled down to the foot of the page is closed there.
// - A block that moved whole to a new page, because it did not fit on the last one, does not stand there alone under
//   the headings: when no other block follows it on that page, the block before it comes along, if both fit.
class Pager {
 public:
  explicit Pager(Output& output) : output_(output) {}

  // Whether the next section goes on the open page, provided that it fits.
  bool ContinuesOnPage(const Paper& paper) const;
  // Whether a section of that height must open a page. One that no page could hold starts wherever there is room.
  bool NeedsNewPage(const Paper& paper, int height) const;
  // The free lines of the open page.
  int Room() const { return page_.paper.lines - page_.used_lines; }
  bool PrintingHeadings() const { return printing_headings_; }

  // Closes the open page and opens the next.
  void OpenPage(const Paper& paper, const std::function<void()>& print_headings);
  // Adds as many lines of the section, from line `first`, as there is room for, and answers how many.
  int AddLines(const RenderedSection& section, int first, bool striped);
  // The same from the first line, but when all of them fit the section goes to the page and `section` gets another,
  // whose contents are any.
  int TakeLines(std::unique_ptr<RenderedSection>& section, bool striped);
  // Keeps the record of a section with the page on which it printed.
  void AddRecord(SectionRecord record);
  // Counts the open page as used even if nothing more is added.
  void KeepPage();
  void EndPage();
  // Sends what is still held back, at the end of the print.
  void Flush();
  void AddEmptyPage(const Paper& paper);

  // A block of sections starts with the next one, which goes on the page that `paper` would use. A heading with lines
  // below it starts one too.
  void StartBlock(const Paper& paper);
  // The block that starts with the next section does not fit: it goes whole on the next page.
  void MoveBlockToNextPage(const Paper& paper);

  bool IsPageEndMarked() const { return page_end_marked_; }
  void MarkPageEnd(bool marked);
  // What the next page's number follows from.
  int Counter() const;
  void SetCounter(int counter);
  // The number that the open page shows.
  int PageNumber() const { return page_.number; }
  // The pages that have lines.
  int PageCount() const { return page_count_; }

  // What decides where the sections that follow go and how the pages end, page numbers and contents apart: from
  // equal states, equal calls place their sections alike.
  struct State {
    struct PageState {
      Paper paper;
      bool begun = false;
      int used_lines = 0;
      int headings_line = 0;
      std::vector<int> block_lines;
      bool opened_for_block = false;
      bool operator==(const PageState&) const = default;
    };
    PageState page;
    std::optional<PageState> held;
    bool open = false;
    bool fresh = false;
    bool printing_headings = false;
    bool page_end_marked = false;
    bool block_on_next_page = false;
    bool moving_block = false;
    bool half_line_waits = false;
    bool operator==(const State&) const = default;
  };
  State CurrentState() const;

  // While a tape is given, what the pages are asked to do goes on it too, and a reading of the counter refuses it.
  void Record(SectionTape* tape) { tape_ = tape; }
  SectionTape* Tape() const { return tape_; }
  // A progress report and its answer, which a replay must get again.
  void NoteProgress(std::int64_t done, std::int64_t total, bool answer) {
    Note({.kind = TapeEvent::Kind::kProgress, .flag = answer, .done = done, .total = total});
  }
  // The lines that the next AddLines adds are those of this kept section on the current page.
  void NoteKept(std::shared_ptr<const KeptSection> kept) { kept_ = std::move(kept); }
  // Does again what the tape holds, from a state equal to the one in which it was recorded. Before each section it
  // calls `before_section`, and it answers each progress report with `progress`, which must give the recorded answer.
  void Replay(const SectionTape& tape, const std::function<void()>& before_section,
              const std::function<bool(std::int64_t, std::int64_t)>& progress);

 private:
  // Its section is kept apart, so that a page moves its lines about cheaply.
  struct Lines {
    std::unique_ptr<RenderedSection> section;
    int first = 0;
    int count = 0;
    bool striped = false;
  };
  // Where a block starts on its page.
  struct BlockStart {
    std::size_t lines = 0;
    std::size_t records = 0;
    int line = 0;
  };
  struct Page {
    Paper paper;
    int number = 0;
    bool begun = false;  // The output hears of a page only with its first line.
    std::vector<Lines> lines;
    std::vector<SectionRecord> records;
    int used_lines = 0;
    BlockStart headings;  // Where they end.
    std::vector<BlockStart> blocks;
    bool opened_for_block = false;  // It was opened for a block that did not fit on the page before.
  };

  struct Replaying;
  void ReplayEvents(Replaying& replaying);
  void Note(TapeEvent event) {
    if (tape_) tape_->Add(std::move(event));
  }
  void NoteLines(const RenderedSection& section, int first, bool striped);

  int Add(const RenderedSection& section, int first, bool striped, std::unique_ptr<RenderedSection>* taken);
  int Write(const RenderedSection& section, int first, bool striped, std::unique_ptr<RenderedSection>* taken);
  std::unique_ptr<RenderedSection> SpareSection();
  void AddHalfLine(const RenderedSection& half);
  void WriteHalfLine();
  void Begin();
  BlockStart Here() const { return {page_.lines.size(), page_.records.size(), page_.used_lines}; }
  void MarkBlock();
  void ClosePage();
  // Brings the held page's last block over to the open page, after its headings.
  void PullLastBlock(Page& from);
  void Send(Page& page);
  void SendHeld();

  Output& output_;
  Page page_;                  // The open one, or the last one.
  std::optional<Page> held_;   // Closed, and waiting to know whether its last block must move on.
  RenderedSection left_half_;  // Waits for its right half while it is a half line.
  std::vector<std::unique_ptr<RenderedSection>> spare_sections_;  // of pages sent, to be filled again
  SectionTape* tape_ = nullptr;
  std::shared_ptr<const KeptSection> kept_;
  bool open_ = false;
  bool fresh_ = false;
  bool printing_headings_ = false;
  bool page_end_marked_ = false;
  bool block_on_next_page_ = false;  // A block starts at the top of the next page.
  bool moving_block_ = false;        // And it is there because it did not fit.
  int counter_ = 0;
  int page_count_ = 0;
};

}  // namespace standalone
