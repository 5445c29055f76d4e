/*
 * Supplies the building blocks of the payroll calculations: the events that pay each rule, a
 * contract's figures on a date, the tax tables, the twelfths of the 13th salary, absences and
 * vacation days. ContractHistories reads the dated histories once, and Load turns them into a
 * Contract for a given day, which most of the other functions take as input. Results gather as
 * lines in Calculated, from which the tax bases and totals are summed. Missing data that would
 * make a figure wrong stops the calculation through Missing, with a message that names the
 * employee. Tax tables are cached by thread until ForgetTaxTables is called.
 */
#include "standalone/payroll/calculation/calculation_parts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/payrollcalclib/revenue_inss.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace standalone::payroll {
namespace {

// Each rule, the structure of its event and where the law makes it taxable: INSS, income tax, FGTS.
constexpr std::array kRules = {
    RuleInfo{Rule::kVacationPay, "03.02.01.01", "Férias", true, true, true},
    RuleInfo{Rule::kVacationHoursAverage, "03.02.11.01", "Média de horas nas férias", true, true, true},
    RuleInfo{Rule::kVacationValueAverage, "03.02.07.01", "Média de valores nas férias", true, true, true},
    RuleInfo{Rule::kVacationThird, "03.02.50.01", "1/3 de férias", true, true, true},
    RuleInfo{Rule::kVacationDouble, "03.02.02.01", "Férias em dobro", false, true, false},
    RuleInfo{Rule::kVacationDoubleThird, "03.02.50.02", "1/3 de férias em dobro", false, true, false},
    RuleInfo{Rule::kAllowancePay, "03.03.01.01", "Abono pecuniário", false, false, false},
    RuleInfo{Rule::kAllowanceHoursAverage, "03.03.11.01", "Média de horas no abono", false, false, false},
    RuleInfo{Rule::kAllowanceValueAverage, "03.03.07.01", "Média de valores no abono", false, false, false},
    RuleInfo{Rule::kAllowanceThird, "03.03.50.01", "1/3 do abono pecuniário", false, false, false},
    RuleInfo{Rule::kVacationThirteenthAdvance, "05.11.01.01", "Adiantamento de 13º salário nas férias", false, false,
             true},
    RuleInfo{Rule::kVacationAlimony, "97.02.02", "Pensão judicial sobre férias", false, false, false},
    RuleInfo{Rule::kVacationHealthPlan, "97.09.05", "Plano de saúde sobre férias", false, false, false},
    RuleInfo{Rule::kVacationInss, "98.02.03", "INSS sobre férias", false, false, false},
    RuleInfo{Rule::kVacationIrrf, "98.03.02", "IRRF sobre férias", false, false, false},
    RuleInfo{Rule::kSalaryBalance, "05.01.01.01", "Saldo de salário", true, true, true},
    RuleInfo{Rule::kNotice, "05.02.01.01", "Aviso prévio indenizado", false, false, true},
    RuleInfo{Rule::kNoticeAverage, "05.02.07.01", "Médias sobre aviso prévio indenizado", false, false, true},
    RuleInfo{Rule::kThirteenth, "05.12.01.01", "13º salário proporcional", true, true, true},
    RuleInfo{Rule::kThirteenthOfNotice, "05.12.02.01", "13º salário sobre aviso prévio", true, true, true},
    RuleInfo{Rule::kThirteenthOfMaternity, "05.15.01.01", "13º salário da licença-maternidade", true, true, true},
    RuleInfo{Rule::kThirteenthAverage, "05.12.07.01", "Médias sobre 13º salário", true, true, true},
    RuleInfo{Rule::kThirteenthAverageOfMaternity, "05.15.07.01", "Médias sobre 13º salário da licença-maternidade",
             true, true, true},
    RuleInfo{Rule::kDueVacation, "05.10.01.01", "Férias vencidas", false, false, false},
    RuleInfo{Rule::kDueVacationAverage, "05.10.07.01", "Médias sobre férias vencidas", false, false, false},
    RuleInfo{Rule::kDueVacationThird, "05.10.50.01", "1/3 de férias vencidas", false, false, false},
    RuleInfo{Rule::kDueVacationDouble, "05.10.02.01", "Férias vencidas em dobro", false, false, false},
    RuleInfo{Rule::kDueVacationDoubleThird, "05.10.50.02", "1/3 de férias vencidas em dobro", false, false, false},
    RuleInfo{Rule::kProportionalVacation, "05.13.01.01", "Férias proporcionais", false, false, false},
    RuleInfo{Rule::kProportionalVacationAverage, "05.13.07.01", "Médias sobre férias proporcionais", false, false,
             false},
    RuleInfo{Rule::kProportionalVacationThird, "05.13.50.01", "1/3 de férias proporcionais", false, false, false},
    RuleInfo{Rule::kFixedTermIndemnity, "05.20.01.01", "Indenização do art. 479 da CLT", false, false, false},
    RuleInfo{Rule::kFixedTermDeduction, "97.05.01", "Desconto do art. 480 da CLT", false, false, false},
    RuleInfo{Rule::kUnworkedNotice, "97.05.02", "Aviso prévio não cumprido", false, false, false},
    RuleInfo{Rule::kThirteenthAdvanceDeduction, "97.03.02", "Adiantamento de 13º salário descontado", false, false,
             false},
    RuleInfo{Rule::kAlimony, "97.02.01", "Pensão judicial", false, false, false},
    RuleInfo{Rule::kSettledVacationAlimony, "97.02.05", "Pensão judicial sobre férias da rescisão", false, false,
             false},
    RuleInfo{Rule::kIndemnityAlimony, "97.02.06", "Pensão judicial sobre indenizações da rescisão", false, false,
             false},
    RuleInfo{Rule::kHealthPlan, "97.09.02", "Plano de saúde", false, false, false},
    RuleInfo{Rule::kInss, "98.02.01", "INSS", false, false, false},
    RuleInfo{Rule::kIrrf, "98.03.01", "IRRF", false, false, false},
    RuleInfo{Rule::kThirteenthInss, "98.02.04", "INSS sobre 13º salário", false, false, false},
    RuleInfo{Rule::kThirteenthIrrf, "98.03.03", "IRRF sobre 13º salário", false, false, false},
    RuleInfo{Rule::kFgts, "98.01.01", "FGTS", false, false, false},
    RuleInfo{Rule::kThirteenthFgts, "98.01.04", "FGTS sobre 13º salário", false, false, false},
    RuleInfo{Rule::kFgtsFine, "98.01.10", "Multa rescisória do FGTS", false, false, false},
    RuleInfo{Rule::kThirteenthAdvance, "04.01.01.01", "Adiantamento de 13º salário", true, true, true},
    RuleInfo{Rule::kThirteenthFinal, "04.02.01.01", "13º salário", true, true, true},
    RuleInfo{Rule::kThirteenthFinalOfMaternity, "04.05.01.01", "13º salário da licença-maternidade", true, true, true},
    RuleInfo{Rule::kThirteenthFinalAverage, "04.02.07.01", "Médias sobre 13º salário", true, true, true},
    RuleInfo{Rule::kThirteenthFinalAverageOfMaternity, "04.05.07.01", "Médias sobre 13º salário da licença-maternidade",
             true, true, true},
    RuleInfo{Rule::kThirteenthAlimony, "97.02.03", "Pensão judicial sobre 13º salário", false, false, false},
    RuleInfo{Rule::kTyped, "", "Evento lançado", false, false, false},
};

constexpr int kMinutesPerHour = 60;
// Days that make a month count as a twelfth, used both for averages and for the 13th salary.
constexpr int kDaysOfTwelfth = 15;

}  // namespace

