// What the vacation, termination and 13th-salary calculations share: the rules that name their events, the contract
// as it stands on a date, the tax tables and the averages of stored monthly results.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/messages.h"
#include "host/corelib/dataset.h"
#include "host/rtl/datetime.h"
#include "standalone/payroll/leaves.h"

namespace standalone::payroll {

// --- The lines that a calculation writes. Each rule is one event of the catalogue, found by its structure code; its
// incidences are the law's and do not depend on how the monthly payroll adds the event up.
enum class Rule {
  kVacationPay,
  kVacationHoursAverage,
  kVacationValueAverage,
  kVacationThird,
  kVacationDouble,
  kVacationDoubleThird,
  kAllowancePay,
  kAllowanceHoursAverage,
  kAllowanceValueAverage,
  kAllowanceThird,
  kVacationThirteenthAdvance,
  kVacationAlimony,
  kVacationHealthPlan,
  kVacationInss,
  kVacationIrrf,
  kSalaryBalance,
  kNotice,
  kNoticeAverage,
  kThirteenth,
  kThirteenthOfNotice,
  kThirteenthOfMaternity,
  kThirteenthAverage,
  kThirteenthAverageOfMaternity,
  kDueVacation,
  kDueVacationAverage,
  kDueVacationThird,
  kDueVacationDouble,
  kDueVacationDoubleThird,
  kProportionalVacation,
  kProportionalVacationAverage,
  kProportionalVacationThird,
  kFixedTermIndemnity,
  kFixedTermDeduction,
  kUnworkedNotice,
  kThirteenthAdvanceDeduction,
  kAlimony,
  kSettledVacationAlimony,  // the share of the vacations that a termination pays
  kIndemnityAlimony,        // the share of what else a termination pays as an indemnity, the notice among it
  kHealthPlan,
  kInss,
  kIrrf,
  kThirteenthInss,
  kThirteenthIrrf,
  kFgts,
  kThirteenthFgts,
  kFgtsFine,
  kThirteenthAdvance,
  kThirteenthFinal,
  kThirteenthFinalOfMaternity,
  kThirteenthFinalAverage,
  kThirteenthFinalAverageOfMaternity,
  kThirteenthAlimony,
  kTyped,  // a line typed into a termination, with its own event
};

struct RuleInfo {
  Rule rule;
  const char* structure;  // Evento.CodigoEstrut
  const char* name;       // What the clerk is told is missing.
  bool inss;
  bool irrf;
  bool fgts;
};
const RuleInfo& InfoOf(Rule rule);

struct EventOfRule {
  int code = 0;
  std::string description;
  int type = 1;  // Evento.TipoEvento
};

// The catalogue's events of the rules, read once.
class RuleEvents {
 public:
  RuleEvents();
  // Raises, naming the structure, when the catalogue has no event of it.
  const EventOfRule& Of(Rule rule) const;
  // None when the catalogue has no event of it.
  const EventOfRule* Find(Rule rule) const;
  // The description of any event of the catalogue.
  std::string DescriptionOf(int code) const;
  // Whether the catalogue has the event.
  bool Has(int code) const { return descriptions_.contains(code); }

 private:
  std::map<std::string, EventOfRule, std::less<>> by_structure_;
  std::map<int, std::string> descriptions_;
};

struct Line {
  Rule rule;
  double value = 0;
  double refer = 0;
  double base = 0;
  // A typed line's event, its type and how it enters the bases: 1 adds, -1 takes off (Evento.Incide...).
  struct Own {
    int event = 0;
    int type = 1;
    int inss = 0;
    int irrf = 0;
    int fgts = 0;
  } own;

