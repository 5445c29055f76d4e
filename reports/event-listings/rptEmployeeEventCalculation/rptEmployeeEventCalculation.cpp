// The calculation listing per employee: a line for each employee with the pay on which the employer's social security
// is levied, by kind (fixed salary, additionals, overtime, commissions, the vacation third), the deductions that the
// employer recovers, the employer's INSS and what remains beside them, and a total line for each company,
// establishment and unit (and on request the employees' situation).
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "reports/common/currency.h"
#include "reports/common/employer_cost.h"
#include "reports/common/level_walk.h"
#include "reports/common/monthly_salary.h"
#include "reports/event-listings/event-calculation/employee_events.h"
#include "reports/event-listings/event-calculation/listing_levels.h"
#include "reports/event-listings/event-calculation/options.h"
#include "reports/event-listings/event-calculation/structures.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kSeparator = 12;
constexpr int kGroupLine = 15;

constexpr int kLastField = 61;  // The group lines clear R1 to R61.

// pTipo
constexpr int kEmployeesAndTotals = 1;
constexpr int kTotalsOnly = 2;

constexpr int kFgtsProcedure = 82;
constexpr int kPisProcedure = 83;

// An employee's figures, which the levels add up.
constexpr int kSlotCount = 67;
using Slots = std::array<double, kSlotCount>;

