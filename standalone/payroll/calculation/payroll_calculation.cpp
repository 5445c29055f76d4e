#include "host/payrollcalclib/payroll_calculation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/engine/host_calculations.h"
#include "standalone/payroll/calculation/batch.h"
#include "standalone/payroll/calculation/calculations.h"

namespace standalone::payroll {
namespace {

constexpr int kNet = 5020;
constexpr int kEarnings = 5021;
constexpr int kAdvantages = 5022;
constexpr int kDeductions = 5023;
constexpr int kWholeSalary = 5002;
// The 13th salary's twelfths (reference) and their months (base, ThirteenthMonthCodes), with no value of its own;
// stored where the catalogue has the event.
constexpr int kThirteenthTwelfths = 5043;
// What the 13th salary's income-tax base took off for dependants (value), and their number (reference); stored where
// the catalogue has the event, so that the income statements declare the 13th net as its tax base is.
constexpr int kThirteenthDependants = 5044;

// The totals that every calculation stores, by their fixed codes.
constexpr std::pair<int, const char*> kStoredTotals[] = {
    {kNet, "Líquido"},
    {kEarnings, "Total de Proventos"},
    {kAdvantages, "Total de Vantagens"},
    {kDeductions, "Total de Descontos"},
    {kWholeSalary, "Salário Nominal"},
};

// A total that the catalogue lacks is named before anything is stored, where its row would be refused by a code that
// the message does not give.
void RequireTotals(const RuleEvents& events) {
  for (const auto& [code, name] : kStoredTotals) {
    if (!events.Has(code)) throw Exception(Format("Não há evento %d (%s) no cadastro de eventos.", code, name));
  }
}

struct StoredRow {
  int event = 0;
  double value = 0;
  double refer = 0;
  double base = 0;
};

// The rows of some lines, one per event, with their totals, which also count `paid_apart`: lines stored elsewhere.
std::vector<StoredRow> RowsOf(const std::vector<Line>& lines, int dependants, const RuleEvents& events,
                              const std::vector<Line>& paid_apart = {}) {
  std::map<int, StoredRow> by_event;
  for (const Line& line : lines) {
    StoredRow& row = by_event[line.EventCode(events)];
    row.event = line.EventCode(events);
    row.value = RoundValor(row.value + line.value);
    row.refer += line.refer;
    row.base = RoundValor(row.base + line.base);
  }
  RequireTotals(events);
  std::vector<StoredRow> rows;
  for (const auto& [event, row] : by_event) rows.push_back(row);
  std::vector<Line> counted = lines;
  counted.insert(counted.end(), paid_apart.begin(), paid_apart.end());
  const Totals totals = TotalsOf(counted, events);
  rows.push_back({kNet, totals.Net(), 0, static_cast<double>(dependants)});
  rows.push_back({kEarnings, totals.earnings});
  rows.push_back({kAdvantages, totals.advantages});
  rows.push_back({kDeductions, totals.deductions});
  return rows;
}

// What an agreement's complementary termination adds to earlier months, which its totals count.
std::vector<Line> AgreementMonthLines(const Calculated& result) {
  std::vector<Line> lines;
  for (const Calculated::AgreementMonth& month : result.agreement_months) {
    lines.insert(lines.end(), month.lines.begin(), month.lines.end());
  }
  return lines;
}

// The rows of a calculation, one per event, with the totals.
std::vector<StoredRow> RowsOf(const Calculated& result, const RuleEvents& events) {
  return RowsOf(result.lines, result.dependants, events, AgreementMonthLines(result));
}

// The part of `amount` from the fraction `lower` to the fraction `upper` of it. Rounding both ends, and not the part,
// makes the parts add up to the amount, the last one taking what rounding leaves.
double PartOf(double amount, double lower, double upper) {
  return RoundValor(RoundValor(amount * upper) - RoundValor(amount * lower));
}

// A teacher's receipt by lesson type, each type's lines with the same rules and events as the receipt's. The pay of
// the days (of rest, sold or doubled) is each type's own; every other line, and what of a pay line is not a lesson's
// (a fixed salary, the averages), is split in proportion to each type's pay on the receipt. Empty for a receipt of no
// lessons.
std::map<int, std::vector<Line>> LinesByLessonType(const Calculated& result) {
  std::map<int, double> pay;  // by lesson type
  for (const LessonLine& lesson : result.lessons) pay[lesson.lesson_type] += lesson.value;
  double whole = 0;
  for (const auto& [type, value] : pay) whole += value;
  std::map<int, std::vector<Line>> by_type;
  if (whole <= 0) return by_type;

  struct Share {
    int lesson_type;
    double lower;
    double upper;
  };
  std::vector<Share> shares;
  double running = 0;
  for (const auto& [type, value] : pay) {
    const double lower = running / whole;
    running += value;
    shares.push_back({type, lower, running / whole});
  }
  for (const Line& line : result.lines) {
    // A pay line's lesson parts, and what of the line they leave, which is split as any other line.
    std::map<int, const LessonLine*> own;
    double lessons = 0;
    for (const LessonLine& lesson : result.lessons) {
      if (line.rule == Rule::kTyped || lesson.rule != line.rule) continue;
      own[lesson.lesson_type] = &lesson;
      lessons += lesson.value;
    }
    const double rest = RoundValor(line.value - lessons);
    for (const Share& share : shares) {
      Line part = line;
      part.value = PartOf(rest, share.lower, share.upper);
      part.base = PartOf(line.base, share.lower, share.upper);
      if (const auto found = own.find(share.lesson_type); found != own.end()) {
        part.value = RoundValor(part.value + found->second->value);
        part.refer = found->second->refer;
      }
      by_type[share.lesson_type].push_back(part);
    }
  }
  return by_type;
}

// The month's whole salary, stored beside a calculation's lines as the monthly payroll stores it: the receipts read
// their salary base from it.
StoredRow WholeSalaryOf(const Contract& contract) {
  return {kWholeSalary, contract.monthly_salary, contract.monthly_minutes, contract.rate};
}

// The line of a 13th salary's twelfths, when it has any and the catalogue has its event.
void AddTwelfths(std::vector<StoredRow>& rows, const Calculated& result, const RuleEvents& events) {
  if (result.twelfths > 0 && events.Has(kThirteenthTwelfths)) {
    rows.push_back({kThirteenthTwelfths, 0, result.twelfths, result.twelfth_months});
  }
}

// The line of what a 13th salary's income tax took off for dependants, when it took any and the catalogue has its
// event.
void AddThirteenthDependants(std::vector<StoredRow>& rows, const Calculated& result, const RuleEvents& events) {
  if (result.thirteenth_dependants > 0 && events.Has(kThirteenthDependants)) {
    rows.push_back({kThirteenthDependants, result.thirteenth_dependants, static_cast<double>(result.dependants)});
  }
}

void StoreVacation(const VacationReceipt& receipt, const Calculated& result, const RuleEvents& events) {
  const VariantArray key{receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day, receipt.sequence};
  ExecutarSQLDireto(
      "delete from FeriasEvento where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 "
      "and DataInicialFerias = :3 and SeqReciboFerias = :4",
      key);
  ExecutarSQLDireto(
      "delete from CalculoProf where CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2 "
      "and DataInicialFerias = :3 and SeqReciboFerias = :4 and CodigoPerCalculo is null",
      key);
  const VariantArray receipt_key{receipt.company, receipt.contract, receipt.first_day, receipt.sequence};
  ExecutarSQLDireto(
      "delete from CalculoPensao where CodigoEmpresa = :0 and CodigoFuncContr = :1 and CodigoPerCalculo is null "
      "and DataInicialFerias = :2 and coalesce(SeqReciboFerias, 1) = :3",
      receipt_key);
  std::vector<StoredRow> rows = RowsOf(result, events);
  rows.push_back(WholeSalaryOf(result.contract));
  for (const StoredRow& row : rows) {
    ExecutarSQLDireto(
        "insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
        "CodigoEvento, ValorEvento, ReferEvento, BaseEvento) values (:0, :1, :2, :3, :4, :5, :6, :7, :8)",
        {receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day, receipt.sequence, row.event,
         row.value, row.refer, row.base});
  }
  for (const auto& [lesson_type, lines] : LinesByLessonType(result)) {
    for (const StoredRow& row : RowsOf(lines, result.dependants, events)) {
      ExecutarSQLDireto(
          "insert into CalculoProf (CodigoEmpresa, CodigoFuncContr, CodigoEvento, CodigoProfTipoAula, ValorEvento, "
          "ReferEvento, BaseEvento, DataInicial, DataInicialFerias, SeqReciboFerias) "
          "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9)",
          {receipt.company, receipt.contract, row.event, lesson_type, row.value, row.refer, row.base,
           receipt.accrual_start, receipt.first_day, receipt.sequence});
    }
  }
  // Each beneficiary's alimony, which the alimony receipts and the beneficiaries' credits list, paid with the receipt.
  for (const Calculated::Share& share : result.alimony_shares) {
    ExecutarSQLDireto(
        "insert into CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoBenef, CodigoEstrut, ValorPensao, DataPgto, "
        "DataInicialFerias, SeqReciboFerias) select CodigoEmpresa, CodigoFuncContr, :0, :1, :2, DataPgto, "
        "DataInicialFerias, SeqReciboFerias from ReciboFerias where CodigoEmpresa = :3 and CodigoFuncContr = :4 "
        "and DataInicial = :5 and DataInicialFerias = :6 and SeqReciboFerias = :7",
        {share.code, InfoOf(share.rule).structure, share.value, receipt.company, receipt.contract,
         receipt.accrual_start, receipt.first_day, receipt.sequence});
  }
}

// ReciboFerias.TipoRecibo of a vacation paid on termination.
constexpr int kTerminationReceipt = 3;

// The termination's vacation receipt (TipoRecibo 3) of each accrual year due that it paid: the year, its days, and
// what its lines paid of it, dated the day after the termination (or after the year's end, where the notice completes
// it), so that the termination's form and statement name the years. The receipts of an earlier calculation go.
void StoreDueYears(const Termination& termination, const Calculated& result, const RuleEvents& events) {
  const VariantArray contract{termination.company, termination.contract};
  ExecutarSQLDireto(
      "delete from FeriasEvento where CodigoEmpresa = :0 and CodigoFuncContr = :1 and (DataInicial, "
      "DataInicialFerias, SeqReciboFerias) in (select DataInicial, DataInicialFerias, SeqReciboFerias from "
      "ReciboFerias where CodigoEmpresa = :0 and CodigoFuncContr = :1 and TipoRecibo = :2)",
      {termination.company, termination.contract, kTerminationReceipt});
  ExecutarSQLDireto("delete from ReciboFerias where CodigoEmpresa = :0 and CodigoFuncContr = :1 and TipoRecibo = :2",
                    {termination.company, termination.contract, kTerminationReceipt});
  for (const Calculated::DueYear& year : result.due_years) {
    const TParams receipt{{"pEmpresa", termination.company},
                          {"pContrato", termination.contract},
                          {"pComplementar", termination.complementary},
                          {"pInicio", year.start},
                          {"pFim", year.end}};
    constexpr char kFirstDay[] = "date(max(DataResc, :pFim), '+1 day')";
    ExecutarSQLDireto(std::string("insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, "
                                  "DataInicialFerias, SeqReciboFerias, TipoRecibo, DiasFerias, DataPgto) "
                                  "select CodigoEmpresa, CodigoFuncContr, :pInicio, ") +
                          kFirstDay + ", 1, " + std::to_string(kTerminationReceipt) +
                          ", :pDias, coalesce(DataPgtoResc, date(DataResc, '+10 days')) from Rescisao "
                          "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato "
                          "and Complementar = :pComplementar",
                      [&] {
                        TParams params = receipt;
                        params.Set("pDias", year.days);
                        return params;
                      }());
    // By event, as a catalogue may give two of the lines one event.
    std::map<int, Line> by_event;
    for (const Line& line : year.lines) {
      const EventOfRule* event = events.Find(line.rule);
      if (event == nullptr || line.value == 0) continue;
      const auto [at, added] = by_event.emplace(event->code, line);
      if (!added) at->second.value = RoundValor(at->second.value + line.value);
    }
    for (const auto& [code, line] : by_event) {
      TParams params = receipt;
      params.Set("pEvento", code);
      params.Set("pValor", line.value);
      params.Set("pRefer", line.refer);
      params.Set("pBase", line.base);
      ExecutarSQLDireto(std::string("insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, "
                                    "DataInicialFerias, SeqReciboFerias, CodigoEvento, ValorEvento, ReferEvento, "
                                    "BaseEvento) select CodigoEmpresa, CodigoFuncContr, :pInicio, ") +
                            kFirstDay +
                            ", 1, :pEvento, :pValor, :pRefer, :pBase from Rescisao where CodigoEmpresa = :pEmpresa "
                            "and CodigoFuncContr = :pContrato and Complementar = :pComplementar",
                        params);
    }
  }
}

void StoreTermination(const Termination& termination, const Calculated& result, const RuleEvents& events) {
  const VariantArray key{termination.company, termination.contract, termination.complementary};
  ExecutarSQLDireto(
      "delete from RescisaoEvento where CodigoEmpresa = :0 and CodigoFuncContr = :1 and Complementar = :2", key);
  for (const char* table : {"CalculoPensao", "CalculoFuncPlanoSaude"}) {
    ExecutarSQLDireto(std::string("delete from ") + table +
                          " where CodigoEmpresa = :0 and CodigoFuncContr = :1 and Complementar = :2 "
                          "and CodigoPerCalculo is null",
                      key);
  }
  std::vector<StoredRow> rows = RowsOf(result, events);
  AddTwelfths(rows, result, events);
  for (const StoredRow& row : rows) {
    ExecutarSQLDireto(
        "insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ValorEvento, "
        "ReferEvento, BaseEvento) values (:0, :1, :2, :3, :4, :5, :6)",
        {termination.company, termination.contract, termination.complementary, row.event, row.value, row.refer,
         row.base});
  }
  // Each beneficiary's alimony and health-plan charge, which the statements list under their lines, paid with it.
  const auto named = [&termination](TParams params) {
    params.Set("pEmpresa", termination.company);
    params.Set("pContrato", termination.contract);
    params.Set("pComplementar", termination.complementary);
    return params;
  };
  constexpr char kOfTheTermination[] =
      "coalesce(DataPgtoResc, date(DataResc, '+10 days')), :pComplementar from Rescisao "
      "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and Complementar = :pComplementar";
  for (const Calculated::Share& share : result.alimony_shares) {
    ExecutarSQLDireto(
        std::string("insert into CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoBenef, CodigoEstrut, "
                    "ValorPensao, DataPgto, Complementar) select :pEmpresa, :pContrato, :pBenef, :pEstrut, :pValor, ") +
            kOfTheTermination,
        named({{"pBenef", share.code}, {"pEstrut", InfoOf(share.rule).structure}, {"pValor", share.value}}));
  }
  for (const Calculated::Share& share : result.health_plan_shares) {
    ExecutarSQLDireto(
        std::string("insert into CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, CodigoDepend, "
                    "Valor, DataPgto, Complementar) select :pEmpresa, :pContrato, :pOperadora, "
                    "nullif(:pDependente, 0), :pValor, ") +
            kOfTheTermination,
        named({{"pOperadora", share.code}, {"pDependente", share.dependant}, {"pValor", share.value}}));
  }
  // The notice days that the calculation chose, and the FGTS balance that it found, where the row left them at 0; an
  // agreement's supplement also keeps the raised salary that it was worked on, which its pages print.
  const Variant raised_salary = result.agreement != 0 ? Variant(result.contract.rate) : Variant();
  ExecutarSQLDireto(
      "update Rescisao set DiasAvInden = iif(coalesce(DiasAvInden, 0) = 0, :pDias, DiasAvInden), "
      "SaldoFGTS = iif(coalesce(SaldoFGTS, 0) = 0, :pSaldo, SaldoFGTS), ValorSalResc = :pSalario "
      "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and Complementar = :pComplementar",
      named({{"pDias", result.notice_days}, {"pSaldo", RoundValor(result.fgts_balance)}, {"pSalario", raised_salary}}));
}

// A period's earlier results of the selected contracts.
void ForgetThirteenth(const ThirteenthPeriod& period, const std::string& contracts) {
  for (const char* table : {"CalculoEvento", "CalculoPensao", "FuncPerCalculo"}) {
    ExecutarSQLDireto(std::string("delete from ") + table + " where CodigoEmpresa = :0 and CodigoPerCalculo = :1" +
                          FilterInterval("CodigoFuncContr", contracts),
                      {period.company, period.period});
  }
}

// A period's contracts and their lines, written when the period is done: the contracts first, as the lines need them.
class ThirteenthStore {
 public:
  void Add(const ThirteenthPeriod& period, const Calculated& result, const RuleEvents& events) {
    const Contract& contract = result.contract;
    contracts_.Add({period.company, period.period, contract.contract, period.last_day, contract.union_code,
                    period.payment, result.dependants});
    std::vector<StoredRow> rows = RowsOf(result, events);
    rows.push_back(WholeSalaryOf(contract));
    if (!period.advance) {
      AddTwelfths(rows, result, events);
      AddThirteenthDependants(rows, result, events);
    }
    for (const StoredRow& row : rows) {
      lines_.push_back({period.company, period.period, contract.contract, row.event, row.value, row.refer, row.base});
    }
    // Each beneficiary's alimony, which the alimony receipts and the beneficiaries' credits list, paid with it.
    const TDateTime payment = period.payment.IsZero() ? period.last_day : period.payment;
    for (const Calculated::Share& share : result.alimony_shares) {
      alimony_.push_back({period.company, period.period, contract.contract, share.code, InfoOf(share.rule).structure,
                          share.value, payment});
    }
  }

