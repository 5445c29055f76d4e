#include "reports/government-forms/work-booklet/work_booklet.h"

namespace {

// The work-booklet sheet of the whole history, with the weekly schedule.
class TrptWorkBookletNotesSheet final : public TrptWorkBookletNotes {
 public:
  explicit TrptWorkBookletNotesSheet(TkolReport& report) : TrptWorkBookletNotes(report, TBookletSheet::kNotes) {}
};

}  // namespace

REGISTER_REPORT(TrptWorkBookletNotesSheet)
