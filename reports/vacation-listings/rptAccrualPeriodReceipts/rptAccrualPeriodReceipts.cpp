/*
 * Prints one line for each row, pairing an accrual period with a vacation received for it, and
 * keeps a running balance over the receipts of one period. ImprimirInterno sets the title and
 * hands each row to PrintPeriod, which works out the balance, fills the values and prints the
 * line. The balance, the employee's labels and the company's count depend on what the previous row
 * left in the members, so the rows must arrive with each company, employee and period together.
 */
#include <cmath>
#include <tuple>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/vacation-listings/accrual/entitlement.h"

namespace {

constexpr int kPeriodLine = 8;

// PeriodoAquis.SitPeriodo
constexpr int kOpenPeriod = 1;
constexpr int kLostByLeave = 5;

constexpr EntitlementRules kRules{.threshold_without_union = 15, .capped = true};

// Each accrual period beside the vacations received for it, with the days of right left after each one.
class TrptAccrualPeriodReceipts final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void PrintPeriod(TDateTime base);
  std::string VacationText() const;

  // Starts with codes of 0 and the lowest date, so that the first row reads as a new period.
  std::tuple<int, int, TDateTime> last_period_{0, 0, kMinDate};
  double days_taken_ = 0;  // By the earlier receipts of the same period.
  std::pair<int, int> last_employee_;
  int company_rows_ = 0;
};

void TrptAccrualPeriodReceipts::ImprimirInterno() {
  const std::string first =
      Trim(RepParam("pDataInicialFerias")).empty() ? "01/01/1950" : RepParam("pDataInicialFerias");
  const std::string last = Trim(RepParam("pDataFinalFerias")).empty() ? "31/12/2100" : RepParam("pDataFinalFerias");
  SetValues("pTitulo", "Períodos Aquisitivos X Recibos Férias com a Data Final entre " + first + " até " + last +
                           "  Data Base: " + RepParam("pDataEmissao"));
  // The title is set before this return, so it has its text even when there are no rows.
  if (DataSet().IsEmpty()) return;
  const TDateTime base = StrToDate(RepParam("pDataEmissao"));
  for ([[maybe_unused]] auto& row : DataSet().Rows()) {
    PrintPeriod(base);
    if (ReportRowDone()) return;
  }
}

void TrptAccrualPeriodReceipts::PrintPeriod(TDateTime base) {
  const std::tuple period{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(),
                          Column("DataInicial").AsDateTime()};
  const int situation = Column("SitPeriodo").AsInteger();
  double balance = 0;
  if (situation == kOpenPeriod) {
    const Entitlement earned = ComputeEntitlement(DataSet(), base, kRules);
    // Must come before the balance is worked out, or the first receipt of a period would also bear
    // the days of the period before.
    if (period != last_period_) days_taken_ = 0;
    const double this_receipt = Column("DiasAbono").AsFloat() + Column("DiasFerias").AsFloat();
    // With 30 days earned and receipts of 10 and then 15 days, the first line shows 20 left and
    // the second 5.
    balance = std::abs(earned.right - (days_taken_ + this_receipt));
    days_taken_ += this_receipt;
    SetValues("pDiasFaltas", DayCount(earned.away.DiasFaltas));
    SetValues("pDiasAfast", DayCount(earned.away.DiasAfast));
  } else {
    // A period that is not open shows the absences and leave stored in its row, and its balance
    // stays 0, which prints as blank.
    SetValues("pDiasFaltas", DayCount(Column("DiasFaltas").AsInteger()));
    SetValues("pDiasAfast", DayCount(Column("DiasAfast").AsInteger()));
  }
  SetValues("pDiasFerias", DayCount(Column("DiasFerias").AsInteger()));
  SetValues("pDiasSaldo", balance == 0 ? "" : nFormatStr(kDayBalanceMask, balance));
  SetValues("RPeriodo", situation == kLostByLeave ? "Perda afast. superior a 6 meses" : VacationText());

  const std::pair employee{std::get<0>(period), std::get<1>(period)};
  const bool new_employee = employee != last_employee_;
  // Reset before the increment below, so the first line of a company counts as 1.
  if (employee.first != last_employee_.first) company_rows_ = 0;
  last_employee_ = employee;
  ++company_rows_;

  const MonthsToEnd months = MonthsToEndOf(base, Column("DataFinal").AsDateTime());
  SetValues("pTipo", months.type);
  SetValues("pQtd", months.count);
  // The employee's code and name show on the first of the employee's consecutive lines and are
  // hidden on the others.
  for (const char* label : {"CodigoFuncContr", "NomeFunc"}) LabelByName(label).SetEnabled(new_employee);
  // The company's footer follows its last line at once, so the count is set before the line.
  RepObjCaption("TotPeriodos", IntToStr(company_rows_));
  RepPrintSection(kPeriodLine);
  // Stored last, since the test for a new period above needs the value of the previous row. It is
  // stored for periods of any situation.
  last_period_ = period;
}

std::string TrptAccrualPeriodReceipts::VacationText() const {
  const TField start = Column("DataInicialFerias");
  // A row without a vacation start has no span to show, so its text stays empty.
  if (start.IsNull()) return "";
  return DateToStr(start.AsDateTime()) + " a " + DateToStr(Column("DataFinalFerias").AsDateTime());
}

}  // namespace

REGISTER_REPORT(TrptAccrualPeriodReceipts)