  void Flush() {
    contracts_.Flush();
    for (const VariantArray& line : std::exchange(lines_, {})) events_.Add(line);
    events_.Flush();
    for (const VariantArray& share : std::exchange(alimony_, {})) alimony_shares_.Add(share);
    alimony_shares_.Flush();
  }

 private:
  // column1 company, column2 period, column3 contract, column4 the period's last day, then the union, the payment
  // date and the dependants.
  Batch contracts_{
      "insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataLocal, DataCargo, "
      "DataSalario, CodigoSind, DataPgtoFolha, DependIR)",
      7,
      "column1, column2, column3, "
      "(select max(DataTransf) from FuncLocal where CodigoEmpresa = column1 and CodigoFuncContr = column3 "
      "and DataTransf <= column4), "
      "(select max(DataInicial) from FuncCargo where CodigoEmpresa = column1 and CodigoFuncContr = column3 "
      "and DataInicial <= column4), "
      "(select max(DataInicial) from FuncSalario where CodigoEmpresa = column1 and CodigoFuncContr = column3 "
      "and DataInicial <= column4), column5, column6, column7"};
  Batch events_{
      "insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, "
      "ReferEvento, BaseEvento)",
      7};
  Batch alimony_shares_{
      "insert into CalculoPensao (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoBenef, CodigoEstrut, "
      "ValorPensao, DataPgto)",
      7};
  std::vector<VariantArray> lines_;
  std::vector<VariantArray> alimony_;
};

// --- The inquiries' datasets.

void CreateInquiries(TDataSet& employees, TDataSet& events, TDataSet& averages) {
  employees.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                           {"CodigoFuncContr", FieldType::Integer},
                           {"NomeFunc", FieldType::Text},
                           {"DataInicial", FieldType::Date},
                           {"DataInicialFerias", FieldType::Date},
                           {"DiasFerias", FieldType::Float},
                           {"Avos13", FieldType::Float},
                           {"Liquido", FieldType::Float}});
  events.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                        {"CodigoFuncContr", FieldType::Integer},
                        {"CodigoEvento", FieldType::Integer},
                        {"NomeEvento", FieldType::Text},
                        {"BaseEvento", FieldType::Float},
                        {"ReferEvento", FieldType::Float},
                        {"ValorEvento", FieldType::Float},
                        {"Meses", FieldType::Integer},
                        {"Maior", FieldType::Text},
                        {"Divisor", FieldType::Integer},
                        {"CompetIni", FieldType::Date},
                        {"CompetFin", FieldType::Date},
                        {"TipoHoraExtra", FieldType::Text}});
  averages.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                          {"CodigoFuncContr", FieldType::Integer},
                          {"CodigoEvento", FieldType::Integer},
                          {"CodigoEventoUtil", FieldType::Integer},
                          {"DescrEvento", FieldType::Text},
                          {"Utilizado", FieldType::Text},
                          {"CompetUtil", FieldType::Date},
                          {"ReferEvento", FieldType::Text},
                          {"ReferAcres", FieldType::Text},
                          {"ValorEvento", FieldType::Float},
                          {"ReferenciaEvento", FieldType::Float},
                          {"TipoHoraExtra", FieldType::Text}});
}

