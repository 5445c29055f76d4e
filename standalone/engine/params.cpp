// What host/reportlib/params.h builds on its virtual operations.
#include "host/reportlib/params.h"

#include <algorithm>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

// A null editor is skipped, so the Ed... setters below quietly do nothing for an unknown name or
// an item without an editor.
void SetFlag(TnFraControle* editor, bool TnFraControle::*flag, bool value) {
  if (editor) editor->*flag = value;
}

// A missing editor answers false, so callers cannot tell it from a flag that is off.
bool GetFlag(const TnFraControle* editor, bool TnFraControle::*flag) { return editor && editor->*flag; }

}  // namespace

// Blank text gives 0 before any conversion is tried, and the float and date getters guard
// themselves in the same way.
int TkevValue::GetAsInteger() const { return IsNull() ? 0 : Variant(GetAsString()).AsInteger(); }
double TkevValue::GetAsFloat() const { return IsNull() ? 0 : StrToFloat(GetAsString()); }
TDateTime TkevValue::GetAsDate() const { return IsNull() ? TDateTime() : StrToDate(GetAsString()); }
// Null is judged from the text alone; there is no separate null state to keep in step.
bool TkevValue::IsNull() const { return IsBlank(GetAsString()); }

// The typed setters go through SetAsString, so an override of that one method sees these writes
// too.
void TkevValue::SetAsInteger(std::int64_t value) { SetAsString(IntToStr(value)); }
void TkevValue::SetAsFloat(double value) { SetAsString(FloatToStr(value)); }
void TkevValue::SetAsDate(TDateTime value) { SetAsString(DateToStr(value)); }

// The caption must match exactly, and the first match wins; -1 when there is none.
int TnFraControle::IndexOfCaption(std::string_view item_caption) const {
  const auto found = std::ranges::find(items, item_caption, &TnEditorItem::caption);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Only the first match goes, and later items move down: after item 1 of 4 is deleted, the old item
// 2 answers to index 1. Indexes taken earlier must be looked up again.
void TnFraControle::DeleteItem(std::string_view item_caption) {
  if (const int index = IndexOfCaption(item_caption); index >= 0) items.erase(items.begin() + index);
}

// The checked access raises std::out_of_range for an index outside the list, including the -1 of
// IndexOfCaption.
void TnFraControle::SetItemEnabled(int index, bool item_enabled) { items.at(index).enabled = item_enabled; }

bool TkevParamItem::Is(std::string_view name) const { return SameText(Name(), name); }

void TkevPrismParam::SetValues(std::string_view name, double number) { SetValues(name, FloatToStr(number)); }

TkevParamItem& TkevPrismParam::Param(std::string_view name) {
  TkevParamItem* item = ParamUnCheck(name);
  if (!item) throw Exception("Parâmetro \"" + std::string(name) + "\" não encontrado.");
  return *item;
}

// Null means either that the name is unknown or that its item has no editor; Editor raises a
// different message for each.
TnFraControle* TkevPrismParam::EdFindFieldControl(std::string_view name) {
  TkevParamItem* item = ParamUnCheck(name);
  return item ? item->Editor() : nullptr;
}

TnFraControle& TkevPrismParam::Editor(std::string_view name) {
  TnFraControle* editor = Param(name).Editor();
  if (!editor) throw Exception("O campo \"" + std::string(name) + "\" não é um parâmetro.");
  return *editor;
}

void TkevPrismParam::EdEnabledField(std::string_view name, bool enabled) {
  SetFlag(EdFindFieldControl(name), &TnFraControle::enabled, enabled);
}

bool TkevPrismParam::EdEnabledField(std::string_view name) {
  return GetFlag(EdFindFieldControl(name), &TnFraControle::enabled);
}

void TkevPrismParam::EdRequiredField(std::string_view name, bool required) {
  SetFlag(EdFindFieldControl(name), &TnFraControle::required, required);
}

bool TkevPrismParam::EdRequiredField(std::string_view name) {
  return GetFlag(EdFindFieldControl(name), &TnFraControle::required);
}

void TkevPrismParam::EdVisibleField(std::string_view name, bool visible) {
  SetFlag(EdFindFieldControl(name), &TnFraControle::visible, visible);
}

bool TkevPrismParam::EdVisibleField(std::string_view name) {
  return GetFlag(EdFindFieldControl(name), &TnFraControle::visible);
}

// Filters the list that GetParams returned by value, so the order stays and the set itself is
// untouched.
std::vector<TkevParamItem*> TkevPrismParam::GetSeparadores() {
  std::vector<TkevParamItem*> items = GetParams();
  std::erase_if(items, [](TkevParamItem* item) { return !item->Separador(); });
  return items;
}

void AvisosArredondamento(TkevPrismParam& params) {
  params.AddScreenNotice(
      "Os totais podem diferir em alguns centavos da soma das linhas, por causa de arredondamentos.");
}
