/*
 * Prints a remote work contract for the rows of the main query by walking one range of report
 * sections and leaving out those that the parameters switch off. ImprimirInterno drives the walk,
 * IsWanted decides on each section, and ImprimirParagrafo numbers it from the counter paragraph_,
 * which must restart with every contract.
 */
#include "host/host.h"
#include "host/payrollbaselib/schedule_summary.h"
#include "reports/hr-documents/contract-clauses/contract_report.h"

namespace {

constexpr SectionRange kParagraphs = {8, 39};
constexpr int kAllowanceParagraph = 9;
constexpr SectionRange kDataProtection = {22, 37};

// The contract for remote work: numbered paragraphs, of which the allowance and data protection are optional.
class TrptRemoteWorkContract final : public ContractReport {
 public:
  using ContractReport::ContractReport;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (!ValidarEmailDPO(DpoSource::kParameter)) return;
    SetValues("pAjudaCustoFormat", FormatFloat("R$ #,##0.00", Allowance()));
    TnHorarioResumido summary;
    PrintWarnings warnings;
    for (auto& row : DataSet().Rows()) {
      if (!RefuseLongProbation(warnings)) {
        SetValues("pHorario", summary.Escalas(row["CodigoEscala"].AsInteger(), TnNomeDia::kLong, true));
        paragraph_ = 0;
        for (int section = kParagraphs.first; section <= kParagraphs.last; ++section) {
          if (IsWanted(section)) ImprimirParagrafo(section);
        }
      }
      // Reached for a refused row too; a true result ends the whole run.
      if (ReportRowDone()) return;
    }
  }

 private:
  double Allowance() const { return Param("pAjudaCusto").GetAsFloat(); }

  bool IsWanted(int section) const {
    if (section == kAllowanceParagraph) return Allowance() > 0;
    return !kDataProtection.Contains(section) || RepParam("pImprimeLGPD") != "0";
  }

  // The whole data-protection clause has the number of its first section.
  void ImprimirParagrafo(int section) {
    SetValues("pNumParagrafoAnterior", paragraph_);
    // Section 22 raises the counter and 23 to 37 keep it, so 38 takes the next number. A skipped
    // section never gets here and leaves no gap.
    if (section == kDataProtection.first || !kDataProtection.Contains(section)) ++paragraph_;
    SetValues("pNumParagrafo", paragraph_);
    RepPrintSection(section);
  }

  int paragraph_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptRemoteWorkContract)
