// A company's tax options, which have a history. Each answers 0 when the company has no options on the date.
#pragma once

#include <string_view>

#include "host/rtl/datetime.h"

// The value of that column of CfgEmpresaPyxOpcao in force on the date. An unknown option raises.
int PegarCfgEmpresaOpcao(std::string_view option, int company, TDateTime date);

// The size class, which decides the employer's contributions.
int PegarPorteEmp(int company, TDateTime date);

// Size classes. Those not named here pay the employer's share on the payroll as usual.
inline constexpr int kPorteOrdinario = 1;
inline constexpr int kPorteSimples = 2;  // simplified regime: no employer's share
inline constexpr int kPorteAnexoIV = 8;  // simplified regime with activities of its Annex IV: a share on those only
inline constexpr int kPorteIsento = 9;   // no employer's share
inline constexpr int kPorteReceitaObrigatoria = 10;  // pays on its revenue by law
inline constexpr int kPorteReceitaOpcional = 11;     // pays on its revenue by its own option
// Whether the company pays no employer's share of the payroll (2, 3, 6 and 9).
bool PorteSemParteEmpresa(int size_class);
// Whether the size class is one of the simplified regime (2, 3, 6 and 8); the view VCfgEmpresaOpcao says the same.
bool PorteSimplesNacional(int size_class);
// Whether the employer's share falls on revenue rather than on the payroll (10 and 11).
bool PorteDesonerado(int size_class);

// The day from which the company's options in force on the date hold; 0 when it has none by then.
TDateTime PegarDataOpcaoEmpresa(int company, TDateTime date);

// What gets a social-security guide of its own.
inline constexpr int kGuidePerCompany = 1;
inline constexpr int kGuidePerEstablishment = 2;
inline constexpr int kGuidePerUnit = 3;
int PegarQuebraGPS(int company, TDateTime date);
