/*
 * Fills a pattern's % specifiers with the given values, in the style of Delphi's Format. The
 * pattern is consumed from the left: literal text is copied, then each specifier is parsed,
 * converted and padded to its width. Numbers go through the shared decimal code, so they get a
 * decimal comma and its rounding. A specifier that can't be served raises an error instead of
 * printing something partial.
 */
#include "host/rtl/format.h"

#include <optional>

#include "host/rtl/text.h"
#include "standalone/values/characters.h"
#include "standalone/values/decimal.h"
#include "standalone/values/parse.h"

using namespace standalone;

namespace {

constexpr int kDefaultDecimals = 2;
constexpr size_t kLongestNumber = 5;

// %[index:][-][width][.precision]type
struct Specifier {
  std::optional<int> index;
  bool alignLeft = false;
  int width = 0;
  std::optional<int> precision;
  char type = 0;
};

// Takes the digits at the start of the text; 0 when there are none. An absurdly long number is left, to be refused.
int TakeNumber(std::string_view& text) {
  // Works on a copy so that a refused number stays in the text: in "%123456d" the digit 1 then
  // becomes the type, which Convert rejects.
  std::string_view rest = text;
  const std::string_view digits = TakeDigits(rest);
  if (digits.size() > kLongestNumber) return 0;
  text = rest;
  return static_cast<int>(ParseInteger(digits).value_or(0));
}

Specifier TakeSpecifier(std::string_view& text) {
  Specifier specifier;
  // An index and a width look alike until the colon, so the digits are read ahead on a copy:
  // "%2:5d" has index 2 and width 5, "%5d" only a width.
  std::string_view afterIndex = text;
  if (const int index = TakeNumber(afterIndex); TakeChar(afterIndex, ':')) {
    specifier.index = index;
    text = afterIndex;
  }
  specifier.alignLeft = TakeChar(text, '-');
  specifier.width = TakeNumber(text);
  // A point without digits means precision 0, so "%.f" prints no decimals rather than the default
  // two.
  if (TakeChar(text, '.')) specifier.precision = TakeNumber(text);
  if (!text.empty()) {
    specifier.type = AsciiLower(text.front());
    text.remove_prefix(1);
  }
  return specifier;
}

std::optional<std::string> Convert(const Specifier& specifier, const Variant& value) {
  switch (specifier.type) {
    case 's': return specifier.precision ? LeftStr(value.AsString(), *specifier.precision) : value.AsString();
    // Precision is a least digit count here: 7 under "%.3d" gives 007. Fractions are rounded, so
    // 2.5 gives 3.
    case 'd': return DecimalToText(ToDecimal(value, 0), false, std::max(specifier.precision.value_or(1), 1));
    case 'f': return DecimalToText(ToDecimal(value, specifier.precision.value_or(kDefaultDecimals)), false);
    case 'n': return DecimalToText(ToDecimal(value, specifier.precision.value_or(kDefaultDecimals)), true);
    default: return std::nullopt;
  }
}

}  // namespace

std::string FormatVariants(std::string_view pattern, std::initializer_list<Variant> arguments) {
  std::string result;
  std::string_view rest = pattern;
  size_t next = 0;
  while (true) {
    result += TakeWhile(rest, [](char c) { return c != '%'; });
    if (!TakeChar(rest, '%')) return result;
    if (TakeChar(rest, '%')) {
      result += '%';
      continue;
    }
    const Specifier specifier = TakeSpecifier(rest);
    // An index also moves the sequence: after "%1:s", a plain "%s" takes argument 2, counting from
    // 0.
    if (specifier.index) next = *specifier.index;
    const auto text = next < arguments.size() ? Convert(specifier, arguments.begin()[next++]) : std::nullopt;
    if (!text) RaiseBadValue(pattern, "um formato válido para os valores informados");
    result +=
        specifier.alignLeft ? PreencherDireita(*text, specifier.width) : PreencherEsquerda(*text, specifier.width);
  }
}
