/*
 * Prints probation contracts through the inherited PrintContracts, which gets a test that turns
 * rows away, while the overrides supply the head, the clauses and the data protection sections.
 * Without a valid DPO e-mail the run ends before any contract.
 */
#include "host/host.h"
#include "reports/hr-documents/contract-clauses/probation_form.h"

namespace {

constexpr int kContinuationClause = 12;
constexpr SectionRange kDataProtection = {23, 38};

// The probation contract. It leaves out, and lists, employees without a schedule and green-and-yellow contracts.
class TrptProbationContractForm final : public ProbationForm {
 public:
  using ProbationForm::ProbationForm;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (!ValidarEmailDPO(DpoSource::kParameter)) return;
    PrintWarnings warnings;
    // The names wait here because RefuseGreenYellow uses the same warnings during printing; added
    // afterwards, they stay together under their own title.
    std::vector<std::string> without_schedule;
    PrintContracts([&] {
      // The schedule is tested first, so a green-and-yellow contract without one is listed only as
      // lacking a schedule.
      if (!Column("CODIGOESCALA").AsString().empty()) {
        return !RefuseGreenYellow(warnings, "rptGreenYellowContract (Contrato de Trabalho Verde e Amarelo)");
      }
      without_schedule.push_back("Funcionário " + Column("CODIGOFUNCCONTR").AsString() + " - " +
                                 Column("NOMEFUNC").AsString());
      return false;
    });
    warnings.AddTituloMensagem("Funcionários Sem Escala Configurada, Verifique.", TMsgKind::kWarning);
    for (const std::string& employee : without_schedule) warnings.AddAviso(employee);
  }

 private:
  void PrintHead() override {
    PreparaNomeFuncionario();
    ProbationForm::PrintHead();
  }

  void PrintOwnClauses() override {
    for (const int section : {kDeductionsClause, kWorkplaceClause, kContinuationClause}) PrintClause(section);
  }

  SectionRange DataProtectionSections() const override { return kDataProtection; }
};

}  // namespace

REGISTER_REPORT(TrptProbationContractForm)
