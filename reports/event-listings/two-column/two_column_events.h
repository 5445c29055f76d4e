// Earnings and deductions side by side: the earnings down the left column and the deductions down the right, each in
// the order in which they were added. The section that prints them is a half line (`{.half}` in the definition), so
// that consecutive prints fill the left and the right column in turn; once one side has run out, every further cell of
// the other side is preceded by an empty half that stands in for its missing partner.
//
//   TwoColumnEvents columns;
//   for (each event line) columns.Add({.type = type, .code = "30", .description = "Horas Extras 50%",
//                                      .reference = "2:00", .value = FormatAmount(value)});
//   columns.Print(*this, kHalfLineSection);
//
// Each half writes R1 the code, R2 the event type, R3 the description, R4 the reference and R5 the value, all blank for
// an empty half, and prints the section once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/payrollbaselib/event_codes.h"
#include "host/reportlib/base_dll.h"

// A cell of an event type that IsEarningType answers true for is an earning; any other, a deduction.
struct EventCell {
  int type = 0;
  std::string code;
  std::string description;
  std::string reference;
  std::string value;  // A cell whose value is blank is left out.
};

class TwoColumnEvents {
 public:
  void Clear() { cells_.clear(); }
  void Add(EventCell cell) { cells_.push_back(std::move(cell)); }
  bool Empty() const { return cells_.empty(); }

  // The halves in printing order, line by line: a cell, or null for an empty half. A last line without a deduction
  // ends with its earning.
  std::vector<const EventCell*> Halves() const;

  // Prints every half as `section`. A listing that knows when a page breaks (a page header hooked in OnAfterSection)
  // may pass `page_broke`, asked before each right half: when it answers true the engine has started a new line, so
  // that line starts again with an empty left half, and a deduction never prints in the left column.
  void Print(const TkolBaseDll& report, int section, const std::function<bool()>& page_broke = {}) const;

 private:
  std::vector<EventCell> cells_;
};
