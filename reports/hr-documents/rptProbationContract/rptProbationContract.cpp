#include "host/host.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr int kDayLine = 8;
constexpr SectionRange kEndClauses = {9, 14};

// The probation contract in running text. The definition puts the opening clauses before a contract's first day.
class TrptProbationContract final : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    FormatWitnessCpfs();
    PrintContracts();
  }

 private:
  void PrintHead() override {
    SetValues("pNmFunc", Column("NomeFunc").AsString());
    SetValues("pNmMunic", Column("NomeMunic").AsString());
    SetProbationDates("   /   /     ");
  }

  void PrintDay() override { RepPrintSection(kDayLine); }
  void PrintEnd() override { PrintSections(kEndClauses); }
};

}  // namespace

REGISTER_REPORT(TrptProbationContract)
