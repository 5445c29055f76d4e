/*
 * Runs the indicator queries for a scope and files their rows as monthly figures under company,
 * establishment and unit. CollectIndicators makes a Collector for a single use, whose steps for
 * staff, sexes and ages, salaries, events and time away write into one shared map. Run and GroupOf
 * must agree on the depth: the first chooses the key columns of the queries, the second reads them
 * back. The steps do not depend on one another, but groups without a single-line indicator can be
 * removed only after the last of them.
 */
#include "reports/calculation-listings/rptPayrollIndicators/indicator_data.h"

#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/calculation-listings/rptPayrollIndicators/indicator_queries.h"
#include "reports/common/levels.h"

namespace {

using enum Indicator;

// An older age falls in no bracket, whatever bounds were typed.
constexpr int kOldestAge = 255;
// Enough to tell a cent apart, and few enough that an exact multiple of the minimum wage stays on its bound.
constexpr int kMultipleDecimals = 9;

// Whether the structure is `parent` followed by ".01" up to `last`, which is below 10.
bool IsChildOf(std::string_view structure, std::string_view parent, int last) {
  if (!structure.starts_with(parent)) return false;
  const std::string_view child = structure.substr(parent.size());
  return child.size() == 3 && child.starts_with(".0") && child[2] >= '1' && child[2] <= '0' + last;
}

bool IsAbsence(std::string_view structure) {
  return structure == "02.05.01.01" || structure == "02.05.02.01" || IsChildOf(structure, "02.07.01", 6) ||
         IsChildOf(structure, "02.07.02", 6);
}

bool IsOvertime(std::string_view structure) {
  return IsChildOf(structure, "01.01.08", 2) || IsChildOf(structure, "01.01.09", 2);
}

// The first rule that fits an event decides.
const char* CostCaption(int event, int procedure, std::string_view structure) {
  // The procedure goes before the structure here, so a PIS event is "PIS" even if its structure
  // lies under 98.03.
  if (procedure == kPisProcedure) return "PIS";
  if (procedure == kFgtsProcedure) return "FGTS";
  if (IsChildOf(structure, "98.03", 6)) return "IRRF";
  if (IsChildOf(structure, "98.02", 6)) return "INSS";
  if (procedure == kFamilyAllowanceProcedure) return "Salário Família";
  // The caption is the key of the cost table, so events that share one are added up in one line.
  // The total events keep lines of their own next to the events they sum up.
  switch (event) {
    case kTotalEarningsEvent: return "Proventos";
    case kTotalAdvantagesEvent: return "Vantagens";
    case kTotalDeductionsEvent: return "Descontos";
    case kNetPayEvent: return "Líquidos";
    default: return "Outros ";
  }
}

TDateTime DateOfRow(const TDataSet& row) { return row["Data"].AsDateTime(); }

// The lines of one event in a group's month.
struct EventSums {
  // These three say which event it is and decide which indicators it feeds; Add leaves them alone
  // and sums only the figures.
  int event = 0;
  int procedure = 0;
  std::string structure;
  double lines = 0;
  double hours = 0;
  double amount = 0;

  static EventSums Of(const TDataSet& row) {
    return {row["CodigoEvento"].AsInteger(), row["CodigoProced"].AsInteger(), row["CodigoEstrut"].AsString(),
            row["Funcs"].AsFloat(),          row["Horas"].AsFloat(),          row["Valor"].AsFloat()};
  }
  void Add(const EventSums& more) {
    lines += more.lines;
    hours += more.hours;
    amount += more.amount;
  }
};

class Collector {
 public:
  // Only a reference is kept, so the scope must outlive the collector.
  explicit Collector(const IndicatorScope& scope) : scope_(scope) {}

  // Can be called only on an expiring collector, since it moves the map out.
  std::map<GroupKey, GroupFigures> Collect() && {
    CollectStaff();
    CollectSexesAndAges();
    CollectSalaries();
    CollectEvents();
    CollectTimeAway();
    // GroupOf creates a group for whatever row comes by, so one may hold only table figures, such
    // as costs. Such a group is dropped here.
    std::erase_if(groups_, [](const auto& group) { return group.second.lines.empty(); });
    return std::move(groups_);
  }

 private:
  using Columns = std::initializer_list<std::pair<Indicator, const char*>>;

  TDataSet Run(std::string sql, TDateTime day = {}) const;
  GroupFigures& GroupOf(const TDataSet& row);
  void Add(const TDataSet& row, Columns columns);
  void AddAll(TDataSet rows, Columns columns);

  void CollectStaff();
  void CollectSexesAndAges();
  void CollectSalaries();
  void CollectEvents();
  bool EachLineCountsForItsCompany() const;
  void CollectEventsByPeriod();
  void AddEvent(GroupFigures& group, TDateTime month, const EventSums& sums);
  void CollectTimeAway();

