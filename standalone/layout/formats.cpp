/*
 * Turns the text of a format, such as "number(2)", into a function and its argument, and holds the
 * functions that change a value in place. The ValueFormat constructor looks the name up in
 * FormatTable, keeps the entry's role and function, and has ReadArgument check the argument and
 * store it in the format's own fields, where the function finds it later. A value that a figure
 * format cannot read mostly passes through unchanged. ShownText, ComparedText and IsTrue settle
 * how a value is shown, matched and tested, so that zero dates and booleans behave alike.
 */
#include "standalone/layout/formats.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "host/baselib/words.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/layout/grid_writer.h"

namespace standalone {
namespace {

constexpr int kMostDigits = 30;
constexpr int kMostColumns = 999;  // of a paragraph or a cut, as of a placeholder's width
constexpr std::size_t kCpfDigits = 11;
constexpr std::size_t kCeiDigits = 12;

// Blank means null, a zero date, or text that is empty or spells the zero date. The number 0 and a
// false boolean are not blank.
bool IsBlankValue(const Variant& value) {
  switch (value.Type()) {
    case VarType::Null: return true;
    case VarType::Date: return value.AsDateTime().IsZero();
    case VarType::Text: return IsBlank(value.TextView()) || value.TextView() == kZeroDateText;
    default: return false;
  }
}

// NaN stands for "not a number" as the default, and the finite test turns it, and infinity, into
// an empty result.
std::optional<double> NumberOf(const Variant& value) {
  const double number = VarToFloatDef(value, std::numeric_limits<double>::quiet_NaN());
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Each of these three leaves alone a value that is not of its kind.
void ShowNumber(Variant& value, auto show) {
  if (const auto number = NumberOf(value)) value = show(*number);
}

void ShowDate(Variant& value, auto show) {
  // The default lies a day before the earliest date, so a value that is not a date fails the range
  // test below and stays as it is. The upper bound lets in the last day with any time of day.
  const TDateTime no_date = kMinDate - 1;
  const TDateTime date = VarToDateTimeDef(value, no_date);
  if (date > no_date && date < kMaxDate + 1) value = date.IsZero() ? std::string() : show(date);
}

// A document number of zeros is one that nobody filled in. A CNPJ may hold letters, and then has no mask to follow.
void ShowDocument(Variant& value, auto show) {
  const std::string text = value.AsString();
  // The parameter is unsigned because std::isalpha is undefined for the negative values that a
  // plain char may give for accented letters.
  if (std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); })) return;
  const std::string digits = LimparStrToInteger(text);
  // The test also holds when there are no digits at all, so that case gives an empty text rather
  // than an empty mask.
  value = digits.find_first_not_of('0') == std::string::npos ? std::string() : show(digits);
}

// Words of a number that counts something feminine, such as hours: "uma", "duas", "duzentas".
std::string Feminine(const std::string& words) {
  std::string feminine;
  for (const std::string& word : StrToStrArray(words, " ")) {
    std::string changed = word == "um" ? "uma" : word == "dois" ? "duas" : word;
    // Replaces the "o" before the final "s": "duzentos" becomes "duzentas". Words are compared
    // whole, so "um" changes in "vinte e um" but not inside a longer word.
    if (changed.ends_with("entos")) changed.replace(changed.size() - 2, 1, "a");
    feminine += (feminine.empty() ? "" : " ") + changed;
  }
  return feminine;
}

std::string CountOf(long count, std::string_view singular, std::string_view plural, bool feminine) {
  const std::string words = ValorPorExtenso(static_cast<double>(count), "", "");
  return (feminine ? Feminine(words) : words) + " " + std::string(count == 1 ? singular : plural);
}

// 2640 minutes: "44 (quarenta e quatro) horas"; 2200: "36 horas e 40 minutos (trinta e seis horas e quarenta minutos)".
std::string HoursInWords(double minutes) {
  // Rounding comes before the split, so that the minutes never show as 60: 119.6 becomes 120,
  // which is 2 hours and no rest.
  const long total = std::lround(minutes);
  const long hours = total / 60;
  const long rest = total % 60;
  const auto figure = [](long count, std::string_view singular, std::string_view plural) {
    return IntToStr(count) + " " + std::string(count == 1 ? singular : plural);
  };
  // Tested before the case without hours, so zero minutes is shown as a count of hours.
  if (rest == 0) {
    return IntToStr(hours) + " (" + Feminine(ValorPorExtenso(static_cast<double>(hours), "", "")) + ") " +
           (hours == 1 ? "hora" : "horas");
  }
  if (hours == 0) return IntToStr(rest) + " (" + ValorPorExtenso(static_cast<double>(rest), "", "") + ") minutos";
  return figure(hours, "hora", "horas") + " e " + figure(rest, "minuto", "minutos") + " (" +
         CountOf(hours, "hora", "horas", true) + " e " + CountOf(rest, "minuto", "minutos", false) + ")";
}

