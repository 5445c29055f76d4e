/*
 * Registers a report that runs the inherited PrintTerms without a row test, so this class itself
 * leaves no contract out.
 */
#include "host/host.h"
#include "reports/hr-documents/contract-clauses/extension_term.h"

namespace {

// Extends a green-and-yellow contract.
class TrptGreenYellowExtension final : public ExtensionTerm {
 public:
  using ExtensionTerm::ExtensionTerm;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }
  void ImprimirInterno() override { PrintTerms(); }
};

}  // namespace

REGISTER_REPORT(TrptGreenYellowExtension)
