#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/common/level_walk.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kGroupHeader = 10;

// The fields C, Q and T that are emptied before the denominations are written, from 1 as the layout numbers them;
// the denominations themselves number from 0.
constexpr int kDenominationFields = 14;
// The columns of the layout: the real's six coins and seven notes.
constexpr std::size_t kPrintedDenominations = 13;
constexpr int kNetPay = 5020;

struct Totals {
  double net = 0;
  int employees = 0;
  std::vector<std::int64_t> pieces;
};

// The pieces of each note and coin, largest first, that make up an amount in whole cents. What the smallest cannot
// make up is left over; a denomination below half a cent takes no pieces.
std::vector<std::int64_t> Breakdown(double amount, const std::vector<double>& denominations) {
  std::vector<std::int64_t> pieces(denominations.size(), 0);
  std::int64_t cents = Round(amount * 100);
  for (std::size_t i = 0; i < denominations.size(); ++i) {
    const std::int64_t value = Round(denominations[i] * 100);
    if (cents < 1 || value < 1) continue;
    pieces[i] = cents / value;
    cents -= pieces[i] * value;
  }
  return pieces;
}

std::string Pieces(std::int64_t count) { return count > 0 ? IntToStr(count) : std::string(); }

// The net pay of each employee paid in cash, and the notes and coins that count it out, with the pieces of each that
// a company, establishment or unit needs.
class TrptCashBanknoteBreakdown final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    FilterByPeriod();
    if (DataSet().IsEmpty()) return;
    const BreakOptions options = ReadBreakOptions(Params());
    const bool by_name = StrToIntDef(Params().GetValues("poStep_1"), 0) == 1;
    LoadDenominations();
    WalkPlan plan{.levels = OrganisationLevels(DataSet(), options)};
    plan.order = RowOrder{"CodigoPerCalculo", "CodigoEmpresa"} + OrderOf(plan.levels) + EmployeeOrder(by_name);
    plan.page_level = options.page_level;
    plan.company_header = CompanyHeader::kAfterBreak;
    plan.renumbering = Renumbering::kPerCompany;
    Walk(Report(), DataSet(), plan);
  }

 private:
  // With a company chosen, the rows are those of the chosen period. The period's code must be a whole number.
  void FilterByPeriod() {
    if (StrToIntDef(RepParam("pCodigoEmpresa"), 0) != 0) {
      const int period = StrToInt(Trim(RepParam("pCodigoPerCalculo")));
      DataSet().SetFilter("CodigoPerCalculo = " + IntToStr(period));
      DataSet().SetFiltered(true);
    } else {
      DataSet().SetFiltered(false);
      DataSet().SetFilter("");
    }
    DataSet().First();
  }

  // The notes and coins of the table, largest first, limited to those of pCedulas unless that is blank.
  void LoadDenominations() {
    std::string sql = " select ValorCedula from Cedula ";
    const std::string chosen = Params().GetValues("pCedulas");
    if (chosen != " ") sql += " where 0 = 0 " + FilterInterval("ValorCedula", chosen, ValueKind::Number) + " ";
    sql += " order by ValorCedula desc";
    TDataSet rows = ExecutarSQL(sql);
    denominations_.clear();
    for (auto& row : rows.Rows()) denominations_.push_back(row.Fields(0).AsFloat());
    RefuseUnprinted();
    for (int i = 1; i <= kDenominationFields; ++i) {
      for (const char* prefix : {"C", "Q", "T"}) SetValues(prefix + IntToStr(i), "");
    }
    for (std::size_t i = 0; i < denominations_.size(); ++i) {
      SetValues("C" + IntToStr(static_cast<int>(i)), FloatToStr(denominations_[i]));
    }
  }

  // A denomination without a column would take pieces that the page never shows, and those shown would not add up to
  // the net: the user chooses those to use instead.
  void RefuseUnprinted() const {
    if (denominations_.size() <= kPrintedDenominations) return;
    std::string left_out;
    for (std::size_t i = kPrintedDenominations; i < denominations_.size(); ++i) {
      if (!left_out.empty()) left_out += i + 1 == denominations_.size() ? " e " : ", ";
      left_out += FormatAmount(denominations_[i]);
    }
    throw Exception(
        Format("A relação tem colunas para %d cédulas e moedas, e há %d na tabela de cédulas: ficam de fora "
               "%s. Escolha em \"Cédulas e moedas\" as que forem usadas.",
               static_cast<int>(kPrintedDenominations), static_cast<int>(denominations_.size()), left_out));
  }

  double NetPay() {
    const VariantArray key{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(),
                           Column("CodigoPerCalculo").AsInteger()};
    CarregarSQL(net_pay_, "CalculoEvento11", key);
    double net = 0;
    for (auto& row : net_pay_.Rows()) {
      if (row["CodigoEvento"].AsInteger() == kNetPay) net = row["ValorEvento"].AsFloat();
    }
    return net;
  }

  void PrintHeader(const Group& group) override {
    SetValues("pCabecalho", PaymentHeaderLine(group));
    RepPrintSectionWithRetry(kGroupHeader);
  }

  void PrintRow() override {
    const double net = NetPay();
    SetValues("pValor", nFormatStr(kAmountMask, net));
    const std::vector<std::int64_t> pieces = Breakdown(net, denominations_);
    for (Totals& totals : OpenTotals()) {
      totals.net += net;
      totals.employees += 1;
      totals.pieces.resize(pieces.size(), 0);
      for (std::size_t i = 0; i < pieces.size(); ++i) totals.pieces[i] += pieces[i];
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) SetValues("Q" + IntToStr(static_cast<int>(i)), Pieces(pieces[i]));
    RepPrintSectionWithRetry(kEmployeeLine);
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    SetValues("pTotalSal", nFormatStr(kAmountMask, totals.net));
    SetValues("pTotalFunc", group.Indent() + "Qtdade Func: " + IntToStr(totals.employees));
    for (std::size_t i = 0; i < denominations_.size(); ++i) {
      SetValues("T" + IntToStr(static_cast<int>(i)), i < totals.pieces.size() ? Pieces(totals.pieces[i]) : "");
    }
    SetValues("R1", group.TotalLine());
    RepPrintSectionWithRetry(kGroupTotal);
  }

  std::vector<double> denominations_;
  TDataSet net_pay_;
};

}  // namespace

REGISTER_REPORT(TrptCashBanknoteBreakdown)
