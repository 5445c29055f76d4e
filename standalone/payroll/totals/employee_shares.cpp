/*
 * Divides the calculated lines of a contract among service takers, accounting places or class
 * types, where the request breaks by one, and adds the parts to the break tree. EmployeeLoader
 * reads the stored tables in its constructor, and AddTo then goes through the contracts in order.
 * For a contract, the stored shares are completed and taken from the whole, what remains becomes
 * share 0, and the parts get their span of the contract, taxes and lesson rates. Lines are moved
 * out of the loader on the way, so a loader fills one tree.
 */
#include "standalone/payroll/totals/employee_shares.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <set>

#include "host/corelib/selection.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/hours_to_days.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

using Lines = std::vector<EventLine>;
// By service taker or class type; 0 is what belongs to none.
using Shares = std::map<int, Lines>;

bool IsPayLine(const EventLine& line) { return line.event->code < kFirstTotalEvent; }

bool IsPayTotal(const EventLine& line) {
  return line.event->code >= kNetPayEvent && line.event->code <= TotalEventOfType(kDeductionType);
}

double Earnings(const Lines& lines) {
  // Reads the stored total instead of adding up lines, so the totals must have been appended
  // before; a missing one counts as 0.
  const auto total = std::ranges::find(lines, TotalEventOfType(1), [](auto& line) { return line.event->code; });
  return total == lines.end() ? 0 : total->value;
}

void CopyIndivisibleReferences(const Lines& whole, Lines& share) {
  for (EventLine& line : share) {
    // Split gets the rest by subtraction, which spoils a rate: 50 in the whole less 50 in one
    // share would leave 0. The whole's reference is put back. Events are matched by address.
    if (HasDivisibleReference(*line.event)) continue;
    const auto same = std::ranges::find(whole, line.event, &EventLine::event);
    if (same != whole.end()) line.reference = same->reference;
  }
}

// The fraction of the contract at which each share ends, by their earnings. Without any, the first share has it all.
std::map<int, double> ShareEnds(const Shares& shares) {
  std::map<int, double> ends;
  double so_far = 0;
  // Ends are running sums first, and fractions once the last is known: earnings of 300 and 100
  // give 300 and 400, and then 0.75 and 1.
  for (const auto& [code, lines] : shares) ends[code] = so_far += Earnings(lines);
  for (auto& [code, end] : ends) end = so_far == 0 ? 1 : end / so_far;
  return ends;
}

class EmployeeLoader {
 public:
  explicit EmployeeLoader(StoredPayroll& payroll);

  void AddTo(BreakTree& tree);

 private:
  bool ByAllocation() const { return request_.tree == TotalsBreak::kAllocation; }
  bool ByAccountingPlace() const { return request_.tree == TotalsBreak::kAccountingPlace; }

  void ReadShareSelection();
  void ReadTakersPlaces();
  int PlaceOfTaker(int taker) const;
  int ShareOfTaker(int taker, int own_place) const;
  Shares TakeStoredShares(int contract, int own_place);
  Placement PlaceShare(Placement placement, int code) const;
  TotalsEmployee ReadContract(const TDataSet& row);
  Placement ReadPlacement(const TDataSet& row) const;
  void AppendMissingTotals(Lines& lines);
  Shares Split(Lines whole, Shares shares);
  void AttachTaxes(TotalsEmployee& share, int code, const Shares& shares, int own_place) const;
  void AttachLessonRates(TotalsEmployee& employee);
  void AddShares(const TDataSet& row, BreakTree& tree);

  StoredPayroll& payroll_;
  const TotalsRequest& request_;
  StoredPayroll::LinesByContract lines_;
  StoredPayroll::SharesByContract shares_;
  std::multimap<int, std::pair<int, int>> taxes_;  // By contract: the service taker and the row.
  // No set means that no filter applies, while an empty set turns every share away.
  std::optional<std::set<int>> selected_shares_;
  std::map<int, int> takers_places_;
};

