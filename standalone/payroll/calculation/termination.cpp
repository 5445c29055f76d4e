#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/fgts_account.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/calculations.h"
#include "standalone/payroll/calculation/windows.h"

namespace standalone::payroll {
namespace {

constexpr double kDaysOfMonth = 30;
constexpr int kMonthsOfConcession = 12;
constexpr int kUnionOfFallback = 9999;
constexpr int kLegalNoticeDays = 30;
constexpr int kNoticeDaysPerYear = 3;
constexpr int kMostNoticeDays = 90;
constexpr int kResignationNoticeDays = 30;
// The entitlement of an accrual year without absences (art. 130).
constexpr int kWholeVacationDays = 30;

// CausaRescisao.TipoCausa
enum class Cause {
  kWithoutJustCause = 1,  // also an indirect dismissal
  kResignation = 2,
  kJustCause = 3,
  kEndOfFixedTerm = 4,
  kEarlyEndByEmployer = 5,  // art. 479
  kEarlyEndByEmployee = 6,  // art. 480
  kAgreement = 7,           // art. 484-A
};

// Rescisao.AvisoPrevio
constexpr int kNoticeWorked = 1;
constexpr int kNoticeIndemnified = 2;
constexpr int kNoticePartlyWorked = 4;

// What the law leaves to a setting: under an agreement, the half notice is projected (not the whole).
constexpr bool kAgreementProjectsHalfNotice = true;

struct TerminationRow {
  TDateTime date;
  TDateTime payment;
  Cause cause = Cause::kWithoutJustCause;
  int notice_kind = 0;
  int indemnified_days = 0;
  int worked_days = 0;
  int unworked_days = 0;
  bool counts_from_notice_day = false;  // InicioContagem: the notice's days count from its own day
  double fgts_balance = 0;
};

TerminationRow ReadTermination(const Termination& termination) {
  TDataSet row = ExecutarSQL(
      "select R.*, C.TipoCausa from Rescisao R left join CausaRescisao C using (CodigoCausa) "
      "where R.CodigoEmpresa = :pEmpresa and R.CodigoFuncContr = :pContrato and R.Complementar = :pComplementar",
      {termination.company, termination.contract, termination.complementary});
  if (row.IsEmpty()) {
    throw Exception(Format("Não foi possível calcular o empregado %d da empresa %d: não há rescisão cadastrada.",
                           termination.contract, termination.company));
  }
  TerminationRow result{.date = row["DataResc"].AsDateTime(),
                        .payment = row["DataPgtoResc"].AsDateTime(),
                        .notice_kind = row["AvisoPrevio"].AsInteger(),
                        .indemnified_days = row["DiasAvInden"].AsInteger(),
                        .worked_days = row["DiasAvisoTrab"].AsInteger(),
                        .unworked_days = row["DiasAvReavido"].AsInteger(),
                        .counts_from_notice_day = row["InicioContagem"].AsInteger() == 1,
                        .fgts_balance = row["SaldoFGTS"].AsFloat()};
  const int cause = row["TipoCausa"].AsInteger();
  if (cause < 1 || cause > 7) {
    throw Exception(
        Format("Não foi possível calcular o empregado %d da empresa %d: a causa %d da rescisão não diz "
               "de que tipo é (CausaRescisao.TipoCausa).",
               termination.contract, termination.company, row["CodigoCausa"].AsInteger()));
  }
  result.cause = static_cast<Cause>(cause);
  return result;
}

// The twelfths of vacation: whole months from the accrual start day, and a last fraction of 15 days or more.
int VacationTwelfths(TDateTime start, TDateTime until) {
  int months = std::max(0, TimeStampDiff(kIntervalMonth, start, until + 1));
  if (until + 1 - IncMonth(start, months) >= 15) ++months;
  return std::min(12, months);
}

// What the contract's monthly payrolls of earlier months paid in the month of `payment`: income tax is due on all the
// taxable pay of a month of payment, less what was withheld. The 13th salary and vacations are taxed apart. The
// alimony that they deducted is a legal deduction of the month, weighed with INSS against the simplified discount,
// and lowers no income on which the reduction is worked out.
struct PaidInMonth {
  double taxable = 0;
  double inss = 0;
  double alimony = 0;
  double irrf = 0;
};

PaidInMonth OtherPayInMonth(const Contract& contract, TDateTime termination, TDateTime payment) {
  TDataSet row = ExecutarSQL(
      "select total(C.ValorEvento * E.IncideIRRF * (substr(E.CodigoEstrut, 1, 3) not in ('03.', '04.') "
      "and substr(E.CodigoEstrut, 1, 5) not in ('05.11', '05.12', '97.02'))) as Taxable, "
      "total(C.ValorEvento * (E.CodigoEstrut = '98.02.01')) as Inss, "
      "total(C.ValorEvento * (E.CodigoEstrut = '97.02.01')) as Alimony, "
      "total(C.ValorEvento * (E.CodigoEstrut = '98.03.01')) as Irrf "
      // The contract's own rows first, by its index: a company's payrolls may hold millions of lines.
      "from FuncPerCalculo F cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) "
      "join Evento E on E.CodigoEvento = C.CodigoEvento "
      "where +F.CodigoEmpresa = :pEmpresa and F.CodigoFuncContr = :pContrato and P.CodigoTipoCalc in (1, 7) "
      "and P.Compet < :pMes and coalesce(F.DataPgtoFolha, P.DataPgto) between :pInicio and :pFim "
      "and C.CodigoEvento < 5000",
      {{"pEmpresa", contract.company},
       {"pContrato", contract.contract},
       {"pMes", StartOfTheMonth(termination)},
       {"pInicio", StartOfTheMonth(payment)},
       {"pFim", DateOf(EndOfTheMonth(payment))}});
  return {.taxable = row["Taxable"].AsFloat(),
          .inss = row["Inss"].AsFloat(),
          .alimony = row["Alimony"].AsFloat(),
          .irrf = row["Irrf"].AsFloat()};
}

// The days of rest of a vacation receipt's row (DataInicialFerias, DataFinalFerias, DiasFerias, DataAbono, DiasAbono):
// without the days sold, which are days of work, nor the dates that the receipt leaves out of its rest.
TControleFerias RestOf(const Contract& contract, const TDataSet& receipt) {
  TControleFerias rest{.DataInicialFerias = receipt["DataInicialFerias"].AsDateTime(),
                       .DataFinalFerias = receipt["DataFinalFerias"].AsDateTime(),
                       .DiasFerias = receipt["DiasFerias"].AsFloat(),
                       .DataAbono = receipt["DataAbono"].AsDateTime(),
                       .DiasAbono = receipt["DiasAbono"].AsFloat()};
  TDataSet left_out = ExecutarSQL(
      "select Data from ReciboFeriasDiasDescon where CodigoEmpresa = :0 and CodigoFuncContr = :1 "
      "and DataInicialFerias = :2",
      {contract.company, contract.contract, rest.DataInicialFerias});
  for (auto& day : left_out.Rows()) rest.DataDesconsiderar.push_back(day["Data"].AsDateTime());
  return rest;
}

// The days of rest from `first` to `last` that the contract's vacation receipts paid: each vacation's first receipt,
// as a third paid apart and instalments repeat its days.
double RestDaysPaid(const Contract& contract, TDateTime first, TDateTime last) {
  TDataSet receipts = ExecutarSQL(
      "select DataInicialFerias, DataFinalFerias, DiasFerias, DataAbono, DiasAbono from ReciboFerias "
      "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and SeqReciboFerias = 1 "
      "and TipoRecibo is not 3 and DataInicialFerias <= :pFim and DataFinalFerias >= :pInicio",
      {{"pEmpresa", contract.company}, {"pContrato", contract.contract}, {"pInicio", first}, {"pFim", last}});
  double days = 0;
  for (auto& receipt : receipts.Rows()) days += RestOf(contract, receipt).DiasNoPeriodo(first, last);
  return days;
}

// What the vacation receipts withheld INSS on in a competence, and how much: the INSS line of each vacation's first
// receipt and of the receipt of a third paid apart (not of instalments, which share out the first's) where its rest
// lies in the month; the month's share of its days where it runs across months, with the INSS that the receipt
// withheld on that share as the month's own base.
InssBorne VacationInssOf(const Contract& contract, TDateTime month, const RuleEvents& events) {
  InssBorne borne;
  const EventOfRule* inss = events.Find(Rule::kVacationInss);
  if (inss == nullptr) return borne;
  const TDateTime last = DateOf(EndOfTheMonth(month));
  TDataSet receipts = ExecutarSQL(
      "select R.DataInicialFerias, R.DataFinalFerias, R.DiasFerias, R.DataAbono, R.DiasAbono, E.ValorEvento, "
      "E.BaseEvento from ReciboFerias R join FeriasEvento E using (CodigoEmpresa, CodigoFuncContr, DataInicial, "
      "DataInicialFerias, SeqReciboFerias) where R.CodigoEmpresa = :pEmpresa and R.CodigoFuncContr = :pContrato "
      "and R.DataInicialFerias <= :pFim and R.DataFinalFerias >= :pInicio and R.TipoRecibo is not 3 "
      "and E.CodigoEvento = :pEvento and (R.SeqReciboFerias = 1 or R.SeqReciboFerias = 2 and exists (select 1 from "
      "ReciboFerias F "
      "where F.CodigoEmpresa = R.CodigoEmpresa and F.CodigoFuncContr = R.CodigoFuncContr "
      "and F.DataInicial = R.DataInicial and F.DataInicialFerias = R.DataInicialFerias and F.SeqReciboFerias = 1 "
      "and F.PagaUmTerco = 0))",
      {{"pEmpresa", contract.company},
       {"pContrato", contract.contract},
       {"pInicio", month},
       {"pFim", last},
       {"pEvento", inss->code}});
  for (auto& receipt : receipts.Rows()) {
    const TControleFerias rest = RestOf(contract, receipt);
    const double in_month = rest.DiasNoPeriodo(month, last);
    const double all = rest.TotalDias();
    if (in_month <= 0 || all <= 0) continue;
    const double base = receipt["BaseEvento"].AsFloat();
    if (in_month >= all) {
      borne.base += base;
      borne.inss += receipt["ValorEvento"].AsFloat();
    } else {
      const double share = RoundValor(base * in_month / all);
      borne.base += share;
      borne.inss += Inss(contract, month, share);
    }
  }
  return {.base = RoundValor(borne.base), .inss = RoundValor(borne.inss)};
}

// The balance of salary's days: those of the month up to the termination, a whole month being 30, less the days of
// rest that a vacation receipt paid and those of leaves that the employer pays no salary for.
double BalanceDays(const Contract& contract, TDateTime termination) {
  const TDateTime month_start = std::max(StartOfTheMonth(termination), DateOf(contract.admission));
  double days = termination - month_start + 1;
  if (DayOf(month_start) == 1 && termination == DateOf(EndOfTheMonth(termination))) days = kDaysOfMonth;
  days = std::min(days, kDaysOfMonth);
  days -= RestDaysPaid(contract, month_start, termination) + DaysWithoutSalary(contract, month_start, termination);
  return std::max(0.0, days);
}

// The FGTS balance before `termination` on which its fine is worked: the worker's account as the FGTS statement works
// it out on the termination's day, JAM included, from the latest balance taken over (SaldoInicialFGTS) dated by the
// termination and the FGTS that the contract's stored calculations (the monthly payrolls, and the 13th salary's own
// periods) deposited after it in the months before the termination's, each reaching the account on the 20th of the
// next month; and, without JAM yet, the deposits of those months that fall due after the termination, with that of an
// advance of the 13th paid in the termination's month, which the termination deducts and bears no FGTS on again, and
// that of the 13th's final payment made by the termination's day, which settled the year's 13th.
// Withdrawals are not deducted: the fine is on all that the contract deposited.
double FgtsBalanceOfFine(const Contract& contract, TDateTime termination) {
  constexpr char kMovementsSql[] = R"(
with TakenOver as (
  select DataSaldo, ValorSaldo from SaldoInicialFGTS
  where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataSaldo <= :pDia
  order by DataSaldo desc limit 1)
select DataSaldo as Data, 'S' as Tipo, ValorSaldo as Valor from TakenOver
union all
select date(P.Compet, '+1 month', '+19 days'), 'D', total(C.ValorEvento)
from FuncPerCalculo F cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo)
cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
join Evento E on E.CodigoEvento = C.CodigoEvento
where +F.CodigoEmpresa = :pEmpresa and F.CodigoFuncContr = :pContrato
  and (P.Compet < :pMes or P.CodigoTipoCalc = :pAdiantamento13 and P.Compet <= :pDia
       or P.CodigoTipoCalc = :pFinal13 and P.DataPgto <= :pDia)
  and E.CodigoEstrut in ('98.01.01', '98.01.04')
  and date(P.Compet, '+1 month', '+19 days') > coalesce((select DataSaldo from TakenOver), '0000-00-00')
group by 1)";
  TDataSet rows = ExecutarSQL(kMovementsSql, {{"pEmpresa", contract.company},
                                              {"pContrato", contract.contract},
                                              {"pDia", DateOf(termination)},
                                              {"pMes", StartOfTheMonth(termination)},
                                              {"pAdiantamento13", kThirteenthAdvancePeriod},
                                              {"pFinal13", kThirteenthFinalPeriod}});
  std::vector<TFGTSLancamento> in_account;
  double not_yet_due = 0;
  for (auto& row : rows.Rows()) {
    const TDateTime day = row["Data"].AsDateTime();
    if (day > DateOf(termination)) {
      not_yet_due += row["Valor"].AsFloat();
    } else {
      in_account.push_back({day, row["Valor"].AsFloat(), row["Tipo"].AsString() == "S" ? u'S' : u'D'});
    }
  }
  TpyxOFGTSFunc account;
  const std::vector<TFGTSMovimento> movements =
      account.Creditar(contract.company, contract.contract, std::move(in_account), termination);
  return RoundValor((movements.empty() ? 0 : movements.back().Saldo) + not_yet_due);
}

