// The pages of one print, which a report shares with those that it creates.
#pragma once

#include <functional>

#include "standalone/output/output.h"

namespace standalone {

// A page is *fresh* until a section follows its headings: the page header and what the header's handlers print. A fresh
// page is never ended, which is why no sequence of page ends gives a blank one.
//
// A rule between the rows of a frame, such as ├──┼──┤, waits for the line that follows it. When the page ends first, it
// becomes the frame's bottom, └──┴──┘, so that a table filled down to the foot of the page is closed there.
class Pager {
 public:
  explicit Pager(Output& output) : output_(output) {}

  // Whether the next section goes on the open page, provided that it fits.
  bool ContinuesOnPage(const Paper& paper) const;
  // Whether a section of that height must open a page. One that no page could hold starts wherever there is room.
  bool NeedsNewPage(const Paper& paper, int height) const;
  // The free lines of the open page.
  int Room() const { return paper_.lines - used_lines_; }
  bool PrintingHeadings() const { return printing_headings_; }

  // Closes the open page and opens the next.
  void OpenPage(const Paper& paper, const std::function<void()>& print_headings);
  // Adds as many lines of the section, from line `first`, as there is room for, and answers how many.
  int AddLines(const RenderedSection& section, int first, bool striped);
  // Counts the open page as used even if nothing more is added.
  void KeepPage() { fresh_ = false; }
  void EndPage();
  // Writes what is still held back, at the end of the print.
  void Flush();
  void AddEmptyPage(const Paper& paper);

  bool IsPageEndMarked() const { return page_end_marked_; }
  void MarkPageEnd(bool marked) { page_end_marked_ = marked; }
  // What the next page's number follows from.
  int Counter() const { return counter_; }
  void SetCounter(int counter) { counter_ = counter; }
  // The number that the open page shows.
  int PageNumber() const { return page_number_; }
  // The pages sent to the output.
  int PageCount() const { return page_count_; }

 private:
  int Write(const RenderedSection& section, int first, bool striped);
  void AddHalfLine(const RenderedSection& half);
  void WriteHalfLine();
  // Writes the rule that waits, as the frame's bottom when `closing`.
  void WriteRule(bool closing);
  void BeginOutputPage();
  void ClosePage();

  Output& output_;
  Paper paper_;
  RenderedSection left_half_;  // Waits for its right half while it is a half line.
  RenderedSection rule_;       // Waits for the next line while it has one.
  bool rule_striped_ = false;
  bool open_ = false;
  bool begun_ = false;  // The output hears of a page only with its first line.
  bool fresh_ = false;
  bool printing_headings_ = false;
  bool page_end_marked_ = false;
  int used_lines_ = 0;
  int heading_lines_ = 0;
  int counter_ = 0;
  int page_number_ = 0;
  int page_count_ = 0;
};

}  // namespace standalone