std::string HoursOf(double minutes) {
  const auto whole = static_cast<long long>(std::llround(minutes));
  return Format("%d:%.2d", whole / 60, whole % 60);
}

void AddToInquiries(const Calculated& result, const RuleEvents& events, TDataSet& employees, TDataSet& rows,
                    TDataSet& averages) {
  const Contract& contract = result.contract;
  const std::vector<StoredRow> stored = RowsOf(result, events);
  employees.InsertRecord({contract.company, contract.contract, contract.name, result.accrual_start, result.rest_start,
                          result.days, result.twelfths, stored[stored.size() - 4].value});
  for (const StoredRow& row : stored) {
    if (row.event >= kNet) continue;
    const std::string description = events.DescriptionOf(row.event);
    // The averaging behind an average line: its months and divisor.
    int months = 0;
    int divisor = 0;
    TDateTime first;
    TDateTime last;
    std::string kind;
    for (const auto& [rule, average] : result.averages) {
      if (events.Of(rule).code != row.event) continue;
      months = std::max(months, static_cast<int>(average.months.size()));
      divisor = std::max(divisor, average.divisor);
      first = first.IsZero() ? average.first : std::min(first, average.first);
      last = std::max(last, average.last);
      const std::string own = average.hours ? "Horas" : "Valor";
      kind = kind.empty() || kind == own ? own : "Horas e Valor";  // a line that pays averages of both
    }
    rows.InsertRecord({contract.company, contract.contract, row.event, description, row.base, row.refer, row.value,
                       months, "Não", divisor, first, last, kind});
  }
  for (const auto& [rule, average] : result.averages) {
    for (const MonthOfAverage& month : average.months) {
      const double raised = average.hours ? month.value * average.factor : month.value;
      averages.InsertRecord({contract.company, contract.contract, events.Of(rule).code, average.event,
                             average.description, month.counted ? "Sim" : "Não", month.competence,
                             average.hours ? HoursOf(month.value) : FormatAmount(month.value),
                             average.hours ? HoursOf(raised) : FormatAmount(raised), raised, month.value,
                             average.hours ? "Horas" : "Valor"});
    }
  }
}

