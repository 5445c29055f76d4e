/*
 * Writes a date in long form and a count of months as years and months, in Portuguese.
 */
#include "host/payrollbaselib/spelled_out.h"

#include "host/rtl/format.h"

namespace {

constexpr int kMonthsInYear = 12;

std::string Years(int count) { return Format(count == 1 ? "%d ano" : "%d anos", count); }
std::string Months(int count) { return Format(count == 1 ? "%d mês" : "%d meses", count); }

}  // namespace

std::string DataExtenso(TDateTime date) { return FormatDateTime(R"(d" de "mmmm" de "yyyy)", date); }

// 30 months give 2 and 6, "2 anos e 6 meses"; 12 give "1 ano"; 0 gives "0 meses".
std::string pyxVIdade(int months) {
  const int years = months / kMonthsInYear;
  const int rest = months % kMonthsInYear;
  if (years == 0) return Months(rest);
  return rest == 0 ? Years(years) : Years(years) + " e " + Months(rest);
}
