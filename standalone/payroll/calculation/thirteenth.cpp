#include <algorithm>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/calculations.h"
#include "standalone/payroll/calculation/windows.h"

namespace standalone::payroll {
namespace {

// What the law leaves to a setting: the 13th takes the legal deductions, not the simplified discount.
constexpr IncomeTaxKind kThirteenthIncomeTax = IncomeTaxKind::kThirteenth;

// The last day of the year that the 13th salary pays: its end, or the dismissal before it.
TDateTime LastDayOfYear(const Contract& contract, TDateTime year_end) {
  return contract.dismissal.IsZero() ? year_end : std::min(year_end, DateOf(contract.dismissal));
}

// A director contributes as an individual: on all the pay of a month, held to one ceiling, with no contribution of
// the 13th salary's own. Each payment of its 13th, the advance and the final one, is pay of the month that it is paid
// in, and shares the ceiling of its competence with what that month's payrolls bore: the final payment contributes on
// what it adds to the advances.
bool ContributesAsAnIndividual(const Contract& contract) {
  return contract.contract_type == "04" || contract.contract_type == "08";
}

// What a competence's monthly and complementary payrolls bore (98.02.01), and, for the final payment, the 13th's
// advances paid in it (98.02.04 of their periods).
InssBorne InssOfTheMonth(const Contract& contract, TDateTime competence, bool with_advances) {
  TDataSet row = ExecutarSQL(
      "select total(C.BaseEvento) as Base, total(C.ValorEvento) as Inss "
      "from FuncPerCalculo F cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
      "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) "
      "join Evento E on E.CodigoEvento = C.CodigoEvento "
      "where +F.CodigoEmpresa = :pEmpresa and F.CodigoFuncContr = :pContrato and P.Compet = :pMes "
      "and (P.CodigoTipoCalc in (1, 7) and E.CodigoEstrut = '98.02.01' "
      "or :pAdiantamentos and P.CodigoTipoCalc = :pAdiantamento and E.CodigoEstrut = '98.02.04')",
      {{"pEmpresa", contract.company},
       {"pContrato", contract.contract},
       {"pMes", StartOfTheMonth(competence)},
       {"pAdiantamentos", with_advances ? 1 : 0},
       {"pAdiantamento", kThirteenthAdvancePeriod}});
  return {.base = row["Base"].AsFloat(), .inss = row["Inss"].AsFloat()};
}

// The INSS that the year's advances of a director's 13th bore in their own months, which the 13th's income tax
// deducts with the final payment's.
double InssOfAdvances(const Contract& contract, TDateTime year_start, TDateTime year_end) {
  return RoundValor(ExecutarSQL("select total(C.ValorEvento) from FuncPerCalculo F "
                                "cross join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
                                "cross join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) "
                                "join Evento E on E.CodigoEvento = C.CodigoEvento "
                                "where +F.CodigoEmpresa = :0 and F.CodigoFuncContr = :1 and P.CodigoTipoCalc = :2 "
                                "and P.Compet between :3 and :4 and E.CodigoEstrut = '98.02.04'",
                                {contract.company, contract.contract, kThirteenthAdvancePeriod, year_start, year_end})
                        .Fields(0)
                        .AsFloat());
}

// A director's INSS line of a payment of the 13th, `paid` in the competence, up to what the month left of the ceiling;
// the line's base is the part of the ceiling that the payment takes. Answers its value.
double AddIndividualsInss(Calculated& result, TDateTime competence, double paid, bool with_advances) {
  const Contract& contract = result.contract;
  const InssBorne borne = InssOfTheMonth(contract, competence, with_advances);
  const double with_the_month = borne.base + paid;
  const double inss = std::max(0.0, RoundValor(Inss(contract, competence, with_the_month) - borne.inss));
  result.Add(Rule::kThirteenthInss, inss, TopInssRate(contract, competence, with_the_month),
             std::max(0.0, RoundValor(InssContributionSalary(contract, competence, with_the_month) - borne.base)));
  return inss;
}

Contract Load(const ThirteenthPeriod& period, int code, TDateTime date) {
  return period.contracts == nullptr ? LoadContract(period.company, code, date) : period.contracts->Load(code, date);
}

}  // namespace

Calculated CalculateThirteenth(const ThirteenthPeriod& period, int code, const RuleEvents& events, TnAviso& messages) {
  const TDateTime payment = period.payment.IsZero() ? period.last_day : period.payment;
  Calculated result;
  const double rate_of_fgts = [&] {
    if (period.advance) {
      const ThirteenthAdvance advance =
          ThirteenthAdvanceOf([&](TDateTime day) { return Load(period, code, day); }, payment,
                              std::min(DateOf(EndOfTheYear(payment)), period.last_day));
      result.contract = advance.contract;
      // One who was paid the advance with a vacation is paid none now.
      const double paid = ThirteenthAdvancesPaid(result.contract, StartOfTheYear(payment), payment, events);
      if (paid > 0) {
        messages.AddAviso(
            Format("O adiantamento do 13º salário, %s, já foi pago com as férias.", FormatAmount(paid).c_str()),
            result.contract.company, result.contract.contract);
        return result.contract.FgtsRate();
      }
      result.twelfths = advance.twelfths;
      result.Add(Rule::kThirteenthAdvance, advance.value, result.twelfths, result.contract.monthly_salary);
    } else {
      result.contract = Load(period, code, period.last_day);
      const Contract& contract = result.contract;
      const TDateTime year_end = DateOf(EndOfTheYear(period.competence));
      const std::vector<bool> months = ThirteenthMonths(contract, LastDayOfYear(contract, year_end));
      result.twelfths = Twelfths(months);
      result.twelfth_months = ThirteenthMonthCodes(months, months);
      const std::vector<Average> averages = ThirteenthWindow(Rule::kThirteenthFinalAverage, year_end).All(contract);
      const PayPieces pieces = PiecesOf(contract, averages);
      for (const Average& average : averages) result.averages.emplace_back(Rule::kThirteenthFinalAverage, average);
      // The months of a maternity leave count as any other, but are paid on lines of their own, salary and averages,
      // which the employer recovers from the 13th's social-security guide; each pair of lines adds up to the 13th of
      // all the twelfths.
      const double maternity = std::min<double>(
          result.twelfths, AvosLicMat(contract.company, contract.contract, LastDayOfYear(contract, year_end)));
      const auto add_split = [&](Rule other_months, Rule maternity_months, double month_value) {
        const double whole = RoundValor(month_value / 12 * result.twelfths);
        const double of_maternity = RoundValor(month_value / 12 * maternity);
        result.Add(other_months, whole - of_maternity, result.twelfths - maternity, month_value);
        result.Add(maternity_months, of_maternity, maternity, month_value);
      };
      add_split(Rule::kThirteenthFinal, Rule::kThirteenthFinalOfMaternity, contract.monthly_salary);
      add_split(Rule::kThirteenthFinalAverage, Rule::kThirteenthFinalAverageOfMaternity, pieces.averages.Total());
      // Both average lines are made of the same averaging, which each shows.
      if (result.Sum({Rule::kThirteenthFinalAverageOfMaternity}) > 0) {
        for (const Average& average : averages) {
          result.averages.emplace_back(Rule::kThirteenthFinalAverageOfMaternity, average);
        }
      }
    }
    return result.contract.FgtsRate();
  }();
  const Contract& contract = result.contract;
  if (period.advance) {
    const double advance = result.Sum({Rule::kThirteenthAdvance});
    // An employee's advance bears no INSS, which the final payment takes of the whole 13th; a director's bears its
    // month's.
    if (advance > 0 && ContributesAsAnIndividual(contract)) {
      AddIndividualsInss(result, period.competence, advance, false);
    }
    result.Add(Rule::kThirteenthFgts, RoundValor(advance * rate_of_fgts / 100), rate_of_fgts, advance);
  } else {
    const double thirteenth = result.Sum({Rule::kThirteenthFinal, Rule::kThirteenthFinalOfMaternity,
                                          Rule::kThirteenthFinalAverage, Rule::kThirteenthFinalAverageOfMaternity});
    const double advance = ThirteenthAdvancesPaid(contract, StartOfTheYear(period.competence),
                                                  DateOf(EndOfTheYear(period.competence)), events);
    // INSS and income tax on the whole 13th, which the advance does not reduce; FGTS on what this payment adds. The
    // INSS line's base is the contribution salary, held to the ceiling as a month's and a termination's are. A
    // director's INSS is that of what this payment adds to the advances, to what the month left of the ceiling; its
    // income tax deducts what the advances bore too.
    double inss = 0;
    double taxed_inss = 0;
    if (ContributesAsAnIndividual(contract)) {
      inss = AddIndividualsInss(result, period.competence, std::max(0.0, RoundValor(thirteenth - advance)), true);
      taxed_inss = RoundValor(
          inss + InssOfAdvances(contract, StartOfTheYear(period.competence), DateOf(EndOfTheYear(period.competence))));
    } else {
      inss = Inss(contract, period.competence, thirteenth);
      result.Add(Rule::kThirteenthInss, inss, TopInssRate(contract, period.competence, thirteenth),
                 InssContributionSalary(contract, period.competence, thirteenth));
      taxed_inss = inss;
    }
    // Court-ordered alimony of a share of the pay takes that share of the whole 13th, as of the vacation and its
    // third, on this payment and on a line of the 13th's own: the advance bears none, as a month's salary advance does
    // not. A fixed amount is a month's and falls on the monthly payroll only. Income tax deducts it from the 13th's
    // own base.
    const double alimony = AddAlimonyShares(result, Rule::kThirteenthAlimony, thirteenth, payment);
    result.dependants = IncomeTaxDependants(contract.company, contract.contract, payment);
    const IncomeTax tax =
        Irrf(contract, payment, thirteenth, taxed_inss, result.dependants, kThirteenthIncomeTax, alimony);
    result.AddTax(Rule::kThirteenthIrrf, tax);
    result.thirteenth_dependants = tax.dependants;
    // An advance larger than the net 13th (a hire of the year) is deducted up to it; the rest is left to deduct.
    const double room = std::max(0.0, RoundValor(thirteenth - inss - tax.tax - alimony));
    result.Add(Rule::kThirteenthAdvanceDeduction, std::min(advance, room), 0, advance);
    if (advance > room) {
      messages.AddAviso(Format("O adiantamento do 13º salário, %s, passa do 13º líquido; ficam %s por descontar.",
                               FormatAmount(advance).c_str(), FormatAmount(RoundValor(advance - room)).c_str()),
                        contract.company, contract.contract);
    }
    const double fgts_base = std::max(0.0, RoundValor(thirteenth - advance));
    result.Add(Rule::kThirteenthFgts, RoundValor(fgts_base * rate_of_fgts / 100), rate_of_fgts, fgts_base);
  }
  return result;
}

}  // namespace standalone::payroll