// PeriodoCalculo.CodigoTipoCalc of an agreement's periods.
constexpr int kAgreementMonth = 5;
constexpr int kComplementaryPayroll = 7;
constexpr int kAgreementGroup = 9;

// A collective agreement's period of a kind: its grouping period (one for each company and agreement), or under it
// a month's period of differences or the complementary payroll of a month. Made when missing.
int AgreementPeriod(int company, int agreement, int kind, TDateTime competence, TDateTime payment, int group) {
  const TParams params{{"pEmpresa", company},
                       {"pTipo", kind},
                       {"pDissidio", agreement},
                       {"pCompet", competence},
                       {"pFim", DateOf(EndOfTheMonth(competence))},
                       {"pPgto", payment},
                       {"pAgrupador", group}};
  TDataSet found = ExecutarSQL(
      "select CodigoPerCalculo from PeriodoCalculo where CodigoEmpresa = :pEmpresa and CodigoTipoCalc = :pTipo "
      "and CodigoSindDissidioEmp = :pDissidio "
      "and (:pAgrupador = 0 or (Compet = :pCompet and CodigoPerCalculoAgrupador = :pAgrupador)) "
      "order by CodigoPerCalculo desc limit 1",
      params);
  if (!found.IsEmpty()) return found["CodigoPerCalculo"].AsInteger();
  const int code = ExecutarSQL(
                       "select coalesce(max(CodigoPerCalculo), 0) + 1 as Codigo from PeriodoCalculo "
                       "where CodigoEmpresa = :0",
                       {company})["Codigo"]
                       .AsInteger();
  TParams insert = params;
  insert.Set("pCodigo", code);
  ExecutarSQLDireto(
      "insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, "
      "DataFinalFolha, DataPgto, CodigoPerCalculoAgrupador, CodigoSindDissidioEmp, TipoApuracaoAnterior) "
      "select :pEmpresa, :pCodigo, :pTipo, :pCompet, :pCompet, :pFim, :pPgto, nullif(:pAgrupador, 0), :pDissidio, "
      "(select TipoInstrumento from SindDissidio where CodigoSindDissidio = :pDissidio)",
      insert);
  return code;
}

