/*
 * Sorts a payroll into a tree of breaks and answers the totals asked about its nodes. The
 * constructor places employees, payments, offsets and guides in the tree and then closes it with
 * Finish, after which ProcessarRegra evaluates formulas for a focus. For payments, offsets, guides
 * and taxes the tree is given row numbers, not amounts. Those numbers point into the data sets
 * that StoredPayroll keeps, so the two live side by side in State and have to come from the same
 * request.
 */
#include "host/payrollcalclib/payroll_totals.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/payroll/totals/break_tree.h"
#include "standalone/payroll/totals/employee_shares.h"
#include "standalone/payroll/totals/formula.h"
#include "standalone/payroll/totals/numbered_totals.h"
#include "standalone/payroll/totals/stored_payroll.h"

using standalone::BreakTree;
using standalone::Source;

namespace {

// The accounting place is looked up with FindField because a source may lack that column, and then
// it is 0. The other three columns must be in every source that is placed.
standalone::Placement PlacementOf(const TDataSet& row) {
  const TField accounting_place = row.FindField("CodigoLocalCtb");
  return {.establishment = row["CodigoEstab"].AsInteger(),
          .unit = row["ClassifOrgan"].AsString(),
          .taker = row["CodigoTomador"].AsInteger(),
          .accounting_place = accounting_place ? accounting_place.AsInteger() : 0};
}

// Whether the request leaves out some of the contracts that a guide pays for.
bool SelectsContracts(const TotalsRequest& request) {
  // Filters by establishment or unit do not count here, since guides carry those columns
  // themselves and can be filtered by them.
  return !request.contents.employees || !IsBlank(request.selection.contracts) ||
         !IsBlank(request.selection.contract_types) ||
         (standalone::HasClassTypes(request) && !IsBlank(request.selection.class_types));
}

// Establishment, service taker and unit.
using GuideKey = std::tuple<int, int, std::string>;

// The accounting place is left out, so rows that differ only in it share a guide.
GuideKey KeyOf(const standalone::Placement& placement) {
  return {placement.establishment, placement.taker, placement.unit};
}

// Hands each calculated tax to the narrowest guide that covers it.
void AttachTaxes(const std::map<GuideKey, TotalsGuide*>& guides, TDataSet& taxes) {
  for (const auto& row : taxes.Rows()) {
    const auto [establishment, taker, unit] = KeyOf(PlacementOf(row));
    // The order matters, and the search stops at the first match so that no tax is counted twice.
    // A tax of establishment 2, taker 5 and unit "01" looks for (2, 5, "01"), (2, 5, ""), (2, 0,
    // "01") and (2, 0, ""). If none of them exists, the tax goes to no guide.
    for (const GuideKey& key : {GuideKey{establishment, taker, unit},
                                {establishment, taker, ""},
                                {establishment, 0, unit},
                                {establishment, 0, ""}}) {
      if (const auto guide = guides.find(key); guide != guides.end()) {
        guide->second->taxes.push_back(row.RecNo());
        break;
      }
    }
  }
}

// The set drops duplicates and leaves the values in ascending order.
std::vector<int> DistinctValues(const TotalsNode& node, int TotalsEmployee::*member) {
  std::set<int> values;
  for (const TotalsEmployee* employee : node.scope.employees) values.insert(employee->*member);
  return {values.begin(), values.end()};
}

}  // namespace

struct TnPyxDPListarPyxTotal::State {
  explicit State(const TotalsRequest& request) : tree(request), payroll(request) {}

  void AddPayments(Source source, BreakTree::PayeeKind kind);
  void AddOffsets();
  void AddGuides();
  TDataSet& ChargesOf(Source source, const TotalsEmployee& employee);

  BreakTree tree;
  standalone::StoredPayroll payroll;
  // Parsed formulas by their text. The transparent comparison lets a string_view be looked up
  // without building a string.
  std::map<std::string, standalone::Formula, std::less<>> formulas;
  TnAviso messages;
};

void TnPyxDPListarPyxTotal::State::AddPayments(Source source, BreakTree::PayeeKind kind) {
  for (const auto& row : payroll.Rows(source).Rows()) {
    tree.AddPayment(PlacementOf(row), kind, row["Codigo"].AsInteger(), row.RecNo());
  }
}

