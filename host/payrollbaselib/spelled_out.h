// Dates and ages as a letter writes them.
#pragma once

#include <string>

#include "host/rtl/datetime.h"

// "5 de julho de 2024".
std::string DataExtenso(TDateTime date);

// An age given in months: "1 ano e 6 meses", "7 anos", "1 mês".
std::string pyxVIdade(int months);