// Each Rule passed here needs a row in kRules, because the search result is dereferenced at once.
// A new rule must be added to the table along with the enumeration.
const RuleInfo& InfoOf(Rule rule) { return *std::ranges::find(kRules, rule, &RuleInfo::rule); }

// Where several events share a structure, the lowest code below 5000 pays the rule: of 12 and 340,
// it is 12. Descriptions and types are then read for the whole catalogue, so DescriptionOf also
// knows events that pay no rule.
RuleEvents::RuleEvents() {
  TDataSet rows = ExecutarSQL(
      "select CodigoEstrut, min(CodigoEvento) as CodigoEvento from Evento where CodigoEvento < 5000 "
      "group by CodigoEstrut");
  for (auto& row : rows.Rows()) {
    EventOfRule& event = by_structure_[row["CodigoEstrut"].AsString()];
    event.code = row["CodigoEvento"].AsInteger();
  }
  TDataSet details = ExecutarSQL("select CodigoEvento, DescrEvento, TipoEvento from Evento");
  std::map<int, int> types;
  for (auto& row : details.Rows()) {
    descriptions_[row["CodigoEvento"].AsInteger()] = row["DescrEvento"].AsString();
    types[row["CodigoEvento"].AsInteger()] = row["TipoEvento"].AsInteger();
  }
  // Joined by code after both queries, as the grouped one can't say which row its description
  // would come from.
  for (auto& [structure, event] : by_structure_) {
    event.description = descriptions_[event.code];
    event.type = types[event.code];
  }
}

// An unknown code gives an empty text rather than an error.
std::string RuleEvents::DescriptionOf(int code) const {
  const auto found = descriptions_.find(code);
  return found == descriptions_.end() ? std::string() : found->second;
}

// For callers that can do without the event: they get null when the catalogue has none. The
// pointer leads into this object and must not outlive it.
const EventOfRule* RuleEvents::Find(Rule rule) const {
  const auto found = by_structure_.find(InfoOf(rule).structure);
  return found == by_structure_.end() ? nullptr : &found->second;
}

// For callers that can't go on without the event: the exception names the structure to be added to
// the catalogue.
const EventOfRule& RuleEvents::Of(Rule rule) const {
  const EventOfRule* found = Find(rule);
  if (found == nullptr) {
    const RuleInfo& info = InfoOf(rule);
    throw Exception(Format("Não há evento de estrutura %s (%s) no cadastro de eventos.", info.structure, info.name));
  }
  return *found;
}

double Totals::Net() const { return RoundValor(earnings + advantages - deductions); }

// A typed line brings its event with it. Any other finds it through its rule, and so fails when
// the catalogue lacks that event.
int Line::EventCode(const RuleEvents& events) const { return rule == Rule::kTyped ? own.event : events.Of(rule).code; }

int Line::EventType(const RuleEvents& events) const { return rule == Rule::kTyped ? own.type : events.Of(rule).type; }

// The event's type, not the sign of the value, picks the total; deductions are held as positive
// sums that Net subtracts. Lines of other types enter no total. Each total is rounded once at the
// end to drop what adding fractions leaves behind.
Totals TotalsOf(const std::vector<Line>& lines, const RuleEvents& events) {
  Totals totals;
  for (const Line& line : lines) {
    switch (line.EventType(events)) {
      case 1: totals.earnings += line.value; break;
      case 2: totals.advantages += line.value; break;
      case 3: totals.deductions += line.value; break;
      default: break;
    }
  }
  totals.earnings = RoundValor(totals.earnings);
  totals.advantages = RoundValor(totals.advantages);
  totals.deductions = RoundValor(totals.deductions);
  return totals;
}

// The rate is for an hour and the load in minutes: 1200 minutes at 30,00 give 1200 * 30 / 60 =
// 600,00.
double LessonRate::MonthlyPay() const { return RoundValor(monthly_minutes * rate / kMinutesPerHour); }

std::string Contract::Who() const {
  return Format("o empregado %d - %s, da empresa %d", contract, name.c_str(), company);
}

// In percent, not as a fraction: callers must divide by 100.
double Contract::FgtsRate() const {
  if (contract_type == "04" || contract_type == "05" || contract_type == "11") return 0;
  return contract_type == "07" ? 2 : 8;
}

// Doesn't return: code after a call relies on this, as where Load reads a lesson's value right
// after checking for its absence.
void Missing(const Contract& contract, std::string_view what) {
  throw Exception("Não foi possível calcular " + contract.Who() + ": " + std::string(what));
}

// Reads all the histories of the contract for a single date. For many dates or contracts, one
// ContractHistories with repeated calls to Load saves the queries.
Contract LoadContract(int company, int code, TDateTime date, double raise) {
  return ContractHistories(company, code).Load(code, date, raise);
}

namespace {

// The rows of a company's contracts, or of one, in the order of `order`.
TDataSet RowsOf(const std::string& select, const std::string& alias, int company, std::optional<int> contract,
                const std::string& order) {
  // `select` must end before any where clause and use `alias` for a table that has the company and
  // contract columns, since the filter is appended here.
  const std::string of_contract = contract ? " and " + alias + ".CodigoFuncContr = :pContrato" : "";
  return ExecutarSQL(select + " where " + alias + ".CodigoEmpresa = :pEmpresa" + of_contract + " order by " + order,
                     contract ? VariantArray{company, *contract} : VariantArray{company});
}

// A date as a statement compares it with stored days: the end of a day is that day.
TDateTime AsParameter(TDateTime date) {
  // 31 March at 23:59:59.999 becomes 31 March, so that something stored as ending on that day
  // isn't taken to have ended before it. Other times pass unchanged.
  const TimeOfDay time = DecodeTime(date);
  const bool end_of_day = time.hour == 23 && time.minute == 59 && time.second == 59 && time.millisecond == 999;
  return end_of_day ? DateOf(date) : date;
}

// The last of `rows` (in key order) that starts by `on` and satisfies `also`.
template <typename Row, typename Also>
const Row* InForce(const std::vector<Row>& rows, TDateTime on, Also also) {
  // Keeps overwriting the match, so the rows must come in ascending order of start. Of two that
  // start on the same day, the later in key order wins. Null means that nothing had started yet.
  const Row* found = nullptr;
  for (const Row& row : rows) {
    if (row.start <= on && also(row)) found = &row;
  }
  return found;
}

template <typename Row>
const Row* InForce(const std::vector<Row>& rows, TDateTime on) {
  return InForce(rows, on, [](const Row&) { return true; });
}

// The leaves of a company's contracts, or of one, by contract and in the order of their first days.
std::map<int, std::vector<Leave>> LeavesOf(int company, std::optional<int> contract) {
  std::map<int, std::vector<Leave>> leaves;
  // The left join keeps leaves whose situation isn't registered.
  TDataSet rows = RowsOf(
      "select A.CodigoFuncContr, A.DataAfast, A.DataTermino, A.CodigoSit, S.TipoSit, A.DiasLicMedica, A.QtdeHoraFalta "
      "from Afastamento A left join Situacao S on S.CodigoSit = A.CodigoSit",
      "A", company, contract, "A.CodigoFuncContr, A.DataAfast, A.Seq");
  for (auto& row : rows.Rows()) {
    leaves[row["CodigoFuncContr"].AsInteger()].push_back({.first = row["DataAfast"].AsDateTime(),
                                                          .last = row["DataTermino"].AsDateTime(),
                                                          .situation = row["CodigoSit"].AsInteger(),
                                                          .kind = row["TipoSit"].AsInteger(),
                                                          .employer_days = row["DiasLicMedica"].AsInteger(),
                                                          .missed_minutes = row["QtdeHoraFalta"].AsFloat()});
  }
  return leaves;
}

// A contract's leaves, as loaded with it or else read now.
std::shared_ptr<const std::vector<Leave>> LeavesOf(const Contract& contract) {
  // A contract filled by ContractHistories shares its list; one without it costs a query at each
  // call.
  if (contract.leaves) return contract.leaves;
  auto leaves = LeavesOf(contract.company, contract.contract);
  // Indexing the map gives an empty list for a contract without leaves, so callers can dereference
  // the result without a check.
  return std::make_shared<const std::vector<Leave>>(std::move(leaves[contract.contract]));
}

}  // namespace