// The taxes of a month's differences under its period, as the return of an agreement's differences (SEFIP 650 and
// 660) declares them: the INSS base that they add, without ceiling, and the INSS withheld on it; the FGTS base and its
// deposit; under the contract's establishment in that month. The complementary payroll that pays them holds the same
// figures among its own, which the month of payment's guides collect.
void StoreMonthTaxes(int company, int contract, int period, const Calculated::AgreementMonth& month) {
  double inss_base = 0;
  double fgts_base = 0;
  double inss = 0;
  double fgts = 0;
  for (const Line& line : month.lines) {
    if (line.rule == Rule::kTyped) {
      inss_base += line.value * line.own.inss;
      fgts_base += line.value * line.own.fgts;
    }
    if (line.rule == Rule::kInss) inss += line.value;
    if (line.rule == Rule::kFgts) fgts += line.value;
  }
  ExecutarSQLDireto(
      "insert into ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan, "
      "CodigoCentroCusto, BaseINSSEmp, ValorINSS, BaseFGTSNorm, ValorFGTSNorm) "
      "select :pEmpresa, :pPeriodo, :pContrato, L.CodigoEstab, L.ClassifOrgan, L.CodigoCentroCusto, :pBaseINSS, "
      ":pINSS, :pBaseFGTS, :pFGTS from FuncLocal L where L.CodigoEmpresa = :pEmpresa and L.CodigoFuncContr = "
      ":pContrato "
      "and L.DataTransf <= :pFim order by L.DataTransf desc limit 1",
      TParams{{"pEmpresa", company},
              {"pPeriodo", period},
              {"pContrato", contract},
              {"pBaseINSS", RoundValor(inss_base)},
              {"pINSS", RoundValor(inss)},
              {"pBaseFGTS", RoundValor(fgts_base)},
              {"pFGTS", RoundValor(fgts)},
              {"pFim", DateOf(EndOfTheMonth(month.competence))}});
}

}  // namespace