enum Slot {
  kEarnings = 0,  // total 5021
  kAdvantages = 1,
  kDeductions = 2,
  kNet = 3,
  kInssWithheld = 14,  // 98.02.01 to 06
  kFgts = 15,          // events of procedure 82
  kEmployees = 19,
  kIncomeTaxWithheld = 46,  // 98.03.01 to 06
  kPis = 49,                // events of procedure 83
  kFixedPay = 50,           // from here to kEmployerInss: the stored INSS base by kind, then adjusted by the events
  kAdditionals = 51,
  kOvertime = 52,
  kCommissions = 53,
  kVacationThird = 54,
  kRecovered = 55,  // family allowance and maternity pay
  kEmployerInss = 56,
  kOtherPay = 57,        // earnings outside the base: 03.02.51 and the 05.* kinds listed
  kFixedPayEvents = 58,  // events that adjust the stored bases
  kAdditionalsEvents = 59,
  kOvertimeEvents = 60,
  kVacationThirdEvents = 61,  // 03.02.50
  kRecoveredEvents = 62,      // 02.08
  kSalaryDeductions = 63,     // 02.07, and deductions taken from the INSS base
  kOtherWithheld = 64,        // 04.03.02
  kSalary = 66,
};

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::ranges::any_of(prefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

// One calculated event below 5000: its structure, procedure, type and value, and how it enters the INSS base
// (IncideINSS: 1 adds to it, -1 takes from it, 0 not at all).
struct Event {
  std::string_view structure;
  int procedure = 0;
  int type = 0;
  double value = 0;
  int inss = 0;
};

// The part of an event's value that the stored INSS bases by kind lack. Those bases hold every event of the payroll
// that enters the INSS base, the vacation taken in the month among them; so the events adjust the bases, and make the
// pay outside them, only by what bears no INSS, such as doubled vacation days or a notice paid in lieu.
double OutsideStoredBases(const Event& event) { return event.inss == 0 ? event.value : 0; }

// Places one event: the first rule of the list that its structure matches, then the recovered deductions and the
// procedures.
void AddEvent(Slots& slots, const Event& event) {
  const std::string_view structure = event.structure;
  const double value = event.value;
  const double unstored = OutsideStoredBases(event);
  if (InList(structure, {"98.02.01", "98.02.02", "98.02.03", "98.02.04", "98.02.05", "98.02.06"})) {
    slots[kInssWithheld] += value;
  } else if (InList(structure, {"03.02.01.01", "03.02.02.01"})) {
    slots[kFixedPayEvents] += unstored;
  } else if (StartsWithAny(structure, {"03.02.11", "03.02.07"})) {
    slots[kAdditionalsEvents] += unstored;
  } else if (StartsWithAny(structure, {"03.02.08", "03.02.09"})) {
    slots[kOvertimeEvents] += unstored;
  } else if (structure.starts_with("03.02.50")) {
    slots[kVacationThirdEvents] += unstored;
  } else if (StartsWithAny(structure, {"03.02.51", "05.02", "05.04", "05.06", "05.07", "05.08", "05.10", "05.11",
                                       "05.13", "05.20", "05.21"})) {
    slots[kOtherPay] += unstored;
  } else if (InList(structure, {"98.03.01", "98.03.02", "98.03.03", "98.03.04", "98.03.05", "98.03.06"})) {
    slots[kIncomeTaxWithheld] += value;
  } else if (structure.starts_with("02.07")) {
    slots[kSalaryDeductions] += value;
    slots[kFixedPayEvents] -= unstored;
  } else if (structure.starts_with("04.03.02")) {
    slots[kOtherWithheld] += value;
  } else if (IsPayNotMade(event.type, event.inss)) {
    // The stored fixed pay is already without it.
    slots[kSalaryDeductions] += value;
  }
  if (structure.starts_with("02.08")) {
    slots[kRecoveredEvents] += value;
    if (InList(structure, {"02.08.01.01", "02.08.02.01"})) slots[kFixedPayEvents] -= unstored;
    if (StartsWithAny(structure, {"02.08.11", "02.08.07", "02.08.13"})) slots[kAdditionalsEvents] -= unstored;
    if (StartsWithAny(structure, {"02.08.08", "02.08.09"})) slots[kOvertimeEvents] -= unstored;
  }
  if (event.procedure == kFgtsProcedure) slots[kFgts] += value;
  if (event.procedure == kPisProcedure) slots[kPis] += value;
}

struct Totals {
  Slots slots{};
};

class TrptEmployeeEventCalculation final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  // An error leaves the print with the code of the step it came from before its message.
  void ImprimirInterno() override {
    try {
      Print();
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& error) {
      throw Exception(AtStep(step_, error.what()));
    }
  }

 private:
  void Print();
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void BeforeTotals(const Group& outermost) override { outermost_closing_ = outermost.number; }
  void PrintTotal(const Group& group, const Totals& totals) override;

  void AddEvents(Slots& slots, const TDataSet& row);
  void AddComposition(Slots& slots, const TDataSet& row);
  void WriteFigures(const Slots& slots);
  std::string TerminationCause(const TDataSet& row);
  void ClearFields();
  const ListingLevel& KindOf(const Group& group) const { return plan_.kinds[group.number - 1]; }
  std::string Amount(double value) const { return FormatFloat("###0.00", value / rate_); }

  std::string step_;
  ListingOptions options_;
  ListingPlan plan_;
  Situations situations_;
  int kind_ = kEmployeesAndTotals;
  bool less_recovered_ = false;  // pDiminuiSalFam
  TDataSet* events_ = nullptr;
  TDataSet composition_;
  std::pair<int, int> composition_of_{0, 0};  // The company and period whose rows composition_ holds.
  TDataSet causes_;
  double rate_ = 1;
  int rows_left_ = 0;
  int outermost_closing_ = 0;
};

void TrptEmployeeEventCalculation::Print() {
  TDataSet& rows = DataSet();
  // The main query holds the chosen payroll only: the period named, and the other companies' of its month and type.
  const std::string period = Trim(RepParam("pCodigoPerCalculo"));
  if (StrToIntDef(period, -1) != StrToIntDef(period, -2)) throw Exception("Período de cálculo inválido: " + period);
  rows.First();
  if (rows.IsEmpty()) return;
  options_ = ReadListingOptions(Params(), {.company = 1, .accounting_place = false});
  if (options_.employee_order != EmployeeSort::kByName) options_.employee_order = EmployeeSort::kByCode;
  kind_ = StrToIntDef(Trim(Params().GetValues("pTipo")), kEmployeesAndTotals);
  less_recovered_ = Trim(Params().GetValues("pDiminuiSalFam")) == "1";
  step_ = "1";
  plan_ = PlanListing(rows, options_, situations_, /*company_number=*/3);
  step_ = "4";
  rows_left_ = rows.RecordCount();
  rows.First();
  SetPageHeader(*this, rows);
  step_ = "6";
  events_ = &DataSet(1);
  events_->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoPerCalculo;CodigoEvento");
  rate_ = PayrollCurrencyRate(options_.currency, options_.rate_day, rows);
  step_ = "8,2";
  const bool finished = Walk(Report(), rows, plan_.walk);
  (void)finished;  // A cancelled print ends as a finished one, with the closing band alone.
  RepPrintSection(kSeparator);
}