// One query for each kind of history, for the whole company or one contract, after which Load
// needs no database. Each query sorts by contract and start date, the order in which InForce
// expects its rows.
ContractHistories::ContractHistories(int company, std::optional<int> contract) : company_(company) {
  TDataSet people = RowsOf(
      "select C.CodigoFuncContr, P.NomeFunc, C.DataAdm, C.DataDem, C.DataFimContr, T.TipoContr, T.CodigoTabINSS "
      "from FuncContrato C join FuncPessoa P using (CodigoFuncPessoa) left join TipoContrato T using (CodigoTipoContr)",
      "C", company, contract, "C.CodigoFuncContr");
  for (auto& row : people.Rows()) {
    // Sets the person, which is how Load tells a registered contract from an entry that another
    // history alone created.
    histories_[row["CodigoFuncContr"].AsInteger()].person = Person{.name = row["NomeFunc"].AsString(),
                                                                   .admission = row["DataAdm"].AsDateTime(),
                                                                   .dismissal = row["DataDem"].AsDateTime(),
                                                                   .fixed_term_end = row["DataFimContr"].AsDateTime(),
                                                                   .type = row["TipoContr"].AsString(),
                                                                   .inss_table = row["CodigoTabINSS"].AsInteger()};
  }
  // Seq breaks ties between salaries of the same day: the last one entered is the one in force.
  TDataSet salaries = RowsOf("select S.CodigoFuncContr, S.DataInicial, S.TipoSalario, S.ValorSal from FuncSalario S",
                             "S", company, contract, "S.CodigoFuncContr, S.DataInicial, S.Seq");
  for (auto& row : salaries.Rows()) {
    histories_[row["CodigoFuncContr"].AsInteger()].salaries.push_back({.start = row["DataInicial"].AsDateTime(),
                                                                       .type = row["TipoSalario"].AsInteger(),
                                                                       .rate = row["ValorSal"].AsFloat()});
  }
  TDataSet schedules = RowsOf(
      "select F.CodigoFuncContr, F.DataInicial, E.CargaHorMensal from FuncEscala F join Escala E using (CodigoEscala)",
      "F", company, contract, "F.CodigoFuncContr, F.DataInicial");
  for (auto& row : schedules.Rows()) {
    histories_[row["CodigoFuncContr"].AsInteger()].schedules.push_back(
        {.start = row["DataInicial"].AsDateTime(), .monthly_minutes = row["CargaHorMensal"].AsFloat()});
  }
  // The monthly minutes are the day and night amounts together, multiplied by the sum of the
  // weekly and DSR indexes: 600 with 4.5 and 0.75 gives 600 * 5.25 = 3150.
  TDataSet lessons = RowsOf(
      "select C.CodigoFuncContr, C.CodigoProfTipoAula, C.DataInicial, C.DataFinal, "
      "(C.QtdeHoraDiurna + C.QtdeHoraNoturna) * (C.IndiceSemanal + C.IndiceDSR) as Minutos from FuncContratoProf C",
      "C", company, contract, "C.CodigoFuncContr, C.CodigoProfTipoAula, C.DataInicial");
  for (auto& row : lessons.Rows()) {
    histories_[row["CodigoFuncContr"].AsInteger()].lessons.push_back({.type = row["CodigoProfTipoAula"].AsInteger(),
                                                                      .start = row["DataInicial"].AsDateTime(),
                                                                      .end = row["DataFinal"].AsDateTime(),
                                                                      .minutes = row["Minutos"].AsFloat()});
  }
  TDataSet values =
      RowsOf("select S.CodigoFuncContr, S.CodigoProfTipoAula, S.DataInicial, S.ValorAula from FuncSalarioProf S", "S",
             company, contract, "S.CodigoFuncContr, S.CodigoProfTipoAula, S.DataInicial, S.SeqFuncSalario");
  for (auto& row : values.Rows()) {
    // The value is kept as read instead of as a number, so that Load can tell a missing one from
    // zero.
    histories_[row["CodigoFuncContr"].AsInteger()].lesson_values.push_back(
        {.type = row["CodigoProfTipoAula"].AsInteger(),
         .start = row["DataInicial"].AsDateTime(),
         .rate = row["ValorAula"]});
  }
  TDataSet unions = RowsOf("select S.CodigoFuncContr, S.DataInicial, S.CodigoSind from FuncSindicato S", "S", company,
                           contract, "S.CodigoFuncContr, S.DataInicial");
  for (auto& row : unions.Rows()) {
    histories_[row["CodigoFuncContr"].AsInteger()].unions.push_back(
        {.start = row["DataInicial"].AsDateTime(), .code = row["CodigoSind"].AsInteger()});
  }
  // Written into the list that each History already points to. Load hands out that same pointer,
  // so the contracts of all dates share one list, and whoever wants to alter it must copy it
  // first.
  for (auto& [code, leaves] : LeavesOf(company, contract)) *histories_[code].leaves = std::move(leaves);
}