EmployeeLoader::EmployeeLoader(StoredPayroll& payroll) : payroll_(payroll), request_(payroll.Request()) {
  if (request_.agreement != 0) {
    lines_ = payroll.ReadDifferences();  // Back pay is stored for whole contracts only.
  } else {
    lines_ = payroll.ReadEvents();
    if (ByAllocation() || ByAccountingPlace()) shares_ = payroll.ReadAllocations();
    if (HasClassTypes(request_)) shares_ = payroll.ReadClassTypes();
  }
  for (const auto& row : payroll.Rows(Source::kTaxes).Rows()) {
    taxes_.insert({row["CodigoFuncContr"].AsInteger(), {row["CodigoOutEmp"].AsInteger(), row.RecNo()}});
  }
  ReadShareSelection();
  if (ByAccountingPlace()) ReadTakersPlaces();
}

void EmployeeLoader::ReadShareSelection() {
  if (!ByAllocation() && !HasClassTypes(request_)) return;
  const std::string condition =
      FilterInterval("Codigo", ByAllocation() ? request_.selection.other_companies : request_.selection.class_types);
  if (condition.empty()) return;
  const std::string_view codes =
      ByAllocation() ? "CodigoOutEmp from OutraEmpresa" : "CodigoProfTipoAula from ProfTipoAula";
  // Share 0 has no row of its own to select, so code 0 is joined in to let the filter accept or
  // refuse it like the others.
  TDataSet rows =
      ExecutarSQL(Format("select Codigo from (select 0 as Codigo union select %s) %s", codes, MontarWhere(condition)));
  // Created before the loop, so a filter that matches nothing still gives an empty set and not the
  // absence of one.
  selected_shares_.emplace();
  for (const auto& row : rows.Rows()) selected_shares_->insert(row["Codigo"].AsInteger());
}

void EmployeeLoader::ReadTakersPlaces() {
  TDataSet rows = ExecutarSQL(
      "select CodigoOutEmp, CodigoLocalCtb from OutraEmpEmp where CodigoEmpresa = :pCodigoEmpresa", {request_.company});
  for (const auto& row : rows.Rows())
    takers_places_[row["CodigoOutEmp"].AsInteger()] = row["CodigoLocalCtb"].AsInteger();
}

int EmployeeLoader::PlaceOfTaker(int taker) const {
  const auto found = takers_places_.find(taker);
  return found == takers_places_.end() ? 0 : found->second;
}

// Allocated pay is booked in its taker's accounting place. The takers of one place make one share, which goes by the
// first of them; those of the employee's own place join what is not allocated.
int EmployeeLoader::ShareOfTaker(int taker, int own_place) const {
  if (!ByAccountingPlace() || taker == 0) return taker;
  const int place = PlaceOfTaker(taker);
  if (place == own_place) return 0;
  // The map is ordered by taker, so this finds the lowest code of the place: takers 3 and 7 in
  // place 20 both go to share 3, or to share 0 if the employee's own place is 20.
  const auto first = std::ranges::find(takers_places_, place, &decltype(takers_places_)::value_type::second);
  return first == takers_places_.end() ? taker : first->first;
}

Shares EmployeeLoader::TakeStoredShares(int contract, int own_place) {
  Shares shares;
  // The exchange empties the stored entry and keeps its lines alive for the loop. Several takers
  // may fall into one share, so lines are appended, and Split later sums them by event.
  for (const auto& [code, lines] : std::exchange(shares_[contract], {})) {
    std::ranges::copy(lines, std::back_inserter(shares[ShareOfTaker(code, own_place)]));
  }
  return shares;
}

Placement EmployeeLoader::PlaceShare(Placement placement, int code) const {
  if (ByAllocation()) placement.taker = code;
  if (ByAccountingPlace() && code != 0) placement.accounting_place = PlaceOfTaker(code);
  if (HasClassTypes(request_)) placement.class_type = code;
  return placement;
}

TotalsEmployee EmployeeLoader::ReadContract(const TDataSet& row) {
  const int salary_type = row["TipoSalario"].AsInteger();
  return {.contract = row["CodigoFuncContr"].AsInteger(),
          .contract_type = row["CodigoTipoContr"].AsInteger(),
          .director = row["Diretor"].AsBoolean(),
          .situation = row["CodigoSit"].AsInteger(),
          .cpf = row["CPFFunc"].AsString(),
          .dismissal = row["DataDem"].AsDateTime(),
          .salary_type = salary_type,
          .salary = row["ValorSal"].AsFloat(),
          .payroll_in_days = PegarFolhaHoraDia(row["FolhaHoraDia"].AsInteger(), salary_type) == kFolhaEmDias,
          .rows = {.contract = row.RecNo()}};
}

