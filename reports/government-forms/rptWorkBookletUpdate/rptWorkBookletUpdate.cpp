#include "reports/government-forms/work-booklet/work_booklet.h"

namespace {

// The work-booklet sheet of a period, with the blocks that have nothing to note in it.
class TrptWorkBookletUpdateSheet final : public TrptWorkBookletNotes {
 public:
  explicit TrptWorkBookletUpdateSheet(TkolReport& report) : TrptWorkBookletNotes(report, TBookletSheet::kUpdate) {}
};

}  // namespace

REGISTER_REPORT(TrptWorkBookletUpdateSheet)
