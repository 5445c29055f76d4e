// A company's tax options, which have a history. Each answers 0 when the company has no options on the date.
#pragma once

#include <string_view>

#include "host/rtl/datetime.h"

// The value of that column of CfgEmpresaPyxOpcao in force on the date. An unknown option raises.
int PegarCfgEmpresaOpcao(std::string_view option, int company, TDateTime date);

// The size class, which decides the employer's contributions.
int PegarPorteEmp(int company, TDateTime date);

// What gets a social-security guide of its own.
inline constexpr int kGuidePerCompany = 1;
inline constexpr int kGuidePerEstablishment = 2;
inline constexpr int kGuidePerUnit = 3;
int PegarQuebraGPS(int company, TDateTime date);