// Chooses the mask by length alone: up to 11 digits is a CPF, exactly 12 a CEI, and any other
// length a CNPJ.
std::string Inscription(const std::string& digits) {
  if (digits.size() <= kCpfDigits) return FormatarInscrFederal(TnTipoInscricao::Cpf, digits);
  return FormatarInscrFederal(digits.size() == kCeiDigits ? TnTipoInscricao::Cei : TnTipoInscricao::Cnpj, digits);
}

}  // namespace

// The functions share one signature, so that a ValueFormat can keep a plain pointer to its own. A
// new format needs a row in kEntries, and a case in ReadArgument only if it takes a new kind of
// argument.
struct FormatTable {
  using F = const ValueFormat&;
  using Role = ValueFormat::Role;
  // The kind also decides the field that is filled: kDecimals and kText use text_, kCount and
  // kColumns use count_, and kPairs uses map_.
  enum class Argument { kNone, kDecimals, kCount, kColumns, kText, kPairs };

  struct Entry {
    std::string_view name;
    Role role;
    Argument argument;
    void (*apply)(F, Variant&);
  };

  static void Amount(F, Variant& value) { ShowNumber(value, FormatAmount); }
  // text_ holds the mask that ReadArgument built from the number of decimals, not the argument
  // itself.
  static void Number(F format, Variant& value) {
    ShowNumber(value, [&](double number) { return FormatFloat(format.text_, number); });
  }
  static void Hours(F, Variant& value) {
    ShowNumber(value, [](double minutes) { return FormatTime(minutes, "0", "0"); });
  }
  static void Words(F, Variant& value) {
    ShowNumber(value, [](double number) { return ValorPorExtenso(number, "real", "reais"); });
  }
  static void NumberWords(F, Variant& value) {
    ShowNumber(value, [](double number) { return ValorPorExtenso(number, "", ""); });
  }
  static void HourWords(F, Variant& value) {
    // Negative minutes are shown in figures, since HoursInWords would split them into a negative
    // count of hours and a negative rest.
    ShowNumber(value,
               [](double minutes) { return minutes < 0 ? FormatTime(minutes, "0", "0") : HoursInWords(minutes); });
  }
  static void BlankZero(F, Variant& value) {
    // An empty optional never equals 0.0, so text that is not a number stays. A zero becomes null,
    // which a later "or" replaces and a later "before" or "after" leaves without wording.
    if (NumberOf(value) == 0.0) value = Variant();
  }
  static void Zeros(F format, Variant& value) {
    const std::string text = ComparedText(value);
    // Only plain digits are padded: with zeros(5), "42" becomes "00042", while "-42" and "4.2"
    // stay as they are. An empty value stays empty instead of turning into a row of zeros.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return;
    value = PreencherEsquerda(text, format.count_, '0');
  }

  static void ShortDate(F, Variant& value) { ShowDate(value, DateToStr); }
  static void Month(F, Variant& value) {
    ShowDate(value, [](TDateTime date) { return FormatDateTime("mm/yyyy", date); });
  }
  static void LongDate(F, Variant& value) {
    ShowDate(value, [](TDateTime date) { return FormatDateTime("d' de 'mmmm' de 'yyyy", date); });
  }

  static void Cpf(F, Variant& value) {
    ShowDocument(value, [](const std::string& digits) { return FormatarInscrFederal(TnTipoInscricao::Cpf, digits); });
  }
  static void Cnpj(F, Variant& value) {
    ShowDocument(value, [](const std::string& digits) { return FormatarInscrFederal(TnTipoInscricao::Cnpj, digits); });
  }
  static void Inscr(F, Variant& value) { ShowDocument(value, Inscription); }
  static void Pis(F, Variant& value) {
    ShowDocument(value, [](const std::string& digits) { return nMaskDoFormatText("999.99999.99-9", digits); });
  }
  static void Cep(F, Variant& value) {
    ShowDocument(value, [](const std::string& digits) { return nMaskDoFormatText("99999-999", digits); });
  }