Placement EmployeeLoader::ReadPlacement(const TDataSet& row) const {
  Placement placement{.establishment = row["CodigoEstab"].AsInteger(),
                      .unit = row["ClassifOrgan"].AsString(),
                      .accounting_place = row["CodigoLocalCtb"].AsInteger()};
  // The number is padded to six digits so that text order agrees with numeric order: 000042 stands
  // before 000123, though 42 would stand after 123.
  if (request_.class_type_levels == ClassTypeLevels::kEmployeesAndClassTypes) {
    // Nodes stand in the order of their captions.
    placement.employee = Format(request_.employees_by_name ? "%1:s - %0:.6d" : "%0:.6d - %1:s",
                                row["CodigoFuncContr"].AsInteger(), row["Nome"].AsString());
  }
  return placement;
}

// Shares and back pay store lines only.
void EmployeeLoader::AppendMissingTotals(Lines& lines) {
  std::array<double, kDeductionType + 1> sums{};  // The net pay, and then by type.
  std::array<bool, sums.size()> stored{};
  for (const EventLine& line : lines) {
    const int type = line.event->type;
    if (IsPayTotal(line)) stored[line.event->code - kNetPayEvent] = true;
    if (!IsPayLine(line) || type < 1 || type > kDeductionType) continue;
    sums[type] += line.value;
    // Net pay adds the other types and takes off deductions: 1000 of type 1, 50 of type 2 and 200
    // of deductions give 850.
    sums[0] += type == kDeductionType ? -line.value : line.value;
  }
  for (int type = 0; type <= kDeductionType; ++type) {
    if (!stored[type]) lines.push_back({.event = &payroll_.Event(TotalEventOfType(type)), .value = sums[type]});
  }
}

// Completes the stored shares, and adds what they leave of the whole as share 0.
Shares EmployeeLoader::Split(Lines whole, Shares shares) {
  // Share 0 is worked out again as the remainder, so a stored one, with any takers of the
  // employee's own place, is dropped here and what it held is left in the whole.
  shares.erase(0);
  if (shares.empty()) return {{0, std::move(whole)}};

  // The nominal salary and the like describe the contract, so every share has them whole.
  const auto description =
      std::ranges::stable_partition(whole, [](const EventLine& line) { return IsPayLine(line) || IsPayTotal(line); });
  // The partition put pay and totals in front, and description points at the lines after them. The
  // whole must keep its size and order from here on.
  Lines rest(whole.begin(), description.begin());
  for (auto& [code, lines] : shares) {
    lines = SumByEvent(std::move(lines));
    std::erase_if(lines, std::not_fn(IsPayLine));
    AppendMissingTotals(lines);
    // Added with the opposite sign, so that summing by event leaves the remainder: 1000 in the
    // whole with shares of 300 and 200 leaves 500. The totals are subtracted likewise, which needs
    // them appended first.
    for (const EventLine& line : lines) rest.push_back({line.event, -line.reference, -line.base, -line.value});
  }
  rest = SumByEvent(std::move(rest));
  // Subtraction leaves a binary residue, as 0.3 - 0.1 - 0.2 is not quite 0; without rounding, the
  // comparisons with 0 below would keep spent lines.
  for (EventLine& line : rest)
    line = {line.event, RoundValor(line.reference), RoundValor(line.base), RoundValor(line.value)};
  // Without an amount only a tax base is worth keeping: another base, such as a lesson's rate, is not shared out.
  std::erase_if(rest, [](const EventLine& line) {
    return line.value == 0 && (line.base == 0 || !line.event->structure.starts_with("98."));
  });
  if (!rest.empty()) shares[0] = std::move(rest);
  // Share 0 must be in the map by now, because it needs its references and the descriptive lines
  // as well.
  for (auto& [code, lines] : shares) {
    CopyIndivisibleReferences(whole, lines);
    lines.insert(lines.end(), description.begin(), description.end());
  }
  return shares;
}

// Taxes are stored by service taker, but not by class type.
void EmployeeLoader::AttachTaxes(TotalsEmployee& share, int code, const Shares& shares, int own_place) const {
  const auto [first, last] = taxes_.equal_range(share.contract);
  for (const auto& [taker, row] : std::ranges::subrange(first, last) | std::views::values) {
    const int owner = ShareOfTaker(taker, own_place);
    // The class type is tested for presence, so 0 counts too. A row whose taker has no share here
    // is handed to every share as shared; one that belongs to another share is left for that
    // share.
    if (share.class_type || !shares.contains(owner)) {
      share.rows.shared_taxes.push_back(row);
    } else if (owner == code) {
      share.rows.taxes.push_back(row);
    }
  }
}