// Works out the contract as it stood on `date`: the salary, schedule, lessons and union in force,
// with `raise` applied as a percentage to the rates. It stops with an exception when the data
// can't yield a monthly salary above zero, so later code can count on one.
Contract ContractHistories::Load(int code, TDateTime date, double raise) const {
  // A raise of 0 returns the rate untouched, without rounding it; 5 turns 2000,00 into 2100,00.
  const auto raised = [raise](double rate) { return raise == 0 ? rate : RoundValor(rate * (1 + raise / 100)); };
  Contract contract{.company = company_, .contract = code};
  const auto found = histories_.find(code);
  if (found == histories_.end() || !found->second.person) {
    throw Exception(
        Format("Não foi possível calcular o empregado %d da empresa %d: ele não está cadastrado.", code, company_));
  }
  const History& history = found->second;
  const Person& person = *history.person;
  contract.name = person.name;
  contract.admission = person.admission;
  contract.dismissal = person.dismissal;
  contract.fixed_term_end = person.fixed_term_end;
  contract.contract_type = person.type;
  contract.inss_table = person.inss_table;
  contract.leaves = history.leaves;
  if (contract.admission.IsZero()) Missing(contract, "falta a data de admissão.");
  // A date before the hire reads the figures of the day of hire.
  const TDateTime on = std::max(date, contract.admission);
  // The day alone, for comparing with the end of a lesson: one that ends on the 31st is still in
  // force at the last instant of the 31st.
  const TDateTime on_day = AsParameter(on);

  const Salary* salary = InForce(history.salaries, on);
  const Schedule* schedule = InForce(history.schedules, on);
  // Without a schedule the load is 0, which is accepted here and refused below just for a salary
  // by the hour.
  contract.monthly_minutes = schedule == nullptr ? 0 : schedule->monthly_minutes;
  for (const Lesson& lesson : history.lessons) {
    if (lesson.start > on || (!lesson.end.IsZero() && lesson.end < on_day)) continue;
    // Each lesson is paid at the value in force for its own type, whatever the order of the other
    // types in the list.
    const LessonValue* value =
        InForce(history.lesson_values, on, [&lesson](const LessonValue& value) { return value.type == lesson.type; });
    // A missing value stops the calculation, since going on would underpay the teacher without
    // notice.
    if (value == nullptr || value->rate.IsNull()) {
      Missing(contract, Format("falta o valor da aula do tipo %d em %s.", lesson.type, DateToStr(on).c_str()));
    }
    contract.lessons.push_back({.lesson_type = lesson.type,
                                .rate = raised(value->rate.AsFloat()),
                                .monthly_minutes = std::round(lesson.minutes)});
  }

  // Lessons alone are enough: a teacher need not have a salary row.
  if (salary == nullptr && contract.lessons.empty()) {
    Missing(contract, "não há salário em vigor em " + DateToStr(on) + ".");
  }
  contract.salary_type = salary == nullptr ? 0 : salary->type;
  contract.rate = raised(salary == nullptr ? 0 : salary->rate);
  const auto salary_type = static_cast<SalaryType>(contract.salary_type);
  // An hourly rate can't become a monthly salary without the hours of the month.
  if (salary_type == SalaryType::kHourly && contract.monthly_minutes <= 0) {
    Missing(contract, "falta a escala, de que sai a carga horária mensal.");
  }
  // A teacher's lessons are the month's pay of a salary by the lesson.
  contract.monthly_salary = salary_type == SalaryType::kLesson
                                ? 0
                                : RoundValor(MonthlySalary(salary_type, contract.rate, contract.monthly_minutes));
  // Lessons come on top of any other salary. For a salary by the lesson the amount so far is 0, so
  // its rate isn't paid twice.
  for (const LessonRate& lesson : contract.lessons) contract.monthly_salary += lesson.MonthlyPay();
  contract.monthly_salary = RoundValor(contract.monthly_salary);
  if (contract.monthly_salary <= 0) Missing(contract, "o salário em vigor em " + DateToStr(on) + " é zero.");
  // Other salaries are brought to an hour through the schedule: 2200,00 for 13200 minutes is 2200
  // * 60 / 13200 = 10,00. Pay for lessons is part of that monthly figure.
  contract.hourly_rate = contract.salary_type == 5
                             ? contract.rate
                             : Dividir(contract.monthly_salary * kMinutesPerHour, contract.monthly_minutes);
  const Union* union_row = InForce(history.unions, on);
  // 0 means no union in force on the date.
  contract.union_code = union_row == nullptr ? 0 : union_row->code;
  return contract;
}

// A dependant counts on both the first and the last day of the period; one without an end date
// goes on counting.
int IncomeTaxDependants(int company, int contract, TDateTime date) {
  return PegarQtdRegistro("DependPerIR",
                          "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial <= :pData "
                          "and (DataFinal is null or DataFinal >= :pData)",
                          {company, contract, date});
}

namespace {

// `top` is the upper limit and `rate` a percentage. The lower limit isn't kept: it is the top of
// the bracket before, which is why the order of the list matters.
struct InssBracket {
  double top = 0;
  double rate = 0;
};

// `found` tells a table that isn't registered from one with zeros, as the absence is cached too.
// The reduction fields stay unused while `whole_reduction_up_to` is 0.
struct IncomeTaxTable {
  bool found = false;
  double per_dependant = 0;
  double simplified = 0;
  double whole_reduction_up_to = 0;
  double most_reduction = 0;
  double reduction_up_to = 0;
  double reduction_constant = 0;
  double reduction_factor = 0;
  bool thirteenth_reduced = true;
  struct Bracket {
    double from = 0;
    double rate = 0;
    double deduction = 0;
  };
  std::vector<Bracket> brackets;
};

// The tables in force, read once per calculation; each thread keeps its own, as the demo calculates in several.
struct TaxTables {
  // Keyed by table and the last day of the month, as all payments of a month use the same
  // brackets.
  std::map<std::pair<int, double>, std::vector<InssBracket>> inss;
  // Keyed by the day of payment, which picks the income tax table, not the month worked.
  std::map<double, IncomeTaxTable> income_tax;
};
TaxTables& Tables() {
  static thread_local TaxTables tables;
  return tables;
}

const std::vector<InssBracket>& InssBrackets(int table, TDateTime competence) {
  // The table is the one in force at the end of the month, so one that starts in mid-month applies
  // to the whole of it.
  const TDateTime month_end = DateOf(EndOfTheMonth(competence));
  // Finds the entry or makes an empty one in a single step. A month without a table is remembered
  // as an empty list, and the callers decide what that means.
  auto [found, added] = Tables().inss.try_emplace({table, month_end.Days()});
  if (added) {
    // Takes the newest set of brackets that had started by then, from the lowest up, as the
    // running floor in Inss requires.
    TDataSet rows = ExecutarSQL(
        "select LimiteAte, Aliquota from FaixaINSS where CodigoTabINSS = :pTabela and DataInicial = "
        "(select max(DataInicial) from FaixaINSS where CodigoTabINSS = :pTabela and DataInicial <= :pData) "
        "order by LimiteDe",
        {table, month_end});
    for (auto& row : rows.Rows()) found->second.push_back({row["LimiteAte"].AsFloat(), row["Aliquota"].AsFloat()});
  }
  return found->second;
}

// Three sets are read, each with its own latest start date: the deduction by dependant, the
// discounts and the brackets. They need not have changed on the same day.
const IncomeTaxTable& IncomeTaxTableOn(TDateTime payment) {
  auto [found, added] = Tables().income_tax.try_emplace(DateOf(payment).Days());
  IncomeTaxTable& table = found->second;
  if (!added) return table;
  TDataSet base = ExecutarSQL(
      "select DeducaoDependente from TabelaIRRF where DataInicial = (select max(DataInicial) from TabelaIRRF "
      "where DataInicial <= :pData)",
      {payment});
  TDataSet discounts = ExecutarSQL(
      "select * from DescontoIRRF where DataInicial = (select max(DataInicial) from DescontoIRRF where DataInicial "
      "<= :pData)",
      {payment});
  TDataSet brackets = ExecutarSQL(
      "select LimiteDe, Aliquota, Deduzir from FaixaIRRF where TipoAliquota = 1 and DataInicial = "
      "(select max(DataInicial) from FaixaIRRF where TipoAliquota = 1 and DataInicial <= :pData) order by LimiteDe",
      {payment});
  // The discounts aren't required: the tax can be worked out without them.
  table.found = !base.IsEmpty() && !brackets.IsEmpty();
  table.per_dependant = base["DeducaoDependente"].AsFloat();
  table.simplified = discounts["DescontoSimplificado"].AsFloat();
  table.whole_reduction_up_to = discounts["ReducaoIntegralAte"].AsFloat();
  table.most_reduction = discounts["ReducaoMaxima"].AsFloat();
  table.reduction_up_to = discounts["ReducaoAte"].AsFloat();
  table.reduction_constant = discounts["ReducaoParcela"].AsFloat();
  table.reduction_factor = discounts["ReducaoFator"].AsFloat();
  // Without a row of discounts the flag is true, as in the field's default.
  table.thirteenth_reduced = discounts.IsEmpty() || discounts["ReducaoNo13"].AsInteger() == 1;
  for (auto& row : brackets.Rows()) {
    table.brackets.push_back({row["LimiteDe"].AsFloat(), row["Aliquota"].AsFloat(), row["Deduzir"].AsFloat()});
  }
  return table;
}

}  // namespace

