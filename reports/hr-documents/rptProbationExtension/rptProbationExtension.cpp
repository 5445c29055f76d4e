#include "host/host.h"
#include "reports/hr-documents/contract-clauses/extension_term.h"

namespace {

// Extends a probation contract. Green-and-yellow contracts are left out, with a warning.
class TrptProbationExtension final : public ExtensionTerm {
 public:
  using ExtensionTerm::ExtensionTerm;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    PrintWarnings warnings;
    PrintTerms([&] {
      PreparaNomeFuncionario();
      return !RefuseGreenYellow(warnings, "rptGreenYellowExtension (Prorrogação do Contrato Verde e Amarelo)");
    });
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationExtension)
