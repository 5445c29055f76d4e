/*
 * Holds the values of a print's parameters and output fields by name, with an editor for each
 * declared parameter. Texts arrive through SetAsString, from a default query or through Restore;
 * ParameterSet finds the value by name, and the editor adds items, check marks and lookups on top
 * of the same StoredValue. Editors and the name map refer to the stored values by address, so
 * these must not move while the set lives. RefreshDefaults merely marks default queries as
 * pending, and RunDefaultQuery does the work later.
 */
#include "standalone/engine/parameter_set.h"

#include <algorithm>
#include <functional>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/engine/definition_sql.h"

namespace standalone {

ParameterEditor::ParameterEditor(StoredValue& value, const ParameterDef& def, const ParameterSet& set)
    : value_(value), def_(def), set_(set) {
  caption = def.label;
  required = def.required;
  visible = !def.hidden;
  items = def.EditorItems();
}

std::string ParameterEditor::GetAsString() const { return IsBlank(value_.Text()) ? "" : value_.Text(); }
bool ParameterEditor::GetAsBoolean() const { return value_.GetAsBoolean(); }
void ParameterEditor::SetAsString(std::string_view text) {
  // Clearing a date, check box or check list therefore stores " ", which GetAsString gives back as
  // "".
  value_.SetAsString(text.empty() ? def_.UnfilledText() : text);
}
void ParameterEditor::SetAsBoolean(bool value) { value_.SetAsBoolean(value); }
void ParameterEditor::Clear() { SetAsString(""); }

std::string ParameterEditor::GetDisplayText() {
  if (def_.type == ParameterType::kChoice && GetItemIndex() >= 0) return items[GetItemIndex()].caption;
  if (def_.lookup.empty() || IsNull()) return GetAsString();
  const std::optional<TDataSet> row = LookUp(LookupFilter());
  // The second column is the text to show; a lookup with a single column shows that one.
  return row ? row->Fields(std::min(1, row->FieldCount() - 1)).AsString() : GetAsString();
}

int ParameterEditor::GetItemIndex() const {
  // Several items of a check list can be checked, so the index is that of the last click. Other
  // types look for the item whose value is exactly the stored text and give -1 if there is none.
  if (def_.type == ParameterType::kChecklist) return last_clicked_;
  const auto found = std::ranges::find(items, value_.Text(), &TnEditorItem::value);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

bool ParameterEditor::IsChecked(int index) const {
  return InStrArray(items.at(index).value, CheckedValues(value_.Text()));
}

void ParameterEditor::SetChecked(int index, bool checked) {
  const std::string& item = items.at(index).value;
  std::vector<std::string> values = CheckedValues(value_.Text());
  // Removing the value first keeps it from standing twice when a checked item is checked again. An
  // index out of range has already thrown in at().
  std::erase(values, item);
  if (checked) values.push_back(item);
  value_.SetAsString(ChecklistText(items, values));
}

void ParameterEditor::Click(int index) {
  SetChecked(index, !IsChecked(index));
  last_clicked_ = index;
}

bool ParameterEditor::LookupAllowsValue() {
  if (def_.lookup.empty() || IsNull()) return true;
  const std::string filter = LookupFilter();
  // A blank filter restricts nothing, so the value is accepted without a query.
  return IsBlank(filter) || LookUp(filter).has_value();
}

std::string ParameterEditor::LookupFilter() const {
  std::string filter;
  OnAfterFilter.Fire(filter);
  return filter;
}

std::optional<TDataSet> ParameterEditor::LookUp(const std::string& filter) const {
  // The line break keeps a "--" comment at the end of the lookup from swallowing the closing
  // parenthesis. The first column is the key that is compared with the stored text.
  TDataSet rows = ExecutarSQL("select * from (" + set_.Expand(def_.lookup) + "\n) T_T" + MontarWhere(filter));
  for (const TDataSet& row : rows.Rows()) {
    if (row.Fields(0).AsString() == value_.Text()) return rows;
  }
  return std::nullopt;
}

StoredValue::StoredValue(const ParameterDef& def, const ParameterSet& set)
    : name_(def.name), text_(def.default_value), declared_(true), editor_(std::in_place, *this, def, set) {
  if (!def.separator_column.empty()) separator_.emplace();
}

const ParameterDef& StoredValue::Def() const {
  // A value without an editor is treated as a plain text parameter, with "1" for true and "0" for
  // false.
  static const ParameterDef kOutputField;
  return editor_ ? editor_->Def() : kOutputField;
}

void StoredValue::RunDefaultQuery() const {
  // Cleared before the expansion, so that a query that names its own parameter does not find it
  // still pending.
  default_pending_ = false;
  std::string query = editor_->Set().Expand(Def().default_sql);
  // The query is compared after its parameters are filled in, so it runs again only when a value
  // that it uses has changed its text. It is remembered at the end, once its answer could be read.
  if (query == default_query_) return;
  const std::string answer = ExecutarSQL(query).Fields(0).AsString();
  try {
    text_ = answer.empty() ? Def().default_value : Def().StoredText(answer, Def().EditorItems());
  } catch (const EConvertError& error) {
    // Left blank, it would be taken for a value that the user forgot to type.
    throw Exception("Parâmetro " + Def().name + " (" + Def().label +
                    "): o valor padrão que o banco de dados deu não pôde ser lido. " + error.what());
  }
  default_query_ = std::move(query);
}

bool StoredValue::GetAsBoolean() const { return Def().IsTrue(Text()); }

// Output fields take thousands of short texts in a print: one that fits is copied over the last, unless it is a piece
// of the last.
void StoredValue::SetAsString(std::string_view text) {
  // std::less orders pointers into unrelated buffers too, for which a plain < promises no result.
  const std::less<const char*> before;
  // Without this test, a view into text_ would be read after clear() and while append overwrites
  // it.
  const bool own_piece = !before(text.data(), text_.data()) && before(text.data(), text_.data() + text_.size());
  if (text.size() <= text_.capacity() && !own_piece) {
    text_.clear();
    text_.append(text);
  } else {
    text_ = text;
  }
  default_pending_ = false;
  written_ = true;
  // Stays true when the text is blanked later, because UnshownFields asks whether the field was
  // filled at any time.
  ever_filled_ = ever_filled_ || !IsBlank(text_);
}

void StoredValue::SetAsBoolean(bool value) { SetAsString(value ? Def().true_text : Def().false_text); }

ParameterSet::ParameterSet(std::span<const ParameterDef> parameters) : parameters_(parameters) {
  // The parameters come first and in their own order, so that values_[i] belongs to
  // parameters_[i], as RefreshDefaults relies on. Names added later go behind them.
  for (const ParameterDef& def : parameters) by_name_.emplace(def.name, &values_.emplace_back(def, *this));
}

StoredValue* ParameterSet::Find(std::string_view name) const {
  // Plug-ins write the same few names again and again, spelled as declared: those are found without the map.
  std::size_t hash = name.size();
  for (const char character : name) hash = hash * 131 + static_cast<unsigned char>(character);
  StoredValue*& recent = recent_[(hash ^ hash >> 8) % recent_.size()];
  if (recent && recent->Name() == name) return recent;
  const auto found = by_name_.find(name);
  if (found == by_name_.end()) return nullptr;
  // Only the declared spelling is remembered, as the quick test above compares exactly: another
  // spelling would push out a useful entry and never be found there.
  if (found->second->Name() == name) recent = found->second;
  return found->second;
}

StoredValue& ParameterSet::FindOrAdd(std::string_view name) {
  if (StoredValue* value = Find(name)) return *value;
  return *by_name_.emplace(name, &values_.emplace_back(name)).first->second;
}

StoredValue& ParameterSet::Declare(std::string_view name) {
  StoredValue& value = FindOrAdd(name);
  value.declared_ = true;
  return value;
}

std::string ParameterSet::GetValues(std::string_view name) const {
  const StoredValue* value = Find(name);
  // Reading an unknown name gives "" and adds nothing, whereas SetValues adds the name.
  return value ? value->Text() : "";
}

void ParameterSet::SetValues(std::string_view name, std::string_view text) { FindOrAdd(name).SetAsString(text); }

StoredValue* ParameterSet::ParamUnCheck(std::string_view name) {
  StoredValue* value = Find(name);
  return value && value->declared_ ? value : nullptr;
}

std::vector<TkevParamItem*> ParameterSet::GetParams() {
  std::vector<TkevParamItem*> items;
  for (StoredValue& value : values_) {
    if (value.declared_) items.push_back(&value);
  }
  return items;
}

void ParameterSet::RefreshDefaults() {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    // A value that was written keeps its text; the others with a default query are due for it
    // again.
    values_[i].default_pending_ = !parameters_[i].default_sql.empty() && !values_[i].written_;
  }
}

std::string ParameterSet::Expand(std::string_view sql) const { return ExpandSql(sql, parameters_, *this); }

std::string ParameterSet::ExpandBound(std::string_view sql, TParams& bound) const {
  return ExpandBoundSql(sql, parameters_, *this, bound);
}

std::vector<ParameterSet::Saved> ParameterSet::Save() const {
  std::vector<Saved> saved;
  for (const StoredValue& value : values_) {
    // Reads text_ directly, so that saving runs no default query; that one is pending is saved
    // instead.
    saved.push_back({value.name_, value.text_, value.default_pending_, value.declared_, value.shown_, value.written_,
                     value.ever_filled_, value.default_query_});
  }
  return saved;
}

void ParameterSet::Restore(const std::vector<Saved>& saved) {
  for (const Saved& entry : saved) {
    StoredValue& value = FindOrAdd(entry.name);
    // The fields are set one by one because SetAsString would mark the value as written and cancel
    // its pending default. Values added since the save are not removed.
    value.text_ = entry.text;
    value.default_pending_ = entry.default_pending;
    value.declared_ = entry.declared;
    value.shown_ = entry.shown;
    value.written_ = entry.written;
    value.ever_filled_ = entry.ever_filled;
    value.default_query_ = entry.default_query;
  }
}

std::vector<std::string> ParameterSet::UnshownFields() const {
  std::vector<std::string> names;
  for (const StoredValue& value : values_) {
    // Values with an editor are parameters, so just the output fields that were filled but not
    // shown are named.
    if (value.ever_filled_ && !value.shown_ && !value.editor_) names.push_back(value.name_);
  }
  return names;
}

}  // namespace standalone