// Clears the calling thread's tables alone; other threads keep theirs. After it, references
// obtained from the cache are no longer valid.
void ForgetTaxTables() { Tables() = {}; }

// Each bracket taxes just the slice of the base within it. With brackets up to 1000 at 7.5% and up
// to 2000 at 9%, a base of 1500 pays 75 + 45 = 120. Above the last top nothing more is added, so
// 5000 pays the same as 2000. No table for the contract means no contribution, but a table without
// brackets for the month is an error.
double Inss(const Contract& contract, TDateTime competence, double base) {
  if (contract.inss_table == 0 || base <= 0) return 0;
  const std::vector<InssBracket>& brackets = InssBrackets(contract.inss_table, competence);
  if (brackets.empty()) {
    Missing(contract, "não há tabela de INSS em vigor em " + FormatDateTime("mm/yyyy", competence) + ".");
  }
  double contribution = 0;
  double floor = 0;
  for (const InssBracket& bracket : brackets) {
    if (base > floor) contribution += (std::min(base, bracket.top) - floor) * bracket.rate / 100;
    floor = bracket.top;
  }
  return RoundValor(contribution);
}

// Caps the base at the last bracket's top: with a top of 2000, a base of 3000 becomes 2000. A
// contract without a table, or a table without brackets, leaves the base as it is.
double InssContributionSalary(const Contract& contract, TDateTime competence, double base) {
  if (contract.inss_table == 0 || base <= 0) return base;
  const std::vector<InssBracket>& brackets = InssBrackets(contract.inss_table, competence);
  return brackets.empty() ? base : std::min(base, brackets.back().top);
}

// The rate of the highest bracket that the base enters, not the effective one: 1500 in brackets up
// to 1000 at 7.5% and up to 2000 at 9% gives 9. A base exactly at a top stays in the lower
// bracket.
double TopInssRate(const Contract& contract, TDateTime competence, double base) {
  if (contract.inss_table == 0 || base <= 0) return 0;
  double rate = 0;
  double floor = 0;
  for (const InssBracket& bracket : InssBrackets(contract.inss_table, competence)) {
    if (base > floor) rate = bracket.rate;
    floor = bracket.top;
  }
  return rate;
}

// Takes the larger of the legal deductions and the simplified one from the income, finds the
// bracket of what is left, and then lowers the tax for smaller incomes. Say income is 3000, INSS
// 300 and two dependants are worth 190 each: 680 beats a simplified 600, and the base is 2320.
IncomeTax Irrf(const Contract& contract, TDateTime payment, double taxable, double inss, int dependants,
               IncomeTaxKind kind, double alimony) {
  IncomeTax result;
  if (taxable <= 0) return result;
  const IncomeTaxTable& table = IncomeTaxTableOn(payment);
  if (!table.found) Missing(contract, "não há tabela de IRRF em vigor em " + DateToStr(payment) + ".");
  const double legal = inss + dependants * table.per_dependant + alimony;
  // The simplified discount applies to the monthly tax alone; for other kinds it is 0, and the
  // legal deductions stand.
  const double simplified = kind == IncomeTaxKind::kMonthly ? table.simplified : 0;
  result.base = std::max(0.0, RoundValor(taxable - std::max(legal, simplified)));
  // Reports the deduction for dependants just when the legal deductions were the ones used; a tie
  // counts as legal. With the simplified discount it stays at its default.
  if (legal >= simplified) {
    // Dependants come after INSS and alimony, up to what those leave of the income.
    result.dependants =
        std::min(RoundValor(dependants * table.per_dependant), std::max(0.0, RoundValor(taxable - inss - alimony)));
  }
  // The last bracket that starts at or below the base wins, which needs them in ascending order.
  // The rate applies to the whole base, and the bracket's deduction makes up for the lower
  // brackets: 2320 at 7.5% less 160 is 14.
  for (const IncomeTaxTable::Bracket& bracket : table.brackets) {
    if (result.base < bracket.from) break;
    result.rate = bracket.rate;
    result.tax = RoundValor(result.base * bracket.rate / 100 - bracket.deduction);
  }
  // A deduction larger than the tax must not turn it into a credit.
  result.tax = std::max(0.0, result.tax);
  // The reduction of the tax on lower incomes, on the income before deductions.
  if (table.whole_reduction_up_to > 0 && (kind == IncomeTaxKind::kMonthly || table.thirteenth_reduced)) {
    double reduction = 0;
    // Up to the first limit the reduction may take the whole tax, within its maximum. From there
    // to the second limit it shrinks as income grows: a constant of 900 and a factor of 0.1 give
    // 300 at an income of 6000. Past that there is none.
    if (taxable <= table.whole_reduction_up_to) {
      reduction = std::min(result.tax, table.most_reduction);
    } else if (taxable <= table.reduction_up_to) {
      reduction = RoundValor(table.reduction_constant - table.reduction_factor * taxable);
    }
    // The inner limit keeps a formula that went below zero from raising the tax, and the outer one
    // keeps the tax itself from going below zero.
    result.tax = std::max(0.0, RoundValor(result.tax - std::max(0.0, reduction)));
  }
  return result;
}