  const IndicatorScope& scope_;
  std::map<GroupKey, GroupFigures> groups_;
};

TDataSet Collector::Run(std::string sql, TDateTime day) const {
  // At establishment depth the keys become "fl.CodigoEmpresa, fl.CodigoEstab".
  std::string keys = "fl.CodigoEmpresa";
  if (scope_.depth >= kBreakByEstablishment) keys += ", fl.CodigoEstab";
  if (scope_.depth >= kBreakByUnit) keys += ", fl.ClassifOrgan";

  sql = Replace(sql, "$payroll", indicator_sql::kPayroll);
  sql = Replace(sql, "$calculated", indicator_sql::kCalculated);
  sql = Replace(sql, "$last_workplace", indicator_sql::kLastWorkplace);
  sql = Replace(sql, "$keys", keys);
  sql = Replace(sql, "$companies", FilterInterval("pc.CodigoEmpresa", scope_.companies));
  // Last, so that nothing the user typed is taken for a mark.
  sql = Replace(sql, "$selection",
                FilterInterval("fl.CodigoEmpresa", scope_.companies) +
                    FilterInterval("fl.CodigoEstab", scope_.establishments) +
                    FilterInterval("fl.ClassifOrgan", scope_.units, ValueKind::Text));
  return ExecutarSQL(sql, TParams{{"pInicio", scope_.first_day}, {"pFim", scope_.last_day}, {"pData", day}});
}

// Finds or creates the row's group. Columns below the depth are not read, so their rows fall
// together in one group.
GroupFigures& Collector::GroupOf(const TDataSet& row) {
  GroupKey key{.company = row["CodigoEmpresa"].AsInteger()};
  if (scope_.depth >= kBreakByEstablishment) key.establishment = row["CodigoEstab"].AsInteger();
  if (scope_.depth >= kBreakByUnit) key.unit = row["ClassifOrgan"].AsString();
  return groups_[key];
}

void Collector::Add(const TDataSet& row, Columns columns) {
  GroupFigures& group = GroupOf(row);
  for (const auto& [indicator, column] : columns) group.lines[indicator].Add(DateOfRow(row), row[column].AsFloat());
}

void Collector::AddAll(TDataSet rows, Columns columns) {
  for (auto& row : rows.Rows()) Add(row, columns);
}

void Collector::CollectStaff() {
  const MonthSpan months = scope_.Months();
  for (int column = 0; column < months.Count(); ++column) {
    const TDateTime month = months.Month(column);
    // The headcount is taken on a given day and so needs two runs a month, for March on the 1st
    // and the 31st. Hires and leavers take one run for the whole period, and the date in their
    // rows gives the month.
    AddAll(Run(indicator_sql::kHeadcount, month), {{kStaffOnFirstDay, "Valor"}});
    // EndOfTheMonth gives the last moment of the day; DateOf takes the time off.
    AddAll(Run(indicator_sql::kHeadcount, DateOf(EndOfTheMonth(month))), {{kStaffOnLastDay, "Valor"}});
  }
  AddAll(Run(indicator_sql::kHires), {{kHires, "Valor"}});
  AddAll(Run(indicator_sql::kLeavers), {{kLeavers, "Valor"}});
}

void Collector::CollectSexesAndAges() {
  TDataSet people = Run(indicator_sql::kBySexAndBirthDate);
  for (auto& row : people.Rows()) {
    GroupFigures& group = GroupOf(row);
    const double staff = row["Valor"].AsFloat();
    group.by_sex[row["Sexo"].AsInteger()].Add(DateOfRow(row), staff);
    // Age is measured on the scope's one date, not in the month of the row, so a person stays in
    // the same bracket throughout the print.
    const int age = TimeStampDiff(kIntervalYear, row["DataNasc"].AsDateTime(), scope_.age_date);
    const auto bracket = age > kOldestAge ? std::nullopt : FindBracket(scope_.age_brackets, age);
    // People outside the brackets are kept under the empty key, which sorts before the real
    // brackets.
    group.by_age[bracket].Add(DateOfRow(row), staff);
  }
}

// Each contract's salary of a month counts once in the group's sum, average and brackets. The minimum wage of the first
// company's first month measures every salary of the print.
void Collector::CollectSalaries() {
  TDataSet salaries = Run(indicator_sql::kSalaryOfEach);
  if (salaries.IsEmpty()) return;
  // Has to be read while the data set still stands on its first row, before the loop below moves
  // it.
  const double minimum_wage =
      ExecutarSQL(indicator_sql::kMinimumWage, {DateOfRow(salaries), salaries["CodigoEmpresa"]})["ValorEvento"]
          .AsFloat();
  struct MonthSalaries {
    double sum = 0;
    int contracts = 0;
  };
  // An average cannot be built up by adding, so sums and counts wait here until the last row is
  // read. The pointers to groups stay valid because a std::map does not move its elements when
  // others are inserted.
  std::map<std::pair<GroupFigures*, TDateTime>, MonthSalaries> months;
  for (auto& row : salaries.Rows()) {
    const double salary = row["Valor"].AsFloat();
    const double multiple = RoundValor(Dividir(salary, minimum_wage), kMultipleDecimals);
    // Without a minimum wage there is no multiple to place, and the contract counts under no
    // bracket. With a wage of 1000.00, a salary of 3000.00 is placed as 3.
    const auto bracket = minimum_wage == 0 ? std::nullopt : FindBracket(scope_.salary_brackets, multiple);
    GroupFigures& group = GroupOf(row);
    group.by_salary[bracket].Add(DateOfRow(row), 1);
    MonthSalaries& month = months[{&group, DateOfRow(row)}];
    month.sum += salary;
    ++month.contracts;
  }
  for (const auto& [key, month] : months) {
    const auto& [group, date] = key;
    group->lines[kNominalSalary].Add(date, month.sum);
    // Salaries of 1000.00 and 2000.00 give a nominal salary of 3000.00 and an average of 1500.00.
    group->lines[kAverageSalary].Add(date, Dividir(month.sum, month.contracts));
  }
}

void Collector::CollectEvents() {
  if (EachLineCountsForItsCompany()) return CollectEventsByPeriod();
  TDataSet events = Run(indicator_sql::kByEvent);
  for (auto& row : events.Rows()) AddEvent(GroupOf(row), DateOfRow(row), EventSums::Of(row));
}

// Where neither a workplace nor the selection of establishments and units decides, a year's lines need not be sorted.
bool Collector::EachLineCountsForItsCompany() const {
  // The query comes last because it runs only if the cheaper conditions hold.
  return scope_.depth == kBreakByCompany && FilterInterval("fl.CodigoEstab", scope_.establishments).empty() &&
         FilterInterval("fl.ClassifOrgan", scope_.units, ValueKind::Text).empty() &&
         Run(indicator_sql::kUnplacedCalculation).IsEmpty();
}

// The periods of a company's month are added up before they count, as a sum over all of them would be.
void Collector::CollectEventsByPeriod() {
  TDataSet periods = Run(indicator_sql::kPeriodsOfTheMonths);
  // Sums of the company's month at hand. MonthFigures rounds at each addition, so two periods of
  // 0.004 would count as nothing one by one, but as 0.01 when added up first.
  std::map<int, EventSums> month;
  for (periods.First(); !periods.Eof();) {
    const int company = periods["CodigoEmpresa"].AsInteger();
    const TDateTime compet = DateOfRow(periods);
    // Takes the run of periods with the same company and month, which therefore have to come one
    // after another.
    for (; !periods.Eof() && periods["CodigoEmpresa"].AsInteger() == company && DateOfRow(periods) == compet;
         periods.Next()) {
      TDataSet events =
          ExecutarSQL(indicator_sql::kByEventOfPeriod,
                      TParams{{"pCodigoEmpresa", company}, {"pCodigoPerCalculo", periods["CodigoPerCalculo"]}});
      for (auto& row : events.Rows()) {
        const EventSums sums = EventSums::Of(row);
        // The first row of an event only lends its identity, with zero figures, and is then added
        // like the later ones; seeding it with its figures would count them twice.
        month.try_emplace(sums.event, EventSums{sums.event, sums.procedure, sums.structure}).first->second.Add(sums);
      }
    }
    // Only the company is set in the key, as GroupOf does at company depth, the one depth at which
    // this path is taken.
    for (const auto& [event, sums] : month) AddEvent(groups_[GroupKey{.company = company}], compet, sums);
    month.clear();
  }
}

void Collector::AddEvent(GroupFigures& group, TDateTime month, const EventSums& sums) {
  if (IsAbsence(sums.structure)) {
    group.lines[kAbsenceHours].Add(month, sums.hours);
    group.lines[kAbsenceAmount].Add(month, sums.amount);
  }
  if (IsOvertime(sums.structure)) {
    group.lines[kOvertimeHours].Add(month, sums.hours);
    group.lines[kOvertimeAmount].Add(month, sums.amount);
  }
  if (sums.procedure == kPartnerPayProcedure) {
    // Counts the event's lines, not its hours or amount.
    group.lines[kPartners].Add(month, sums.lines);
    group.lines[kPartnersPay].Add(month, sums.amount);
  }
  group.costs[CostCaption(sums.event, sums.procedure, sums.structure)].Add(month, sums.amount);
}

// Known oddities: the vacation "hours" are the receipts' amounts and the "cost" is their number of lines, and the two
// leave indicators are one count.
void Collector::CollectTimeAway() {
  AddAll(Run(indicator_sql::kVacations), {{kVacationHours, "Valor"}, {kVacationCost, "CountFunc"}});
  AddAll(Run(indicator_sql::kLeaves), {{kOnSickLeave, "CountFunc"}, {kOnUnpaidLeave, "CountFunc"}});
}

}  // namespace

void MonthFigures::Add(TDateTime date, double value) {
  // January is element 0. The year is not kept, so dates in the same month of different years add
  // to the same figure.
  double& figure = figures_[MonthOf(date) - 1];
  figure = RoundValor(figure + value);
}

std::map<GroupKey, GroupFigures> CollectIndicators(const IndicatorScope& scope) { return Collector(scope).Collect(); }
