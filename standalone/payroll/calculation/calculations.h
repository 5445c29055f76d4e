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
};
Calculated CalculateTermination(const Termination& termination, const RuleEvents& events, TnAviso& messages);

struct ThirteenthPeriod {
  int company = 0;
  int period = 0;
  bool advance = false;  // the first instalment
  TDateTime competence;
  TDateTime last_day;
  TDateTime payment;
};
Calculated CalculateThirteenth(const ThirteenthPeriod& period, int contract, const RuleEvents& events,
                               TnAviso& messages);

// The notice days of an employer's notice: the union's table, else that of union 9999, else 30 and 3 a year up to 90.
int NoticeDays(const Contract& contract, int years_of_service);

}  // namespace standalone::payroll