// The month's charge of each health plan in force on the termination date, the holder's and each dependant's,
// deducted outside the taxes.
void AddHealthPlan(Calculated& result, TDateTime date) {
  const Contract& contract = result.contract;
  TDataSet charges = ExecutarSQL(
      "select P.CodigoOutEmp, 0 as CodigoDepend, P.Valor from FuncPlanoSaude P "
      "where P.CodigoEmpresa = :pEmpresa and P.CodigoFuncContr = :pContrato and P.DataInicial <= :pData "
      "and (P.DataFinal is null or P.DataFinal >= :pData) "
      "union all "
      "select D.CodigoOutEmp, D.CodigoDepend, D.Valor from FuncPlanoSaude P "
      "join FuncPlanoSaudeDepend D using (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial) "
      "where P.CodigoEmpresa = :pEmpresa and P.CodigoFuncContr = :pContrato and P.DataInicial <= :pData "
      "and (P.DataFinal is null or P.DataFinal >= :pData) order by 1, 2",
      {{"pEmpresa", contract.company}, {"pContrato", contract.contract}, {"pData", date}});
  double total = 0;
  for (auto& charge : charges.Rows()) {
    const double value = RoundValor(charge["Valor"].AsFloat());
    if (value <= 0) continue;
    total += value;
    result.health_plan_shares.push_back(
        {.code = charge["CodigoOutEmp"].AsInteger(), .dependant = charge["CodigoDepend"].AsInteger(), .value = value});
  }
  // One line for the month's 30 days.
  result.Add(Rule::kHealthPlan, RoundValor(total), kDaysOfMonth);
}