  // An exact key wins over "*", and the first of two equal keys wins. With map(1=Sim,*=Outro), 1
  // gives "Sim" and 7 gives "Outro", but an empty value skips "*" and stays empty. Without a match
  // the value is left alone.
  static void Map(F format, Variant& value) {
    const std::string key = ComparedText(value);
    const auto find = [&](std::string_view wanted) {
      return std::ranges::find_if(format.map_, [&](const auto& pair) { return pair.first == wanted; });
    };
    auto found = find(key);
    if (found == format.map_.end() && !key.empty()) found = find("*");
    if (found != format.map_.end()) value = found->second;
  }
  // A choice does not change its value; only the role sets it apart.
  static void Keep(F, Variant&) {}
  static void Upper(F, Variant& value) { value = AnsiUpperCase(ShownText(value)); }
  static void Trimmed(F, Variant& value) { value = Trim(ShownText(value)); }
  static void From(F format, Variant& value) { value = Copy(ShownText(value), format.count_); }
  // Head and Tail call WrapFirstLine alike, so with the same width they give the two parts of a
  // single cut.
  static void Head(F format, Variant& value) { value = WrapFirstLine(ShownText(value), format.count_).head; }
  static void Tail(F format, Variant& value) { value = WrapFirstLine(ShownText(value), format.count_).tail; }
  static void Or(F format, Variant& value) {
    if (IsBlankValue(value)) value = format.text_;
  }
  // A blank value drops the wording too, so that no label is left standing without its value.
  static void Before(F format, Variant& value) {
    value = IsBlankValue(value) ? std::string() : format.text_ + value.AsString();
  }
  static void After(F format, Variant& value) {
    value = IsBlankValue(value) ? std::string() : value.AsString() + format.text_;
  }

  // The constructor takes the first entry with the name, so names must stay unique.
  static constexpr Entry kEntries[] = {
      {"amount", Role::kFigure, Argument::kNone, Amount},
      {"number", Role::kFigure, Argument::kDecimals, Number},
      {"hours", Role::kFigure, Argument::kNone, Hours},
      {"zeros", Role::kFigure, Argument::kCount, Zeros},
      {"date", Role::kFigure, Argument::kNone, ShortDate},
      {"month", Role::kFigure, Argument::kNone, Month},
      {"longdate", Role::kFigure, Argument::kNone, LongDate},
      {"cpf", Role::kFigure, Argument::kNone, Cpf},
      {"cnpj", Role::kFigure, Argument::kNone, Cnpj},
      {"inscr", Role::kFigure, Argument::kNone, Inscr},
      {"pis", Role::kFigure, Argument::kNone, Pis},
      {"cep", Role::kFigure, Argument::kNone, Cep},
      {"words", Role::kFigure, Argument::kNone, Words},
      {"numberwords", Role::kFigure, Argument::kNone, NumberWords},
      {"hourwords", Role::kFigure, Argument::kNone, HourWords},
      {"blankzero", Role::kValue, Argument::kNone, BlankZero},
      {"map", Role::kValue, Argument::kPairs, Map},
      {"choice", Role::kChoice, Argument::kNone, Keep},
      {"upper", Role::kText, Argument::kNone, Upper},
      {"trim", Role::kText, Argument::kNone, Trimmed},
      {"from", Role::kText, Argument::kColumns, From},
      {"head", Role::kText, Argument::kColumns, Head},
      {"tail", Role::kText, Argument::kColumns, Tail},
      {"or", Role::kWording, Argument::kText, Or},
      {"before", Role::kWording, Argument::kText, Before},
      {"after", Role::kWording, Argument::kText, After},
  };

