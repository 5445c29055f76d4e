// What the cheque forms print of a cheque besides its row: the day, month and year of issue apart, and the amount in
// words in capitals, padded with " -." so that nothing can be written after it. `cheques.toml` gives the forms their
// selection of cheques and the choice of the year's digits, pDigAno.
#pragma once

#include <string>

#include "host/rtl/datetime.h"

// Cheque forms leave this many characters for the amount in words.
inline constexpr int kChequeWordsWidth = 80;

struct ChequeDate {
  std::string day;    // "05"
  std::string month;  // "dezembro"
  std::string year;   // "2026", or "26" with two digits
};

// `year_digits` is the text of pDigAno: "2" for two digits, anything else for the whole year.
ChequeDate ChequeDateParts(TDateTime issued, const std::string& year_digits);

// The amount without its sign, in words and capitals, then " -." until the text has at least
// kChequeWordsWidth characters: "CEM REAIS -. -. ...". A text that long already takes nothing.
std::string ChequeAmountInWords(double amount);
