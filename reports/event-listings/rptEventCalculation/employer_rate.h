// The employer's INSS rates, in per cent, on a month's payments outside the payroll, by the company's size class and,
// where it pays on its revenue, by the month's revenue (docs/revenue-inss.md).
#pragma once

#include "host/payrollcalclib/revenue_inss.h"

class EmployerRate {
 public:
  // Of the company's payments of the month.
  EmployerRate(int company, TDateTime month);

  // Before the first self-employed payment: its establishment and worker set the base rate (the employer's share and
  // the surcharge on financial institutions) on which each of them is weighed.
  void StartSelfEmployed(int first_establishment, int first_worker);

  // On a payment to a self-employed worker of that establishment, paid on that day: none for a company without the
  // employer's share, the Annex IV share of the base rate in the simplified regime, else the base rate times the
  // payment month's factor.
  double SelfEmployed(int establishment, int worker, TDateTime paid);

  // The part of another company's INSS that the company owes: none when it is exempt, the month's factor of it when it
  // pays on its revenue by law, else all of it.
  double OtherCompany(int other_company);

 private:
  void Configure(int establishment, int size, int worker, int other_company, TDateTime option_day);

  int company_;
  TDateTime month_;
  int size_;
  double base_rate_ = 0;
  TnPyxOCalculoINSSReceita calculator_;
};
