#include "host/host.h"
#include "reports/event-listings/event-lines/key_lists.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kLine = 10;
constexpr int kBetweenGroups = 11;
constexpr int kGroupTotal = 12;
constexpr int kPeriodSeparator = 13;

// Lists the variable events typed for calculation periods, grouped by employee or by event within each company and
// period, with optional group totals. Each company starts a page.
class TrptVariableEventList final : public KeyListListing {
 public:
  explicit TrptVariableEventList(TkolReport& report) : KeyListListing(report, kLine) {}

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    page_per_group_ = StrToIntDef(RepParam("pQuebraPagina"), 1) == 1;
    PrintRows({"CodigoPerCalculo"});
  }

 private:
  // A group is an employee or an event of one company and period.
  void StartGroupIfNew() override {
    const TDataSet& row = DataSet();
    const int company = row["CodigoEmpresa"].AsInteger();
    const int period = row["CodigoPerCalculo"].AsInteger();
    const int key = row[ByEmployee() ? "CodigoFuncContr" : "CodigoEvento"].AsInteger();
    const bool new_company = group_ != 0 && company != company_;
    const bool new_period = company != company_ || period != period_;
    if (group_ != 0 && !new_period && key == group_) return;

    // By employee the separator of a new period comes before the last group's total; by event after it.
    if (ByEmployee() && new_period && period_ != 0) RepPrintSection(kPeriodSeparator);
    PrintLastTotal();
    // Set only now, so that a page that the last total opened is headed by the company that it totals.
    SetValues("pEmpresaPagina", Format("Empresa: %.4d - %s", company, row["NomeEmpresa"].AsString()));
    // A new period of the same employee stays on the employee's page; a new company always starts one.
    const bool next_page = page_per_group_ && group_ != 0 && (!ByEmployee() || key != group_);
    if (next_page || new_company) RepEndOfPage();
    if (!ByEmployee() && new_period && period_ != 0) RepPrintSection(kPeriodSeparator);
    WriteGroupHeader(key);
    if (group_ != 0) RepPrintSection(kBetweenGroups);
    RepPrintSection(kGroupHeader);
    group_ = key;
    company_ = company;
    period_ = period;
  }

  void PrintLastTotal() override {
    if (group_ != 0 && StrToIntDef(RepParam("pTotaliza"), 0) == 1) PrintTotal(kGroupTotal);
  }

  bool page_per_group_ = true;
  int group_ = 0;
  int company_ = 0;
  int period_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptVariableEventList)
