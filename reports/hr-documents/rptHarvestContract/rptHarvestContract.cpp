#include "host/host.h"
#include "reports/hr-documents/contract-clauses/fixed_term_contract.h"

namespace {

constexpr SectionRange kClauses = {8, 10};
constexpr int kSignatures = 11;
constexpr SectionRange kDataProtection = {12, 27};

// The contract of a rural worker for one harvest.
class TrptHarvestContract final : public FixedTermContract {
 public:
  using FixedTermContract::FixedTermContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

 private:
  // The days are those of the harvest that is expected, and of its extension.
  bool HasProbation() const override { return false; }

  void PrintContract() override {
    SetValues("pSalExtenso", ValorPorExtenso(Column("ValorSal").AsFloat(), "real", "reais"));
    PrintSections(kClauses);
    PrintDataProtection(kDataProtection);
    RepPrintSection(kSignatures);
  }
};

}  // namespace

REGISTER_REPORT(TrptHarvestContract)
