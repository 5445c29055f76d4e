// What the stored codes of an event mean. Reports know a line by its type, procedure or structure; only the totals have
// fixed numbers.
#pragma once

#include <string_view>

// Evento.TipoEvento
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

// Evento.ReferEvento. Only hours have a form of their own; every other reference prints as a plain number.
inline constexpr int kReferenceInHours = 1;  // Stored in minutes.
inline constexpr int kReferenceInDays = 2;
inline constexpr int kNoReference = 3;
inline constexpr int kReferenceFixedUnit = 4;  // Stored in the unit in which it prints, so never converted to days.
inline constexpr int kReferenceIsBase = 7;

// Evento.CodigoProced
inline constexpr int kPartnerPayProcedure = 4;
inline constexpr int kFamilyAllowanceProcedure = 18;
inline constexpr int kFgtsProcedure = 82;
inline constexpr int kPisProcedure = 83;

// Event codes from 5000 up are totals, not lines.
inline constexpr int kFirstTotalEvent = 5000;
inline constexpr int kNominalSalaryEvent = 5002;  // Its reference is the contracted month, in minutes.
inline constexpr int kNetPayEvent = 5020;         // Its base is the number of dependants.
inline constexpr int kTotalEarningsEvent = 5021;
inline constexpr int kTotalAdvantagesEvent = 5022;
inline constexpr int kTotalDeductionsEvent = 5023;

constexpr bool IsTotalEvent(int code) { return code >= kFirstTotalEvent; }

// Evento.CodigoEstrut
inline constexpr std::string_view kVacationPension = "97.02.02";

// The INSS events whose steps, bracket by bracket, MemoriaCalculo keeps.
constexpr bool EstruturaFaixaINSS(std::string_view structure) {
  return structure == "98.02.01" || structure == "98.02.04" || structure == "98.02.09";
}

constexpr bool IsVacationIncomeTax(std::string_view structure) {
  return structure == "98.03.02" || structure == "98.03.04" || structure == "98.03.05";
}

// Events of these structures are listed even when their amount is zero.
constexpr bool EstruturaFGTSPIS(std::string_view structure) {
  return structure == "07.01.01" || structure == "07.01.02" || structure == "07.02.01" || structure == "07.02.02";
}
