// Amounts and months in Portuguese words, in lower case.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/datetime.h"

// The value, rounded to two decimals, in words: (1200.5, "real", "reais") gives "mil e duzentos reais e cinquenta
// centavos". With other units, or blank ones for the number alone, decimals read "dois vírgula cinco dias". Raises
// EConvertError from a thousand trillions up.
std::string ValorPorExtenso(double value, std::string_view singular = "", std::string_view plural = "");

// "janeiro" to "dezembro".
std::string MonthName(TDateTime date);