// An offset belongs to a whole guide, so it counts only where all the staff of that guide is selected.
void TnPyxDPListarPyxTotal::State::AddOffsets() {
  if (SelectsContracts(payroll.Request())) return;
  const bool all_units = IsBlank(payroll.Request().selection.units);
  for (const auto& row : payroll.Rows(Source::kGuides).Rows()) {
    const standalone::Placement placement = PlacementOf(row);
    // With units selected, an offset without a unit is left out, because it belongs to the whole
    // establishment.
    if (all_units || !placement.unit.empty()) tree.AddOffsets(placement, row.RecNo());
  }
}

void TnPyxDPListarPyxTotal::State::AddGuides() {
  TDataSet& debits = payroll.Rows(Source::kGuides);
  if (debits.IsEmpty()) return;
  if (SelectsContracts(payroll.Request())) {
    // The empty check above comes first, so the notice appears only when there really are guides
    // to leave out.
    messages.AddTituloMensagem("Resumo GPS não impresso", TMsgKind::kNotice);
    messages.AddAviso("A guia abrange contratos que ficaram fora da seleção.", payroll.Request().company);
    return;
  }
  // When selected units have guides of their own, the establishment's guide is for other units.
  const bool units_only =
      !IsBlank(payroll.Request().selection.units) &&
      std::ranges::any_of(GetFieldRecordValues(debits, "ClassifOrgan"), std::not_fn(&Variant::IsNull));
  // A deque does not move its elements when it grows at the end, so the pointers in payroll_guides
  // stay valid. A vector would break them.
  std::deque<std::pair<standalone::Placement, TotalsGuide>> guides;
  std::map<GuideKey, TotalsGuide*> payroll_guides;
  for (const auto& row : debits.Rows()) {
    const standalone::Placement placement = PlacementOf(row);
    if (units_only && placement.unit.empty()) continue;
    guides.push_back(
        {placement, {.kind = row["TipoGPS"].AsInteger(), .unit = placement.unit, .debits = {row.RecNo()}}});
    TotalsGuide& guide = guides.back().second;
    // Withholding guides take no taxes. For a repeated key, emplace keeps the first guide, so only
    // that one receives the taxes.
    if (guide.kind != TotalsGuide::kWithholding) payroll_guides.emplace(KeyOf(placement), &guide);
  }
  // Taxes are attached before the guides enter the tree, so that each arrives there complete.
  AttachTaxes(payroll_guides, payroll.Rows(Source::kGuideTaxes));
  for (const auto& [placement, guide] : guides) tree.AddGuide(placement, guide);
}

// The range is set on the one data set that is kept for the source. A reference returned earlier
// for another employee therefore shows this employee's rows after the call.
TDataSet& TnPyxDPListarPyxTotal::State::ChargesOf(Source source, const TotalsEmployee& employee) {
  TDataSet& charges = payroll.Rows(source);
  charges.SetRange({employee.contract});
  return charges;
}

TnPyxDPListarPyxTotal::TnPyxDPListarPyxTotal(const TotalsRequest& request) : state_(std::make_unique<State>(request)) {
  if (request.contents.employees) AddEmployees(state_->payroll, state_->tree);
  // A request for an agreement takes no payments to workers or other companies, whatever its
  // contents ask for.
  if (request.agreement == 0) {
    if (request.contents.workers) state_->AddPayments(Source::kWorkerPayments, BreakTree::PayeeKind::kWorker);
    if (request.contents.other_companies) state_->AddPayments(Source::kCompanyPayments, BreakTree::PayeeKind::kCompany);
  }
  // Offsets are added even when no guides are asked for, as they feed totals of their own.
  state_->AddOffsets();
  if (request.contents.guides) state_->AddGuides();
  state_->tree.Finish();
}

// Defaulted here, where State is complete, because the unique_ptr needs that to delete it.
TnPyxDPListarPyxTotal::~TnPyxDPListarPyxTotal() = default;

const TotalsNode& TnPyxDPListarPyxTotal::Root() const { return state_->tree.Root(); }

int TnPyxDPListarPyxTotal::NodeCount() const { return state_->tree.NodeCount(); }

int TnPyxDPListarPyxTotal::LevelCount() const { return state_->tree.LevelCount(); }

const TotalsNode* TnPyxDPListarPyxTotal::FindNode(const std::string& key) const { return state_->tree.Find(key); }

