#include "host/host.h"
#include "reports/hr-documents/contract-clauses/contract_report.h"

namespace {

constexpr int kOpening = 8;
constexpr CommissionSections kCommission = {9, 10, 11};
constexpr int kClauses = 12;
constexpr int kExtensionTerm = 13;
constexpr int kWitnesses = 14;
constexpr int kSignatures = 15;
constexpr SectionRange kDataProtection = {16, 31};

// The contract of an employee whose working time is not controlled. The user cannot cancel it.
class TrptUncontrolledHoursContract final : public ContractReport {
 public:
  using ContractReport::ContractReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (!ValidarEmailDPO(DpoSource::kParameter)) return;
    PrintWarnings warnings;
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      if (!RefuseLongProbation(warnings)) {
        SetEmployeeName();
        PrintContract();
      }
      ReportRowDone();
    }
  }

 private:
  // Unlike the other contracts, this one takes the social name untrimmed, and writes no name without that column.
  void SetEmployeeName() const {
    const TField social_name = DataSet().FindField("NOMESOCIAL");
    if (!social_name) return;
    SetValues("pNomeFunc", (social_name.AsString().empty() ? Column("NOMEFUNC") : social_name).AsString());
  }

  void PrintContract() const {
    RepPrintSection(kOpening);
    PrintCommissionClause(kCommission);
    RepPrintSection(kClauses);
    PrintDataProtection(kDataProtection);
    RepPrintSection(kSignatures);
    PrintExtensionAndWitnesses(kExtensionTerm, kWitnesses, IsNamed("pTestemunha1") || IsNamed("pTestemunha2"));
    RepEndOfPage();
  }
};

}  // namespace

REGISTER_REPORT(TrptUncontrolledHoursContract)