// Adds the pay, the averages and the third of vacation days, and answers the pay and the averages as their own
// lines: what they paid of the one accrual year.
std::vector<Line> AddVacationLines(Calculated& result, const PayPieces& pieces, double days, double refer, Rule pay,
                                   Rule average, Rule third) {
  const double salary = RoundValor(pieces.Monthly() - pieces.averages.Total());
  const double value = RoundValor(salary / kDaysOfMonth * days);
  const double averages = RoundValor(pieces.averages.Total() / kDaysOfMonth * days);
  result.Add(pay, value, refer, salary);
  // A line that pays the average with the salary counts the days once.
  result.Add(average, averages, average == pay ? 0 : refer, pieces.averages.Total());
  result.Add(third, RoundValor((value + averages) / 3), 0, RoundValor(value + averages));
  // Two accrual years due share one line: its third is that of the line's whole, not the sum of their thirds.
  for (Line& line : result.lines) {
    if (line.rule == third) line.value = RoundValor(line.base / 3);
  }
  if (average == pay) return {{.rule = pay, .value = RoundValor(value + averages), .refer = refer, .base = salary}};
  return {{.rule = pay, .value = value, .refer = refer, .base = salary},
          {.rule = average, .value = averages, .refer = refer, .base = pieces.averages.Total()}};
}

}  // namespace

