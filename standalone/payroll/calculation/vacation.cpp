#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/calculations.h"
#include "standalone/payroll/calculation/windows.h"

namespace standalone::payroll {
namespace {

constexpr double kDaysOfMonth = 30;
constexpr int kMonthsOfConcession = 12;

struct ReceiptRow {
  TDateTime last_day;
  double doubled_days = 0;  // as the receipt says; 0 to count them here
  bool thirteenth_advance = false;
  double rest_days = 0;
  double allowance_days = 0;
  TDateTime allowance_start;
  TDateTime payment;
  std::vector<TDateTime> disregarded;
};

ReceiptRow ReadReceipt(const Contract& contract, const VacationReceipt& receipt) {
  TDataSet row = ExecutarSQL(
      "select DataFinalFerias, DiasFerias, DiasAbono, DataAbono, DataPgto, DiasDobroFerias, PagaAdto13 "
      "from ReciboFerias "
      "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial = :pPeriodo "
      "and DataInicialFerias = :pInicio and SeqReciboFerias = :pSeq",
      {contract.company, contract.contract, receipt.accrual_start, receipt.first_day, receipt.sequence});
  if (row.IsEmpty()) Missing(contract, "não há recibo de férias de " + DateToStr(receipt.first_day) + ".");
  ReceiptRow result{.last_day = row["DataFinalFerias"].AsDateTime(),
                    .doubled_days = row["DiasDobroFerias"].AsFloat(),
                    .thirteenth_advance = row["PagaAdto13"].AsInteger() == 1,
                    .rest_days = row["DiasFerias"].AsFloat(),
                    .allowance_days = row["DiasAbono"].AsFloat(),
                    .allowance_start = row["DataAbono"].AsDateTime(),
                    .payment = row["DataPgto"].AsDateTime()};
  if (result.payment.IsZero()) result.payment = receipt.first_day - 2;
  if (result.rest_days + result.allowance_days <= 0) Missing(contract, "o recibo de férias não tem dias.");
  TDataSet days = ExecutarSQL(
      "select Data from ReciboFeriasDiasDescon where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato "
      "and DataInicialFerias = :pInicio order by Data",
      {contract.company, contract.contract, receipt.first_day});
  for (auto& day : days.Rows()) result.disregarded.push_back(day["Data"].AsDateTime());
  return result;
}

// Days of other receipts of the same accrual year.
double DaysOfOtherReceipts(const VacationReceipt& receipt) {
  // Only a vacation's first receipt counts its days: a third paid apart and instalments repeat them.
  return PegarValorCampo("ReciboFerias", "total(DiasFerias + DiasAbono)",
                         "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial = :pPeriodo "
                         "and SeqReciboFerias = 1 and DataInicialFerias <> :pInicio",
                         {receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day})
      .AsFloat();
}

// The 13th salary's advance that an earlier calculation of this receipt stored.
double AdvanceOfThisReceipt(const VacationReceipt& receipt, const RuleEvents& events) {
  const EventOfRule* advance = events.Find(Rule::kVacationThirteenthAdvance);
  if (advance == nullptr) return 0;
  return PegarValorCampo("FeriasEvento", "total(ValorEvento)",
                         "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial = :pPeriodo "
                         "and DataInicialFerias = :pInicio and SeqReciboFerias = :pSeq and CodigoEvento = :pEvento",
                         {receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day, receipt.sequence,
                          advance->code})
      .AsFloat();
}

// The salary pieces and averages of `days` days, each rounded, and the third of their sum.
struct DayPay {
  double salary = 0;
  double hours = 0;
  double values = 0;
  double third = 0;
  std::vector<std::pair<int, double>> lessons;  // lesson type, pay
  double Sum() const { return salary + hours + values; }
};

DayPay PayOfDays(const PayPieces& pieces, double days) {
  DayPay pay;
  pay.salary = RoundValor(pieces.salary / kDaysOfMonth * days);
  for (const LessonRate& lesson : pieces.lessons) {
    const double value = RoundValor(lesson.MonthlyPay() / kDaysOfMonth * days);
    pay.lessons.emplace_back(lesson.lesson_type, value);
    pay.salary += value;
  }
  pay.salary = RoundValor(pay.salary);
  pay.hours = RoundValor(pieces.averages.hours_value / kDaysOfMonth * days);
  pay.values = RoundValor(pieces.averages.values / kDaysOfMonth * days);
  pay.third = RoundValor(pay.Sum() / 3);
  return pay;
}

void AddLessons(Calculated& result, Rule rule, const DayPay& pay, double days) {
  for (const auto& [type, value] : pay.lessons) {
    const auto same = std::ranges::find_if(
        result.lessons, [&](const LessonLine& line) { return line.rule == rule && line.lesson_type == type; });
    if (same != result.lessons.end()) {
      same->value = RoundValor(same->value + value);
      same->refer += days;
    } else {
      result.lessons.push_back({.rule = rule, .lesson_type = type, .value = value, .refer = days});
    }
  }
}

// What income tax deducts of the alimony of a share of the pay: each order's share of the pay that it taxes.
double AlimonyOfTaxablePay(const Contract& contract, double taxable, TDateTime payment) {
  double total = 0;
  for (const AlimonyOrder& order : AlimonyOrdersOn(contract, payment)) {
    if (order.share) total += std::max(0.0, RoundValor(taxable * order.value / 100));
  }
  return RoundValor(total);
}

// What a receipt pays besides the days of rest and their third: the days of rest after the concession period again,
// pay and third; the days sold, free of taxes; the 13th salary's advance, when asked with the vacation.
void AddWithTheRest(Calculated& result, const RuleEvents& events, const VacationReceipt& receipt, const ReceiptRow& row,
                    const PayPieces& pieces, TDateTime accrual_end, const TControleFerias& rest, TnAviso& messages) {
  const Contract& contract = result.contract;
  const TDateTime concession_end = IncMonth(accrual_end + 1, kMonthsOfConcession) - 1;
  const double doubled =
      row.doubled_days > 0 ? row.doubled_days : rest.DiasNoPeriodo(concession_end + 1, rest.DataFinalFerias);
  if (doubled > 0) {
    const DayPay extra = PayOfDays(pieces, doubled);
    AddLessons(result, Rule::kVacationDouble, extra, doubled);
    result.Add(Rule::kVacationDouble, RoundValor(extra.Sum()), doubled, pieces.Monthly());
    result.Add(Rule::kVacationDoubleThird, extra.third, 0, RoundValor(extra.Sum()));
    messages.AddAviso(Format("%s dias de férias depois do período concessivo, que terminou em %s, pagos em dobro.",
                             FloatToStr(doubled).c_str(), DateToStr(concession_end).c_str()),
                      contract.company, contract.contract);
  }

  if (row.allowance_days > 0) {
    const DayPay sold = PayOfDays(pieces, row.allowance_days);
    AddLessons(result, Rule::kAllowancePay, sold, row.allowance_days);
    result.Add(Rule::kAllowancePay, sold.salary, row.allowance_days, pieces.Monthly() - pieces.averages.Total());
    if (sold.hours > 0) {
      result.Add(Rule::kAllowanceHoursAverage, sold.hours,
                 std::round(pieces.averages.hours * row.allowance_days / kDaysOfMonth), pieces.averages.hours_value);
    }
    if (sold.values > 0) result.Add(Rule::kAllowanceValueAverage, sold.values, 0, pieces.averages.values);
    result.Add(Rule::kAllowanceThird, sold.third, 0, RoundValor(sold.Sum()));
  }

  // The advance, as the 13th salary's own: half the fixed salary of the month before the rest's; for one hired in the
  // year, half of the twelfths earned by the rest's month.
  if (row.thirteenth_advance) {
    const double paid = RoundValor(ThirteenthAdvancesPaid(contract, StartOfTheYear(row.payment), row.payment, events) -
                                   AdvanceOfThisReceipt(receipt, events));
    if (paid > 0) {
      messages.AddAviso(Format("O adiantamento do 13º salário, %s, já foi pago neste ano.", FormatAmount(paid).c_str()),
                        contract.company, contract.contract);
    } else {
      const ThirteenthAdvance advance =
          ThirteenthAdvanceOf([&](TDateTime day) { return LoadContract(contract.company, contract.contract, day); },
                              receipt.first_day, DateOf(EndOfTheMonth(receipt.first_day)));
      result.Add(Rule::kVacationThirteenthAdvance, advance.value, 0, advance.contract.monthly_salary);
    }
  }
}

// How the constitutional third of the days of rest is paid: with them, or apart (PagaUmTerco 0 on the vacation's first
// receipt), when the first receipt pays the rest without it and the vacation's second receipt pays the third alone.
enum class ThirdOfRest { kWithTheRest, kApart, kAlone };
constexpr int kThirdsOwnReceipt = 2;

ThirdOfRest ThirdOf(const Contract& contract, const VacationReceipt& receipt) {
  const Variant with_rest =
      PegarValorCampo("ReciboFerias", "PagaUmTerco",
                      "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicial = :pPeriodo "
                      "and DataInicialFerias = :pInicio and SeqReciboFerias = 1",
                      {receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day});
  const bool apart = !with_rest.IsNull() && with_rest.AsInteger() == 0;
  if (receipt.sequence == 1) return apart ? ThirdOfRest::kApart : ThirdOfRest::kWithTheRest;
  if (apart && receipt.sequence == kThirdsOwnReceipt) return ThirdOfRest::kAlone;
  Missing(contract, Format("o recibo %d das férias de %s é uma parcela do primeiro, que é o que se calcula.",
                           receipt.sequence, DateToStr(receipt.first_day).c_str()));
}

TDataSet TypedLinesOf(const VacationReceipt& receipt) {
  return ExecutarSQL(std::string(kTypedLinesSql) +
                         "from FeriasMovim M left join Evento E on E.CodigoEvento = M.CodigoEvento "
                         "where M.CodigoEmpresa = :pEmpresa and M.CodigoFuncContr = :pContrato "
                         "and M.DataInicial = :pPeriodo and M.DataInicialFerias = :pInicio "
                         "and M.SeqReciboFerias = :pSeq order by M.CodigoEvento, M.Seq",
                     {receipt.company, receipt.contract, receipt.accrual_start, receipt.first_day, receipt.sequence});
}

// The INSS withheld on the months of rest, each month's part applied in its own competence.
struct InssOfRest {
  double inss = 0;
  double base = 0;  // the contribution salary
  double rate = 0;  // the highest bracket reached

