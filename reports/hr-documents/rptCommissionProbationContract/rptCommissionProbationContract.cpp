#include "host/host.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr SectionRange kOpeningClauses = {8, 9};
constexpr int kDayLine = 10;
constexpr SectionRange kEndClauses = {11, 15};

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
    SetProbationDates("00/00/0000");
    PrintSections(kOpeningClauses);
  }

  void PrintDay() override { RepPrintSection(kDayLine); }
  void PrintEnd() override { PrintSections(kEndClauses); }
};

}  // namespace

REGISTER_REPORT(TrptCommissionProbationContract)
