/*
 * Writes an amount in Portuguese words with its unit. ValorPorExtenso rounds to two decimals,
 * limits the size and writes the sign; Magnitude joins the whole part and the hundredths, and
 * Counted picks the form of the unit. Words spells a number by splitting off its largest scale and
 * calling itself on the count and the rest. It indexes tables with its argument, so it must not
 * get a negative number.
 */
#include "host/baselib/words.h"

#include <cstdint>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/values/decimal.h"

namespace {

constexpr const char* kMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
constexpr const char* kUnits[] = {"zero",     "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                                  "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                  "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char* kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                 "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char* kHundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                     "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// The singular phrase includes its count, so that 1000 gives "mil" and not "um mil"; the plural
// follows the spelled count.
struct Scale {
  std::int64_t size;
  const char* one;
  const char* plural;
};

constexpr std::int64_t kMillion = 1'000'000;
constexpr size_t kMostDigits = 15;
// Must run from largest to smallest, since Words takes the first scale that fits.
constexpr Scale kScales[] = {{kMillion * kMillion, "um trilhão", "trilhões"},
                             {1000 * kMillion, "um bilhão", "bilhões"},
                             {kMillion, "um milhão", "milhões"},
                             {1000, "mil", "mil"}};

// Only the last group is joined with "e", and only when it is below a hundred or a round hundred:
// "mil e duzentos", but "mil duzentos e um".
bool TakesConjunction(std::int64_t rest) {
  while (rest % 1000 == 0) rest /= 1000;
  // The rest must not be zero, or the loop above would never end. In 2,500,000 the rest 500,000
  // shrinks to 500 and takes "e"; in 1,020,003 the rest 20,003 does not.
  return rest < 100 || (rest < 1000 && rest % 100 == 0);
}

std::string Words(std::int64_t number) {
  for (const Scale& scale : kScales) {
    if (number < scale.size) continue;
    const std::int64_t count = number / scale.size;
    const std::int64_t rest = number % scale.size;
    const std::string head = count == 1 ? scale.one : Words(count) + " " + scale.plural;
    return rest == 0 ? head : head + (TakesConjunction(rest) ? " e " : " ") + Words(rest);
  }
  // Numbers below 20 end here, so the empty entries of kTens are never read.
  if (number < 20) return kUnits[number];
  if (number == 100) return "cem";
  const std::string head = number < 100 ? kTens[number / 10] : kHundreds[number / 100];
  const std::int64_t rest = number % (number < 100 ? 10 : 100);
  return rest == 0 ? head : head + " e " + Words(rest);
}

// "um real", "dois reais", "um milhão de reais".
std::string Counted(std::int64_t number, const std::string& singular, const std::string& plural) {
  const std::string& unit = number == 1 ? singular : plural;
  if (unit.empty()) return Words(number);
  return Words(number) + (number > 0 && number % kMillion == 0 ? " de " : " ") + unit;
}

std::string Magnitude(std::int64_t whole, int hundredths, const std::string& singular, const std::string& plural) {
  if (hundredths == 0) return Counted(whole, singular, plural);
  // Only this unit has centavos. A zero whole part is then left out: 0.01 is "um centavo".
  if (SameText(singular, "real")) {
    return (whole == 0 ? "" : Counted(whole, singular, plural) + " e ") + Counted(hundredths, "centavo", "centavos");
  }
  // Spelled as the digits after the comma: 5 hundredths give "zero cinco", 50 give "cinco" and 25
  // give "vinte e cinco".
  const std::string decimals =
      hundredths < 10 ? "zero " + Words(hundredths) : Words(hundredths % 10 == 0 ? hundredths / 10 : hundredths);
  // An empty unit leaves a trailing space, which TrimRight removes.
  return TrimRight(Words(whole) + " vírgula " + decimals + " " + plural);
}

}  // namespace

std::string ValorPorExtenso(double value, std::string_view singular, std::string_view plural) {
  const standalone::Decimal number = standalone::ToDecimal(value, 2);
  if (number.whole.size() > kMostDigits) throw EConvertError("Valor grande demais para ser escrito por extenso.");
  return (number.negative ? "menos " : "") +
         Magnitude(StrToInt64Def(number.whole, 0), StrToInt(number.fraction), Trim(singular), Trim(plural));
}

std::string MonthName(TDateTime date) { return kMonths[MonthOf(date) - 1]; }
