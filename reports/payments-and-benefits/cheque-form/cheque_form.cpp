/*
 * Turns a cheque's issue date and amount into the texts its form prints, from the arguments alone.
 */
#include "reports/payments-and-benefits/cheque-form/cheque_form.h"

#include <cmath>

#include "host/baselib/words.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

ChequeDate ChequeDateParts(TDateTime issued, const std::string& year_digits) {
  const std::string year = IntToStr(YearOf(issued));
  return {.day = PreencherEsquerda(IntToStr(DayOf(issued)), 2, '0'),
          .month = MonthName(issued),
          .year = year_digits == "2" ? Copy(year, 3, 2) : year};
}

std::string ChequeAmountInWords(double amount) {
  constexpr std::string_view kFiller = " -.";
  std::string words = AnsiUpperCase(ValorPorExtenso(std::fabs(amount), "real", "reais"));
  const int length = Length(words);
  // The filler goes in whole, so the text can pass the width: "CEM REAIS" has 9 characters, 71 are
  // wanted, and 24 fillers add 72, which makes 81.
  for (int appended = 0; appended < kChequeWordsWidth - length; appended += Length(kFiller)) words += kFiller;
  return words;
}