void TrptEmployeeEventCalculation::ClearFields() {
  for (int field = 1; field <= kLastField; ++field) SetValues("R" + std::to_string(field), "");
}

std::string Caption(ListingLevelKind kind) {
  switch (kind) {
    case ListingLevelKind::kCompany: return "Tot Emp: ";
    case ListingLevelKind::kEstablishment: return "Tot Fil: ";
    case ListingLevelKind::kSituation: return "Tot Sit: ";
    case ListingLevelKind::kAccountingPlace:
    case ListingLevelKind::kUnit: break;
  }
  return "Tot Org: ";
}

void TrptEmployeeEventCalculation::PrintHeader(const Group& group) {
  if (group.level.kind == LevelKind::kCompany) {
    if (group.reopened) SetValues("pEmpresaNome", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), true));
    return;
  }
  if (kind_ == kTotalsOnly) return;
  ClearFields();
  SetValues("R0", " " + group.key + " " + group.description);
  RepPrintSection(kGroupLine);
}

void TrptEmployeeEventCalculation::AddEvents(Slots& slots, const TDataSet& row) {
  events_->SetRange({row["CodigoEmpresa"].Value(), row["CodigoFuncContr"].Value(), row["CodigoPerCalculo"].Value()});
  step_ = "8,4";
  for (auto& event : events_->Rows()) {
    const int code = event["CodigoEvento"].AsInteger();
    const double value = event["ValorEvento"].AsFloat();
    if (code >= 5000) {
      // Of each total the last one read.
      if (code == 5021) slots[kEarnings] = value;
      if (code == 5022) slots[kAdvantages] = value;
      if (code == 5023) slots[kDeductions] = value;
      if (code == 5020) slots[kNet] = value;
    } else {
      const std::string structure = event["CodigoEstrut"].AsString();
      AddEvent(slots, {.structure = structure,
                       .procedure = event["CodigoProced"].AsInteger(),
                       .type = event["TipoEvento"].AsInteger(),
                       .value = value,
                       .inss = event["IncideINSS"].AsInteger()});
    }
    step_ = "8,9";
  }
}

// The stored INSS bases of the contract by kind, read once for each company and period; none read as zeros.
void TrptEmployeeEventCalculation::AddComposition(Slots& slots, const TDataSet& row) {
  const std::pair<int, int> payroll{row["CodigoEmpresa"].AsInteger(), row["CodigoPerCalculo"].AsInteger()};
  if (payroll != composition_of_) {
    composition_of_ = payroll;
    composition_ = ExecutarSQLContratos("ImpostoCalculo32", std::to_string(payroll.first), "",
                                        TParams{{"pCodigoPerCalculo", payroll.second}});
  }
  composition_.SetRange({payroll.first, row["CodigoFuncContr"].AsInteger()});
  composition_.First();
  if (!composition_.IsEmpty()) {
    const char* columns[] = {"SalFixo", "SalAdic", "SalExtra", "SalComis", "SalTercFerias", "SalDeducao", "InssEmp"};
    for (int i = 0; i < 7; ++i) slots[kFixedPay + i] = composition_[columns[i]].AsFloat();
  }
  slots[kFixedPay] += slots[kFixedPayEvents];
  slots[kAdditionals] += slots[kAdditionalsEvents];
  slots[kOvertime] += slots[kOvertimeEvents];
  slots[kVacationThird] += slots[kVacationThirdEvents];
  slots[kRecovered] -= slots[kRecoveredEvents];
}

