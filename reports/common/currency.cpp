/*
 * Both functions return early for the real, so it needs neither a stored rate nor a filled date
 * column; for other currencies the payroll row supplies the date for the query.
 */
#include "reports/common/currency.h"

#include "host/baselib/sql.h"

double CurrencyRate(int currency, TDateTime date) {
  if (currency == 0) return 1;
  const double rate = ExecutarSQL("Cotacao02", {currency, date}).Fields(0).AsFloat();
  if (rate == 0) throw EMissingRate(date);
  return rate;
}

double PayrollCurrencyRate(int currency, int day_option, const TDataSet& row) {
  if (currency == 0) return 1;
  const char* column = day_option == kRateOfFirstDay  ? "DataInicialFolha"
                       : day_option == kRateOfLastDay ? "DataFinalFolha"
                                                      : "DataPgto";
  return CurrencyRate(currency, row[column].AsDateTime());
}
