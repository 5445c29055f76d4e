// The monthly provisions of the 13th salary and of vacations: what each month sets aside for them, with the
// employer's INSS, FGTS and PIS on it, and the balance that carries over to the next month. docs/payroll-calculation.md
// gives the rules.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "host/rtl/datetime.h"
#include "host/rtl/variant.h"

namespace standalone::payroll {

// Works out a company's provisions of one month from the balances stored for the month before, and stores them, with
// their parts by allocation key, in place of any that the month had (Provisao13, ProvisaoFerias, Provisao13Rateio,
// ProvisaoFeriasRateio).
void CalcularProvisoes(int company, TDateTime competence);

// Every company's months with a monthly payroll or a 13th salary's final payment, oldest first, from January of the
// first year whose 13th salary is paid, on a database that has no provisions yet, as the demo has none; with
// `companies`, those companies' only. A company's provisions depend on no other's.
void CalculateDemoProvisions(const std::set<int>& companies = {});
// The same, each statement that would store rows handed with its values to `write` instead, in order, so that the
// calculation may read a copy of the database while another thread writes them.
using StatementWriter = std::function<void(const std::string& sql, const VariantArray& values)>;
void CalculateDemoProvisions(const StatementWriter& write, const std::set<int>& companies = {});

}  // namespace standalone::payroll
