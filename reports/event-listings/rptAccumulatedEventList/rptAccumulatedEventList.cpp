#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/currency.h"
#include "reports/event-listings/event-lines/event_breaks.h"
#include "reports/event-listings/event-lines/event_text.h"

namespace {

// pDiaConver: the rate of the first or of the last month.
constexpr int kRateOfFirstMonth = 0;
constexpr int kRateOfLastMonth = 1;

// Lists each employee's events summed over a range of months, a line for each employee and event, with the job title,
// the situation at the end of the range, and totals by company, establishment, unit and event.
class TrptAccumulatedEventList final : public EventBreakListing {
 public:
  using EventBreakListing::EventBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    situation_day_ = EndOfTheMonth(StrToDate(RepParam("pCompetFim")));
    rate_ = Rate();
    mask_.emplace();
    PrintListing({});
  }

 private:
  double Rate() const {
    const int currency = StrToIntDef(RepParam("pMoeda"), 0);
    if (currency == 0) return 1;
    const int day = StrToIntDef(RepParam("pDiaConver"), kRateOfFirstMonth);
    if (day != kRateOfFirstMonth && day != kRateOfLastMonth) {
      throw Exception("Não existe cotação para o dia de conversão escolhido: escolha o primeiro ou o último mês.");
    }
    return CurrencyRate(currency, StrToDate(RepParam(day == kRateOfFirstMonth ? "pCompetIni" : "pCompetFim")));
  }

  void BeforeHeader() override {
    const TDataSet& row = DataSet();
    SetValues("RNomeEmpresa",
              FormatFloat("0000", row["CodigoEmpresa"]) + " - " + names_.Company(row["CodigoEmpresa"].AsInteger()));
  }

  // A line is the run of an employee's rows; it prints when the next row is another employee's, or before a total.
  void PrintRow() override {
    const TDataSet& row = DataSet();
    const int contract = row["CodigoFuncContr"].AsInteger();
    if (line_rows_ > 0 && contract != line_contract_) PrintPendingLine();
    const bool starts_line = line_rows_ == 0;

    // A month counts in the group's reference only when its reference passes the line's so far, so that a rate
    // repeated month after month counts once. Bases add up over the months, as values do.
    const int reference = row["ReferEvento"].AsInteger();
    const bool counts = reference > line_reference_;
    if (counts) line_reference_ += reference;
    line_base_ += row["BaseEvento"].AsFloat();
    for (EventTotals& totals : OpenTotals()) {
      totals.value += row["ValorEvento"].AsFloat() / rate_;
      if (counts) totals.reference += row["ReferEvento"].AsFloat();
      totals.base += row["BaseEvento"].AsFloat();
      if (starts_line) ++totals.lines;
    }

    const int company = row["CodigoEmpresa"].AsInteger();
    SetValues("pSituacao", Situation(company, contract));
    SetValues("pReferEvento",
              mask_->GetReferEventEx(company, row["CodigoEvento"].AsInteger(), row["ReferEvento"].AsFloat()));
    SetValues("pBaseEvento", BaseText(line_base_));
    const TDateTime month = row["DataInicial"].AsDateTime();
    if (line_value_ == 0 || (!starts_line && month > last_month_)) {
      SetValues("pCodCargo", IntToStr(row["CodigoCargo"].AsInteger()));
      SetValues("pDescrCargo", names_.Job(row["CodigoCargo"].AsInteger()));
    }
    last_month_ = month;
    line_value_ += row["ValorEvento"].AsFloat();
    SetValues("pCodFunc", IntToStr(contract));
    SetValues("pFuncionario", row["NomeFunc"].AsString());
    SetValues("pValorEvento", FormatAmount(line_value_ / rate_));
    line_contract_ = contract;
    ++line_rows_;
  }

  void PrintPendingLine() {
    if (line_value_ == 0) SetValues("pValorEvento", FormatAmount(0));
    RepPrintSection(kDetailLine);
    line_value_ = 0;
    line_reference_ = 0;
    line_base_ = 0;
    line_rows_ = 0;
  }

  // Every total follows the lines of its group, whatever their value.
  void BeforeTotals(const Group&) override {
    if (line_rows_ > 0) PrintPendingLine();
  }

  std::string Situation(int company, int contract) {
    auto [found, added] = situations_.try_emplace({company, contract});
    if (added) {
      TDataSet leave =
          ExecutarSQL("Afastamento19",
                      TParams{{"pCodigoEmpresa", company}, {"pCodigoFuncContr", contract}, {"pData", situation_day_}});
      found->second = leave.IsEmpty() ? "Trabalhando" : leave["DescrSit"].AsString();
    }
    return found->second;
  }

  std::string EventReference(const EventTotals& totals) override {
    const TDataSet& row = DataSet();
    return mask_->GetReferEventEx(row["CodigoEmpresa"].AsInteger(), row["CodigoEvento"].AsInteger(), totals.reference);
  }
  std::string LineCount(const EventTotals& totals) override { return FloatToStr(totals.lines); }
  bool PrintsRule() override { return EngineCanPrintSection(kTotalRule); }

  TDateTime situation_day_;
  double rate_ = 1;
  std::optional<TpyxOMascEvento> mask_;
  std::map<std::pair<int, int>, std::string> situations_;

  int line_contract_ = 0;
  int line_rows_ = 0;
  int line_reference_ = 0;
  double line_base_ = 0;
  double line_value_ = 0;
  TDateTime last_month_;
};

}  // namespace

REGISTER_REPORT(TrptAccumulatedEventList)
