// The kinds of payroll: the column CodigoTipoCalc.
#pragma once

inline constexpr int kMonthlyCalculation = 1;
inline constexpr int kComplementaryCalculation = 7;
inline constexpr int kAdvanceCalculation = 10;
inline constexpr int kProfitSharingCalculation = 12;
inline constexpr int kThirteenthAdvance = 20;
inline constexpr int kThirteenthSalary = 21;
inline constexpr int kThirteenthFirstAdjustment = 22;
inline constexpr int kThirteenthSalaryAdjustment = 23;

// The payrolls whose contributions go in the 13th salary's own social-security guide.
constexpr bool IsInThirteenthGuide(int calculation_type) {
  return calculation_type == kThirteenthSalary || calculation_type == kThirteenthSalaryAdjustment;
}