  int EventCode(const RuleEvents& events) const;
  int EventType(const RuleEvents& events) const;
};

// The totals 5020 to 5023 of some lines, by the type of their events.
struct Totals {
  double earnings = 0;    // type 1
  double advantages = 0;  // type 2
  double deductions = 0;  // type 3
  double Net() const;
};
Totals TotalsOf(const std::vector<Line>& lines, const RuleEvents& events);

// --- The contract on a date.
struct LessonRate {
  int lesson_type = 0;
  double rate = 0;             // per hour
  double monthly_minutes = 0;  // the weekly load times the weeks paid, rest included
  double MonthlyPay() const;
};

struct Contract {
  int company = 0;
  int contract = 0;
  std::string name;
  TDateTime admission;
  TDateTime dismissal;  // zero while it runs
  TDateTime fixed_term_end;
  std::string contract_type;  // TipoContr: "07" apprentice, "04" director, "05" intern...
  int inss_table = 0;         // 0: no INSS
  int salary_type = 1;
  double rate = 0;             // ValorSal
  double monthly_minutes = 0;  // the schedule's
  double monthly_salary = 0;   // the month's fixed pay, lessons included
  double hourly_rate = 0;
  std::vector<LessonRate> lessons;
  int union_code = 0;
  std::shared_ptr<const std::vector<Leave>> leaves;  // all of them, by their first day

  // "o empregado 7 - Ana, da empresa 1"
  std::string Who() const;
  double FgtsRate() const;  // per cent; 0 for those without FGTS
};

// Raises, naming the employee, when the contract or its salary is missing. A `raise` (per cent) revalues the salary
// and the lessons' rates in force, each rounded to the cent, as a collective agreement raises them back to its base
// date.
Contract LoadContract(int company, int contract, TDateTime date, double raise = 0);

// The contracts of a company, or one of them, with their histories of salary, schedule, lessons and union and their
// leaves, read at once: Load answers as LoadContract does, for any of them on any date, without reading again.
class ContractHistories {
 public:
  explicit ContractHistories(int company, std::optional<int> contract = {});
  Contract Load(int contract, TDateTime date, double raise = 0) const;

 private:
  struct Person {
    std::string name;
    TDateTime admission, dismissal, fixed_term_end;
    std::string type;
    int inss_table = 0;
  };
  struct Salary {
    TDateTime start;
    int type = 0;
    double rate = 0;
  };
  struct Schedule {
    TDateTime start;
    double monthly_minutes = 0;
  };
  struct Lesson {
    int type = 0;
    TDateTime start;
    TDateTime end;  // zero for none
    double minutes = 0;
  };
  struct LessonValue {
    int type = 0;
    TDateTime start;
    Variant rate;
  };
  struct Union {
    TDateTime start;
    int code = 0;
  };
  // Each list in the order of its table's key.
  struct History {
    std::optional<Person> person;
    std::vector<Salary> salaries;
    std::vector<Schedule> schedules;
    std::vector<Lesson> lessons;
    std::vector<LessonValue> lesson_values;
    std::vector<Union> unions;
    std::shared_ptr<std::vector<Leave>> leaves = std::make_shared<std::vector<Leave>>();
  };
  int company_;
  std::map<int, History> histories_;
};

// The dependants counted for income tax on the date.
int IncomeTaxDependants(int company, int contract, TDateTime date);

// --- Taxes, by the stored tables in force. They are read once, until ForgetTaxTables.
void ForgetTaxTables();

// The employee's INSS on a base: each bracket's slice at its rate up to the ceiling, summed and rounded once. Raises
// when no table is in force in that month.
double Inss(const Contract& contract, TDateTime competence, double base);

// The contribution salary of a base: the base up to the ceiling of the table in force, which an INSS line stores as its
// base, as the monthly payroll's does.
double InssContributionSalary(const Contract& contract, TDateTime competence, double base);

// The rate of the bracket that a base reaches, for the INSS line's reference.
double TopInssRate(const Contract& contract, TDateTime competence, double base);

enum class IncomeTaxKind { kMonthly, kThirteenth };
struct IncomeTax {
  double base = 0;
  double rate = 0;
  double tax = 0;
  double dependants = 0;  // what the base took off for dependants: none when the simplified discount is taken
};
// The income tax on taxable pay paid on `payment`: legal deductions (INSS, dependants, court-ordered alimony) or, in
// monthly incidence, the simplified discount when larger; then the reduction on the taxable income before those
// deductions, when the table has one.
IncomeTax Irrf(const Contract& contract, TDateTime payment, double taxable, double inss, int dependants,
               IncomeTaxKind kind, double alimony = 0);

// --- Averages of the events that enter them, over the stored monthly results.
struct MonthOfAverage {
  TDateTime competence;
  double value = 0;  // minutes for hours, else money
  bool counted = false;
};

struct Average {
  int event = 0;
  std::string description;
  bool hours = false;
  // What an hour of it is worth in hours of salary: an overtime hour is paid whole plus its extra (ValorCalculo per
  // cent), any other hour, such as night work, only its extra.
  double factor = 0;
  TDateTime first;
  TDateTime last;
  int divisor = 0;
  std::vector<MonthOfAverage> months;
  double sum = 0;
  double quantity = 0;  // sum / divisor: minutes a month for hours
  double value = 0;     // a month's average pay, rounded to the cent
};

// One average per event that enters averages and was paid in the months from `first` to `last` (competences), with
// the hours valued at `hourly_rate`. A month counts, in the sum and in the divisor, when the employee was in service
// for 15 of its days or more and the company has a monthly payroll of it: a month without one is unknown, not zero.
std::vector<Average> AveragesOf(const Contract& contract, TDateTime first, TDateTime last,
                                const std::set<TDateTime>* worked = nullptr);

// The monthly results that averages take (the lines of events that enter averages, on monthly payrolls), by contract
// and event, read at once for a company's contracts, or one of them, over the competences from `first` to `last`.
class AverageResults {
 public:
  struct Line {
    int event = 0;
    std::string description;
    std::string structure;
    bool hours = false;
    double percent = 0;  // the event's ValorCalculo
    TDateTime competence;
    double refer = 0;
    double value = 0;
  };

