// Printing in another currency: every amount is divided by one rate, taken once for the whole print.
#pragma once

#include "host/corelib/dataset.h"
#include "host/rtl/errors.h"

// "Não existe cotação para 31/03/2024"
class EMissingRate : public Exception {
 public:
  explicit EMissingRate(TDateTime date) : Exception("Não existe cotação para " + DateToStr(date)) {}
};

// What one unit of the currency costs on the date; 1 for currency 0, which is the real. Raises EMissingRate when no
// rate is stored, or a rate of 0.
double CurrencyRate(int currency, TDateTime date);

// Values of pDiaConver; any other is the payment date.
inline constexpr int kRateOfFirstDay = 0;
inline constexpr int kRateOfLastDay = 1;

// The rate on the DataInicialFolha, DataFinalFolha or DataPgto of the current row, as `day_option` says.
double PayrollCurrencyRate(int currency, int day_option, const TDataSet& row);