  void Add(const Contract& contract, TDateTime month, double pay) {
    inss += Inss(contract, month, pay);
    base += InssContributionSalary(contract, month, pay);
    rate = std::max(rate, TopInssRate(contract, month, pay));
  }
  // What a receipt of more pay of the same months withholds beyond `withheld`.
  InssOfRest Beyond(const InssOfRest& withheld) const { return {inss - withheld.inss, base - withheld.base, rate}; }
};

// What income tax deducts of the alimony of a calculation, at most that of its taxable pay.
double AlimonyDeducted(const Contract& contract, const Calculated& result, TDateTime payment) {
  return std::min(result.Sum({Rule::kVacationAlimony}), AlimonyOfTaxablePay(contract, result.IrrfBase(), payment));
}

// The income tax of a third paid apart in the month that paid its vacation: the tax of both, less what the vacation's
// receipt withheld.
IncomeTax TaxBeyondTheVacations(const Calculated& third, TDateTime payment, const VacationReceipt& first_receipt,
                                TDateTime first_payment, const RuleEvents& events) {
  const Contract& contract = third.contract;
  TnAviso told_with_the_vacation;
  const Calculated first = CalculateVacation(first_receipt, events, told_with_the_vacation);
  const double first_inss = first.Sum({Rule::kVacationInss});
  const double first_alimony = AlimonyDeducted(contract, first, first_payment);
  const IncomeTax withheld = Irrf(contract, first_payment, first.IrrfBase(), first_inss, first.dependants,
                                  IncomeTaxKind::kMonthly, first_alimony);
  const IncomeTax both =
      Irrf(contract, payment, RoundValor(first.IrrfBase() + third.IrrfBase()),
           RoundValor(first_inss + third.Sum({Rule::kVacationInss})), third.dependants, IncomeTaxKind::kMonthly,
           RoundValor(first_alimony + AlimonyDeducted(contract, third, payment)));
  return {.base = RoundValor(both.base - withheld.base),
          .rate = both.rate,
          .tax = std::max(0.0, RoundValor(both.tax - withheld.tax)),
          .dependants = std::max(0.0, RoundValor(both.dependants - withheld.dependants))};
}

}  // namespace

Calculated CalculateVacation(const VacationReceipt& receipt, const RuleEvents& events, TnAviso& messages) {
  Calculated result{.contract = LoadContract(receipt.company, receipt.contract, receipt.first_day)};
  const Contract& contract = result.contract;
  result.accrual_start = receipt.accrual_start;
  const ThirdOfRest third_of_rest = ThirdOf(contract, receipt);
  const bool third_alone = third_of_rest == ThirdOfRest::kAlone;
  // The days are those of the vacation's first receipt, which the third's own receipt repeats; a receipt is paid on
  // its own day.
  const VacationReceipt first_receipt{.company = receipt.company,
                                      .contract = receipt.contract,
                                      .accrual_start = receipt.accrual_start,
                                      .first_day = receipt.first_day};
  const ReceiptRow row = ReadReceipt(contract, first_receipt);
  const TDateTime payment = third_alone ? ReadReceipt(contract, receipt).payment : row.payment;

  TDataSet period = ExecutarSQL(
      "select DataFinal from PeriodoAquis where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato "
      "and DataInicial = :pPeriodo",
      {contract.company, contract.contract, receipt.accrual_start});
  if (period.IsEmpty()) {
    Missing(contract, "não há período aquisitivo que comece em " + DateToStr(receipt.accrual_start) + ".");
  }
  const TDateTime accrual_end =
      period["DataFinal"].IsNull() ? IncYear(receipt.accrual_start, 1) - 1 : period["DataFinal"].AsDateTime();

  // What the accrual year entitles to, less what other receipts took.
  if (LostByLeaves(contract, receipt.accrual_start, accrual_end)) {
    Missing(contract, "o período aquisitivo de " + DateToStr(receipt.accrual_start) +
                          " perdeu o direito a férias pelos afastamentos (art. 133 da CLT).");
  }
  const int entitlement = VacationEntitlement(contract, receipt.accrual_start, accrual_end);
  const double left = entitlement - DaysOfOtherReceipts(receipt);
  if (row.rest_days + row.allowance_days > left + 1e-9) {
    Missing(contract, Format("as férias de %s dias passam do direito que resta do período aquisitivo de %s, %s dias.",
                             FloatToStr(row.rest_days + row.allowance_days).c_str(),
                             DateToStr(receipt.accrual_start).c_str(), FloatToStr(std::max(0.0, left)).c_str()));
  }
  if (row.allowance_days > entitlement / 3.0 + 1e-9) {
    Missing(contract, Format("o abono de %s dias passa de um terço do direito de %d dias.",
                             FloatToStr(row.allowance_days).c_str(), entitlement));
  }
  if (entitlement < 30 && !third_alone) {
    messages.AddAviso(Format("Direito de %d dias de férias, pelas faltas do período aquisitivo.", entitlement),
                      contract.company, contract.contract);
  }

  // The days of rest: after the allowance when it comes first.
  const bool allowance_first = row.allowance_days > 0 && row.allowance_start == receipt.first_day;
  result.rest_start = allowance_first ? receipt.first_day + row.allowance_days : receipt.first_day;
  const TDateTime rest_end =
      row.allowance_days > 0 && !allowance_first ? row.last_day - row.allowance_days : row.last_day;
  const TControleFerias rest{.DataInicialFerias = result.rest_start,
                             .DataFinalFerias = rest_end,
                             .DiasFerias = row.rest_days,
                             .DataDesconsiderar = row.disregarded};
  result.days = row.rest_days;

  const AveragesWindow window = VacationWindow(Rule::kVacationHoursAverage, Rule::kVacationValueAverage,
                                               receipt.accrual_start, accrual_end, receipt.first_day);
  const std::vector<Average> averages = window.All(contract);
  const PayPieces pieces = PiecesOf(contract, averages);
  for (const Average& average : averages) {
    result.averages.emplace_back(average.hours ? Rule::kVacationHoursAverage : Rule::kVacationValueAverage, average);
  }

  // What was typed for the receipt; what of it bears INSS joins the first month of rest. The lines typed for the first
  // receipt belong to the rest's months too when the third's own receipt works out what it adds to their INSS.
  TDataSet typed = TypedLinesOf(receipt);
  AddTypedLines(result, typed, messages);
  Calculated typed_first{.contract = contract};
  if (third_alone) {
    TDataSet rows = TypedLinesOf(first_receipt);
    TnAviso told_with_the_first;
    AddTypedLines(typed_first, rows, told_with_the_first);
  }
  double typed_with_rest = TypedBase(third_alone ? typed_first : result, &Line::Own::inss);
  double typed_with_third = third_alone ? TypedBase(result, &Line::Own::inss) : 0;

  // Each month of rest is paid for its own days; INSS is withheld on each month's part in its competence, with the
  // third or without it. The third is that of the rest's lines: each month bears its own share of it and the last
  // what rounding leaves, so that the months' bases add up to the lines.
  struct MonthOfRest {
    TDateTime month;
    DayPay pay;
  };
  std::vector<MonthOfRest> months;
  DayPay total;
  for (TDateTime month = StartOfTheMonth(result.rest_start); month <= rest_end; month = IncMonth(month)) {
    const double days = rest.DiasNoPeriodo(month, DateOf(EndOfTheMonth(month)));
    if (days <= 0) continue;
    const DayPay part = PayOfDays(pieces, days);
    total.salary += part.salary;
    total.hours += part.hours;
    total.values += part.values;
    AddLessons(result, Rule::kVacationPay, part, days);
    months.push_back({month, part});
  }
  total.third = RoundValor(RoundValor(total.Sum()) / 3);
  double third_left = total.third;
  InssOfRest rest_alone;
  InssOfRest with_third;
  for (std::size_t i = 0; i < months.size(); ++i) {
    const DayPay& part = months[i].pay;
    const double third = i + 1 == months.size() ? RoundValor(third_left) : part.third;
    third_left -= third;
    const double pay = RoundValor(part.Sum() + std::exchange(typed_with_rest, 0.0));
    rest_alone.Add(contract, months[i].month, pay);
    with_third.Add(contract, months[i].month, RoundValor(pay + third + std::exchange(typed_with_third, 0.0)));
  }
  if (!third_alone) {
    result.Add(Rule::kVacationPay, RoundValor(total.salary), row.rest_days, pieces.Monthly() - pieces.averages.Total());
    if (total.hours > 0) {
      result.Add(Rule::kVacationHoursAverage, RoundValor(total.hours),
                 std::round(pieces.averages.hours * row.rest_days / kDaysOfMonth), pieces.averages.hours_value);
    }
    if (total.values > 0) result.Add(Rule::kVacationValueAverage, RoundValor(total.values), 0, pieces.averages.values);
  }
  if (third_of_rest != ThirdOfRest::kApart) {
    result.Add(Rule::kVacationThird, RoundValor(total.third), 0, RoundValor(total.Sum()));
  }

  // The third's own receipt pays the third alone: the doubled days, the days sold and the 13th salary's advance are
  // the first receipt's.
  if (!third_alone) AddWithTheRest(result, events, receipt, row, pieces, accrual_end, rest, messages);

  const InssOfRest withheld = third_of_rest == ThirdOfRest::kWithTheRest ? with_third
                              : third_of_rest == ThirdOfRest::kApart     ? rest_alone
                                                                         : with_third.Beyond(rest_alone);
  const double inss = RoundValor(withheld.inss);
  result.Add(Rule::kVacationInss, inss, withheld.rate, RoundValor(withheld.base));

  // Court-ordered alimony of a share of the pay takes that share of every line of the vacation.
  const double vacation_pay =
      result.Sum({Rule::kVacationPay, Rule::kVacationHoursAverage, Rule::kVacationValueAverage, Rule::kVacationThird,
                  Rule::kVacationDouble, Rule::kVacationDoubleThird, Rule::kAllowancePay, Rule::kAllowanceHoursAverage,
                  Rule::kAllowanceValueAverage, Rule::kAllowanceThird});
  AddAlimonyShares(result, Rule::kVacationAlimony, vacation_pay, payment);

  // The health plan's charges that the month's payroll handed to this receipt, deducted with it and from no tax base.
  TDataSet health_plan = ExecutarSQL(
      "select total(Valor) as Valor from CalculoFuncPlanoSaude where CodigoEmpresa = :pEmpresa "
      "and CodigoFuncContr = :pContrato and CodigoPerCalculo is null and DataInicialFerias = :pInicio "
      "and SeqReciboFerias = :pSeq",
      {receipt.company, receipt.contract, receipt.first_day, receipt.sequence});
  result.Add(Rule::kVacationHealthPlan, RoundValor(health_plan["Valor"].AsFloat()));

  // Income tax: its own calculation in the month of payment. Of the alimony it deducts only the share of what it
  // taxes: the days sold and their third bear no income tax, so the alimony taken of them lowers no tax base, as that
  // of a termination's indemnities lowers none.
  result.dependants = IncomeTaxDependants(contract.company, contract.contract, payment);
  const bool paid_with_the_vacation = third_alone && StartOfTheMonth(payment) == StartOfTheMonth(row.payment);
  const IncomeTax tax = paid_with_the_vacation
                            ? TaxBeyondTheVacations(result, payment, first_receipt, row.payment, events)
                            : Irrf(contract, payment, result.IrrfBase(), inss, result.dependants,
                                   IncomeTaxKind::kMonthly, AlimonyDeducted(contract, result, payment));
  result.AddTax(Rule::kVacationIrrf, tax);
  return result;
}

}  // namespace standalone::payroll