void StoreAgreementMonths(const Termination& termination, const Calculated& result, const RuleEvents& events) {
  const int company = termination.company;
  const int contract = termination.contract;
  const TDateTime paid_in = StartOfTheMonth(result.payment);
  const int group = AgreementPeriod(company, result.agreement, kAgreementGroup, paid_in, result.payment, 0);
  ExecutarSQLDireto(
      "delete from SindDissidioCalculoParcDet where CodigoEmpresa = :0 and CodigoFuncContr = :1 "
      "and CodigoSindDissidioEmp = :2 and CodigoPerCalculo in (select CodigoPerCalculo from PeriodoCalculo "
      "where CodigoEmpresa = :0 and CodigoPerCalculoAgrupador = :3 and CodigoTipoCalc = :4)",
      {company, contract, result.agreement, group, kAgreementMonth});
  ExecutarSQLDireto(
      "delete from ImpostoCalculo where CodigoEmpresa = :0 and CodigoFuncContr = :1 and CodigoPerCalculo in "
      "(select CodigoPerCalculo from PeriodoCalculo where CodigoEmpresa = :0 and CodigoPerCalculoAgrupador = :2 "
      "and CodigoTipoCalc = :3)",
      {company, contract, group, kAgreementMonth});
  // Each month's differences, by event. The complementary payroll pays them: they name no termination supplement.
  Batch differences(
      "insert into SindDissidioCalculoParcDet (CodigoEmpresa, CodigoSindDissidioEmp, CodigoFuncContr, "
      "CodigoPerCalculo, CodigoEvento, ValorEvento, ReferEvento, BaseEvento)",
      8);
  for (const Calculated::AgreementMonth& month : result.agreement_months) {
    const int period =
        AgreementPeriod(company, result.agreement, kAgreementMonth, month.competence, result.payment, group);
    for (const StoredRow& row : RowsOf(month.lines, 0, events)) {
      if (row.event >= kNet) continue;
      differences.Add({company, result.agreement, contract, period, row.event, row.value, row.refer, row.base});
    }
    StoreMonthTaxes(company, contract, period, month);
  }
  differences.Flush();

  // The complementary payroll of the month of payment: the months' differences and the termination's, with their
  // taxes and deposits. The fine is deposited apart, as a termination's is.
  Calculated payroll = result;
  payroll.agreement_months.clear();
  std::erase_if(payroll.lines, [](const Line& line) { return line.rule == Rule::kFgtsFine; });
  for (const Line& month : AgreementMonthLines(result)) {
    // A tax of several months keeps the highest of their rates as its reference.
    const auto same = std::ranges::find_if(
        payroll.lines, [&month](const Line& line) { return month.rule != Rule::kTyped && line.rule == month.rule; });
    if (same == payroll.lines.end()) {
      payroll.lines.push_back(month);
      continue;
    }
    same->value = RoundValor(same->value + month.value);
    same->base = RoundValor(same->base + month.base);
    same->refer = std::max(same->refer, month.refer);
  }
  const ThirteenthPeriod period{
      .company = company,
      .period = AgreementPeriod(company, result.agreement, kComplementaryPayroll, paid_in, result.payment, group),
      .competence = paid_in,
      .last_day = DateOf(EndOfTheMonth(paid_in)),
      .payment = result.payment};
  ForgetThirteenth(period, std::to_string(contract));
  ThirteenthStore store;
  store.Add(period, payroll, events);
  store.Flush();
}

}  // namespace standalone::payroll

