#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/currency.h"
#include "reports/common/lesson_types.h"
#include "reports/common/level_walk.h"
#include "reports/cost-allocation/allocated-calculation/allocated_calculation.h"
#include "reports/cost-allocation/employee-cost/employee_cost.h"

namespace {

// Sections.
constexpr int kKeyLine = 8;
constexpr int kTotalsLine = 12;
constexpr int kCaptionLine = 15;

// The figures of an allocation row, and their sums in a group. A slot prints as the field of its number: R14.
constexpr int kSlotCount = 65;
enum Slot {
  kEarnings = 0,    // 5021
  kAdvantages = 1,  // 5022
  kDeductions = 2,  // 5023
  kNet = 3,         // 5020
  kInss = 14,       // the employee's INSS
  kFgts = 15,       // procedure 82
  kSalary = 16,     // the contract's
  kRows = 19,       // 1 for each allocation row
  kIncomeTax = 46,  // the employee's
  kPis = 49,        // procedure 83
  kFixedBase = 50,  // the INSS bases of the tax rows, from SalFixo to SalDeducao, and InssEmp
  kAdditionalBase = 51,
  kOvertimeBase = 52,
  kCommissionBase = 53,
  kThirdBase = 54,
  kRecovered = 55,
  kEmployerInss = 56,
  kOtherCost = 57,
  kVacationPay = 58,  // the vacation's days, less what was paid before and the 02.08 that lower them
  kVacationAdditionals = 59,
  kVacationOvertime = 60,
  kVacationThird = 61,
  kLowering = 62,  // 02.08
  kPaidInAdvance = 63,
  kOtherEarnings = 64,
};
using Slots = std::array<double, kSlotCount>;

constexpr const char* kTaxColumns[] = {"SalFixo",       "SalAdic",    "SalExtra", "SalComis",
                                       "SalTercFerias", "SalDeducao", "InssEmp"};

// The level captions; a header's is the total's without "Tot ".
constexpr const char* kCompanyTotal = "Tot Emp: ";
constexpr const char* kEstablishmentTotal = "Tot Fil: ";
constexpr const char* kKeyTotal = "Tot Rat: ";
constexpr int kEstablishmentLevel = 2;
constexpr int kKeyLevel = 3;

// Lesson types print with three digits here.
constexpr int kLessonDigits = 3;

// pQuebraPagina: 1 the company, 2 the establishment, 3 the key; 0 none.
constexpr int kDefaultPageBreak = 1;

// The employer's cost of each contract by allocation key, with its INSS bases, charges, deductions and net pay,
// totalled by company, establishment and key.
class TrptEmployeeCostAllocation final : public TkolBaseDll, LevelWalk<Slots> {
 public:
  explicit TrptEmployeeCostAllocation(TkolReport& report) : TkolBaseDll(report) {
    OfferLessonTypesToTeachers(Params());
  }
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    TDataSet& events = DataSet(1);
    FilterToPeriod(rows, events);
    rows.First();
    if (rows.IsEmpty()) return;
    synthetic_ = RepParam("pImprimeSint") == "1";
    // A currency must have its rate on the chosen day, but the amounts print as calculated: the tax rows are not
    // kept in any other currency, and a cost that mixed both would be neither.
    PayrollCurrencyRate(StrToIntDef(RepParam("pMoeda"), 0), StrToIntDef(RepParam("pDiaConver"), 0), rows);
    events.SetIndexFieldNames(
        "CodigoEmpresa;CodigoFuncContr;CodigoPerCalculo;CodigoOutEmp;CodigoCentroCusto;CodigoProfTipoAula");
    events_ = &events;

    WalkPlan plan{.levels = GroupLevels(rows)};
    plan.page_level = std::clamp(StrToIntDef(RepParam("pQuebraPagina"), kDefaultPageBreak), 0, kKeyLevel);
    plan.company_header = CompanyHeader::kNever;
    plan.renumbering = Renumbering::kPerCompany;
    Walk(Report(), rows, plan);
  }

 private:
  // With one company chosen, both steps keep only the rows of its period of the chosen payroll.
  void FilterToPeriod(TDataSet& rows, TDataSet& events) const {
    const int company = StrToIntDef(RepParam("pCodigoEmpresa"), 0);
    const std::string filter =
        company != 0 ? "CodigoPerCalculo = " + ValorParaFiltro(employee_cost::PeriodOfCompany(Params(), company)) : "";
    for (TDataSet* step : {&rows, &events}) {
      step->SetFilter(filter);
      step->SetFiltered(company != 0);
    }
  }

