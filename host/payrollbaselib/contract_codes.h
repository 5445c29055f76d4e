// What the stored codes of a contract and its holder mean.
#pragma once

#include <string_view>

// Sexo
inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;

// TipoContr: directors, without and with FGTS.
constexpr bool IsDirector(std::string_view contract_type) { return contract_type == "04" || contract_type == "08"; }

// Whether the eSocial category is one of the green-and-yellow contracts, whose employer's INSS is exempted.
constexpr bool EhContratoVerdeAmarelo(int category) { return category == 107 || category == 108; }

// CodigoTipoContr of an intern, whose vacation is a recess.
inline constexpr int kInternContractType = 5;

// FormaCalculo; 3 is both.
inline constexpr int kPaidBySalary = 1;
inline constexpr int kPaidByLesson = 2;

// CodigoSit
inline constexpr int kWorkingSituation = 1;
inline constexpr int kVacationSituation = 2;
inline constexpr int kDismissedSituation = 7;

// ModoPgto
inline constexpr int kPaidByDeposit = 3;

// TipoConta
inline constexpr int kCurrentAccount = 1;
inline constexpr int kSavingsAccount = 2;

// TipoSalario
enum class SalaryType { kMonthly = 1, kCommission = 2, kLesson = 3, kDaily = 4, kHourly = 5, kTask = 6 };

// The month's pay of a salary of its type: a daily rate for 30 days, an hourly one for the schedule's monthly minutes;
// any other salary is the month's already. Unrounded.
constexpr double MonthlySalary(SalaryType type, double rate, double monthly_minutes) {
  constexpr double kDaysOfAMonth = 30;
  constexpr double kMinutesOfAnHour = 60;
  switch (type) {
    case SalaryType::kDaily: return rate * kDaysOfAMonth;
    case SalaryType::kHourly: return rate * monthly_minutes / kMinutesOfAnHour;
    default: return rate;
  }
}

// Empty for a code that is no salary type.
constexpr std::string_view SalaryTypeName(SalaryType type) {
  switch (type) {
    case SalaryType::kMonthly: return "Mensal";
    case SalaryType::kCommission: return "Comissão";
    case SalaryType::kLesson: return "Aula";
    case SalaryType::kDaily: return "Diário";
    case SalaryType::kHourly: return "Hora";
    case SalaryType::kTask: return "Tarefa";
  }
  return "";
}