AlimonyDeductions AddTerminationAlimony(Calculated& result, const RuleEvents& events, TDateTime payment,
                                        const AlimonyBases& bases) {
  double earnings = bases.other_earnings;
  for (const Line& line : result.lines) {
    if (line.EventType(events) == 1) earnings += line.value;
  }
  earnings = RoundValor(earnings);
  // What is paid as an indemnity besides the vacations, which no income tax takes: the notice, art. 479, lines typed.
  const double indemnities =
      std::max(0.0, RoundValor(earnings - bases.month_taxable - bases.thirteenth - bases.vacation));
  const bool indemnities_apart = events.Find(Rule::kIndemnityAlimony) != nullptr;
  AlimonyDeductions deductions;
  const auto add = [&result](Rule rule, int beneficiary, double value, double base) {
    if (value <= 0) return;
    result.Add(rule, value, 0, base);
    result.alimony_shares.push_back({.code = beneficiary, .value = value, .rule = rule});
  };
  for (const AlimonyOrder& order : AlimonyOrdersOn(result.contract, payment)) {
    if (!order.share && !bases.fixed_amounts) continue;
    const double percent = order.value;
    const double value = RoundValor(order.share ? earnings * percent / 100 : order.value);
    if (value <= 0) continue;
    if (!order.share) {
      add(Rule::kAlimony, order.beneficiary, value, 0);
      deductions.month += value;
      continue;
    }
    // Each part is its own share rounded. The share of the month's taxable pay is the month's line, which its income
    // tax deducts; that of the other indemnities, the notice among them, stands apart where the catalogue has its
    // event, and takes what the rounding of the whole leaves. Without that event the month's line takes both.
    const double of_thirteenth = std::min(value, RoundValor(bases.thirteenth * percent / 100));
    const double of_vacation = std::min(RoundValor(value - of_thirteenth), RoundValor(bases.vacation * percent / 100));
    const double rest = RoundValor(value - of_thirteenth - of_vacation);
    const double of_month_pay = std::min(rest, RoundValor(bases.month_taxable * percent / 100));
    const double of_indemnities = indemnities > 0 ? RoundValor(rest - of_month_pay) : 0;
    const double of_month = RoundValor(rest - of_indemnities);
    if (indemnities_apart) {
      add(Rule::kAlimony, order.beneficiary, of_month, bases.month_taxable);
      add(Rule::kIndemnityAlimony, order.beneficiary, of_indemnities, indemnities);
    } else {
      add(Rule::kAlimony, order.beneficiary, rest, RoundValor(bases.month_taxable + indemnities));
    }
    add(Rule::kThirteenthAlimony, order.beneficiary, of_thirteenth, bases.thirteenth);
    add(Rule::kSettledVacationAlimony, order.beneficiary, of_vacation, bases.vacation);
    deductions.month += of_month;
    deductions.thirteenth += of_thirteenth;
  }
  deductions.month = RoundValor(deductions.month);
  deductions.thirteenth = RoundValor(deductions.thirteenth);
  return deductions;
}