// Parses each distinct text once and then reuses the formula. A text that is just one total keeps
// that total's type, so names, dates and counts come back as their own text. Anything else is
// arithmetic, where a value that is not a number counts as 0.
TResultRegra TnPyxDPListarPyxTotal::ProcessarRegra(std::string_view text, const TotalsFocus& focus) {
  auto parsed = state_->formulas.find(text);
  if (parsed == state_->formulas.end()) parsed = state_->formulas.emplace(text, standalone::Formula(text)).first;
  const standalone::Formula& formula = parsed->second;

  if (const standalone::TotalReference* total = formula.LoneTotal()) {
    const Variant value = EvaluateTotal(*total, focus, state_->payroll);
    // Only a float is formatted as an amount, so a count of 12 reads "12" and not "12,00".
    if (value.Type() == VarType::Float) return {value.AsFloat(), FormatAmount(value.AsFloat())};
    return {VarToFloatDef(value, 0), value.AsString()};
  }
  const double value = formula.Evaluate([&](const standalone::TotalReference& total) {
    return VarToFloatDef(EvaluateTotal(total, focus, state_->payroll), 0);
  });
  return {value, FormatAmount(value)};
}

std::vector<EventLine> TnPyxDPListarPyxTotal::EventTotals(const TotalsNode& node) const {
  std::map<const PayrollEvent*, EventLine> sums;
  std::map<const PayrollEvent*, int> last_contract;  // The shares of a contract follow each other.
  for (const TotalsEmployee* employee : node.scope.employees) {
    for (const EventLine& line : employee->lines) {
      // A reference that cannot be divided is added for the first share of a contract only. For
      // two shares of contract 5 with reference 30, the first exchange returns 0 and 30 is added.
      // The second returns 5 and nothing is added, so the sum is 30 and not 60. Bases and values
      // are added for each share.
      const bool repeated = !standalone::HasDivisibleReference(*line.event) &&
                            std::exchange(last_contract[line.event], employee->contract) == employee->contract;
      EventLine& sum = sums[line.event];
      if (!repeated) sum.reference += line.reference;
      sum.base += line.base;
      sum.value += line.value;
    }
  }
  std::vector<EventLine> lines;
  // The map is ordered by the events' addresses, which means nothing to a reader, so the lines
  // have to be sorted afterwards. Only the value is rounded.
  for (const auto& [event, sum] : sums) lines.push_back({event, sum.reference, sum.base, RoundValor(sum.value)});
  standalone::SortLines(lines, state_->payroll.Request().event_order);
  return lines;
}

std::vector<int> TnPyxDPListarPyxTotal::ContractTypes(const TotalsNode& node) {
  return DistinctValues(node, &TotalsEmployee::contract_type);
}

std::vector<int> TnPyxDPListarPyxTotal::Situations(const TotalsNode& node) {
  return DistinctValues(node, &TotalsEmployee::situation);
}

// Joins the row lists and not amounts, so a merged guide is summed just as a single one is. The
// kinds keep the order in which they first appear, and the unit is left unset because a merged
// guide may span several.
std::vector<TotalsGuide> TnPyxDPListarPyxTotal::GuidesByKind(const TotalsNode& node) {
  std::vector<TotalsGuide> sums;
  for (const TotalsGuide& guide : node.scope.guides) {
    auto sum = std::ranges::find(sums, guide.kind, &TotalsGuide::kind);
    if (sum == sums.end()) sum = sums.insert(sum, {.kind = guide.kind});
    sum->debits.insert(sum->debits.end(), guide.debits.begin(), guide.debits.end());
    sum->taxes.insert(sum->taxes.end(), guide.taxes.begin(), guide.taxes.end());
  }
  return sums;
}

TDataSet& TnPyxDPListarPyxTotal::HealthPlanCharges(const TotalsEmployee& employee) {
  return state_->ChargesOf(Source::kHealthPlans, employee);
}

TDataSet& TnPyxDPListarPyxTotal::PensionCharges(const TotalsEmployee& employee) {
  return state_->ChargesOf(Source::kPensions, employee);
}

// Begins with "and" so that it can follow another condition. Without periods the list is "null",
// which matches no row.
std::string TnPyxDPListarPyxTotal::UnionGuideCondition() const {
  return Format(" and G.CodigoEmpresa = %d and G.CodigoPerCalculo in (%s)", state_->payroll.Request().company,
                state_->payroll.Periods());
}

const TnAviso& TnPyxDPListarPyxTotal::Messages() const { return state_->messages; }
