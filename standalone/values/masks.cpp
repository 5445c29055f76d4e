/*
 * Turns stored values into the text that a mask describes: amounts, dates, minutes, and document
 * or phone numbers. nFormatStr picks the formatter from the start of the mask and passes it the
 * picture inside MP(...). Digit pictures are filled from the right, so missing digits leave gaps
 * or zeros on the left, unless a text fits the slots exactly. Minutes go through Duration, which
 * rounds once before splitting into hours and remainder. Blank text prints as nothing under
 * nFormatStr, while a null depends on the kind of mask.
 */
#include "host/payrollbaselib/masks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/values/characters.h"
#include "standalone/values/decimal.h"
#include "standalone/values/parse.h"

using namespace standalone;

namespace {

constexpr std::string_view kSlots = "9Z0";
// From the first of these on, a slot is filled with zeros when digits run out; a 9 before it stays
// empty.
constexpr std::string_view kForcedSlots = "Z0";
constexpr int kMinutesPerHour = 60;
constexpr int kHundredthsPerHour = 100;

// What stands in MP(...), or the whole mask when it is a bare picture.
std::string_view PictureOf(std::string_view mask) {
  constexpr std::string_view kOpening = "MP(";
  const size_t start = mask.find(kOpening);
  if (start == mask.npos) return mask;
  mask.remove_prefix(start + kOpening.size());
  // Cutting at the semicolon first makes the last parenthesis the one that closes MP(, so
  // "TD;MP(MM/CCYY);X(1)" would yield MM/CCYY.
  const std::string_view clause = mask.substr(0, mask.find(';'));
  return clause.substr(0, clause.rfind(')'));
}

// Whether the value is a text that reads like the picture, such as "03/2023" for "MM/CCYY".
bool IsAlreadyFormatted(std::string_view picture, const Variant& value) {
  return std::ranges::equal(picture, Trimmed(value.TextView()),
                            [](char slot, char c) { return IsAsciiLetter(slot) ? IsAsciiDigit(c) : c == slot; });
}

// A text of as many digits as the picture has slots, as a stored document number is, with them in the slots in their
// order; none for any other.
std::optional<std::string> FilledExactly(std::string_view picture, const Variant& value) {
  // Only text qualifies, because a number has already lost the leading zeros that this function
  // keeps.
  if (value.Type() != VarType::Text) return std::nullopt;
  const std::string_view digits = value.TextView();
  if (digits.empty() || !std::ranges::all_of(digits, IsAsciiDigit)) return std::nullopt;
  std::string text(picture);
  size_t next = 0;
  for (char& c : text) {
    if (kSlots.find(c) == kSlots.npos) continue;
    if (next == digits.size()) return std::nullopt;
    c = digits[next++];
  }
  if (next != digits.size()) return std::nullopt;
  return text;
}

// The digits over the picture's slots, zero-filled to `forced`. Leading zeros never widen the picture.
std::string FormatDigits(std::string_view picture, const Variant& value, std::string_view forced) {
  if (std::optional<std::string> filled = FilledExactly(picture, value)) return std::move(*filled);
  Decimal number;
  if (value.Type() == VarType::Text || value.IsNull()) {
    number.whole = LimparStrToInteger(value.TextView());
    if (number.whole.empty()) return "";
    // Zeros are dropped only as far as the digits outnumber the slots. Fourteen digits starting
    // with four zeros over 11 slots lose three, not four; "813500100" over 8 slots loses none, and
    // its extra digit goes to the first slot.
    const size_t surplus = number.whole.size() - std::min(number.whole.size(), ForcedDigits(picture, kSlots, kSlots));
    number.whole.erase(0, std::min(surplus, number.whole.find_first_not_of('0')));
  } else {
    number = ToDecimal(value, 0);
  }
  // The minimum of 1 makes a numeric zero, whose whole part is empty, print as 0. Text without
  // digits has already returned as blank.
  ZeroFill(number.whole, std::max<size_t>(ForcedDigits(picture, kSlots, forced), 1));
  return (number.negative ? "-" : "") + FillPicture(picture, kSlots, number.whole);
}

std::string FormatNumber(std::string_view picture, const Variant& value) {
  const std::string_view whole = picture.substr(0, picture.find(','));
  // The slots after the comma set the decimals; without a comma the remainder is empty and gives
  // 0. For "999.99Z,ZZ" that is two decimals, and the point in the whole part turns grouping on.
  const size_t decimals = ForcedDigits(picture.substr(whole.size()), kSlots, kSlots);
  return DecimalToText(ToDecimal(value, static_cast<int>(decimals)), whole.find('.') != whole.npos,
                       std::max<size_t>(ForcedDigits(whole, kSlots, kForcedSlots), 1));
}

std::string FormatDate(std::string_view picture, const Variant& value) {
  if (value.IsNull()) return "";
  // This has to precede the conversion, because "03/2023" has no day from which to read a date.
  if (IsAlreadyFormatted(picture, value)) return Trim(value.TextView());
  return FormatDateTime(Replace(picture, "CCYY", "yyyy"), value.AsDateTime());
}

// An amount of minutes, rounded and split for printing.
struct Duration {
  Duration(double minutes, bool centesimal) {
    const int perHour = centesimal ? kHundredthsPerHour : kMinutesPerHour;
    // Rounding comes before the split so that the remainder can't reach a full hour: 13199.6
    // minutes become 13200 and print 220:00, not 219:60. In hundredths, 440 minutes are 733 units,
    // or 7:33.
    const std::int64_t units = Round(RoundValor(std::fabs(minutes) * perHour / kMinutesPerHour, 0));
    // Kept apart from the hours so that zeros go after the minus, as in -00:30. An amount that
    // rounds to zero has no sign.
    sign = minutes < 0 && units > 0 ? "-" : "";
    hours = IntToStr(units / perHour);
    rest = PreencherEsquerda(IntToStr(units % perHour), 2, '0');
  }

