/*
 * Pairs earnings with deductions line by line and prints them as alternating half lines. Halves
 * fixes the order and Print only follows it, writing blanks wherever a half has no cell.
 */
#include "reports/event-listings/two-column/two_column_events.h"

#include <algorithm>

namespace {

void WriteHalf(const TkolBaseDll& report, const EventCell* cell) {
  static const EventCell kEmpty;
  const EventCell& shown = cell ? *cell : kEmpty;
  report.SetValues("R1", shown.code);
  report.SetValues("R2", cell ? std::to_string(shown.type) : std::string());
  report.SetValues("R3", shown.description);
  report.SetValues("R4", shown.reference);
  report.SetValues("R5", shown.value);
}

}  // namespace

// Three earnings and one deduction give E1, D1, E2, null, E3; one earning and three deductions
// give E1, D1, null, D2, null, D3. The pointers lead into cells_, so they hold only until the next
// Add or Clear.
std::vector<const EventCell*> TwoColumnEvents::Halves() const {
  std::vector<const EventCell*> earnings;
  std::vector<const EventCell*> deductions;
  for (const EventCell& cell : cells_) {
    if (cell.value.empty()) continue;
    (IsEarningType(cell.type) ? earnings : deductions).push_back(&cell);
  }
  const std::size_t lines = std::max(earnings.size(), deductions.size());
  std::vector<const EventCell*> halves;
  for (std::size_t line = 0; line < lines; ++line) {
    halves.push_back(line < earnings.size() ? earnings[line] : nullptr);
    const bool last = line + 1 == lines;
    if (line < deductions.size() || !last) halves.push_back(line < deductions.size() ? deductions[line] : nullptr);
  }
  return halves;
}

void TwoColumnEvents::Print(const TkolBaseDll& report, int section, const std::function<bool()>& page_broke) const {
  const std::vector<const EventCell*> halves = Halves();
  for (std::size_t i = 0; i < halves.size(); ++i) {
    // Only the last line can lack its right half, so odd positions are always deductions or their
    // blanks.
    const bool right_half = i % 2 == 1;
    if (right_half && page_broke && page_broke()) {
      WriteHalf(report, nullptr);
      report.RepPrintSection(section);
    }
    WriteHalf(report, halves[i]);
    report.RepPrintSection(section);
  }
}