using namespace standalone::payroll;

TCalculoFolha::TCalculoFolha() = default;
TCalculoFolha::~TCalculoFolha() = default;

void TCalculoFolha::SetOpcao(int number, bool on) {
  if (number < 1 || number > static_cast<int>(switches_.size())) {
    throw Exception(Format("O cálculo não tem a opção %d.", number));
  }
  switches_[number - 1] = on;
}

bool TCalculoFolha::GetOpcao(int number) const {
  return number >= 1 && number <= static_cast<int>(switches_.size()) && switches_[number - 1];
}

std::unique_ptr<TCalculoFolha> TCalculoFolha::MontarCalculoNormal(int company, int contract, int kind,
                                                                  TDateTime month) {
  auto calculation = std::make_unique<TCalculoFolha>();
  calculation->SetTipoCalculo(kCalculoMensal);
  calculation->monthly_kind_ = kind;
  calculation->SetCompetencia(StartOfTheMonth(month));
  calculation->SetEmpresas(std::to_string(company));
  calculation->SetFuncionarios(std::to_string(contract));
  return calculation;
}

void TCalculoFolha::ExecutarCalculo() {
  try {
    Calculate();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    standalone::ReportFailedCalculation();
    throw;
  }
}

void TCalculoFolha::Calculate() {
  messages_.LimparTodosOsAvisos();
  if (kind_ == kCalculoMensal) {
    messages_.AddAviso(
        Format("A folha de %s (cálculo de tipo %d) não é calculada de novo: este sistema imprime a folha "
               "mensal como está gravada.",
               FormatDateTime("mm/yyyy", competence_).c_str(), monthly_kind_),
        StrToIntDef(companies_, 0), StrToIntDef(contracts_, 0));
    return;
  }
  ForgetTaxTables();
  CreateInquiries(employees_, events_, averages_);
  const std::string selection =
      FilterInterval("CodigoEmpresa", companies_) + FilterInterval("CodigoFuncContr", contracts_);
  TTransaction transaction;
  const RuleEvents events;
  const auto done = [&](const Calculated& result) { AddToInquiries(result, events, employees_, events_, averages_); };

  if (kind_ == kCalculoFerias || kind_ == kCalculoFeriasColetivas) {
    // Of the later sequences, only the receipt of a third paid apart is calculated: instalments share out the first.
    TDataSet receipts = ExecutarSQL(
        "select CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias from ReciboFerias R "
        "where (:pInicio is null or DataInicialFerias = :pInicio) and SeqReciboFerias = :pSeq and TipoRecibo is not 3 "
        "and (:pSeq = 1 or :pSeq = 2 and exists (select 1 from ReciboFerias F where F.CodigoEmpresa = R.CodigoEmpresa "
        "and F.CodigoFuncContr = R.CodigoFuncContr and F.DataInicial = R.DataInicial "
        "and F.DataInicialFerias = R.DataInicialFerias and F.SeqReciboFerias = 1 and F.PagaUmTerco = 0))" +
            selection + " order by 1, 2, 4",
        {{"pInicio", first_.IsZero() ? Variant() : Variant(first_)}, {"pSeq", receipt_sequence_}});
    if (receipts.IsEmpty()) throw Exception("Não há recibo de férias a calcular na seleção.");
    for (auto& row : receipts.Rows()) {
      const VacationReceipt receipt{.company = row["CodigoEmpresa"].AsInteger(),
                                    .contract = row["CodigoFuncContr"].AsInteger(),
                                    .accrual_start = row["DataInicial"].AsDateTime(),
                                    .first_day = row["DataInicialFerias"].AsDateTime(),
                                    .sequence = row["SeqReciboFerias"].AsInteger()};
      const Calculated result = CalculateVacation(receipt, events, messages_);
      StoreVacation(receipt, result, events);
      done(result);
    }
  } else if (kind_ == kCalculoRescisao) {
    TDataSet terminations = ExecutarSQL(
        "select CodigoEmpresa, CodigoFuncContr, CodigoSindDissidioEmp from Rescisao "
        "where Complementar = :pComplementar" +
            selection + " order by 1, 2",
        {complementary_});
    if (terminations.IsEmpty()) throw Exception("Não há rescisão a calcular na seleção.");
    for (auto& row : terminations.Rows()) {
      const Termination termination{.company = row["CodigoEmpresa"].AsInteger(),
                                    .contract = row["CodigoFuncContr"].AsInteger(),
                                    .complementary = complementary_};
      // A supplement that names a collective agreement pays what the agreement adds.
      const bool agreement = complementary_ > 1 && !row["CodigoSindDissidioEmp"].IsNull();
      const Calculated result = agreement ? CalculateAgreementTermination(termination, events, messages_)
                                          : CalculateTermination(termination, events, messages_);
      StoreTermination(termination, result, events);
      if (!agreement && termination.complementary == 1) StoreDueYears(termination, result, events);
      if (agreement) StoreAgreementMonths(termination, result, events);
      done(result);
    }
  } else if (kind_ == kCalculoAdiantamento13 || kind_ == kCalculo13Salario) {
    TDataSet periods = ExecutarSQL(
        "select CodigoEmpresa, CodigoPerCalculo, Compet, DataFinalFolha, DataPgto from PeriodoCalculo "
        "where CodigoTipoCalc = :pTipo and (:pPeriodo = 0 or CodigoPerCalculo = :pPeriodo) "
        "and (:pPeriodo <> 0 or Compet = :pCompet)" +
            FilterInterval("CodigoEmpresa", companies_) + " order by 1, 2",
        {{"pTipo", static_cast<int>(kind_)},
         {"pPeriodo", period_},
         {"pCompet", StartOfTheMonth(competence_.IsZero() ? first_ : competence_)}});
    if (periods.IsEmpty()) {
      throw Exception(Format("Não há período de cálculo do %s na competência %s.",
                             kind_ == kCalculoAdiantamento13 ? "adiantamento do 13º salário" : "13º salário",
                             FormatDateTime("mm/yyyy", competence_).c_str()));
    }
    for (auto& period_row : periods.Rows()) {
      // A whole company's contracts are read at once; a selection's, each as it is calculated.
      std::optional<ContractHistories> histories;
      if (contracts_.empty()) histories.emplace(period_row["CodigoEmpresa"].AsInteger());
      const ThirteenthPeriod period{.company = period_row["CodigoEmpresa"].AsInteger(),
                                    .period = period_row["CodigoPerCalculo"].AsInteger(),
                                    .advance = kind_ == kCalculoAdiantamento13,
                                    .competence = period_row["Compet"].AsDateTime(),
                                    .last_day = period_row["DataFinalFolha"].AsDateTime(),
                                    .payment = period_row["DataPgto"].AsDateTime(),
                                    .contracts = histories ? &*histories : nullptr};
      ForgetThirteenth(period, contracts_);
      // Employees who are still in service at the period's end; those who leave get their 13th on termination.
      TDataSet contracts = ExecutarSQL(
          "select C.CodigoFuncContr from FuncContrato C left join TipoContrato T using (CodigoTipoContr) "
          "where C.CodigoEmpresa = :pEmpresa and C.DataAdm <= :pFim and (C.DataDem is null or C.DataDem > :pFim) "
          "and coalesce(T.TipoContr, '01') not in ('04', '05', '09', '11')" +
              FilterInterval("C.CodigoFuncContr", contracts_) + " order by 1",
          {{"pEmpresa", period.company}, {"pFim", period.last_day}});
      ThirteenthStore store;
      for (auto& contract : contracts.Rows()) {
        const Calculated result =
            CalculateThirteenth(period, contract["CodigoFuncContr"].AsInteger(), events, messages_);
        if (result.twelfths <= 0) continue;
        store.Add(period, result, events);
        done(result);
      }
      store.Flush();
    }
  } else {
    throw Exception(Format("O cálculo de tipo %d não é feito por este sistema.", static_cast<int>(kind_)));
  }
  transaction.Commit();
}