  AverageResults(int company, TDateTime first, TDateTime last, std::optional<int> contract = {});
  // Whether the months from `first` to `last` were all read.
  bool Covers(TDateTime first, TDateTime last) const;
  // A contract's lines, by event and competence.
  const std::vector<Line>& Of(int contract) const;
  // Whether the company has a monthly payroll of the competence `month`.
  bool Calculated(TDateTime month) const { return calculated_.contains(StartOfTheMonth(month)); }

 private:
  TDateTime first_;
  TDateTime last_;
  std::map<int, std::vector<Line>> results_;
  std::set<TDateTime> calculated_;
};

// The same from results read before; months that they lack are read for the contract. With `worked`, only its months
// count, as those of the 13th salary's averages are the months that earn a twelfth of it.
std::vector<Average> AveragesOf(const Contract& contract, TDateTime first, TDateTime last,
                                const AverageResults& results, const std::set<TDateTime>* worked = nullptr);

// An hour of an average of hours, at the contract's rate.
double HourValue(const Contract& contract, double factor);

// The factor of an hour of an event: overtime (structures 01.01.08 and 01.01.09) is 1 plus its per cent.
double HourFactor(std::string_view structure, double percent);

// The sums of the hour averages and of the value averages.
struct AverageSums {
  double hours = 0;  // minutes, for the reference
  double hours_value = 0;
  double values = 0;
  double Total() const { return hours_value + values; }
};
AverageSums SumOf(const std::vector<Average>& averages);

// Whether a month counts as a twelfth: 15 days or more from `from` to `to` within it.
bool CountsAsTwelfth(TDateTime month, TDateTime from, TDateTime to);

// The 13th salary's advances paid to the contract from `from` to `until`: in a period of the advance, and with a
// vacation (by the receipt's payment date).
double ThirteenthAdvancesPaid(const Contract& contract, TDateTime from, TDateTime until, const RuleEvents& events);
// The same for each of a company's contracts, or one, that was paid any.
std::map<int, double> ThirteenthAdvancesPaid(int company, TDateTime from, TDateTime until, const RuleEvents& events,
                                             std::optional<int> contract = {});
// The 13th salary's advance paid on `payment`, by the decree: half the previous month's fixed salary; for one hired in
// the year, who may have had no salary in the previous month and whom half a month's would pay more than the 13th due,
// half of the twelfths earned by `last_day` at the salary in force on the payment. `load` gives the contract in force
// on a day.
struct ThirteenthAdvance {
  Contract contract;  // whose salary the advance halves
  int twelfths = 0;   // of the year by `last_day`
  double value = 0;
};
ThirteenthAdvance ThirteenthAdvanceOf(const std::function<Contract(TDateTime)>& load, TDateTime payment,
                                      TDateTime last_day);
// The payment day of the final payment of the 13th salary of `day`'s year that paid the contract by `day`, if any: the
// year's 13th is then settled.
std::optional<TDateTime> ThirteenthFinalPaid(const Contract& contract, TDateTime day, const RuleEvents& events);

// The unjustified absences (situation 99) of a contract from `first` to `last`: whole days away, and hours missed.
struct Absence {
  TDateTime first;
  TDateTime last;
  double minutes = 0;  // hours missed on `first`; 0 for whole days
};
std::vector<Absence> UnjustifiedAbsences(const Contract& contract, TDateTime first, TDateTime last);
// Their days from `first` to `last`, hours counted in days of the schedule.
double AbsenceDays(const Contract& contract, const std::vector<Absence>& absences, TDateTime first, TDateTime last);

// The twelfths of the 13th salary of `until`'s year: the months with 15 days of work or more from the hire, or from
// January, to `until`, unjustified absences and the social security's days of a sickness leave taken off.
int ThirteenthTwelfths(const Contract& contract, TDateTime until);
// Whether each month of `until`'s year, from January to `until`, earns that twelfth; and how many do.
std::vector<bool> ThirteenthMonths(const Contract& contract, TDateTime until);
int Twelfths(const std::vector<bool>& months);
// The months of a 13th salary's twelfths as its internal line codes them (ConverterAvosNaCompetParaDouble): those
// `worked` normal, the others of `all`, which an indemnified notice adds, the notice's.
double ThirteenthMonthCodes(const std::vector<bool>& worked, const std::vector<bool>& all);

// The days from `first` to `last` of the leaves that the employer pays no salary for: a sickness or work-accident
// leave after the employer's own days (the social security pays them), a maternity leave (paid as maternity pay), an
// unpaid leave and military service.
int DaysWithoutSalary(const Contract& contract, TDateTime first, TDateTime last);

// Whether an accrual period lost its right to vacation by its leaves (art. 133): more than 30 days of paid leave, or
// more than six months of sick pay or of a work accident paid by the social security.
bool LostByLeaves(const Contract& contract, TDateTime accrual_start, TDateTime accrual_end);

// --- Vacation entitlement by the unjustified absences of an accrual period (30, 24, 18, 12 or 0 days), none when
// its leaves lost it.
int VacationEntitlement(const Contract& contract, TDateTime accrual_start, TDateTime accrual_end);

// --- Writing.
// Text for an error: "Não foi possível calcular ... de <who>: <what>".
[[noreturn]] void Missing(const Contract& contract, std::string_view what);

}  // namespace standalone::payroll

