// How a salary is paid: the column TipoSalario.
#pragma once

#include <string_view>

enum class SalaryType { kMonthly = 1, kCommission = 2, kLesson = 3, kDaily = 4, kHourly = 5, kTask = 6 };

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