// The fields of an employee's line or of a group's total line.
void TrptEmployeeEventCalculation::WriteFigures(const Slots& s) {
  for (int slot = kFixedPay; slot <= kEmployerInss; ++slot) SetValues("R" + std::to_string(slot), Amount(s[slot]));
  const double other_earnings = s[kEarnings] + s[kAdvantages] - s[kFixedPay] - s[kAdditionals] - s[kOvertime] -
                                s[kCommissions] - s[kVacationThird] - s[kOtherPay] - s[kRecovered] -
                                s[kSalaryDeductions] - s[kOtherWithheld];
  double cost = other_earnings + s[kFixedPay] + s[kAdditionals] + s[kOvertime] + s[kVacationThird] + s[kCommissions] +
                s[kEmployerInss] + s[kOtherPay] + s[kFgts] + s[kPis];
  if (less_recovered_) cost -= s[kRecovered];
  SetValues("R57", Amount(other_earnings));
  SetValues("R14", Amount(s[kInssWithheld]));
  SetValues("R46", Amount(s[kIncomeTaxWithheld]));
  SetValues("R58", Amount(s[kDeductions] - s[kInssWithheld] - s[kIncomeTaxWithheld] - s[kSalaryDeductions] -
                          s[kOtherWithheld]));
  SetValues("R59", Amount(cost));
  SetValues("R15", Amount(s[kFgts]));
  SetValues("R3", Amount(s[kNet]));
  SetValues("R49", Amount(s[kPis]));
  SetValues("R60", Amount(s[kOtherPay]));
}

// "02" when the employee's termination falls in the payroll's days; empty otherwise.
std::string TrptEmployeeEventCalculation::TerminationCause(const TDataSet& row) {
  if (row["DataDem"].IsNull()) return "";
  CarregarSQL(causes_, "Rescisao12",
              TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].AsInteger()},
                      {"pCodigoFuncContr", row["CodigoFuncContr"].AsInteger()},
                      {"pDataIni", row["DataInicialFolha"].AsDateTime()},
                      {"pDataFim", row["DataFinalFolha"].AsDateTime()}});
  return causes_.IsEmpty() ? "" : FormatFloat("00", causes_["CodigoCausa"].AsInteger());
}

void TrptEmployeeEventCalculation::PrintRow() {
  const TDataSet& row = DataSet();
  --rows_left_;
  Slots slots{};
  AddEvents(slots, row);
  slots[kEmployees] = 1;
  slots[kSalary] = MonthlySalaryOf(row);
  AddComposition(slots, row);
  WriteFigures(slots);
  if (const std::string cause = TerminationCause(row); !cause.empty()) SetValues("pCodigoCausa", cause);
  if (kind_ == kEmployeesAndTotals) RepPrintSection(kEmployeeLine);
  SetValues("pCodigoCausa", " ");
  for (Totals& totals : OpenTotals()) {
    for (int slot = 0; slot < kSlotCount; ++slot) totals.slots[slot] += slots[slot];
  }
  SetValues("pEmpresaNome", NomeEmpresa(row["CodigoEmpresa"].AsInteger(), true));
  SetValues("pDataIniFolha", row["DataInicialFolha"].AsString());
  SetValues("pDataFimFolha", row["DataFinalFolha"].AsString());
}

void TrptEmployeeEventCalculation::PrintTotal(const Group& group, const Totals& totals) {
  // The dataset stands on the group's last employee, whose columns the total line may show.
  if (kind_ == kEmployeesAndTotals) RepPrintSection(kSeparator);
  SetValues("R0", Caption(KindOf(group).kind) + group.key + " - " + group.description);
  const Slots& t = totals.slots;
  SetValues("R19", FormatFloat("0", t[kEmployees]));
  WriteFigures(t);
  SetValues("R61", Amount(t[kSalary]));
  SetValues("R48", "Func:");
  RepPrintSection(kGroupLine);
  ClearFields();
  // Only the outermost group that closes ends the page, and only when more rows follow.
  if (group.number == outermost_closing_ && rows_left_ > 0 && group.number <= plan_.walk.page_level) {
    RepPrintSection(kSeparator);
  }
}

}  // namespace

REGISTER_REPORT(TrptEmployeeEventCalculation)
