// Each calculation of one contract, before it is stored.
#pragma once

#include "host/baselib/messages.h"
#include "standalone/payroll/calculation/calculation_parts.h"

namespace standalone::payroll {

struct VacationReceipt {
  int company = 0;
  int contract = 0;
  TDateTime accrual_start;  // ReciboFerias.DataInicial
  TDateTime first_day;      // DataInicialFerias
  int sequence = 1;
};
Calculated CalculateVacation(const VacationReceipt& receipt, const RuleEvents& events, TnAviso& messages);

struct Termination {
  int company = 0;
  int contract = 0;
  int complementary = 1;
  double raise = 0;  // per cent on the salary in force: the termination as a collective agreement revalues it
};
Calculated CalculateTermination(const Termination& termination, const RuleEvents& events, TnAviso& messages);

// Court-ordered alimony of a termination or of its supplement: a share of its earnings, or a fixed amount, for each
// beneficiary whose order is in force on the payment. The share of the 13th salary stands on the 13th's own alimony
// line, that of the vacations paid (due and proportional, with their thirds) on the line of the vacations that a
// termination pays, that of the other indemnities (the notice, art. 479, typed lines that bear no income tax) on a
// line of their own (97.02.06) where the catalogue has it, and the rest, with any fixed amount, on the month's.
// Income tax deducts what falls on taxable pay: the 13th's line from the 13th's own tax, and the month's line from
// the month's. What falls on an indemnity deducts from neither.
struct AlimonyDeductions {
  double month = 0;
  double thirteenth = 0;
};
// What the shares fall on besides the calculation's own earning lines.
struct AlimonyBases {
  double other_earnings = 0;  // earnings stored apart from the lines, such as a supplement's earlier months
  double month_taxable = 0;
  double thirteenth = 0;
  double vacation = 0;
  bool fixed_amounts = true;  // a fixed amount is a month's: a supplement, whose month the termination paid, takes none
};
AlimonyDeductions AddTerminationAlimony(Calculated& result, const RuleEvents& events, TDateTime payment,
                                        const AlimonyBases& bases);

// The complementary termination of a collective agreement: its `Rescisao` row (number 2 or above) names the agreement,
// which raises the salary back to its base date. What the agreement adds to each monthly payroll from the base date to
// the termination's month, and to each item of the termination (number 1, as stored), less the taxes on that.
Calculated CalculateAgreementTermination(const Termination& termination, const RuleEvents& events, TnAviso& messages);
// Stores what the calculation added to each month: the differences by event in the agreement's period of that month
// (type 5), and all its lines in the agreement's complementary payroll (type 7) of the month of payment, both under
// the agreement's grouping period (type 9), which are made when missing.
void StoreAgreementMonths(const Termination& termination, const Calculated& result, const RuleEvents& events);

struct ThirteenthPeriod {
  int company = 0;
  int period = 0;
  bool advance = false;  // the first instalment
  TDateTime competence;
  TDateTime last_day;
  TDateTime payment;
  const ContractHistories* contracts = nullptr;  // the company's, read once for its contracts; else each reads its own
};
Calculated CalculateThirteenth(const ThirteenthPeriod& period, int contract, const RuleEvents& events,
                               TnAviso& messages);

// The INSS that a termination's competence bore before it: the monthly and complementary payrolls of the month but
// the termination's own, and the vacation receipts' share of the month (vacation pay joins the month of its rest),
// whose base counts once where a payroll of the month carries the vacation's pay.
struct InssBorne {
  double base = 0;  // the contribution salary
  double inss = 0;
};
InssBorne OtherInssOfCompetence(const Contract& contract, TDateTime competence, const RuleEvents& events);
// The termination's INSS line of the competence: the INSS of the whole competence, its own `base` with what the month
// bore before, less what that withheld, never beyond the ceiling. The line's base is the part of the contribution
// salary that the termination adds. Answers its value.
double AddCompetenceInss(Calculated& result, TDateTime competence, double base, const RuleEvents& events);

// The notice days of an employer's notice: the union's table, else that of union 9999, else 30 and 3 a year up to 90.
int NoticeDays(const Contract& contract, int years_of_service);

}  // namespace standalone::payroll
