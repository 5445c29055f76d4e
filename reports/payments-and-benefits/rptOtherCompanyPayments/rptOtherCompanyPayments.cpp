#include "host/host.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

constexpr int kPageHeader = 1;
constexpr int kTaxHeadings = 11;
constexpr int kTaxLine = 12;
constexpr int kTaxTotals = 13;
constexpr int kRetirementHeadings = 14;
constexpr int kRetirementLine = 15;
constexpr int kRetirementTotals = 16;
constexpr int kHeadingsRule = 17;

// pTipo: both groups of columns, only the special retirement's; any other value only the taxes'.
constexpr int kBothGroups = 1;
constexpr int kRetirementOnly = 2;

// The amounts of a payment, in the order of their fields C1 to C12.
constexpr std::array<std::string_view, 12> kAmounts{
    "ValorBruto1",   "GPSValor",       "BaseIRRF",      "IRRetido",       "BaseSat15Anos", "ValorSat15Anos",
    "BaseSat20Anos", "ValorSat20Anos", "BaseSat25Anos", "ValorSat25Anos", "PercIRRF",      "BaseGPS"};
using Totals = std::array<double, kAmounts.size()>;
// A total of the rates would be no rate at all: the totals leave the rate's column empty.
constexpr std::size_t kRate = 10;

constexpr std::string_view kAmountMask = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

// Lists the payments to other companies with the INSS and income tax withheld and the additional contribution for
// special retirement, totalled by company, establishment and units.
class TrptOtherCompanyPayments final : public TkolBaseDll, PaymentBreakListing<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    RequireColumns(DataSet(), {"CodigoEmpresa", "NomeEmpresa", "CodigoOutEmp", "Compet", "Seq", "CodigoEstab",
                               "ClassifOrgan", "DescrOrgan", "NomeEstab", "NomeOutEmp"});
    for (const std::string_view amount : kAmounts) DataSet().FieldByName(amount);
    if (DataSet().IsEmpty()) return;
    const PaymentBreakOptions options = ReadPaymentBreakOptions(Params(), OtherCompanyLevel::kNotOffered);
    const bool by_name = RepOption("poStep_1", 0) == 1;
    // The headings follow the choice as a number, the lines and totals as the text typed.
    headings_ = RepOption("pTipo", kBothGroups);
    groups_ = RepParam("pTipo");
    const THook headings = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeader) PrintHeadings();
    });
    RowOrder inner = by_name ? RowOrder{ByName("NomeOutEmp")} : RowOrder{};
    WalkPayments(Report(), DataSet(), options, std::move(inner) + RowOrder{"CodigoOutEmp", "Compet", "Seq"});
  }

 private:
  void PrintHeadings() const {
    if (headings_ != kRetirementOnly) RepPrintSection(kTaxHeadings);
    if (headings_ == kBothGroups || headings_ == kRetirementOnly) RepPrintSection(kRetirementHeadings);
    RepPrintSection(kHeadingsRule);
  }

  // The sections of the groups that pTipo shows, after a payment's line or a total's caption.
  void PrintGroups(int tax_section, int retirement_section) const {
    if (groups_ == "1") {
      RepPrintSection(tax_section);
      RepPrintSection(retirement_section);
    } else if (groups_ == "2") {
      RepPrintSection(retirement_section);
    } else {
      RepPrintSection(tax_section);
    }
  }

  void PrintRow() override {
    RepPrintSection(kPaymentLine);
    PrintGroups(kTaxLine, kRetirementLine);
    for (std::size_t amount = 0; amount < kAmounts.size(); ++amount) {
      const double value = Column(kAmounts[amount]).AsFloat();
      for (Totals& totals : OpenTotals()) totals[amount] += value;
    }
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    for (std::size_t amount = 0; amount < kAmounts.size(); ++amount) {
      const std::string text = amount == kRate ? std::string() : nFormatStr(kAmountMask, totals[amount]);
      SetValues("C" + IntToStr(static_cast<int>(amount) + 1), text);
    }
    SetValues("R0", group.TotalLine());
    RepPrintSection(kPaymentTotal);
    PrintGroups(kTaxTotals, kRetirementTotals);
  }

  int headings_ = kBothGroups;
  std::string groups_;
};

}  // namespace

REGISTER_REPORT(TrptOtherCompanyPayments)
