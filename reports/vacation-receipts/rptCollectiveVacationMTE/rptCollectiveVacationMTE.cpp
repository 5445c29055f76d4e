#include "host/host.h"
#include "reports/vacation-receipts/letters/collective_letter.h"

namespace {

// Tells the labour ministry of a collective vacation, for each establishment or unit that takes it.
class TrptCollectiveVacationMTE final : public CollectiveVacationLetter {
 public:
  using CollectiveVacationLetter::CollectiveVacationLetter;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

 protected:
  bool BySector() const override { return true; }
  std::string SectorName(Sector sector, const std::string& name) const override {
    return (sector == Sector::kEstablishment ? "empresa " : "Organograma ") + name;
  }
  bool RetriesCopy() const override { return false; }

  void PrepareRow() override {
    const TDateTime issued = IssueDate();
    SetValues("pMes", MonthName(issued));
    SetValues("pDia", DayOf(issued));
    SetValues("pAno", YearOf(issued));
  }
};

}  // namespace

REGISTER_REPORT(TrptCollectiveVacationMTE)
