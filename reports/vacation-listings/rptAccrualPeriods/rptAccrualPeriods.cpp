#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/vacation-listings/accrual/breaks.h"
#include "reports/vacation-listings/accrual/entitlement.h"

namespace {

constexpr int kPeriodLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kInnermostRule = 10;
constexpr int kGroupSeparator = 11;
constexpr int kGroupHeader = 12;

enum class Order { kCode = 0, kName = 1, kPeriodStart = 2 };  // oStep_1
enum class Shown { kAccruing = 1, kDue = 2, kAll = 3 };       // pSituacao

// PeriodoAquis.SitPeriodo
constexpr int kOpenPeriod = 1;
constexpr int kLostByLeave = 5;

// A leave that loses the year does so after this many days of benefit.
constexpr int kDaysOfBenefitThatLoseTheYear = 183;

constexpr EntitlementRules kRules{.threshold_without_union = 15, .capped = true};

// The accrual periods with the days earned by a base date and what is left of them, the absences, the last day to
// take the vacation without paying it double, and the months to the period's end or since it.
class TrptAccrualPeriods final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.3.0]"; }
  void ImprimirInterno() override;

 private:
  bool Prints();
  bool LossStillAhead();
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const NoTotals& totals) override;
  void BeforeNewHeaders(int outermost_level) override;
  void ShowBalance(double balance, double absences, double leave);

  TDateTime base_;
  Shown shown_ = Shown::kAll;
  int page_level_ = 0;
  std::pair<int, int> last_employee_;
};

void TrptAccrualPeriods::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  shown_ = static_cast<Shown>(Param("pSituacao").GetAsInteger());
  const std::string first =
      Trim(RepParam("pDataInicialFerias")).empty() ? "01/01/1950" : RepParam("pDataInicialFerias");
  const std::string last = Trim(RepParam("pDataFinalFerias")).empty() ? "31/12/2100" : RepParam("pDataFinalFerias");
  SetValues("pTitulo", "Períodos Aquisitivos Abertos de Férias com a Data Final entre " + first + " até " + last +
                           "  Data Base: " + RepParam("pDataEmissao"));
  base_ = StrToDate(RepParam("pDataEmissao"));

  const Levels levels = VacationLevels(Params(), DataSet(),
                                       {.inner = InnerLevels::kAccountingLocationOrUnits, .total_prefix = " Total "});
  page_level_ = VacationPageLevel(Params(), levels);
  RowOrder order = RowOrder{"CodigoEmpresa"} + OrderOf(levels);
  switch (RepOption("oStep_1", Order::kCode)) {
    case Order::kName: order = order + RowOrder{ByName("NomeFunc")}; break;
    case Order::kPeriodStart: order = order + RowOrder{"DataInicial"}; break;
    default: break;
  }
  Walk(Report(), DataSet(),
       {.levels = levels,
        .order = order + RowOrder{"CodigoFuncContr", "DataInicial"},
        .lists = [this] { return Prints(); },
        .page_level = page_level_,
        .company_header = VacationCompanyHeader(page_level_),
        .renumbering = Renumbering::kNever});
}

// A period prints when it is of the kind chosen and, if a leave is about to lose it, the loss has not come yet.
bool TrptAccrualPeriods::Prints() {
  if (Column("SitPeriodo").AsInteger() == kLostByLeave && !LossStillAhead()) return false;
  const bool due = MonthsToEndOf(base_, Column("DataFinal").AsDateTime()).due;
  return shown_ == Shown::kAll || shown_ == (due ? Shown::kDue : Shown::kAccruing);
}

// A leave that has not ended loses the year once the year is over; a finished one, 183 days after the benefit began,
// counted from the first such leave that reaches into the period.
bool TrptAccrualPeriods::LossStillAhead() {
  const TDateTime start = Column("DataInicial").AsDateTime();
  // The leaves begun by the base date, which the last placeholder stands for.
  TDataSet leaves = ExecutarSQL(
      " select A.DataAfast, A.DataTermino, A.DiasLicMedica from Afastamento A join Situacao S on "
      "A.CodigoSit=S.CodigoSit where A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr and "
      "S.PerdeFerias = 1 and A.DataAfast <= :DataFinal order by 1",
      {Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(), base_});
  TDateTime benefit_from;
  for (auto& leave : leaves.Rows()) {
    if (leave["DataTermino"].IsNull()) return base_ <= Column("DataFinal").AsDateTime();
    const TDateTime paid_to = leave["DataAfast"].AsDateTime() + StrToIntDef(leave["DiasLicMedica"].AsString(), 0);
    if (leave["DataTermino"].AsDateTime() >= start && benefit_from.IsZero()) {
      benefit_from = start <= paid_to ? paid_to : start;
    }
  }
  return !benefit_from.IsZero() && benefit_from + kDaysOfBenefitThatLoseTheYear >= base_;
}

void TrptAccrualPeriods::PrintHeader(const Group& group) {
  SetValues("R0", group.HeaderLine());
  SetValues("R1", "");
  SetValues("R2", "");
  RepPrintSection(kGroupHeader);
}

void TrptAccrualPeriods::PrintRow() {
  const int situation = Column("SitPeriodo").AsInteger();
  if (situation == kOpenPeriod || situation == kLostByLeave) {
    const Entitlement earned = ComputeEntitlement(DataSet(), base_, kRules);
    const double used = Column("DiasJaPagos").AsFloat() + Column("DiasAbono").AsFloat();
    ShowBalance(earned.right - used, earned.away.DiasFaltas, earned.away.DiasAfast);
  } else {
    ShowBalance(0, Column("DiasFaltas").AsInteger(), Column("DiasAfast").AsInteger());
  }
  const TField limit = Column("DataLimPgto");
  SetValues("pDataLimiteSemDobra", limit.IsNull() ? "" : DateToStr(DateOf(limit.AsDateTime())));
  const MonthsToEnd months = MonthsToEndOf(base_, Column("DataFinal").AsDateTime());
  SetValues("pTipo", months.type);
  SetValues("pQtd", months.count);

  const std::pair employee{Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger()};
  for (const char* label : {"CodigoFuncContr", "NomeFunc", "DataAdm"}) {
    LabelByName(label).SetEnabled(employee != last_employee_);
  }
  RepPrintSection(kPeriodLine);
  last_employee_ = employee;
}

void TrptAccrualPeriods::ShowBalance(double balance, double absences, double leave) {
  SetValues("pDiasFaltas", DayCount(absences));
  SetValues("pDiasAfast", DayCount(leave));
  RepObjCaption("DiasSaldo", nFormatStr(kDayBalanceMask, balance));
}

void TrptAccrualPeriods::PrintTotal(const Group& group, const NoTotals& /*totals*/) {
  SetValues("R0", group.TotalLine());
  SetValues("R1", group.rows);
  SetValues("R2", "Total de Períodos Aquisitivos:");
  if (group.innermost && EngineCanPrintSection(kInnermostRule)) RepPrintSection(kInnermostRule);
  RepPrintSection(kGroupTotal);
}

// Groups that share a page are set apart; a new company opens with its own headers.
void TrptAccrualPeriods::BeforeNewHeaders(int outermost_level) {
  if (outermost_level > 1 && outermost_level > page_level_) RepPrintSection(kGroupSeparator);
}

}  // namespace

REGISTER_REPORT(TrptAccrualPeriods)
