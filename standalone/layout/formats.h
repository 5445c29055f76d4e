// The formats of a placeholder, such as `amount` and `map(1=Mensal,2=Horista)`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rtl/variant.h"

namespace standalone {

class ValueFormat {
 public:
  // What a format does, which decides how its placeholder is read, cut and recorded.
  enum class Role {
    kFigure,   // makes an amount, a date or a document number of the typed value; the result is never cut
    kValue,    // makes some other text of the typed value
    kChoice,   // the resolver answers it
    kText,     // changes the displayed text
    kWording,  // adds the definition's own words, which are not recorded
  };

  // Parses "name" or "name(argument)". Raises Exception.
  explicit ValueFormat(std::string_view text);

  Role role() const { return role_; }
  void Apply(Variant& value) const { apply_(*this, value); }

 private:
  friend struct FormatTable;

  Role role_ = Role::kText;
  void (*apply_)(const ValueFormat&, Variant&) = nullptr;
  std::string text_;  // the argument, or the pattern made of it
  int count_ = 0;
  std::vector<std::pair<std::string, std::string>> map_;
};

// How the zero date reads once something has made a text of it.
inline constexpr std::string_view kZeroDateText = "30/12/1899";

// The value as it prints: null and the zero date are blank.
std::string ShownText(const Variant& value);

// The value as `map` and conditions compare it: trimmed, with Booleans as 1 and 0.
std::string ComparedText(const Variant& value);

// Whether the value is none of blank, zero, false and the zero date.
bool IsTrue(const Variant& value);

// A whole number of the language, such as a width. Raises Exception unless it lies from `least` to `most`.
int ParseCount(std::string_view text, int least, int most);

}  // namespace standalone
