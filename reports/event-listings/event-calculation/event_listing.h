// What the calculation listings by event do alike as they walk their employees: the first steps of a print, each
// employee's situation, dependants and cost, the levels' event totals and employees by situation, and the rules that
// end a page around the closing levels. A listing derives from it and takes what it shares:
//
//   struct Totals {
//     std::map<int, EventTotal> events;  // For AddToEventTotals and EventsInOrder.
//     std::map<int, int> situations;     // Employees by situation.
//     std::array<double, N> slots{};     // The employee's figures, numbered as below and in side_figures.h.
//   };
//   class TrptExample final : public EventListing<Totals> { ... };
//
// Their definitions give section 12 a rule across the page and section 16 a line of the employees by situation.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/payrollbaselib/income_tax.h"
#include "reports/common/currency.h"
#include "reports/common/employer_cost.h"
#include "reports/common/level_walk.h"
#include "reports/common/monthly_salary.h"
#include "reports/event-listings/event-calculation/employee_events.h"
#include "reports/event-listings/event-calculation/listing_levels.h"
#include "reports/event-listings/event-calculation/options.h"
#include "reports/event-listings/event-calculation/side_figures.h"
#include "reports/event-listings/event-calculation/structures.h"

// The numbers under which both listings keep these among an employee's figures, beside those of side_figures.h.
inline constexpr int kEarningsSlot = 0;
inline constexpr int kAdvantagesSlot = 1;  // which the listing with the vacation apart never fills
inline constexpr int kFgtsSlot = 15;
inline constexpr int kSalarySlot = 16;
inline constexpr int kFamilyDependantsSlot = 17;
inline constexpr int kIncomeTaxDependantsSlot = 18;
inline constexpr int kEmployeesSlot = 19;
inline constexpr int kCostSlot = 20;
inline constexpr int kEmployerPartSlot = kFirstInssSlot + 1;  // to kOtherEntitiesSlot, the employer's charges
inline constexpr int kOtherEntitiesSlot = kFirstInssSlot + 6;

// A level's sum of one event.
struct EventTotal {
  int type = 0;
  std::string description;
  double value = 0;
  double reference = 0;  // Only of events whose references are hours.
};

// What an employee's event lines take off the cost or add to it.
struct CostAdjustments {
  double family_allowance = 0;  // the family allowance, which the guide refunds: not a cost
  double pis = 0;               // the PIS on the pay, which is one
  double excluded = 0;          // earnings that the cost leaves out, and pay that was not made

  // `inss` is the event's IncideINSS.
  void Add(std::string_view structure, int procedure, int type, int inss, double value) {
    if (procedure == kFamilyAllowanceProcedure) family_allowance += value;
    if (procedure == kPisProcedure) pis += value;
    if (ExcludedFromCost(structure) || IsPayNotMade(type, inss)) excluded += value;
  }
};