  Levels GroupLevels(const TDataSet& rows) const {
    auto company = [&rows] { return NomeEmpresa(rows["CodigoEmpresa"].AsInteger(), true); };
    auto establishment = [&rows] {
      return FormatFloat("0000", rows["CodigoEstab"].AsInteger()) + "-" + rows["NomeEstab"].AsString();
    };
    auto key = [&rows] { return employee_cost::KeyText(rows, kLessonDigits); };
    return {Level{.kind = LevelKind::kCompany,
                  .caption = "Emp: ",
                  .total_caption = kCompanyTotal,
                  .key = company,
                  .description = company},
            Level{.kind = LevelKind::kEstablishment,
                  .caption = "Fil: ",
                  .total_caption = kEstablishmentTotal,
                  .key = establishment,
                  .description = establishment},
            Level{.caption = "Rat: ", .total_caption = kKeyTotal, .key = key, .description = key}};
  }

  void SetPayrollDays() const {
    SetValues("pDataIniFolha", Column("DataInicialFolha").AsString());
    SetValues("pDataFimFolha", Column("DataFinalFolha").AsString());
  }

  // The company has no header line of its own: the page header names it.
  void PrintHeader(const Group& group) override {
    SetPayrollDays();
    SetValues("pEmpresaNome", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), true));
    if (group.number == kKeyLevel && synthetic_) return;
    SetValues("R0", group.Indent() + group.level.caption + group.description);
    // A header keeps the key's header and the first line, or in a synthetic print the first total, with it.
    const int headers = group.number == kEstablishmentLevel && !synthetic_ ? 2 : 1;
    KeepTogether({{kCaptionLine, headers}, {synthetic_ ? kTotalsLine : kKeyLine, 1}});
    RepPrintSection(kCaptionLine);
  }

  void PrintRow() override {
    Slots slots{};
    AddEvents(slots);
    slots[kRows] = 1;
    slots[kSalary] = Column("ValorSal").AsFloat();
    AddTaxParts(slots);
    slots[kFixedBase] += slots[kVacationPay];
    ShowAmounts(slots, /*count_rows=*/false);
    for (int slot = kVacationOvertime; slot <= kOtherEarnings; ++slot) ShowAmount(slot, slots[slot]);
    SetValues("pCodigoCausa", TerminationCause());
    SetPayrollDays();
    if (!synthetic_) RepPrintSection(kKeyLine);
    for (Slots& totals : OpenTotals()) {
      for (int slot = 0; slot < kSlotCount; ++slot) totals[slot] += slots[slot];
    }
  }

  void PrintTotal(const Group& group, const Slots& totals) override {
    SetValues("R0", group.Indent() + group.level.total_caption + group.description);
    ShowAmounts(totals, /*count_rows=*/true);
    SetValues("R48", "Func:");
    SetValues("pEmpresaNome", NomeEmpresa(Column("CodigoEmpresa").AsInteger(), true));
    RepPrintSection(kCaptionLine);
    RepPrintSection(kTotalsLine);
  }

  // The row's lines: the share of its key when it has one, else the whole. The last of a total's lines holds.
  void AddEvents(Slots& slots) const {
    const allocation::Key key = allocation::Key::Of(DataSet());
    TDataSet& events = *events_;
    events.SetRange({Column("CodigoEmpresa").AsInteger(), Column("CodigoFuncContr").AsInteger(),
                     Column("CodigoPerCalculo").AsInteger(), key.taker, key.centre, key.lesson});
    employee_cost::LineSums sums;
    for (auto& line : events.Rows()) {
      const int event = line["CodigoEvento"].AsInteger();
      const double value = line[key.Allocated() ? "ValorEventoRateio" : "ValorEvento"].AsFloat();
      if (!IsTotalEvent(event)) {
        const std::string structure = line["CodigoEstrut"].AsString();
        sums.Add({.structure = structure,
                  .procedure = line["CodigoProced"].AsInteger(),
                  .type = line["TipoEvento"].AsInteger(),
                  .value = value,
                  .inss = line["IncideINSS"].AsInteger()});
      } else if (const std::optional<Slot> slot = TotalSlot(event)) {
        slots[*slot] = value;
      }
    }
    slots[kInss] = sums.inss;
    slots[kFgts] = sums.fgts;
    slots[kIncomeTax] = sums.income_tax;
    slots[kPis] = sums.pis;
    slots[kOtherCost] = sums.other_cost;
    slots[kVacationPay] = sums.vacation_days;
    slots[kVacationAdditionals] = sums.additionals;
    slots[kVacationOvertime] = sums.overtime;
    slots[kVacationThird] = sums.vacation_third;
    slots[kLowering] = sums.lowering;
    slots[kPaidInAdvance] = sums.paid_in_advance;
    slots[kOtherEarnings] = sums.other_earnings;
  }

  static std::optional<Slot> TotalSlot(int event) {
    switch (event) {
      case kTotalEarningsEvent: return kEarnings;
      case kTotalAdvantagesEvent: return kAdvantages;
      case kTotalDeductionsEvent: return kDeductions;
      case kNetPayEvent: return kNet;
      default: return std::nullopt;
    }
  }

  // The tax rows of the contract that fall to the row's service taker and cost centre, as far as the row names them;
  // the last row found holds. None leaves the slots at 0. Keys that differ in their lesson type alone share them.
  void AddTaxParts(Slots& slots) {
    const TField taker = Column("CodigoOutEmp");
    const TField centre = Column("CodigoCentroCusto");
    const char* statement = taker.IsNull() ? (centre.IsNull() ? "ImpostoCalculo32" : "ImpostoCalculo35")
                                           : (centre.IsNull() ? "ImpostoCalculo34" : "ImpostoCalculo36");
    const TParams params{{"pCodigoPerCalculo", Column("CodigoPerCalculo").AsInteger()},
                         {"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                         {"pCodigoFuncContr", Column("CodigoFuncContr").AsInteger()},
                         {"pCodigoOutEmp", taker.Value()},
                         {"pCodigoCentroCusto", centre.Value()},
                         {"pDataIni", Column("DataInicialFolha").AsDateTime()},
                         {"pDataFim", Column("DataFinalFolha").AsDateTime()}};
    TDataSet& taxes = Cursor(statement, params);
    lesson_shares_.Select(DataSet(), allocation::Key::Of(DataSet()));
    for (auto& tax : taxes.Rows()) {
      for (int part = 0; part < std::ssize(kTaxColumns); ++part) {
        slots[kFixedBase + part] = lesson_shares_.Of(tax[kTaxColumns[part]].AsFloat());
      }
    }
    taxes.First();
  }

  // Each statement is prepared once and run again for each row.
  TDataSet& Cursor(const std::string& statement, const TParams& params) {
    auto [cursor, added] = cursors_.try_emplace(statement);
    if (added) {
      cursor->second = ExecutarSQL(statement, params);
    } else {
      RefreshSQL(cursor->second, params);
    }
    return cursor->second;
  }

  std::string TerminationCause() {
    if (Column("DataDem").IsNull()) return "";
    TDataSet& termination = Cursor("Rescisao12", {{"pCodigoEmpresa", Column("CodigoEmpresa").AsInteger()},
                                                  {"pCodigoFuncContr", Column("CodigoFuncContr").AsInteger()},
                                                  {"pDataIni", Column("DataInicialFolha").AsDateTime()},
                                                  {"pDataFim", Column("DataFinalFolha").AsDateTime()}});
    return termination.IsEmpty() ? "" : employee_cost::CauseText(termination["CodigoCausa"]);
  }

  void ShowAmount(int slot, double value) const {
    SetValues("R" + std::to_string(slot), FormatFloat("#,##0.00", value));
  }

  // The fields that a line and a total share. The other earnings are what the totals of the calculation hold beyond
  // the INSS bases, the costs apart and the payments in advance; the cost adds those bases, the costs apart (such as
  // a leaver's proportional vacation) and the employer's charges to the other earnings, so that each earning counts
  // once.
  void ShowAmounts(const Slots& s, bool count_rows) const {
    const double other_earnings = s[kEarnings] + s[kAdvantages] - s[kFixedBase] - s[kAdditionalBase] -
                                  s[kOvertimeBase] - s[kCommissionBase] - s[kThirdBase] - s[kOtherCost] -
                                  s[kPaidInAdvance] - s[kRecovered] - s[kOtherEarnings];
    const double other_deductions = s[kDeductions] - s[kInss] - s[kIncomeTax] - s[kPaidInAdvance] - s[kOtherEarnings];
    double cost = other_earnings + s[kFixedBase] + s[kAdditionalBase] + s[kOvertimeBase] + s[kThirdBase] +
                  s[kCommissionBase] + s[kOtherCost] + s[kEmployerInss] + s[kFgts] + s[kPis];
    if (RepParam("pDiminuiSalFam") == "1") cost -= s[kRecovered];
    for (const int slot : {kNet, kInss, kFgts, kIncomeTax, kPis}) ShowAmount(slot, s[slot]);
    for (int slot = kFixedBase; slot <= kEmployerInss; ++slot) ShowAmount(slot, s[slot]);
    ShowAmount(kOtherCost, other_earnings);
    ShowAmount(kVacationPay, other_deductions);
    ShowAmount(kVacationAdditionals, cost);
    if (count_rows) {
      ShowAmount(kSalary, s[kSalary]);
      SetValues("R19", std::to_string(static_cast<int>(s[kRows])));
    }
  }

  bool synthetic_ = false;
  TDataSet* events_ = nullptr;
  std::map<std::string, TDataSet> cursors_;
  allocation::LessonShares lesson_shares_;
};

}  // namespace

REGISTER_REPORT(TrptEmployeeCostAllocation)
