#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/common/level_walk.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

constexpr int kChequeLine = 8;
constexpr int kCaptionLine = 9;
constexpr int kAfterTotal = 10;
constexpr int kTotalValue = 11;
constexpr int kBlockRule = 12;

// pQuebra: the first three group by company and bank, the next three add the establishment, the last three the units.
constexpr int kDefaultDepth = 1;
constexpr int kDeepest = 9;
constexpr int kWithEstablishment = 4;
constexpr int kWithUnits = 7;

// The levels whose change starts a page, by pQuebraPagina: the first, the fourth and the seventh of the list.
constexpr int kPageClassLevels[] = {1, 4, 7};

struct Totals {
  double value = 0;
};

struct ChequeOptions {
  int depth = kDefaultDepth;  // pQuebra
  int unit_depth = 0;         // pNivelOrg
  int page_class = 1;         // pQuebraPagina, as the depth allows it
  int order = 0;              // pOrdenar
};

// An option that is out of range keeps its default; a depth above the deepest acts as the deepest.
ChequeOptions ReadChequeOptions(const TkevPrismParam& params) {
  ChequeOptions options;
  options.depth = StrToIntDef(params.GetValues("pQuebra"), kDefaultDepth);
  if (options.depth < 1) options.depth = kDefaultDepth;
  options.depth = std::min(options.depth, kDeepest);
  options.unit_depth = std::max(StrToIntDef(params.GetValues("pNivelOrg"), 0), 0);
  const int page = StrToIntDef(params.GetValues("pQuebraPagina"), 1);
  // With the establishment but not the units, a page breaks only at a new company: the other classes name levels of
  // the deeper groupings.
  if (options.depth < kWithEstablishment) {
    options.page_class = std::min(page, options.depth);
  } else if (options.depth < kWithUnits) {
    options.page_class = std::min(page, 1);
  } else {
    options.page_class = std::min(page, options.depth - 6);
  }
  options.order = StrToIntDef(params.GetValues("pOrdenar"), 0);
  return options;
}

// The bank, and as deep as the option asks, its branch and the account.
int BankLevels(int depth) { return (depth - 1) % 3 + 1; }

Levels ChequeLevels(const TDataSet& rows, const ChequeOptions& options) {
  Levels levels{CompanyLevel(rows)};
  if (options.depth >= kWithEstablishment) levels.push_back(EstablishmentLevel(rows));
  if (options.depth >= kWithUnits) {
    for (Level& unit : UnitLevels(rows, options.unit_depth)) levels.push_back(std::move(unit));
  }
  levels.push_back(ColumnLevel(rows, "CodigoBanco", "NomeBanco", "Total do Banco: "));
  const int bank_levels = BankLevels(options.depth);
  if (bank_levels >= 2) levels.push_back(ColumnLevel(rows, "NumeroAgencia", "NomeAgencia", "Total da Agência: "));
  if (bank_levels >= 3) {
    Level account = ColumnLevel(rows, "NumeroConta", "NumeroConta", "Total da Conta: ");
    account.description = [] { return std::string(); };  // An account has no name of its own.
    levels.push_back(std::move(account));
  }
  return levels;
}

// The column by which pOrdenar orders the cheques of an account, before their number.
RowOrder ChequeOrder(int order) {
  switch (order) {
    case 1: return {"NumeroCheque"};
    case 2: return {"DataEmissao", "NumeroCheque"};
    case 3: return {"ValorCheque", "NumeroCheque"};
    case 4: return {ByName("Nominal"), "NumeroCheque"};
    default: return {"NumeroCheque"};
  }
}

// The cheques that the companies issued in a period, with the total of each company, establishment, unit, bank,
// branch and account.
class TrptChequeListing final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    RequireColumns(DataSet(), {"CodigoEmpresa", "CodigoEstab", "ClassifOrgan", "CodigoBanco", "NumeroAgencia",
                               "NumeroConta", "NumeroCheque", "NomeEmpresa", "NomeEstab", "DescrOrgan", "DataEmissao",
                               "ValorCheque", "Nominal", "NomeBanco", "NomeAgencia"});
    if (DataSet().IsEmpty()) return;
    options_ = ReadChequeOptions(Params());
    WalkPlan plan{.levels = ChequeLevels(DataSet(), options_)};
    plan.order = OrderOf(plan.levels) + ChequeOrder(options_.order);
    plan.page_level = 0;  // BeforeNewHeaders marks the page
    plan.company_header = CompanyHeader::kAfterBreak;
    plan.renumbering = Renumbering::kPerCompany;
    level_count_ = static_cast<int>(plan.levels.size());
    Walk(Report(), DataSet(), plan);
  }

 private:
  void AfterFirstHeaders() override { RepPrintSection(kBlockRule); }

  // A change of the first, fourth or seventh level, or of one outside it, is of the first, second or third class;
  // one of a class up to pQuebraPagina's starts a page.
  void BeforeNewHeaders(int outermost_level) override {
    for (int page_class = 1; page_class <= 3; ++page_class) {
      const int level = kPageClassLevels[page_class - 1];
      if (level > level_count_ || outermost_level > level) continue;
      if (page_class <= options_.page_class) SetCSLIsPageEnd(true);
      return;
    }
  }

  void PrintHeader(const Group& group) override {
    SetValues("pCabecalho", PaymentHeaderLine(group));
    RepPrintSection(kCaptionLine);
    if (group.innermost && group.reopened) RepPrintSection(kBlockRule);
  }

  void PrintRow() override {
    const double value = Column("ValorCheque").AsFloat();
    for (Totals& totals : OpenTotals()) totals.value += value;
    RepPrintSection(kChequeLine);
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    if (group.innermost) RepPrintSection(kBlockRule);
    SetValues("pCabecalho", group.TotalLine());
    RepPrintSection(kCaptionLine);
    SetValues("R1", nFormatStr(kAmountMask, totals.value));
    RepPrintSection(kTotalValue);
    // The blank line only parts a total from what follows on its page: a page of its own would hold nothing else.
    if (EngineCanPrintSection(kAfterTotal)) RepPrintSection(kAfterTotal);
  }

  ChequeOptions options_;
  int level_count_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptChequeListing)