InssBorne OtherInssOfCompetence(const Contract& contract, TDateTime competence, const RuleEvents& events) {
  // The monthly and complementary payrolls of the month but those that the contract's terminations belong to and
  // those of a collective agreement's back pay, which its own supplement bears. A payroll that carries the month's
  // vacation pay (03.*) holds it in its base already, and withheld only what the receipt left.
  TDataSet row = ExecutarSQL(
      "select total(C.BaseEvento * (E.CodigoEstrut = '98.02.01')) as Base, "
      "total(C.ValorEvento * (E.CodigoEstrut = '98.02.01')) as Inss, "
      "total(C.ValorEvento * (E.CodigoEstrut glob '03.*' and E.IncideINSS = 1)) as Vacation "
      "from FuncPerCalculo F cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) "
      "join Evento E on E.CodigoEvento = C.CodigoEvento "
      "where +F.CodigoEmpresa = :pEmpresa and F.CodigoFuncContr = :pContrato and P.Compet = :pMes "
      "and P.CodigoTipoCalc in (1, 7) and P.CodigoSindDissidioEmp is null "
      "and (E.CodigoEstrut = '98.02.01' or E.CodigoEstrut glob '03.*') "
      "and P.CodigoPerCalculo not in (select CodigoPerCalculo from Rescisao where CodigoEmpresa = :pEmpresa "
      "and CodigoFuncContr = :pContrato and CodigoPerCalculo is not null)",
      {{"pEmpresa", contract.company}, {"pContrato", contract.contract}, {"pMes", StartOfTheMonth(competence)}});
  const InssBorne vacation = VacationInssOf(contract, StartOfTheMonth(competence), events);
  const bool payroll_holds_vacation = row["Vacation"].AsFloat() > 0;
  return {.base = RoundValor(row["Base"].AsFloat() + (payroll_holds_vacation ? 0 : vacation.base)),
          .inss = RoundValor(row["Inss"].AsFloat() + vacation.inss)};
}

double AddCompetenceInss(Calculated& result, TDateTime competence, double base, const RuleEvents& events) {
  const Contract& contract = result.contract;
  const InssBorne other = OtherInssOfCompetence(contract, competence, events);
  const double whole = RoundValor(other.base + base);
  const double inss = std::max(0.0, RoundValor(Inss(contract, competence, whole) - other.inss));
  result.Add(Rule::kInss, inss, TopInssRate(contract, competence, whole),
             std::max(0.0, RoundValor(InssContributionSalary(contract, competence, whole) - other.base)));
  return inss;
}

int NoticeDays(const Contract& contract, int years) {
  const auto table = [years](int union_code) {
    TDataSet rows = ExecutarSQL(
        "select AnosTrab, Dias from SindAviso where CodigoSind = :pSindicato and TipoAviso = 1 order by AnosTrab",
        {union_code});
    if (rows.IsEmpty()) return 0;
    int days = 0;
    for (auto& row : rows.Rows()) {
      if (row["AnosTrab"].AsInteger() <= years) days = row["Dias"].AsInteger();
    }
    return days;
  };
  // The law's days hold whatever a union's table says: its increment is only in the employee's favour.
  const int legal = std::min(kMostNoticeDays, kLegalNoticeDays + kNoticeDaysPerYear * years);
  int days = table(contract.union_code);
  if (days == 0) days = table(kUnionOfFallback);
  return std::max(days, legal);
}

