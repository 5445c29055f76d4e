// The types of event (Evento.TipoEvento) and the events that hold a calculation's totals.
#pragma once

#include <string_view>

inline constexpr int kEarningType = 1;
inline constexpr int kAdvantageType = 2;
inline constexpr int kDeductionType = 3;
inline constexpr int kInformationType = 4;
// These two print among the earnings and the deductions, but stay out of the net pay.
inline constexpr int kOtherEarningType = 5;
inline constexpr int kOtherDeductionType = 6;
inline constexpr int kTotalType = 7;

// The column in which a payslip prints the event. Some listings have a rule of their own.
constexpr bool IsEarningType(int type) {
  return type == kEarningType || type == kAdvantageType || type == kOtherEarningType;
}
constexpr bool IsDeductionType(int type) { return type == kDeductionType || type == kOtherDeductionType; }

// Event codes from 5000 up are totals, not lines.
inline constexpr int kFirstTotalEvent = 5000;
inline constexpr int kNominalSalaryEvent = 5002;  // Its reference is the contracted month, in minutes.
inline constexpr int kNetPayEvent = 5020;         // Its base is the number of dependants.
inline constexpr int kTotalEarningsEvent = 5021;
inline constexpr int kTotalAdvantagesEvent = 5022;
inline constexpr int kTotalDeductionsEvent = 5023;

constexpr bool IsTotalEvent(int code) { return code >= kFirstTotalEvent; }

// Events of these structures are listed even when their amount is zero.
constexpr bool EstruturaFGTSPIS(std::string_view structure) {
  return structure == "07.01.01" || structure == "07.01.02" || structure == "07.02.01" || structure == "07.02.02";
}
