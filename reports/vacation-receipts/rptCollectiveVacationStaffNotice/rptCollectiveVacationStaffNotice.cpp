#include "host/host.h"
#include "reports/vacation-receipts/letters/collective_letter.h"

namespace {

// The notice of a collective vacation that the staff of an establishment or unit read on the board.
class TrptCollectiveVacationStaffNotice final : public CollectiveVacationLetter {
 public:
  using CollectiveVacationLetter::CollectiveVacationLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

 protected:
  bool BySector() const override { return true; }
};

}  // namespace

REGISTER_REPORT(TrptCollectiveVacationStaffNotice)
