/*
 * Holds what a report's sections can show: values, query rows, labels, pictures and published
 * operations, the last three created when first asked for by name. It also turns them into text.
 * ExpandCaption rewrites a caption in three passes, the names in brackets first, and ShownText
 * gives a column's text with the zero date left blank. Labels remember whether a plug-in has
 * filled them, which lets the report tell which were written but never placed.
 */
#include "standalone/engine/report_data.h"

#include <algorithm>
#include <utility>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

constexpr std::string_view kStepPrefix = "Step_";
constexpr std::string_view kDescribedOpening = "@IsData~";
constexpr std::string_view kDateOpening = "@var(pyxVFormatDateTime;'";

// The further arguments are used only when the name is new; an entry that exists is answered as it
// stands.
template <class Value, class... Arguments>
Value& FindOrAdd(NameMap<Value>& map, std::string_view name, const Arguments&... arguments) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map.try_emplace(std::string(name), arguments...).first->second;
}

// The text of "pName" or "Step_1.Column"; none when there is no such thing.
std::optional<std::string> NamedText(const ReportData& data, std::string_view name) {
  // Values come before columns, and being named in a caption counts as being shown.
  if (StoredValue* value = data.params.Find(name)) {
    value->MarkShown();
    return value->Text();
  }
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || !SameText(name.substr(0, kStepPrefix.size()), kStepPrefix)) return std::nullopt;
  // "Step_2.Nome" gives step 2, the second entry. A part that is no number gives 0, which the next
  // line turns away.
  const int step = StrToIntDef(name.substr(kStepPrefix.size(), dot - kStepPrefix.size()), 0);
  if (step < 1 || std::cmp_greater(step, data.steps.size())) return std::nullopt;
  const TField field = data.steps[step - 1].rows.FindField(name.substr(dot + 1));
  return field ? std::optional(ShownText(field)) : std::nullopt;
}

// Replaces each `opening`...`closing` by what `replace` makes of the text between them, unless it answers none.
std::string ReplaceEnclosed(std::string text, std::string_view opening, char closing, const auto& replace) {
  for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    const std::size_t inside = at + opening.size();
    const std::size_t end = text.find(closing, inside);
    if (end == std::string::npos) break;
    const std::optional<std::string> replacement = replace(text.substr(inside, end - inside));
    if (replacement) text.replace(at, end + 1 - at, *replacement);
    // The search goes on after the inserted text, so a value that contains the opening itself is
    // not expanded again. In "a [pX] b" with the value 12 it resumes at position 4. With no
    // replacement it steps over the opening alone, leaving the text as written.
    at += replacement ? replacement->size() : opening.size();
  }
  return text;
}

// "MM/YYYY';01/03/2024" as "03/2024".
std::optional<std::string> FormatDateArguments(const std::string& arguments) {
  const std::vector<std::string> parts = StrToStrArray(arguments, "';");
  // Any other shape is left in the caption untouched.
  if (parts.size() != 2) return std::nullopt;
  const TDateTime date = StrToDateTimeDef(parts[1], TDateTime());
  // Text that is no date, or is the zero date, is shown without formatting.
  return date.IsZero() ? parts[1] : FormatDateTime(parts[0], date);
}

}  // namespace

LayoutLabel::LayoutLabel(std::string_view name, const Template* initial)
    : name_(name),
      initial_(initial),
      caption_(initial ? initial->text : ""),
      has_initial_caption_(initial != nullptr) {}

void LayoutLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  // Writing the definition's own text back counts as the initial caption again.
  has_initial_caption_ = initial_ && caption_ == initial_->text;
  ever_filled_ = ever_filled_ || !IsBlank(caption_);
}

void LayoutLabel::Restore(const Saved& saved) {
  caption_ = saved.caption;
  has_initial_caption_ = initial_ && caption_ == initial_->text;
  state_.visible = saved.visible;
  state_.bold = saved.bold;
  state_.alignment = saved.alignment;
  // Set directly, since SetCaption can turn this on but not off.
  ever_filled_ = saved.ever_filled;
}

void LayoutLabel::SetAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::kLeft: state_.alignment = Alignment::kLeft; break;
    case TAlignment::kCenter: state_.alignment = Alignment::kCenter; break;
    case TAlignment::kRight: state_.alignment = Alignment::kRight; break;
  }
}

bool LayoutImage::SetImage(std::string_view bytes) {
  try {
    // Empty bytes clear the picture and count as success; bytes that cannot be decoded clear it
    // too but answer false.
    picture = bytes.empty() ? nullptr : DecodeImage(bytes);
    return true;
  } catch (const Exception&) {
    picture = nullptr;
    return false;
  }
}

ReportData::ReportData(const Definition& report_definition, const Pager& print_pager)
    : definition(report_definition),
      pager(print_pager),
      params(definition.parameters),
      steps(std::max<std::size_t>(definition.steps.size(), 1)) {
  for (const std::string& name : definition.fields) params.Declare(name);
  // Each label keeps a pointer to its template in the definition, which must therefore outlive
  // this data.
  for (const auto& [name, initial] : definition.labels) FindOrAdd(labels, name, name, &initial);
}

LayoutLabel& ReportData::Label(std::string_view name) { return FindOrAdd(labels, name, name, nullptr); }
LayoutImage& ReportData::Picture(std::string_view name) { return FindOrAdd(images, name); }
PublishedOperation& ReportData::Operation(std::string_view name) { return FindOrAdd(operations, name); }

std::string ReportData::ExpandCaption(std::string_view caption) const {
  // Brackets go first, so that the two later passes find real values inside their own marks, as in
  // a date format applied to [pData].
  std::string text = ReplaceEnclosed(std::string(caption), "[", ']',
                                     [this](const std::string& name) { return NamedText(*this, name); });
  text = ReplaceEnclosed(std::move(text), kDescribedOpening, '~', [](const std::string& shown) { return shown; });
  return ReplaceEnclosed(std::move(text), kDateOpening, ')', FormatDateArguments);
}

namespace {

bool IsDate(const TField& field) {
  const FieldType type = field.DataType();
  return type == FieldType::Date || type == FieldType::DateTime;
}

}  // namespace

std::string ShownText(const TField& field) {
  return IsDate(field) && field.AsDateTime().IsZero() ? "" : field.DisplayText();
}

// The view points either into the field's stored text or into `buffer`, so it must be used before
// either one changes.
std::string_view ShownText(const TField& field, std::string& buffer) {
  if (!IsDate(field)) {
    if (const std::optional<std::string_view> stored = field.StoredDisplayText()) return *stored;
  }
  return buffer = ShownText(field);
}

}  // namespace standalone