template <class Totals>
class EventListing : public TkolBaseDll, protected LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

 protected:
  static constexpr int kSeparator = 12;
  static constexpr int kSituationLine = 16;

  using LevelWalk<Totals>::OpenTotals;

  // Checks the period chosen, reads the options, which `adjust` may change, and plans the walk, with the dataset left
  // on the first row; false when the payroll has no rows. `company_number` is the number of the company's level.
  bool Prepare(BreakNumbering numbering, int company_number,
               const std::function<void(ListingOptions&)>& adjust = nullptr) {
    TDataSet& rows = DataSet();
    const std::string period = Trim(RepParam("pCodigoPerCalculo"));
    if (StrToIntDef(period, -1) != StrToIntDef(period, -2)) throw Exception("Período de cálculo inválido: " + period);
    rows.First();
    if (rows.IsEmpty()) return false;
    options_ = ReadListingOptions(Params(), numbering);
    if (adjust) adjust(options_);
    events_.emplace(Params());
    references_.emplace();
    plan_ = PlanListing(rows, options_, situations_, company_number);
    rows_left_ = rows.RecordCount();
    rows.First();
    rate_ = PayrollCurrencyRate(options_.currency, options_.rate_day, rows);
    return true;
  }

  // Heads the first page and walks the employees.
  void WalkEmployees() {
    TDataSet& rows = DataSet();
    SetPageHeader(*this, rows);
    SetValues("pInscricaoFederal", RegistrationLine(rows, OwnRegistration()));
    LevelWalk<Totals>::Walk(Report(), rows, plan_.walk);
  }

  const ListingLevel& KindOf(const Group& group) const { return plan_.kinds[group.number - 1]; }

  // Pages that break by establishment or by unit name the establishment of their rows, others the head office.
  bool OwnRegistration() const {
    return options_.page_breaks &&
           (options_.page_break == Innermost::kEstablishment || options_.page_break == Innermost::kUnit);
  }

  std::string Amount(double value) const { return Money(value, rate_); }

  // A company's group heads the pages of its rows, and prints no line: answers whether the group was one.
  bool HeadCompany(const Group& group) {
    if (group.level.kind != LevelKind::kCompany) return false;
    const TDataSet& row = DataSet();
    SetPageHeader(*this, row);
    SetValues("pInscricaoFederal", RegistrationLine(row, false));
    return true;
  }

  // At an employee's row: heads the page with it, counts it in its situation, whose description is R0, with the
  // salary in R1, and selects its events. Answers whether it has any.
  bool StartEmployee() {
    TDataSet& row = DataSet();
    SetPageHeader(*this, row);
    const int situation = CountEmployee();
    SetValues("R0", situations_.Description(situation));
    SetValues("R1", Amount(row["ValorSal"].AsFloat()));
    return events_->Select(row);
  }

  // Counts the employee of the row in its situation in every open level, and answers the situation.
  int CountEmployee() {
    --rows_left_;
    const int situation = situations_.CodeOf(DataSet());
    for (Totals& totals : OpenTotals()) ++totals.situations[situation];
    return situation;
  }

  // pDepIR and pDepSF of the employee's events, whose dependants also fill their slots. Answers them.
  template <std::size_t N>
  Dependants ReadDependants(std::array<double, N>& slots) {
    const Dependants dependants = DependantsOf(events_->Lines());
    SetValues("pDepIR", "00");
    SetValues("pDepSF", "00");
    if (!dependants.found) return dependants;
    slots[kFamilyDependantsSlot] = dependants.family_allowance;
    slots[kIncomeTaxDependantsSlot] = dependants.income_tax;
    if (dependants.income_tax > 0) SetValues("pDepIR", FormatFloat("#####", dependants.income_tax));
    if (dependants.family_allowance > 0) SetValues("pDepSF", FormatFloat("#####", dependants.family_allowance));
    return dependants;
  }

  // What a number of income-tax dependants deduct on the payment day of the row.
  double DependantsDeduction(double dependants) const {
    return dependants * GetDeducaoPorDependenteIRRF(Column("DataPgto").AsDateTime());
  }

  // Adds an event line of the employee to the totals of its event in every open level.
  void AddToEventTotals(int code, int type, const std::string& description, double value, double reference,
                        bool hours) {
    for (Totals& totals : OpenTotals()) {
      EventTotal& total = totals.events[code];
      total.type = type;
      total.description = description;
      total.value += value;
      if (hours) total.reference += reference;
    }
  }

  // Once the employee's lines are read: counts the employee and the salary, adds the stored INSS sums and works out
  // the employer's cost, then adds all the figures to every open level.
  template <std::size_t N>
  void AddEmployee(std::array<double, N>& slots, const CostAdjustments& adjustments) {
    const TDataSet& row = DataSet();
    slots[kEmployeesSlot] = 1;
    slots[kSalarySlot] = MonthlySalaryOf(row);
    side_.AddInss(row, slots);
    double employer = 0;
    for (int slot = kEmployerPartSlot; slot <= kOtherEntitiesSlot; ++slot) employer += slots[slot];
    slots[kCostSlot] = slots[kEarningsSlot] + (slots[kAdvantagesSlot] - adjustments.family_allowance) +
                       slots[kFgtsSlot] + adjustments.pis + employer - adjustments.excluded - slots[kExemptionSlot];
    for (Totals& totals : OpenTotals()) {
      for (std::size_t slot = 0; slot < N; ++slot) totals.slots[slot] += slots[slot];
    }
  }

  // A level's events with a value, in the order chosen for the totals.
  std::vector<std::pair<int, const EventTotal*>> EventsInOrder(const Totals& totals) const {
    std::vector<std::pair<int, const EventTotal*>> events;
    for (const auto& [code, total] : totals.events) {
      if (total.value != 0) events.emplace_back(code, &total);
    }
    if (options_.event_order == EventOrder::kByDescription) {
      std::ranges::stable_sort(events, {}, [](const auto& event) { return NameOrder(event.second->description); });
    } else if (options_.event_order == EventOrder::kByType) {
      std::ranges::stable_sort(events, {}, [](const auto& event) { return event.second->type; });
    }
    return events;
  }

  // "Por situação:", then each situation's code, description and employees; `print` false only writes them.
  void PrintSituations(const Totals& totals, bool print) {
    SetValues("R1", "");
    SetValues("R2", "Por situação:");
    SetValues("R3", "");
    if (print) RepPrintSection(kSituationLine);
    for (const auto& [code, count] : totals.situations) {
      SetValues("R1", std::to_string(code));
      SetValues("R2", situations_.Description(code));
      SetValues("R3", std::to_string(count));
      if (print) RepPrintSection(kSituationLine);
    }
  }

  // The social-security guide of a level, `guide`, never shows less than what the company pays other entities
  // through it: those that it pays straight, as its rates in the row's month keep, leave the guide.
  double GuideNet(double guide, double other_entities) const {
    const TDataSet& row = DataSet();
    const double kept =
        TDadosGPS(row["CodigoEmpresa"].AsInteger(), EndOfTheMonth(row["Compet"].AsDateTime())).percentual;
    const double through_guide = other_entities - other_entities * kept / 100;
    return through_guide > guide && through_guide >= 0 ? through_guide : guide;
  }

  // Before a level's totals: the first of a print that lists the employees and then the totals starts the totals'
  // page when they are asked on a page of their own, and each is ruled off where totals print.
  void OpenClosing() {
    if (options_.kind == ListingKind::kBoth && first_closing_ && options_.synthetic_on_new_page) {
      RepPrintSection(kSeparator);
      SetCSLIsPageEnd(true);
    }
    first_closing_ = false;
    if (options_.PrintsTotals()) RepPrintSection(kSeparator);
  }

  // After a level's totals: only the outermost group that closes ends the page, and only when more rows follow. Its
  // rule closes the page where it fits; one that would go over alone would leave a page with nothing else on it.
  void CloseClosing(const Group& group) {
    if (group.number == outermost_closing_ && rows_left_ > 0 && group.number <= plan_.walk.page_level &&
        EngineCanPrintSection({{kSeparator, 1}})) {
      RepPrintSection(kSeparator);
    }
  }

  ListingOptions options_;
  ListingPlan plan_;
  Situations situations_;
  std::optional<EmployeeEvents> events_;
  SideFigures side_;
  std::optional<TpyxOMascEvento> references_;
  double rate_ = 1;
  std::string hour_format_;  // Of the last employee who had a line, for the levels' hours.

 private:
  void BeforeTotals(const Group& outermost) override {
    first_closing_ = true;
    outermost_closing_ = outermost.number;
  }

  int rows_left_ = 0;
  int outermost_closing_ = 0;
  bool first_closing_ = false;
};