// An order still counts on the day it ends, and one without an end date stays open. `share` marks
// those whose value is a percentage of pay.
std::vector<AlimonyOrder> AlimonyOrdersOn(const Contract& contract, TDateTime payment) {
  constexpr int kShareOfPay = 1;
  TDataSet rows = ExecutarSQL(
      "select CodigoBenef, TipoPgto, PercValor from PensaoJud where CodigoEmpresa = :pEmpresa "
      "and CodigoFuncContr = :pContrato and (DataFinal is null or DataFinal >= :pData) order by CodigoBenef",
      {contract.company, contract.contract, DateOf(payment)});
  std::vector<AlimonyOrder> orders;
  for (auto& row : rows.Rows()) {
    orders.push_back({.beneficiary = row["CodigoBenef"].AsInteger(),
                      .share = row["TipoPgto"].AsInteger() == kShareOfPay,
                      .value = row["PercValor"].AsFloat()});
  }
  return orders;
}

// Each order by percentage takes its share of the same pay, not of what the previous one left: 30
// and 10 on 3000 give 900 and 300. Add merges them into one line for the rule, so the amount of
// each beneficiary is kept apart in `alimony_shares`. Other orders are passed over.
double AddAlimonyShares(Calculated& result, Rule rule, double pay, TDateTime payment) {
  double total = 0;
  for (const AlimonyOrder& order : AlimonyOrdersOn(result.contract, payment)) {
    const double value = RoundValor(pay * order.value / 100);
    if (!order.share || value <= 0) continue;
    result.Add(rule, value, 0, pay);
    result.alimony_shares.push_back({.code = order.beneficiary, .value = value, .rule = rule});
    total += value;
  }
  return RoundValor(total);
}

// Counts both end days, clipped to the month: from the 17th to the 31st is 15 days and earns the
// twelfth. Limits that don't touch the month give zero or less, and so false.
bool CountsAsTwelfth(TDateTime month, TDateTime from, TDateTime to) {
  const TDateTime first = std::max(StartOfTheMonth(month), DateOf(from));
  const TDateTime last = std::min(DateOf(EndOfTheMonth(month)), DateOf(to));
  return last - first + 1 >= kDaysOfTwelfth;
}

// Hours keep both their quantity in minutes and their value, as each event was already priced with
// its own factor and the total minutes can't be priced again.
AverageSums SumOf(const std::vector<Average>& averages) {
  AverageSums sums;
  for (const Average& average : averages) {
    if (average.hours) {
      sums.hours += average.quantity;
      sums.hours_value += average.value;
    } else {
      sums.values += average.value;
    }
  }
  sums.hours_value = RoundValor(sums.hours_value);
  sums.values = RoundValor(sums.values);
  return sums;
}

// Half a month's salary for those already employed when the year began. For someone hired within
// the year it is half of the twelfths earned: with 2400,00 and 8 twelfths, 1600 / 2 = 800,00.
ThirteenthAdvance ThirteenthAdvanceOf(const std::function<Contract(TDateTime)>& load, TDateTime payment,
                                      TDateTime last_day) {
  // The salary is that of the last day before the month of payment.
  ThirteenthAdvance advance{.contract = load(StartOfTheMonth(payment) - 1)};
  const bool hired_in_the_year = YearOf(advance.contract.admission) == YearOf(payment);
  // Loaded again as at the payment, because someone hired this year may not have been employed on
  // the earlier date.
  if (hired_in_the_year) advance.contract = load(payment);
  const Contract& contract = advance.contract;
  // The dismissal ends the count when it comes before `last_day`.
  advance.twelfths = ThirteenthTwelfths(
      contract, contract.dismissal.IsZero() ? last_day : std::min(last_day, DateOf(contract.dismissal)));
  const double salary = contract.monthly_salary;
  advance.value =
      hired_in_the_year ? RoundValor(RoundValor(salary / 12 * advance.twelfths) / 2) : RoundValor(salary / 2);
  return advance;
}

// Asks for one contract through the company-wide function, so both follow the same rules; a
// contract that was paid none gives 0.
double ThirteenthAdvancesPaid(const Contract& contract, TDateTime from, TDateTime until, const RuleEvents& events) {
  const std::map<int, double> paid = ThirteenthAdvancesPaid(contract.company, from, until, events, contract.contract);
  const auto found = paid.find(contract.contract);
  return found == paid.end() ? 0 : found->second;
}

std::map<int, double> ThirteenthAdvancesPaid(int company, TDateTime from, TDateTime until, const RuleEvents& events,
                                             std::optional<int> contract) {
  std::map<int, double> paid;
  // Runs one source and adds to what the other found, so a contract paid in both gets the sum. The
  // contract's parameter is passed even when the text has no use for it.
  const auto add = [&](const std::string& select, const std::string& alias, TDateTime first, int event) {
    const std::string of_contract = contract ? " and " + alias + ".CodigoFuncContr = :pContrato" : "";
    TDataSet rows = ExecutarSQL(select + of_contract + " group by 1", TParams{{"pEmpresa", company},
                                                                              {"pContrato", contract.value_or(0)},
                                                                              {"pInicio", first},
                                                                              {"pFim", DateOf(until)},
                                                                              {"pEvento", event}});
    for (auto& row : rows.Rows()) paid[row["CodigoFuncContr"].AsInteger()] += row["Valor"].AsFloat();
  };
  // A catalogue without the advance's event has paid none on a payslip.
  if (const EventOfRule* advance = events.Find(Rule::kThirteenthAdvance)) {
    // Payslips are placed by the month they belong to, so the start is cut to the first of its
    // month.
    add("select C.CodigoFuncContr, total(C.ValorEvento) as Valor "
        "from PeriodoCalculo P cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo) "
        "where C.CodigoEmpresa = :pEmpresa and P.CodigoTipoCalc = 20 and P.Compet between :pInicio and :pFim "
        "and C.CodigoEvento = :pEvento",
        "C", StartOfTheMonth(from), advance->code);
  }
  if (const EventOfRule* with_vacation = events.Find(Rule::kVacationThirteenthAdvance)) {
    // Vacation receipts are placed by their day of payment, so here the start stays an exact day.
    add("select R.CodigoFuncContr, total(F.ValorEvento) as Valor from ReciboFerias R cross join FeriasEvento F "
        "using (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias) "
        "where R.CodigoEmpresa = :pEmpresa and R.DataPgto between :pInicio and :pFim and F.CodigoEvento = :pEvento",
        "R", DateOf(from), with_vacation->code);
  }
  for (auto& [code, sum] : paid) sum = RoundValor(sum);
  return paid;
}