// A share of no class type, like a whole contract, shows the rate of the first class type that was paid.
void EmployeeLoader::AttachLessonRates(TotalsEmployee& employee) {
  const int first = payroll_.RowOf(Source::kLessonRates, {employee.contract});
  const int own = payroll_.RowOf(Source::kLessonRates, {employee.contract, employee.class_type.value_or(0)});
  employee.rows.lesson_rate = own != 0 ? own : first;
  employee.lesson_rates = payroll_.Value(Source::kLessonRates, first, "QtdeTiposAula").AsInteger();
}

void EmployeeLoader::AddShares(const TDataSet& row, BreakTree& tree) {
  TotalsEmployee contract = ReadContract(row);
  // Moving the lines out leaves nothing for a second call, so a contract may be added only once.
  Lines whole = std::move(lines_[contract.contract]);
  if (request_.agreement != 0) {
    contract.differences = whole;
    SortLines(contract.differences, request_.event_order);
  }
  whole = SumByEvent(std::move(whole));
  // Split subtracts the shares' totals from these, so the whole needs its own first.
  AppendMissingTotals(whole);
  contract.nothing_due =
      std::ranges::none_of(whole, [](const EventLine& line) { return IsPayLine(line) && line.value != 0; });

  const Placement placement = ReadPlacement(row);
  const Shares shares = Split(std::move(whole), TakeStoredShares(contract.contract, placement.accounting_place));
  double previous_end = 0;
  for (const auto& [code, end] : ShareEnds(shares)) {
    // The span moves on before the filter is asked: with ends at 0.5, 0.8 and 1, leaving out the
    // second share still gives the third 0.8 to 1.
    const double start = std::exchange(previous_end, end);
    if (selected_shares_ && !selected_shares_->contains(code)) continue;
    TotalsEmployee share = contract;
    share.lines = shares.at(code);
    SortLines(share.lines, request_.event_order);
    share.rows.from = start;
    share.rows.to = end;
    if (HasClassTypes(request_)) share.class_type = code;
    AttachTaxes(share, code, shares, placement.accounting_place);
    if (row["FormaCalculo"].AsInteger() != kPaidBySalary) AttachLessonRates(share);
    tree.AddEmployee(PlaceShare(placement, code), std::move(share));
  }
}

void EmployeeLoader::AddTo(BreakTree& tree) {
  TDataSet& contracts = payroll_.Rows(Source::kContracts);
  // A contract comes once for each period that calculated it; the key keeps one.
  std::map<std::pair<std::string, int>, int> rows;
  for (const auto& row : contracts.Rows()) {
    const std::string name = request_.employees_by_name ? NameOrder(row["Nome"].AsString()) : "";
    // Rows sort by name and then contract number, or by number alone when the name is empty. A
    // later row with the same key replaces the earlier one.
    rows[{name, row["CodigoFuncContr"].AsInteger()}] = row.RecNo();
  }
  for (const auto& [key, number] : rows) {
    contracts.SetRecNo(number);
    AddShares(contracts, tree);
  }
}

}  // namespace

bool HasClassTypes(const TotalsRequest& request) {
  return request.tree == TotalsBreak::kClassType || request.class_type_levels != ClassTypeLevels::kNone;
}

bool HasDivisibleReference(const PayrollEvent& event) {
  return event.reference_kind == kReferenceInHours || event.reference_kind == kReferenceInDays ||
         event.reference_kind == kReferenceFixedUnit;
}

void SortLines(std::vector<EventLine>& lines, EventOrder order) {
  // A key that the chosen order does not use is 0 for all lines, so it decides nothing and the
  // event code breaks the tie.
  std::ranges::sort(lines, {}, [order](const EventLine& line) {
    const PayrollEvent& event = *line.event;
    return std::tuple(line.competence, order == EventOrder::kByType ? event.type : 0,
                      order == EventOrder::kByDescription ? event.alphabetical_place : 0, event.code);
  });
}

void AddEmployees(StoredPayroll& payroll, BreakTree& tree) { EmployeeLoader(payroll).AddTo(tree); }

}  // namespace standalone