  std::string Hours(int digits) const { return sign + PreencherEsquerda(hours, digits, '0'); }
  std::string Text(int hourDigits) const { return Hours(hourDigits) + ":" + rest; }

  std::string sign;
  std::string hours;
  std::string rest;
};

std::string FormatMinutes(std::string_view mask, const Variant& value) {
  if (Pos(":", value.TextView()) > 0) return Trim(value.TextView());
  // Only pictures starting with HHH can be centesimal; the others print hours and minutes with
  // two-digit hours, even when the mask holds FCH.
  if (!PictureOf(mask).starts_with("HHH")) return Duration(value.AsFloat(), false).Text(2);
  return Duration(value.AsFloat(), Pos(";FCH", mask) > 0).Text(1);
}

// The digits of a phone's area code or number, which are stored as 0 when unknown.
std::string PhoneDigits(std::string_view text) {
  const std::string digits = LimparStrToInteger(text);
  return digits.find_first_not_of('0') == digits.npos ? "" : digits;
}

}  // namespace

std::string nFormatStr(std::string_view mask, const Variant& value) {
  if (value.Type() == VarType::Text && IsBlank(value.TextView())) return "";
  if (mask == kAmountMask) return DecimalToText(ToDecimal(value, 2), true);  // By far the most used.
  if (mask.starts_with("TR")) return FormatNumber(PictureOf(mask), value);
  if (mask.starts_with("TD")) return FormatDate(PictureOf(mask), value);
  if (mask.starts_with("THM")) return FormatMinutes(mask, value);
  return FormatDigits(PictureOf(mask), value, kForcedSlots);
}

// Forces every slot, unlike nFormatStr: 308 over "99-99999" gives 00-00308 here and 308 there.
std::string nMaskDoFormatText(std::string_view picture, const Variant& value) {
  return FormatDigits(picture, value, kSlots);
}

std::string FormatTime(double minutes, std::string_view centesimal, std::string_view hourPattern) {
  constexpr int kMostFilledDigits = 3;
  // A pattern of up to three characters gives the least number of hour digits; a longer one asks
  // for no filling.
  const int digits = Length(hourPattern) <= kMostFilledDigits ? Length(hourPattern) : 1;
  return Duration(minutes, InStrArray(Trimmed(centesimal), {"1", "True"})).Text(digits);
}

std::string ConverteMinutoEmHoraStr(double minutes, std::string_view pattern, bool centesimal) {
  const Duration duration(minutes, centesimal);
  std::string text;
  while (true) {
    text += TakeWhile(pattern, [](char c) { return c != '%'; });
    if (!TakeChar(pattern, '%')) return text;
    if (const std::string_view hours = TakeWhile(pattern, [](char c) { return c == 'h'; }); !hours.empty()) {
      text += duration.Hours(Length(hours));
    } else {
      // A % followed by neither h nor m stays as it is, and the next round copies what comes after
      // it.
      text += TakeWhile(pattern, [](char c) { return c == 'm'; }).empty() ? "%" : duration.rest;
    }
  }
}

std::string ConverteMinutoEmHoraStrDef(const Variant& minutes, std::string_view pattern, bool centesimal,
                                       std::string_view fallback) {
  // NAN marks a value that is not a number; the finite test then also sends infinities to the
  // fallback.
  const double number = VarToFloatDef(minutes, NAN);
  return std::isfinite(number) ? ConverteMinutoEmHoraStr(number, pattern, centesimal) : std::string(fallback);
}

std::string FormatarInscrFederal(TnTipoInscricao kind, std::string_view text) {
  switch (kind) {
    case TnTipoInscricao::Cpf: return nMaskDoFormatText("999.999.999-99", text);
    case TnTipoInscricao::Cnpj: return nMaskDoFormatText("99.999.999/9999-99", text);
    case TnTipoInscricao::Cei: return nMaskDoFormatText("99.999.99999/99", text);
  }
  // Reached only by a kind outside the cases above; it must not return, since no result follows.
  RaiseBadValue(IntToStr(static_cast<int>(kind)), "um tipo de inscrição válido");
}

std::string FormatarDddFone(std::string_view areaCode, std::string_view number) {
  const std::string phone = FormatDigits("99999-9999", PhoneDigits(number), kForcedSlots);
  const std::string area = PhoneDigits(areaCode);
  return phone.empty() || area.empty() ? phone : "(" + area + ") " + phone;
}

std::string PontoIdenta(std::string_view classification, int depth) {
  // Stops before the dot that ends the requested level. A depth of 0 or less, or one beyond the
  // last dot, gives the whole text.
  for (size_t i = 0; i < classification.size() && depth > 0; ++i) {
    if (classification[i] == '.' && --depth == 0) return std::string(classification.substr(0, i));
  }
  return std::string(classification);
}
