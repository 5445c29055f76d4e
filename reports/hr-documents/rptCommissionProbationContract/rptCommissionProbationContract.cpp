#include "host/host.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr SectionRange kOpeningClauses = {8, 9};
constexpr int kDayLine = 10;
constexpr SectionRange kEndClauses = {11, 15};
// A contract without days of probation leaves its end for the clerk to write in, as the other probation contracts do.
constexpr char kDateToFillIn[] = "   /   /     ";

// The probation contract of an employee who earns commission.
class TrptCommissionProbationContract final : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    FormatWitnessCpfs("000.000.000-00");
    PrintContracts();
  }

 private:
  void PrintHead() override {
    SetValues("pNomefunc1", Column("Nomefunc").AsString());
    SetProbationDates(kDateToFillIn);
    PrintSections(kOpeningClauses);
  }

  void PrintDay() override { RepPrintSection(kDayLine); }
  void PrintEnd() override { PrintSections(kEndClauses); }
};

}  // namespace

REGISTER_REPORT(TrptCommissionProbationContract)
