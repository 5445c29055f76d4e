/*
 * Turns what was typed for a parameter into the one text that is stored for it, or raises
 * EConvertError. StoredText trims the input, settles the empty case and then hands over to a
 * helper for the parameter's type, which checks the value and writes it in a uniform way. Check
 * lists travel as values joined by semicolons, which CheckedValues takes apart and ChecklistText
 * puts together again.
 */
#include "standalone/engine/parameter_def.h"

#include <algorithm>
#include <array>

#include "host/corelib/selection.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

// In the order of ParameterType.
constexpr std::array<std::string_view, 10> kTypeNames = {"text",           "integer",       "number",    "date",
                                                         "boolean",        "choice",        "checklist", "selection",
                                                         "text-selection", "date-selection"};

constexpr std::string_view kUnfilled = " ";

// Both bounds are inclusive and either may be absent: with a minimum of 1 and a maximum of 10, 10
// passes and 10.5 raises.
std::string BoundedNumber(const ParameterDef& def, double number) {
  if (def.min && number < *def.min) throw EConvertError("o mínimo é " + FloatToStr(*def.min) + ".");
  if (def.max && number > *def.max) throw EConvertError("o máximo é " + FloatToStr(*def.max) + ".");
  return FloatToStr(number);
}

std::string DateText(const std::string& typed) {
  // A single slash means a month and a year, which stand for the first day: "03/2024" is read as
  // "01/03/2024".
  const bool is_month = std::ranges::count(typed, '/') == 1;
  return DateToStr(StrToDate(is_month ? "01/" + typed : typed));
}

std::string BooleanText(const ParameterDef& def, const std::string& typed) {
  // Whatever form was typed, the parameter's own text is stored: if true_text is "S", both "1" and
  // "sim" give "S".
  if (InStrArray(typed, {def.true_text, "1", "true", "sim"})) return def.true_text;
  if (InStrArray(typed, {def.false_text, "0", "false", "não", "nao"})) return def.false_text;
  throw EConvertError("\"" + typed + "\" não é 1 (sim) nem 0 (não).");
}

std::string OfferedValue(const std::string& typed, const std::vector<TnEditorItem>& items) {
  std::vector<std::string> offered;
  for (const TnEditorItem& item : items) {
    if (!item.enabled) continue;
    // The answer is the item's own spelling, not the typed one. Disabled items neither match nor
    // appear in the error's list.
    if (SameText(Trim(item.value), typed)) return item.value;
    offered.push_back(item.value + " (" + item.caption + ")");
  }
  throw EConvertError("\"" + typed + "\" não está entre as opções: " + Join(offered, ", ") + ".");
}

std::string OfferedValues(const std::string& typed, const std::vector<TnEditorItem>& items) {
  std::vector<std::string> checked = CheckedValues(typed);
  // One value that is not on offer raises for the whole list. ChecklistText then restores the
  // order of the items and drops repeats: "c;a;a" becomes "a;c".
  for (std::string& value : checked) value = OfferedValue(value, items);
  return ChecklistText(items, checked);
}

std::string WellFormedSelection(const std::string& typed, ValueKind kind) {
  // The result is dropped, as the call serves only to check that the text can be read as a
  // selection of this kind.
  FilterInterval("", typed, kind);
  return typed;
}

}  // namespace

std::optional<ParameterType> ParseParameterType(std::string_view name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) return std::nullopt;
  // The position in the array is the enum's value, so "date", at index 3, gives kDate. Both must
  // keep the same order.
  return static_cast<ParameterType>(found - kTypeNames.begin());
}

std::string_view ParameterTypeName(ParameterType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

std::string_view ParameterDef::UnfilledText() const {
  using enum ParameterType;
  return type == kDate || type == kBoolean || type == kChecklist ? kUnfilled : "";
}

std::vector<TnEditorItem> ParameterDef::EditorItems() const {
  std::vector<TnEditorItem> items;
  for (const Choice& choice : choices) items.push_back({choice.value, choice.label});
  return items;
}

bool ParameterDef::IsTrue(std::string_view stored) const {
  // The parameter's own two texts are compared first, because StrToBool need not know them.
  if (stored == true_text) return true;
  return stored != false_text && !IsBlank(stored) && StrToBool(stored);
}

std::string ParameterDef::StoredText(std::string_view typed, const std::vector<TnEditorItem>& items) const {
  using enum ParameterType;
  const std::string text = Trim(typed);
  // An empty choice goes on to OfferedValue, since an item may have a blank value, and a text is
  // stored as typed, with its outer blanks.
  if (text.empty() && type != kText && type != kChoice) return std::string(UnfilledText());
  switch (type) {
    case kText: break;
    case kInteger: return BoundedNumber(*this, StrToInt(text));
    case kNumber: return BoundedNumber(*this, StrToFloat(text));
    case kDate: return DateText(text);
    case kBoolean: return BooleanText(*this, text);
    case kChoice: return OfferedValue(text, items);
    case kChecklist: return OfferedValues(text, items);
    case kSelection: return WellFormedSelection(text, ValueKind::Number);
    case kTextSelection: return WellFormedSelection(text, ValueKind::Text);
    case kDateSelection: return WellFormedSelection(text, ValueKind::Date);
  }
  return std::string(typed);
}

std::vector<std::string> CheckedValues(std::string_view text) {
  std::vector<std::string> values;
  for (const std::string& item : StrToStrArray(text, ";")) {
    if (!IsBlank(item)) values.push_back(Trim(item));
  }
  return values;
}

std::string ChecklistText(const std::vector<TnEditorItem>& items, const std::vector<std::string>& checked) {
  std::vector<std::string> values;
  for (const TnEditorItem& item : items) {
    if (InStrArray(item.value, checked)) values.push_back(item.value);
  }
  return values.empty() ? std::string(kUnfilled) : Join(values, ";");
}

}  // namespace standalone
