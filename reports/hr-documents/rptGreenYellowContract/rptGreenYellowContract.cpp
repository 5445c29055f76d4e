#include "host/host.h"
#include "reports/hr-documents/contract-clauses/probation_form.h"

namespace {

constexpr int kMonthlyAdvancesClause = 23;
constexpr int kFgtsAdvanceClause = 24;
constexpr SectionRange kDataProtection = {25, 40};

// The contract of the green-and-yellow programme, in which some yearly and final dues may be paid month by month.
class TrptGreenYellowContract final : public ProbationForm {
 public:
  using ProbationForm::ProbationForm;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (ValidarEmailDPO(DpoSource::kColumn)) PrintContracts();
  }

 private:
  void PrintOwnClauses() override {
    if (Column("ANTECIPDECIMOTERCEIROEFERIAS").AsString() == "1") PrintClause(kMonthlyAdvancesClause);
    if (VarToIntDef(Column("CATEGESOCIAL"), 0) == kGreenYellowWithFgtsAdvance) PrintClause(kFgtsAdvanceClause);
    PrintClause(kDeductionsClause);
    PrintClause(kWorkplaceClause);
  }

  SectionRange DataProtectionSections() const override { return kDataProtection; }
};

}  // namespace

REGISTER_REPORT(TrptGreenYellowContract)
