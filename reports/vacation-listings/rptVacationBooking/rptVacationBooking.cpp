/*
 * Lists accrual periods in groups with their balance of days, adding a line for writing the
 * booking under each when pTipoRel asks for it. ImprimirInterno wraps List, which sets the title,
 * levels and order and then starts the walk; the walk calls back PrintHeader, PrintRow and
 * PrintTotal. PrintRow keeps the count of periods that PrintTotal shows, and List moves step_
 * forward so that a failure can be reported with the place it reached.
 */
#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/vacation-listings/accrual/breaks.h"
#include "reports/vacation-listings/accrual/entitlement.h"

namespace {

constexpr int kBookingHeadings = 8;
constexpr int kPeriodLine = 9;
constexpr int kGroupLine = 10;
constexpr int kBookingLine = 11;
constexpr int kRule = 12;
constexpr int kPeriodCount = 13;
constexpr int kInnermostEnd = 14;

constexpr int kWithBookingLines = 1;  // pTipoRel
constexpr int kOpenPeriod = 1;        // PeriodoAquis.SitPeriodo

// Any choice other than kName, 1 included, leaves the rows in order of code.
enum class Order { kCode = 0, kName = 2 };  // poStep_1

// A booking aid: the open accrual periods with the days left at a base date and the months to or since their end,
// grouped, with room under each period to write the vacation down.
class TrptVacationBooking final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void List();
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;

  int kind_ = 0;
  TDateTime base_;
  std::string step_;  // Where the listing stood when it failed.
  std::pair<int, int> last_employee_;
  int periods_ = 0;  // Since the company began.
};

// A failure is listed with the step at which it came, and the print ends there.
void TrptVacationBooking::ImprimirInterno() {
  try {
    List();
  } catch (const std::exception& error) {
    MsgMensagem(TMsgKind::kError, AtStep(step_, error.what()));
  }
}

void TrptVacationBooking::List() {
  kind_ = StrToInt(RepParam("pTipoRel"));
  // Held in a local variable so that it covers the whole walk below. The test on the section
  // limits it to the page header, after which each page gets its headings, if booking lines are
  // printed, and a rule.
  const THook headings = Report().OnAfterSection.Hook([this](int section) {
    if (section != kPageHeaderSection) return;
    if (kind_ == kWithBookingLines) RepPrintSection(kBookingHeadings);
    RepPrintSection(kRule);
  });
  if (DataSet().IsEmpty()) return;

  const std::string first =
      Trim(RepParam("pDataInicialFerias")).empty() ? "01/01/1950" : RepParam("pDataInicialFerias");
  const std::string last = Trim(RepParam("pDataFinalFerias")).empty() ? "31/12/2100" : RepParam("pDataFinalFerias");
  SetValues("pTitulo", "Agendar Férias - Períodos Aquisitivos Abertos com a Data Final entre " + first + " até " +
                           last + "  Data Base: " + RepParam("pDataEmissao"));
  base_ = StrToDate(RepParam("pDataEmissao"));

  step_ = "2,1";
  const Levels levels = VacationLevels(Params(), DataSet(), {.inner = InnerLevels::kUnits, .total_prefix = "Total "});
  // The columns of the levels come before the employee's name, so sorting by name happens inside
  // the innermost group and does not split it.
  RowOrder order = RowOrder{"CodigoEmpresa"} + OrderOf(levels);
  if (RepOption("poStep_1", Order::kCode) == Order::kName) order = order + RowOrder{ByName("NomeFunc")};
  const int page_level = VacationPageLevel(Params(), levels);
  step_ = "2,15";
  // The contract code comes after the name, so two employees of the same name do not mix their
  // periods. PrintRow relies on this when it compares each row with the previous employee.
  Walk(Report(), DataSet(),
       {.levels = levels,
        .order = order + RowOrder{"CodigoFuncContr", "DataInicial"},
        .page_level = page_level,
        .company_header = VacationCompanyHeader(page_level),
        .renumbering = Renumbering::kPerPageBreak});
}

void TrptVacationBooking::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine());
  RepPrintSection(kGroupLine);
  if (group.reopened) RepPrintSection(kRule);
}

void TrptVacationBooking::PrintRow() {
  double balance = 0;
  if (Column("SitPeriodo").AsInteger() == kOpenPeriod) {
    // These rules differ from the other accrual listings: the threshold without a union is 0, and
    // the days earned may exceed the days of right.
    const Entitlement earned = ComputeEntitlement(DataSet(), base_, {.threshold_without_union = 0, .capped = false});
    // Paid days and days sold both come off, so 20 earned with 10 paid and 5 sold leave 5. A
    // period that is not open keeps the 0 set above.
    balance = earned.right - (Column("DiasJaPagos").AsFloat() + Column("DiasAbono").AsFloat());
  }
  const std::pair employee{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
  const bool new_employee = employee != last_employee_;
  // Only a change of company restarts the count. With 4 periods in the first establishment and 3
  // in the second, their totals show 4 and 7, and the company's total shows 7.
  if (employee.first != last_employee_.first) periods_ = 0;
  last_employee_ = employee;

  SetValues("pSaldo", nFormatStr(kAmountMask, balance));
  ++periods_;
  // Hides code, name and admission date on the employee's further lines, where they would repeat
  // the line above.
  for (const char* label : {"CodigoFuncContr", "NomeFunc", "DataAdm"}) LabelByName(label).SetEnabled(new_employee);
  const MonthsToEnd months = MonthsToEndOf(base_, Column("DataFinal").AsDateTime());
  SetValues("pTipo", months.type);
  SetValues("pQtd", months.count);
  RepPrintSection(kPeriodLine);
  if (kind_ == kWithBookingLines) RepPrintSection(kBookingLine);
}

// Every group's total shows the periods of its company so far.
void TrptVacationBooking::PrintTotal(const Group& group, const NoTotals& /*totals*/) {
  RepPrintSection(kRule);
  SetValues("R0", group.TotalLine());
  RepPrintSection(kGroupLine);
  // Printed once where nested groups close together, since just one of them is the innermost.
  if (group.innermost) RepPrintSection(kInnermostEnd);
  SetValues("pTotPer", IntToStr(periods_));
  RepPrintSection(kPeriodCount);
}

}  // namespace

REGISTER_REPORT(TrptVacationBooking)
