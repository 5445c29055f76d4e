#include "host/host.h"
#include "reports/common/currency.h"
#include "reports/event-listings/event-lines/event_breaks.h"
#include "reports/event-listings/event-lines/event_text.h"

namespace {

// Lists the calculated events of the chosen payroll, a line for each employee's event, with each employee's situation
// at the end of the payroll, and totals by company, establishment, unit and event.
class TrptEventList final : public EventBreakListing {
 public:
  using EventBreakListing::EventBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    currency_ = StrToIntDef(RepParam("pMoeda"), 0);
    rate_day_ = StrToIntDef(RepParam("pDiaConver"), kRateOfFirstDay);
    PrintListing({"CodigoPerCalculo"});
  }

 private:
  // The rate is read once, from the first row listed, before anything prints.
  void BeforeHeader() override {
    if (!rate_) rate_ = PayrollCurrencyRate(currency_, rate_day_, DataSet());
  }

  void PrintRow() override {
    const TDataSet& row = DataSet();
    const double value = row["ValorEvento"].AsFloat() / *rate_;
    for (EventTotals& totals : OpenTotals()) {
      totals.value += value;
      totals.reference += row["ReferEvento"].AsFloat();
      totals.base += row["BaseEvento"].AsFloat();
      ++totals.lines;
    }
    SetValues("pSituacao", situations_.Of(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
                                          row["DataFinalFolha"].AsDateTime()));
    SetValues("pReferEvento", LineReference());
    SetValues("pBaseEvento", BaseText(row["BaseEvento"].AsFloat()));
    SetValues("pValorEvento", FormatAmount(value));
    RepPrintSection(kDetailLine);
  }

  std::string LineReference() const {
    const TDataSet& row = DataSet();
    return ReferenceText(row["ReferEvento"].AsFloat(), row["ReferEventoMasc"].AsInteger(), row);
  }

  // A group whose last line shows hours sums hours; any other sum prints as a number.
  std::string EventReference(const EventTotals& totals) override {
    const TDataSet& row = DataSet();
    if (Pos(":", LineReference()) > 0) return GetValueFormatted(totals.reference, HourFormatOf(row));
    return ReferenceText(totals.reference, kNoReference, row);
  }

  int currency_ = 0;
  int rate_day_ = kRateOfFirstDay;
  std::optional<double> rate_;
  TnSituacaoNaData situations_;
};

}  // namespace

REGISTER_REPORT(TrptEventList)
