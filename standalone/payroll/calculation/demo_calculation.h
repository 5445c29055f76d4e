// The demo's vacation receipts and terminations, calculated as a clerk's would be.
#pragma once

namespace standalone::payroll {

// Calculates every stored receipt and termination, averaging the monthly results stored so far.
void CalculateDemoVacationsAndTerminations();

// Calculates every stored termination again once the monthly payrolls are stored whole: its income tax takes the
// earlier months paid in its month, and its FGTS fine the deposits of the months before it.
void CalculateDemoTerminations();

// Calculates every supplement of a termination that pays a collective agreement's back pay.
void CalculateDemoAgreementSupplements();

}  // namespace standalone::payroll

namespace standalone::payroll {

// Calculates the 13th salary's advance and final payment in the periods of those kinds.
void CalculateDemoThirteenth();

// Stores what each leaver drew from the FGTS account on the day after the termination's guide was collected, as the
// cause allows: the whole balance, or 80 % of it under an agreement.
void StoreDemoFgtsWithdrawals();

}  // namespace standalone::payroll