  static void ReadArgument(const Entry& entry, std::string_view argument, ValueFormat& format) {
    // An empty argument counts as none: "date()" is the same as "date", and "number()" shows no
    // decimals, but "or()" is refused.
    const bool optional = entry.argument == Argument::kNone || entry.argument == Argument::kDecimals;
    if (argument.empty() && !optional) throw Exception("\"" + std::string(entry.name) + "\" needs an argument");
    switch (entry.argument) {
      case Argument::kNone:
        if (!argument.empty()) throw Exception("\"" + std::string(entry.name) + "\" takes no argument");
        break;
      case Argument::kDecimals: {
        const int decimals = argument.empty() ? 0 : ParseCount(argument, 0, kMostDigits);
        // Two decimals give "#,##0.00". None gives "#,##0", without a point that would have
        // nothing after it.
        format.text_ = decimals == 0 ? "#,##0" : "#,##0." + StringOfChar('0', decimals);
        break;
      }
      case Argument::kCount: format.count_ = ParseCount(argument, 1, kMostDigits); break;
      case Argument::kColumns: format.count_ = ParseCount(argument, 1, kMostColumns); break;
      // Kept with its spaces, which separate the wording from the value in "before" and "after".
      case Argument::kText: format.text_ = argument; break;
      case Argument::kPairs: ReadPairs(argument, format); break;
    }
  }

  // A comma that is not followed by another "key=" belongs to the text: "1=Sim, com aviso,2=Não".
  static void ReadPairs(std::string_view argument, ValueFormat& format) {
    // The example splits into "1=Sim", " com aviso" and "2=Não". The second has no "=", so it goes
    // back onto "Sim" together with the comma that the split removed.
    for (const std::string& item : StrToStrArray(argument, ",")) {
      const std::size_t equals = item.find('=');
      if (equals != std::string::npos) {
        // The key is trimmed because Map looks for a trimmed text. Only the first "=" separates,
        // so "1=a=b" maps 1 to "a=b".
        format.map_.emplace_back(Trim(item.substr(0, equals)), item.substr(equals + 1));
      } else if (!format.map_.empty()) {
        format.map_.back().second += "," + item;
      } else {
        // Reached only while there is no pair yet for the text to continue.
        throw Exception("\"map\" takes pairs, as in map(1=Mensal,2=Horista)");
      }
    }
  }
};

ValueFormat::ValueFormat(std::string_view text) {
  const std::size_t open = text.find('(');
  const std::string name = Trim(text.substr(0, open));
  const auto* entry = std::ranges::find(FormatTable::kEntries, name, &FormatTable::Entry::name);
  if (entry == std::end(FormatTable::kEntries)) throw Exception("unknown format \"" + name + "\"");
  std::string_view argument;
  if (open != std::string_view::npos) {
    // The "(" was found, so there is a character to find here. In "map(" it is the "(" itself,
    // which the next line refuses, and past that check the length of the argument cannot go below
    // zero. Parentheses inside the argument are kept.
    const std::size_t close = text.find_last_not_of(' ');
    if (text[close] != ')') throw Exception("the argument of \"" + name + "\" must end with \")\"");
    argument = text.substr(open + 1, close - open - 1);
  }
  role_ = entry->role;
  apply_ = entry->apply;
  FormatTable::ReadArgument(*entry, argument, *this);
}

std::string ShownText(const Variant& value) {
  std::string text = value.AsString();
  if (text == kZeroDateText) text.clear();
  return text;
}

// Booleans become "1" and "0", whether typed or spelled exactly "True" and "False", so that one
// map key serves both. Other spellings stay as text.
std::string ComparedText(const Variant& value) {
  if (value.Type() == VarType::Boolean) return value.AsBoolean() ? "1" : "0";
  std::string text = Trim(ShownText(value));
  if (text == "True") return "1";
  if (text == "False") return "0";
  return text;
}

bool IsTrue(const Variant& value) {
  // A switch's "0" or "1" needs no reading as a number.
  if (const std::string_view text = value.TextView(); value.Type() == VarType::Text && text.size() == 1) {
    if (text[0] >= '0' && text[0] <= '9') return text[0] != '0';
  }
  // Text that is not a number is true unless it is "False" in any case: "N" is true, "00" is
  // false, and so is any blank.
  return !IsBlankValue(value) && NumberOf(value) != 0.0 && !SameText(value.TextView(), "False");
}

// The whole text must be the number: std::from_chars skips no spaces and takes no plus sign, so "
// 5", "+5", "5a" and an empty text all raise. A number too large for an int is reported as an
// error and raises too.
int ParseCount(std::string_view text, int least, int most) {
  int count = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, count);
  if (error != std::errc() || end != last || count < least || count > most) {
    throw Exception("\"" + std::string(text) + "\" is not a number from " + std::to_string(least) + " to " +
                    std::to_string(most));
  }
  return count;
}

}  // namespace standalone