Calculated CalculateTermination(const Termination& termination, const RuleEvents& events, TnAviso& messages) {
  const TerminationRow row = ReadTermination(termination);
  Calculated result;
  if (row.date.IsZero()) {
    result.contract = LoadContract(termination.company, termination.contract, Date());
    Missing(result.contract, "falta a data da rescisão.");
  }
  result.contract = LoadContract(termination.company, termination.contract, row.date, termination.raise);
  const Contract& contract = result.contract;
  if (row.date < DateOf(contract.admission)) {
    Missing(contract, "a data da rescisão, " + DateToStr(row.date) + ", é anterior à admissão, " +
                          DateToStr(contract.admission) + ".");
  }
  const TDateTime payment = row.payment.IsZero() ? row.date + 10 : row.payment;
  const int years = std::max(0, TimeStampDiff(kIntervalYear, contract.admission, row.date));
  const bool just_cause = row.cause == Cause::kJustCause;

  // Balance of salary: the days of the month that are paid as salary; none leaves no line.
  const double balance_days = BalanceDays(contract, row.date);
  result.Add(Rule::kSalaryBalance, RoundValor(contract.monthly_salary / kDaysOfMonth * balance_days), balance_days,
             contract.monthly_salary);

  // Notice indemnified by the employer, and the days by which it projects the contract's end.
  double notice_paid = 0;
  int projected = 0;
  const bool employer_notice = row.cause == Cause::kWithoutJustCause || row.cause == Cause::kAgreement;
  const bool notice_worked = row.notice_kind == kNoticeWorked || row.notice_kind == kNoticePartlyWorked;
  if (employer_notice && (row.notice_kind == kNoticeIndemnified || notice_worked)) {
    // The notice owed: the law's and the union's days, less those worked. A worked notice is a month at most, of the
    // days it was worked: the days that the years of service add to it are paid.
    const int worked = row.notice_kind == kNoticeWorked && row.worked_days <= 0 ? kLegalNoticeDays : row.worked_days;
    const int owed = std::max(0, NoticeDays(contract, years) - (notice_worked ? worked : 0));
    if (row.cause == Cause::kAgreement) {
      // Half of it is indemnified, maybe with half a day. The row keeps the half's whole days, which the forms print
      // and project the contract's end by; read again, the half of an odd notice gets its half day back. Days typed
      // that are not that half are the half that was agreed.
      const int half = owed / 2;
      notice_paid = row.indemnified_days > 0 && row.indemnified_days != half ? row.indemnified_days : owed / 2.0;
      result.notice_days = static_cast<int>(notice_paid);
      projected = kAgreementProjectsHalfNotice ? result.notice_days : static_cast<int>(std::round(notice_paid * 2));
    } else {
      result.notice_days = row.indemnified_days > 0 ? row.indemnified_days : owed;
      notice_paid = result.notice_days;
      projected = result.notice_days;
    }
  }
  // The notice runs from the next day, unless the termination row counts it from its own. The days paid of a worked
  // notice follow its last day worked, which is the termination's.
  const bool from_own_day = row.notice_kind == kNoticeIndemnified && row.counts_from_notice_day;
  const TDateTime projected_end = row.date + projected - (projected > 0 && from_own_day ? 1 : 0);
  if (notice_paid > 0) {
    const std::vector<Average> averages = NoticeWindow(row.date).All(contract);
    const PayPieces pieces = PiecesOf(contract, averages);
    result.Add(Rule::kNotice, RoundValor(contract.monthly_salary / kDaysOfMonth * notice_paid), notice_paid,
               contract.monthly_salary);
    result.Add(Rule::kNoticeAverage, RoundValor(pieces.averages.Total() / kDaysOfMonth * notice_paid), notice_paid,
               pieces.averages.Total());
    for (const Average& average : averages) result.averages.emplace_back(Rule::kNoticeAverage, average);
  }

  // 13th salary in proportion, the twelfths that the notice adds apart; none when the year's final payment has
  // already paid it.
  const std::optional<TDateTime> thirteenth_paid = ThirteenthFinalPaid(contract, row.date, events);
  if (thirteenth_paid && !just_cause) {
    messages.AddAviso(Format("O 13º salário de %d já foi pago em %s, na sua parcela final.", YearOf(row.date),
                             DateToStr(*thirteenth_paid).c_str()),
                      contract.company, contract.contract);
  }
  // A notice in lieu that runs into the next year earns that year's twelfths too, with the notice's own.
  const TDateTime year_end = DateOf(EndOfTheYear(row.date));
  const int next_year = !just_cause && projected_end > year_end ? ThirteenthTwelfths(contract, projected_end) : 0;
  if (!just_cause && (!thirteenth_paid || next_year > 0)) {
    const TDateTime until = std::min(projected_end, year_end);
    const std::vector<bool> worked_months =
        thirteenth_paid ? std::vector<bool>{} : ThirteenthMonths(contract, row.date);
    const std::vector<bool> all_months = thirteenth_paid ? std::vector<bool>{} : ThirteenthMonths(contract, until);
    const int worked = Twelfths(worked_months);
    const int all = Twelfths(all_months) + next_year;
    result.twelfths = all;
    // The internal line codes the months of the termination's year only.
    result.twelfth_months = ThirteenthMonthCodes(worked_months, all_months);
    const std::vector<Average> averages = ThirteenthWindow(Rule::kThirteenthAverage, row.date).All(contract);
    const PayPieces pieces = PiecesOf(contract, averages);
    // The months of a maternity leave count as any other, but are paid on lines of their own, salary and averages,
    // which the employer recovers from its social-security contributions; the statements add them to the 13th's
    // twelfths. The averages of all the twelfths add up to those of the other months and those of the leave's.
    const int maternity = std::min(worked, AvosLicMat(contract.company, contract.contract, row.date));
    result.Add(Rule::kThirteenth, RoundValor(contract.monthly_salary / 12 * (worked - maternity)), worked - maternity,
               contract.monthly_salary);
    result.Add(Rule::kThirteenthOfMaternity, RoundValor(contract.monthly_salary / 12 * maternity), maternity,
               contract.monthly_salary);
    result.Add(Rule::kThirteenthOfNotice, RoundValor(contract.monthly_salary / 12 * (all - worked)), all - worked,
               contract.monthly_salary);
    const double monthly_averages = pieces.averages.Total();
    const double all_averages = RoundValor(monthly_averages / 12 * all);
    const double maternity_averages = RoundValor(monthly_averages / 12 * maternity);
    result.Add(Rule::kThirteenthAverage, RoundValor(all_averages - maternity_averages), all - maternity,
               monthly_averages);
    result.Add(Rule::kThirteenthAverageOfMaternity, maternity_averages, maternity, monthly_averages);
    for (const Average& average : averages) result.averages.emplace_back(Rule::kThirteenthAverage, average);
    // Both average lines are made of the same averaging, which each shows.
    if (maternity_averages > 0) {
      for (const Average& average : averages)
        result.averages.emplace_back(Rule::kThirteenthAverageOfMaternity, average);
    }
  }
  // The final payment deducted the year's advances.
  const double advance =
      thirteenth_paid ? 0 : ThirteenthAdvancesPaid(contract, StartOfTheYear(row.date), row.date, events);
  if (advance > 0) result.Add(Rule::kThirteenthAdvanceDeduction, advance, 0, advance);

  // Vacations: each complete year not taken, and the running one in proportion. A notice in lieu counts to the
  // projected end: a year that it completes is due, and the year that it begins earns its twelfths from the
  // anniversary, with no absences, at the averages of the year before it.
  for (const TerminationYear& year : TerminationYears(contract, row.date, projected_end)) {
    const AccrualPeriod& period = year.period;
    const bool due = year.due;
    if (!due && just_cause) continue;
    const int entitlement = year.begun_by_notice
                                ? kWholeVacationDays
                                : VacationEntitlement(contract, period.start, std::min(period.end, row.date));
    const Rule average_rule = due ? Rule::kDueVacationAverage : Rule::kProportionalVacationAverage;
    const std::vector<Average> averages = year.window.All(contract);
    const PayPieces pieces = PiecesOf(contract, averages);
    for (const Average& average : averages) result.averages.emplace_back(average_rule, average);
    if (due) {
      const double days = entitlement - period.days_taken;
      if (days <= 0) continue;
      Calculated::DueYear& paid =
          result.due_years.emplace_back(Calculated::DueYear{.start = period.start, .end = period.end, .days = days});
      paid.lines = AddVacationLines(result, pieces, days, days, Rule::kDueVacation, Rule::kDueVacationAverage,
                                    Rule::kDueVacationThird);
      const TDateTime concession_end = IncMonth(period.end + 1, kMonthsOfConcession) - 1;
      if (concession_end < row.date) {
        for (const Line& line : AddVacationLines(result, pieces, days, days, Rule::kDueVacationDouble,
                                                 Rule::kDueVacationDouble, Rule::kDueVacationDoubleThird)) {
          paid.lines.push_back(line);
        }
      }
    } else {
      const int twelfths = VacationTwelfths(period.start, projected_end);
      const double days = std::max(0.0, entitlement / 12.0 * twelfths - period.days_taken);
      AddVacationLines(result, pieces, days, twelfths, Rule::kProportionalVacation, Rule::kProportionalVacationAverage,
                       Rule::kProportionalVacationThird);
    }
  }

  // The early end of a fixed-term contract: half the pay of the days left.
  if (row.cause == Cause::kEarlyEndByEmployer || row.cause == Cause::kEarlyEndByEmployee) {
    if (contract.fixed_term_end.IsZero()) Missing(contract, "falta a data do fim do contrato a prazo.");
    const double left = std::max(0.0, DateOf(contract.fixed_term_end) - row.date);
    const double half = RoundValor(contract.monthly_salary / kDaysOfMonth * left / 2);
    result.Add(row.cause == Cause::kEarlyEndByEmployer ? Rule::kFixedTermIndemnity : Rule::kFixedTermDeduction, half,
               left, contract.monthly_salary);
  }
  // A resignation whose notice is not worked, or worked in part: the employee pays the days not worked (art. 487
  // § 2), those that the row gives, else the rest of the 30.
  if (row.cause == Cause::kResignation &&
      (row.notice_kind == kNoticeIndemnified || row.notice_kind == kNoticePartlyWorked)) {
    const int rest =
        row.notice_kind == kNoticePartlyWorked ? kResignationNoticeDays - row.worked_days : kResignationNoticeDays;
    const int days = row.unworked_days > 0 ? row.unworked_days : std::max(0, rest);
    if (days > 0) {
      result.Add(Rule::kUnworkedNotice, RoundValor(contract.monthly_salary / kDaysOfMonth * days), days,
                 contract.monthly_salary);
    }
  }
  // The employee's debts take at most one month's pay.
  const double debts = result.Sum({Rule::kUnworkedNotice, Rule::kFixedTermDeduction});
  if (debts > contract.monthly_salary) {
    double room = contract.monthly_salary;
    for (Line& line : result.lines) {
      if (line.rule != Rule::kUnworkedNotice && line.rule != Rule::kFixedTermDeduction) continue;
      line.value = RoundValor(std::min(line.value, room));
      room = RoundValor(room - line.value);
    }
    messages.AddAviso("Os descontos do empregado foram limitados a um mês de salário (art. 477, § 5º, da CLT).",
                      contract.company, contract.contract);
  }

  TDataSet typed = ExecutarSQL(
      std::string(kTypedLinesSql) +
          "from RescisaoMovim M left join Evento E on E.CodigoEvento = M.CodigoEvento where M.CodigoEmpresa = "
          ":pEmpresa and M.CodigoFuncContr = :pContrato and M.Complementar = :pComplementar order by M.CodigoEvento",
      {termination.company, termination.contract, termination.complementary});
  AddTypedLines(result, typed, messages);

  // Taxes: the balance, and what was typed, in the month's competence; the 13th apart.
  const double month_base = RoundValor(result.Sum({Rule::kSalaryBalance}) + TypedBase(result, &Line::Own::inss));
  const double taxable = RoundValor(result.Sum({Rule::kSalaryBalance}) + TypedBase(result, &Line::Own::irrf));
  const double thirteenth = result.Sum({Rule::kThirteenth, Rule::kThirteenthOfNotice, Rule::kThirteenthOfMaternity,
                                        Rule::kThirteenthAverage, Rule::kThirteenthAverageOfMaternity});
  const double vacation =
      result.Sum({Rule::kDueVacation, Rule::kDueVacationAverage, Rule::kDueVacationThird, Rule::kDueVacationDouble,
                  Rule::kDueVacationDoubleThird, Rule::kProportionalVacation, Rule::kProportionalVacationAverage,
                  Rule::kProportionalVacationThird});
  const AlimonyDeductions alimony = AddTerminationAlimony(
      result, events, payment, {.month_taxable = taxable, .thirteenth = thirteenth, .vacation = vacation});
  AddHealthPlan(result, row.date);
  const double inss = AddCompetenceInss(result, row.date, month_base, events);
  const double thirteenth_inss = Inss(contract, row.date, thirteenth);
  result.Add(Rule::kThirteenthInss, thirteenth_inss, TopInssRate(contract, row.date, thirteenth),
             InssContributionSalary(contract, row.date, thirteenth));
  result.dependants = IncomeTaxDependants(contract.company, contract.contract, payment);
  const PaidInMonth other = OtherPayInMonth(contract, row.date, payment);
  IncomeTax tax = Irrf(contract, payment, RoundValor(taxable + other.taxable), RoundValor(inss + other.inss),
                       result.dependants, IncomeTaxKind::kMonthly, RoundValor(alimony.month + other.alimony));
  tax.tax = std::max(0.0, RoundValor(tax.tax - other.irrf));
  result.AddTax(Rule::kIrrf, tax);
  const IncomeTax thirteenth_tax = Irrf(contract, payment, thirteenth, thirteenth_inss, result.dependants,
                                        IncomeTaxKind::kThirteenth, alimony.thirteenth);
  result.AddTax(Rule::kThirteenthIrrf, thirteenth_tax);

  const double rate = contract.FgtsRate();
  const double fgts_base = RoundValor(result.Sum({Rule::kSalaryBalance, Rule::kNotice, Rule::kNoticeAverage}) +
                                      TypedBase(result, &Line::Own::fgts));
  const double fgts = RoundValor(fgts_base * rate / 100);
  // An advance of the 13th had its FGTS deposited in the month that paid it: only what the termination adds bears it.
  const double thirteenth_fgts_base = std::max(0.0, RoundValor(thirteenth - advance));
  const double thirteenth_fgts = RoundValor(thirteenth_fgts_base * rate / 100);
  result.Add(Rule::kFgts, fgts, rate, fgts_base);
  result.Add(Rule::kThirteenthFgts, thirteenth_fgts, rate, thirteenth_fgts_base);
  const double fine_rate = row.cause == Cause::kWithoutJustCause || row.cause == Cause::kEarlyEndByEmployer ? 40
                           : row.cause == Cause::kAgreement                                                 ? 20
                                                                                                            : 0;
  // The balance before this termination: as the termination row gives it, else the contract's account with its JAM.
  result.fgts_balance = row.fgts_balance > 0 ? row.fgts_balance : rate > 0 ? FgtsBalanceOfFine(contract, row.date) : 0;
  if (fine_rate > 0 && rate > 0) {
    const double deposits = RoundValor(result.fgts_balance + fgts + thirteenth_fgts);
    result.Add(Rule::kFgtsFine, RoundValor(deposits * fine_rate / 100), fine_rate, deposits);
    if (result.fgts_balance <= 0) {
      messages.AddAviso(
          "A multa do FGTS considera só os depósitos desta rescisão: falta o saldo do FGTS. Informe-o "
          "na rescisão (SaldoFGTS, ou \"Saldo do FGTS para a multa\" da simulação), ou guarde o saldo "
          "do contrato em SaldoInicialFGTS.",
          contract.company, contract.contract);
    }
  }
  return result;
}

}  // namespace standalone::payroll
