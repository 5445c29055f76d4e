/*
 * Prints a line for each invoice receipt and a total for each group of them. ImprimirInterno
 * checks the columns, reads the break options and hands the rows to WalkPayments; PrintRow and
 * PrintTotal supply what is printed on the way. Totals carries the sums from one to the other.
 */
#include "host/host.h"
#include "reports/payments-and-benefits/payment-breaks/payment_breaks.h"

namespace {

struct Totals {
  double received = 0;
  double withheld = 0;
};

constexpr std::string_view kAmountMask = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

// Lists the invoices that the establishments issued to service takers, with the INSS that these withheld, totalled
// by company, establishment, and units or service taker.
class TrptServiceReceiptsListing final : public TkolBaseDll, PaymentBreakListing<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    RequireColumns(DataSet(), {"CodigoEmpresa", "NomeEmpresa", "CodigoOutEmp", "Compet", "Seq", "CodigoEstab",
                               "ClassifOrgan", "DescrOrgan", "NomeEstab", "NomeOutEmp", "ValorRcto", "RetencGPS"});
    if (DataSet().IsEmpty()) return;
    const PaymentBreakOptions options = ReadPaymentBreakOptions(Params(), OtherCompanyLevel::kOffered);
    WalkPayments(Report(), DataSet(), options, RowOrder{"CodigoEstab", "Compet", "Seq"});
  }

 private:
  void PrintRow() override {
    RepPrintSection(kPaymentLine);
    const double received = Column("ValorRcto").AsFloat();
    const double withheld = Column("RetencGPS").AsFloat();
    // The row is added to the totals of every open group at once, so an outer group's total does
    // not depend on those of the groups inside it.
    for (Totals& totals : OpenTotals()) {
      totals.received += received;
      totals.withheld += withheld;
    }
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    SetValues("Y1", nFormatStr(kAmountMask, totals.received));
    SetValues("Y2", nFormatStr(kAmountMask, totals.withheld));
    // R0 takes the group's own caption, so one section serves all levels.
    SetValues("R0", group.TotalLine());
    RepPrintSection(kPaymentTotal);
  }
};

}  // namespace

REGISTER_REPORT(TrptServiceReceiptsListing)