// Gives the earliest day in the calendar year of `day`, and no later than it, on which a final
// 13th was paid, or nothing if there was none.
std::optional<TDateTime> ThirteenthFinalPaid(const Contract& contract, TDateTime day, const RuleEvents& events) {
  // A 13th of maternity leave's months alone is paid as well. A catalogue without either event has paid neither.
  const EventOfRule* final_payment = events.Find(Rule::kThirteenthFinal);
  const EventOfRule* maternity = events.Find(Rule::kThirteenthFinalOfMaternity);
  if (!final_payment && !maternity) return std::nullopt;
  TDataSet rows = ExecutarSQL(
      "select min(P.DataPgto) as Pago from PeriodoCalculo P "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo) "
      "where C.CodigoEmpresa = :pEmpresa and C.CodigoFuncContr = :pContrato and P.CodigoTipoCalc = :pTipo "
      "and P.Compet between :pInicio and :pFim and P.DataPgto <= :pDia and C.CodigoEvento in (:pEvento, :pMaternidade)",
      TParams{{"pEmpresa", contract.company},
              {"pContrato", contract.contract},
              {"pTipo", kThirteenthFinalPeriod},
              {"pInicio", StartOfTheYear(day)},
              {"pFim", DateOf(EndOfTheYear(day))},
              {"pDia", DateOf(day)},
              {"pEvento", final_payment ? final_payment->code : 0},
              {"pMaternidade", maternity ? maternity->code : 0}});
  // The query takes a minimum without grouping, so when nothing matches it yields a row with null,
  // and testing for emptiness isn't enough.
  if (rows.IsEmpty() || rows["Pago"].IsNull()) return std::nullopt;
  return rows["Pago"].AsDateTime();
}

// Absences that touch the range are returned with their own dates, not cut to it; AbsenceDays does
// the cutting, so one list can serve many months.
std::vector<Absence> UnjustifiedAbsences(const Contract& contract, TDateTime first, TDateTime last) {
  constexpr int kAbsence = 99;
  std::vector<Absence> absences;
  const TDateTime from = AsParameter(first);
  for (const Leave& leave : *LeavesOf(contract)) {
    // An absence without an end date counts as a single day.
    const TDateTime until = leave.last.IsZero() ? leave.first : leave.last;
    if (leave.situation != kAbsence || leave.first > last || until < from) continue;
    absences.push_back({.first = leave.first, .last = until, .minutes = leave.missed_minutes});
  }
  return absences;
}

// Recorded minutes take precedence over the dates: with 13200 minutes a month a day is 440, so an
// absence of 220 is half a day. Without minutes, or without a schedule to convert them, the
// calendar days within the range count, both ends included.
double AbsenceDays(const Contract& contract, const std::vector<Absence>& absences, TDateTime first, TDateTime last) {
  const double daily_minutes = Dividir(contract.monthly_minutes, 30);
  double days = 0;
  for (const Absence& absence : absences) {
    if (absence.last < first || absence.first > last) continue;
    if (absence.minutes > 0 && daily_minutes > 0) {
      days += absence.minutes / daily_minutes;
    } else {
      days += std::min(absence.last, last) - std::max(absence.first, first) + 1;
    }
  }
  return days;
}

// The days of leave from `first` to `last` that are no days of work for the 13th salary: those of an unpaid leave,
// which suspends the contract, and those of a sickness leave after the employer's days, whose share of the 13th the
// social security pays.
namespace {
// Leaves out paid and maternity leave, which still count as time worked for the 13th.
double DaysAwayFromThe13th(const std::vector<Leave>& leaves, TDateTime first, TDateTime last) {
  const TnDiasAfastamento days = LeaveDays(leaves, first, last);
  return days.DiasAfast + days.DiasLicNaoRem;
}
}  // namespace

// A month earns a twelfth with 15 days of work. Unjustified absences are no days of work, nor are the days away above.
// The absences of a work accident do not lower the 13th (Súmula 46 TST), so its days stay days of work.
std::vector<bool> ThirteenthMonths(const Contract& contract, TDateTime until) {
  constexpr int kWorkAccident = 4;
  const TDateTime january = StartOfTheYear(until);
  // Service before January belongs to the previous year's 13th, and days before the hire aren't
  // service.
  const TDateTime from = std::max(DateOf(contract.admission), january);
  const std::vector<Absence> absences = UnjustifiedAbsences(contract, from, until);
  // A copy, because the list is shared with the contract and the next step removes entries from
  // it.
  std::vector<Leave> leaves = *LeavesOf(contract);
  std::erase_if(leaves, [](const Leave& leave) { return leave.kind == kWorkAccident; });
  std::vector<bool> months;
  // Position 0 is January even for someone hired later: the months before the hire come out as
  // false instead of being left out, so positions still name months.
  for (TDateTime month = january; month <= until; month = IncMonth(month)) {
    const TDateTime first = std::max(month, from);
    const TDateTime last = std::min(DateOf(EndOfTheMonth(month)), DateOf(until));
    // In a month of 31 days, 10 days of absence and 7 away leave 14, which earns nothing; one day
    // less of either leaves 15 and earns the twelfth.
    const double worked = last < first ? 0
                                       : last - first + 1 - AbsenceDays(contract, absences, first, last) -
                                             DaysAwayFromThe13th(leaves, first, last);
    // The tiny margin keeps a sum of fractional absences from missing 15 by a rounding error.
    months.push_back(worked + 1e-9 >= kDaysOfTwelfth);
  }
  return months;
}

int ThirteenthTwelfths(const Contract& contract, TDateTime until) {
  return Twelfths(ThirteenthMonths(contract, until));
}

int Twelfths(const std::vector<bool>& months) { return static_cast<int>(std::ranges::count(months, true)); }

// `all` sets the length and `worked` may be shorter. A month worked is normal, one found in `all`
// alone comes from the notice, and the rest earn nothing. The codes are then packed into one
// number.
double ThirteenthMonthCodes(const std::vector<bool>& worked, const std::vector<bool>& all) {
  TAvosNaCompet codes(all.size(), kNoTwelfth);
  for (std::size_t month = 0; month < all.size(); ++month) {
    if (month < worked.size() && worked[month]) {
      codes[month] = kNormalTwelfth;
    } else if (all[month]) {
      codes[month] = kTwelfthOfNotice;
    }
  }
  return ConverterAvosNaCompetParaDouble(codes);
}

// Wider than DaysAwayFromThe13th: maternity leave and military service are taken out of the salary
// too.
int DaysWithoutSalary(const Contract& contract, TDateTime first, TDateTime last) {
  const TnDiasAfastamento days = LeaveDays(*LeavesOf(contract), first, last);
  return days.DiasAfast + days.DiasLicMatern + days.DiasLicNaoRem + days.DiasServMilit;
}

// The limits themselves are still allowed: 30 days of paid leave keep the vacation, 31 lose it,
// and likewise 180 and 181 for the other kind. The two kinds aren't added together.
bool LostByLeaves(const Contract& contract, TDateTime accrual_start, TDateTime accrual_end) {
  constexpr int kMostDaysOfPaidLeave = 30;
  constexpr int kMostDaysOfSocialSecurity = 180;
  const TnDiasAfastamento leaves = LeaveDays(*LeavesOf(contract), accrual_start, accrual_end);
  return leaves.DiasLicRem > kMostDaysOfPaidLeave || leaves.DiasAfast > kMostDaysOfSocialSecurity;
}

