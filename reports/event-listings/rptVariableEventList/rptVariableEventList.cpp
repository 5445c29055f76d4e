#include "host/host.h"
#include "reports/event-listings/event-lines/event_text.h"
#include "reports/event-listings/event-lines/key_lists.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kLine = 10;
constexpr int kBetweenGroups = 11;
constexpr int kGroupTotal = 12;
constexpr int kPeriodSeparator = 13;

// Lists the variable events typed for calculation periods, grouped by employee or by event within each company and
// period, with optional group totals. Each company starts a page.
class TrptVariableEventList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    options_ = ReadKeyListOptions(Params());
    by_employee_ = options_.grouping == KeyGrouping::kEmployee;
    page_per_group_ = StrToIntDef(RepParam("pQuebraPagina"), 1) == 1;
    totals_ = StrToIntDef(RepParam("pTotaliza"), 0) == 1;
    SetValues("C1", by_employee_ ? "Evento" : "Funcionário");

    TDataSet& rows = DataSet();
    const std::vector<TBookmark> sorted = SortRows(rows, KeyListOrder(options_, {"CodigoPerCalculo"}));
    const int count = static_cast<int>(sorted.size());
    for (int next = 1; next <= count; ++next) {
      rows.GotoBookmark(sorted[next - 1]);
      StartGroupIfNew();
      PrintLine();
      if (RepShowProgress(next, count)) return;
    }
    PrintGroupTotal();
  }

 private:
  // A group is an employee or an event of one company and period.
  void StartGroupIfNew() {
    const TDataSet& row = DataSet();
    const int company = row["CodigoEmpresa"].AsInteger();
    const int period = row["CodigoPerCalculo"].AsInteger();
    const int key = row[by_employee_ ? "CodigoFuncContr" : "CodigoEvento"].AsInteger();
    const bool new_company = group_ != 0 && company != company_;
    const bool new_period = company != company_ || period != period_;
    if (group_ != 0 && !new_period && key == group_) return;

    // By employee the separator of a new period comes before the last group's total; by event after it.
    if (by_employee_ && new_period && period_ != 0) RepPrintSection(kPeriodSeparator);
    PrintGroupTotal();
    if ((page_per_group_ && group_ != 0) || new_company) RepEndOfPage();
    if (!by_employee_ && new_period && period_ != 0) RepPrintSection(kPeriodSeparator);
    SetValues("R0", by_employee_ ? "Funcionário: " : "Evento: ");
    SetValues("R1", IntToStr(key));
    SetValues("R2", row[by_employee_ ? "NomeFunc" : "DescrEvento"].AsString());
    if (group_ != 0) RepPrintSection(kBetweenGroups);
    RepPrintSection(kGroupHeader);
    group_ = key;
    company_ = company;
    period_ = period;
  }

  void PrintLine() {
    const TDataSet& row = DataSet();
    SetValues("R0", row[by_employee_ ? "CodigoEvento" : "CodigoFuncContr"].AsString());
    SetValues("R1", row[by_employee_ ? "DescrEvento" : "NomeFunc"].AsString());
    SetValues("pReferEvento", WholeReferenceText(row, "ReferEvento", "ReferEvento_1"));
    RepPrintSection(kLine);
    value_ += row["ValorEvento"].AsFloat();
    hours_.Add(row);
  }

  void PrintGroupTotal() {
    if (group_ == 0 || !totals_) return;
    SetValues("R1", FormatFloat("##,###,###,##0.00", value_));
    SetValues("R2", hours_.Text());
    RepPrintSection(kGroupTotal);
    value_ = 0;
    hours_.Clear();
  }

  KeyListOptions options_;
  bool by_employee_ = true;
  bool page_per_group_ = true;
  bool totals_ = false;
  int group_ = 0;
  int company_ = 0;
  int period_ = 0;
  double value_ = 0;
  HoursSum hours_;
};

}  // namespace

REGISTER_REPORT(TrptVariableEventList)
