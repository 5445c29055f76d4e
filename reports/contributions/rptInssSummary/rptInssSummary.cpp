#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kGuideLine = 8;
constexpr int kListBelowMinimum = 1;
// A guide below the minimum, carried into a later one; and the guide that gathers those.
constexpr int kCarriedDebit = 1;
constexpr int kGatheringDebit = 2;
constexpr char kSummaryAmountMask[] = "TR(11,2);AR;ED;FSM,JD;MP(999.999.99Z,ZZ)";

// One line per company, competence and form of debit: its INSS with the share of other entities.
class TrptInssSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // Each run searches its own rows: a print with separators runs this instance again on new data.
    const LookupRelease release{lookup_};
    TDataSet& guides = DataSet();
    guides.First();
    const bool list_below_minimum = RepOption("pListarForaLimite", 0) == kListBelowMinimum;
    for (; !guides.Eof(); guides.Next()) {
      if (!Listed(guides, list_below_minimum)) continue;
      const double amount = guides["ValorINSS"].AsFloat() + guides["ValorTerceiro"].AsFloat();
      SetValues("pLiquido", nFormatStr(kSummaryAmountMask, amount));
      RepPrintSectionWithRetry(kGuideLine);
    }
  }

 private:
  bool Listed(const TDataSet& guides, bool list_below_minimum) {
    if (guides["Formadebito"].AsInteger() != kCarriedDebit) return true;
    return list_below_minimum && !ExisteFormaDebito2(guides);
  }

  // Whether the company has a gathering guide of the same competence. The search runs on a second cursor, so the
  // main one keeps its row.
  bool ExisteFormaDebito2(const TDataSet& guides) {
    if (!lookup_) {
      lookup_ = CloneCDS(guides);
      lookup_->SetIndexFieldNames("Codigoempresa;DataLctoCtr;Formadebito");
    }
    return lookup_->FindKey({guides["Codigoempresa"].AsInteger(), guides["DataLctoCtr"].AsDateTime(), kGatheringDebit});
  }

  // Frees the lookup cursor when a run ends, normally or by an error.
  struct LookupRelease {
    std::optional<TDataSet>& lookup;
    ~LookupRelease() { lookup.reset(); }
  };

  // Made on the first carried debit that is asked for in a run.
  std::optional<TDataSet> lookup_;
};

}  // namespace

REGISTER_REPORT(TrptInssSummary)
