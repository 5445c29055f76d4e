// The texts of the RAIS return's codes, and its rules for hours and salary bands.
#pragma once

#include <string>
#include <utility>

#include "host/rtl/numbers.h"

// "Micro", "EPP" or "Demais"; "" for another code.
std::string DescrPorteEmpresa(int code);
std::string DescrRacaCor(int code);
std::string DescrNacionalidade(int code);
// The schooling levels 1 to 13; "" outside them.
std::string DescrGrauInstrucao(int code);
std::string DescrTipoSalario(int code);
std::string DescrDeficiencia(int code);

// Hours to a whole number: up only for a fraction above one half, so 7.5 gives 7 and 7.51 gives 8.
double ArredondarInteiro(double value);

// Whether a contractual salary of that type is above five minimum wages. A daily salary counts 30 days, a salary of
// an unknown type is hourly over `weekly_hours` times 5, and the others are monthly. Exactly five is not above.
bool AboveFiveMinimumWages(int salary_type, double salary, double weekly_hours, double minimum_wage);