namespace standalone::payroll {

// A teacher's lines by lesson type.
struct LessonLine {
  Rule rule;
  int lesson_type = 0;
  double value = 0;
  double refer = 0;
  double base = 0;
};

// One contract's calculation, before it is stored.
struct Calculated {
  Contract contract;
  std::vector<Line> lines;
  std::vector<LessonLine> lessons;
  std::vector<std::pair<Rule, Average>> averages;  // what each average line was made of
  int dependants = 0;
  double twelfths = 0;               // of the 13th salary
  double twelfth_months = 0;         // their months, coded as ThirteenthMonthCodes gives them
  double thirteenth_dependants = 0;  // what the 13th salary's income-tax base took off for dependants
  double days = 0;                   // of rest
  TDateTime accrual_start;
  TDateTime rest_start;
  // A termination's: the notice days that it indemnified (under an agreement the half's whole days); the FGTS deposits
  // before it.
  int notice_days = 0;
  double fgts_balance = 0;
  // A termination's vacations due, by accrual year: its days and what its lines paid of it (the vacation, its
  // averages, its double), which the termination keeps as its vacation receipt of the year.
  struct DueYear {
    TDateTime start;
    TDateTime end;
    double days = 0;
    std::vector<Line> lines;
  };
  std::vector<DueYear> due_years;
  // What the alimony and health-plan lines are made of, by beneficiary.
  struct Share {
    int code = 0;       // PensaoJud.CodigoBenef, or FuncPlanoSaude.CodigoOutEmp
    int dependant = 0;  // 0 for the holder of a health plan
    double value = 0;
    Rule rule = Rule::kAlimony;  // the line that deducts an alimony share, whose structure its row keeps
  };
  std::vector<Share> alimony_shares;
  std::vector<Share> health_plan_shares;
  // A complementary termination of a collective agreement: the agreement, the payment, and what it adds to each
  // earlier month, which is stored by month apart from its own lines but counts in its totals.
  struct AgreementMonth {
    TDateTime competence;
    std::vector<Line> lines;
  };
  int agreement = 0;
  TDateTime payment;
  std::vector<AgreementMonth> agreement_months;