// Leaves are tested first, since a vacation lost by them makes the absences irrelevant. Otherwise
// the absences of the accrual period lower the days in steps: 5 keep 30 days, 6 leave 24, and 33
// or more leave none.
int VacationEntitlement(const Contract& contract, TDateTime accrual_start, TDateTime accrual_end) {
  if (LostByLeaves(contract, accrual_start, accrual_end)) return 0;
  const double days =
      AbsenceDays(contract, UnjustifiedAbsences(contract, accrual_start, accrual_end), accrual_start, accrual_end);
  // Part of a day doesn't count, so 5.9 days remain 5. The margin keeps fractions that add up to 6
  // from being cut to 5.
  const int whole = static_cast<int>(std::floor(days + 1e-9));
  if (whole <= 5) return 30;
  if (whole <= 14) return 24;
  if (whole <= 23) return 18;
  if (whole <= 32) return 12;
  return 0;
}

}  // namespace standalone::payroll

namespace standalone::payroll {

// Adds to the rule's existing line, so a rule fed in parts still shows as one line with its
// reference and base summed. An amount that rounds to zero leaves no trace, not even its
// reference.
void Calculated::Add(Rule rule, double value, double refer, double base) {
  value = RoundValor(value);
  if (value == 0) return;
  for (Line& line : lines) {
    if (line.rule != rule) continue;
    line.value = RoundValor(line.value + value);
    line.refer += refer;
    line.base = RoundValor(line.base + base);
    return;
  }
  lines.push_back({.rule = rule, .value = value, .refer = refer, .base = base});
}

// Judged by the base rather than by the tax: a base within the exempt bracket still gets a line
// with tax 0, which Add would drop. It also appends without merging.
void Calculated::AddTax(Rule rule, const IncomeTax& tax) {
  if (tax.base <= 0) return;
  lines.push_back({.rule = rule, .value = tax.tax, .refer = tax.rate, .base = tax.base});
}

// Rules without a line simply add nothing. Values are summed as held, so deductions come in as
// positive amounts.
double Calculated::Sum(std::initializer_list<Rule> rules) const {
  double sum = 0;
  for (const Line& line : lines) {
    if (std::ranges::find(rules, line.rule) != rules.end()) sum += line.value;
  }
  return RoundValor(sum);
}

// A typed line's value is multiplied by its own incidence, so 1 adds it, 0 leaves it out and a
// negative number subtracts it. Other lines enter whole or not at all, by the INSS column of
// kRules.
double Calculated::InssBase() const {
  double sum = 0;
  for (const Line& line : lines)
    sum += line.rule == Rule::kTyped ? line.value * line.own.inss : InfoOf(line.rule).inss ? line.value : 0;
  return RoundValor(sum);
}

// Follows InssBase with the income tax column, and the two can differ: vacation paid double enters
// this base but not that of INSS.
double Calculated::IrrfBase() const {
  double sum = 0;
  for (const Line& line : lines)
    sum += line.rule == Rule::kTyped ? line.value * line.own.irrf : InfoOf(line.rule).irrf ? line.value : 0;
  return RoundValor(sum);
}

// Follows InssBase with the FGTS column, where the indemnified notice enters although it is in
// neither of the other bases.
double Calculated::FgtsBase() const {
  double sum = 0;
  for (const Line& line : lines)
    sum += line.rule == Rule::kTyped ? line.value * line.own.fgts : InfoOf(line.rule).fgts ? line.value : 0;
  return RoundValor(sum);
}

// Lessons are added here because `salary` excludes them; PiecesOf has taken them out.
double PayPieces::Monthly() const {
  double monthly = salary + averages.Total();
  for (const LessonRate& lesson : lessons) monthly += lesson.MonthlyPay();
  return RoundValor(monthly);
}

PayPieces PiecesOf(const Contract& contract, const std::vector<Average>& averages) {
  PayPieces pieces{.lessons = contract.lessons, .averages = SumOf(averages)};
  double lessons = 0;
  for (const LessonRate& lesson : contract.lessons) lessons += lesson.MonthlyPay();
  // The contract's monthly salary already includes the lessons, so they are taken off to keep each
  // piece apart: 5000,00 with 3000,00 of lessons leaves 2000,00.
  pieces.salary = RoundValor(contract.monthly_salary - lessons);
  return pieces;
}

// Turns typed entries into lines, working out the value where just a reference was given. An entry
// that can't be valued gives a warning and is left out, while an event missing from the catalogue
// stops the calculation.
void AddTypedLines(Calculated& result, TDataSet& typed, TnAviso& messages) {
  const Contract& contract = result.contract;
  // Evento.ReferEvento
  constexpr int kReferenceInMinutes = 1;
  constexpr int kReferenceInDays = 2;
  for (auto& row : typed.Rows()) {
    const int event = row["CodigoEvento"].AsInteger();
    // The event's columns are null when the entry found no event to join.
    if (row["TipoEvento"].IsNull()) Missing(contract, Format("o evento %d lançado não está cadastrado.", event));
    const double refer = row["ReferEvento"].AsFloat();
    double value = row["ValorEvento"].AsFloat();
    if (value == 0 && refer == 0) continue;
    // A typed value stands as given; the reference is used just when there is no value or it is
    // zero.
    if (row["ValorEvento"].IsNull() || value == 0) {
      switch (row["Kind"].AsInteger()) {
        case kReferenceInMinutes: {
          // An event without a percentage of its own, as an absence, is valued at the whole hour.
          const double percent = row["ValorCalculo"].AsFloat();
          // With an hourly rate of 20,00, 120 minutes without a percentage are worth 40,00.
          value =
              refer / 60 * HourValue(contract, percent == 0 ? 1 : HourFactor(row["CodigoEstrut"].AsString(), percent));
          break;
        }
        // A day is a thirtieth of the monthly salary, whatever the month: 2 days of 3000,00 are
        // 200,00.
        case kReferenceInDays: value = contract.monthly_salary / 30 * refer; break;
        default:
          messages.AddAviso(Format("O evento %d lançado com referência e sem valor não foi calculado.", event),
                            contract.company, contract.contract);
          // Leaves the switch and goes on to the next entry, so no line is made.
          continue;
      }
    }
    value = RoundValor(value);
    if (value == 0) continue;
    // Appended directly, because Add merges by rule and all typed lines share one, which would mix
    // different events and their incidences.
    result.lines.push_back({.rule = Rule::kTyped,
                            .value = value,
                            .refer = refer,
                            .own = {.event = event,
                                    .type = row["TipoEvento"].AsInteger(),
                                    .inss = row["IncideINSS"].AsInteger(),
                                    .irrf = row["IncideIRRF"].AsInteger(),
                                    .fgts = row["IncideFGTS"].AsInteger()}});
  }
}

// What the typed lines add to a base, by the event's incidence.
double TypedBase(const Calculated& result, int Line::Own::*incidence) {
  // The member pointer picks which incidence to use, so one function serves INSS, income tax and
  // FGTS. The result is the typed part of the matching base in Calculated.
  double sum = 0;
  for (const Line& line : result.lines) {
    if (line.rule == Rule::kTyped) sum += line.value * (line.own.*incidence);
  }
  return RoundValor(sum);
}

}  // namespace standalone::payroll