  // A line of no value is left out.
  void Add(Rule rule, double value, double refer = 0, double base = 0);
  // An income-tax line, kept also when nothing is due on its base, so that the base is shown.
  void AddTax(Rule rule, const IncomeTax& tax);
  double Sum(std::initializer_list<Rule> rules) const;
  // The sums of the lines that the law taxes.
  double InssBase() const;
  double IrrfBase() const;
  double FgtsBase() const;
};

// PeriodoCalculo.CodigoTipoCalc of the 13th salary's advance and of its final payment.
inline constexpr int kThirteenthAdvancePeriod = 20;
inline constexpr int kThirteenthFinalPeriod = 21;

// --- Court-ordered alimony (PensaoJud): the orders in force on the day of payment, by beneficiary.
struct AlimonyOrder {
  int beneficiary = 0;
  bool share = false;  // a percentage of the pay; else a fixed amount, which falls on the month's pay only
  double value = 0;    // the percentage, or the amount
};
std::vector<AlimonyOrder> AlimonyOrdersOn(const Contract& contract, TDateTime payment);
// Each order of a share of the pay takes its percentage of `pay`, the gross earnings that it falls on, on a line of
// `rule`, and is kept by beneficiary; what they take in all, which income tax deducts as a legal deduction.
double AddAlimonyShares(Calculated& result, Rule rule, double pay, TDateTime payment);

// Lines typed into a receipt or a termination before it is calculated, as rows of kTypedLinesSql followed by the
// from and where of their table (M) joined to Evento (E): a value as typed; a reference in minutes or in days valued
// at the contract's hour, with the event's extra, or at its day. They enter the bases as their events say.
inline constexpr char kTypedLinesSql[] =
    "select M.CodigoEvento, M.ReferEvento, M.ValorEvento, E.TipoEvento, E.ReferEvento as Kind, E.CodigoEstrut, "
    "E.ValorCalculo, E.IncideINSS, E.IncideIRRF, E.IncideFGTS ";
void AddTypedLines(Calculated& result, TDataSet& typed, TnAviso& messages);
// What the typed lines add to a base, by the event's incidence.
double TypedBase(const Calculated& result, int Line::Own::*incidence);

// Salary and averages of a month, split into the pieces that are paid by the day and rounded apart.
struct PayPieces {
  double salary = 0;  // the fixed part, lessons left out
  std::vector<LessonRate> lessons;
  AverageSums averages;
  double Monthly() const;
};
PayPieces PiecesOf(const Contract& contract, const std::vector<Average>& averages);

}  // namespace standalone::payroll
