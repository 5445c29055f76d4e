#include "host/baselib/sql.h"
#include "host/corelib/dataset.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/dataset/cursor.h"

using standalone::Cell;
using standalone::FieldSlot;
using standalone::Table;

namespace {

// The failures are kept out of line, so that the checks of every read stay small.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseUnnamed() {
  throw EDatabaseError("Campo não associado a um conjunto de dados.");
}

[[noreturn, gnu::cold, gnu::noinline]] void RaiseUnbound(const FieldSlot& slot) {
  const char* reason = slot.cursor->Active() ? "." : ": o conjunto de dados está fechado.";
  throw EDatabaseError("Campo '" + slot.name + "' não encontrado" + reason);
}

FieldSlot& Named(FieldSlot* slot) {
  if (!slot) [[unlikely]]
    RaiseUnnamed();
  return *slot;
}

FieldSlot& Bound(FieldSlot* slot) {
  if (Named(slot).column < 0) [[unlikely]]
    RaiseUnbound(*slot);
  return *slot;
}

const TFieldDef& DefinitionOf(const FieldSlot& slot) { return slot.cursor->Rows().Columns()[slot.column]; }

Cell CellOf(const FieldSlot& slot) { return slot.cursor->Read(slot.column); }

// The row by the primary key of the table that the value comes from, "CodigoEmpresa 1, CodigoFuncContr 7", when the
// rows show it, else by its place among them.
std::string RowNamed(const FieldSlot& slot, const std::string& table) {
  const Table& rows = slot.cursor->Rows();
  std::string key;
  TDataSet columns = ExecutarSQL("select name from pragma_table_info(:0) where pk > 0 order by pk", {table});
  for (const TDataSet& column : columns.Rows()) {
    const std::string name = column["name"].AsString();
    const int shown = rows.FindColumn(name);
    if (shown < 0) return "na linha " + std::to_string(slot.cursor->CurrentPosition() + 1);
    key += (key.empty() ? "" : ", ") + name + " " + rows.ToVariant(shown, slot.cursor->Read(shown)).AsString();
  }
  return key.empty() ? "na linha " + std::to_string(slot.cursor->CurrentPosition() + 1) : "na linha de " + key;
}

// Names the field of a value that cannot be read: by the table, column and row where the value is stored, when it comes
// from one.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseUnreadableValue(const FieldSlot& slot, const std::exception& error) {
  const std::string& stored = slot.cursor->Rows().StoredColumn(slot.column);
  if (stored.empty()) throw EConvertError("Campo '" + slot.name + "': " + error.what());
  const std::string table = stored.substr(0, stored.find('.'));
  throw EConvertError("Valor de " + stored + ", " + RowNamed(slot, table) + ", ilegível: " + error.what());
}

// Runs a conversion, and names the field when it fails.
template <typename Conversion>
auto Converting(const FieldSlot& slot, Conversion convert) {
  try {
    return convert();
  } catch (const EConvertError& error) {
    RaiseUnreadableValue(slot, error);
  }
}

}  // namespace

TField::operator bool() const { return slot_ && slot_->column >= 0; }

void TField::RaiseUnreadable(const std::exception& error) const { RaiseUnreadableValue(Bound(slot_), error); }

bool TField::IsNull() const { return CellOf(Bound(slot_)) == Cell(); }

Variant TField::Value() const {
  const FieldSlot& slot = Bound(slot_);
  return slot.cursor->Rows().ToVariant(slot.column, CellOf(slot));
}

int TField::AsInteger() const {
  const Cell cell = CellOf(Bound(slot_));
  if (cell.GetKind() == Cell::Kind::SmallInteger && std::in_range<int>(cell.SmallInteger())) {
    return static_cast<int>(cell.SmallInteger());
  }
  return Converting(*slot_, [&] { return Value().AsInteger(); });
}

std::int64_t TField::AsInt64() const {
  return Converting(Bound(slot_), [&] { return Value().AsInt64(); });
}

double TField::AsFloat() const {
  const Cell cell = CellOf(Bound(slot_));
  if (cell.GetKind() == Cell::Kind::Float) return cell.Float();
  if (cell.GetKind() == Cell::Kind::SmallInteger) return static_cast<double>(cell.SmallInteger());
  return Converting(*slot_, [&] { return Value().AsFloat(); });
}

// A text, as most are, is copied once, where its value would copy it twice; a code or a count is written out with no
// value made for it.
std::string TField::AsString() const {
  const FieldSlot& slot = Bound(slot_);
  const Cell cell = CellOf(slot);
  if (cell.GetKind() == Cell::Kind::Text) return std::string(slot.cursor->Rows().TextOf(cell));
  if (cell.GetKind() == Cell::Kind::SmallInteger && DefinitionOf(slot).type == FieldType::Integer) {
    return IntToStr(cell.SmallInteger());
  }
  return slot.cursor->Rows().ToVariant(slot.column, cell).AsString();
}

// A date, as any number, is its day number: no value is made for it.
TDateTime TField::AsDateTime() const {
  const Cell cell = CellOf(Bound(slot_));
  if (cell.GetKind() == Cell::Kind::Float) return TDateTime(cell.Float());
  return Converting(*slot_, [&] { return Value().AsDateTime(); });
}

// A flag that was never filled in is blank.
bool TField::AsBoolean() const {
  const Variant value = Value();
  if (value.Type() == VarType::Text && IsBlank(value.TextView())) return false;
  return Converting(*slot_, [&] { return value.AsBoolean(); });
}

Variant TField::NextValue() const {
  const FieldSlot& slot = Bound(slot_);
  const std::size_t next = slot.cursor->CurrentPosition() + 1;
  return next < slot.cursor->Count() ? slot.cursor->ValueAt(next, slot.column) : Variant();
}

void TField::SetValue(const Variant& value) const {
  const FieldSlot& slot = Bound(slot_);
  Converting(slot, [&] { slot.cursor->Write(slot.column, value); });
}

std::string TField::DisplayText() const {
  // Blank and text, as most values are, show as they stand: a text is copied once, and no format applies to it.
  const FieldSlot& slot = Bound(slot_);
  const Cell cell = CellOf(slot);
  if (cell.GetKind() == Cell::Kind::Null) return "";
  if (cell.GetKind() == Cell::Kind::Text && !slot.dictionary) return std::string(slot.cursor->Rows().TextOf(cell));
  const Variant value = slot.cursor->Rows().ToVariant(slot.column, cell);
  if (value.IsNull()) return "";
  if (slot_->dictionary) return slot_->dictionary(value);
  if (slot_->format.empty() || value.Type() == VarType::Text) return value.AsString();
  if (value.Type() == VarType::Date) return FormatDateTime(slot_->format, value.AsDateTime());
  return FormatFloat(slot_->format, value);
}

std::optional<std::string_view> TField::StoredDisplayText() const {
  const FieldSlot& slot = Bound(slot_);
  const Cell cell = CellOf(slot);
  if (cell.GetKind() == Cell::Kind::Null) return std::string_view();
  if (cell.GetKind() == Cell::Kind::Text && !slot.dictionary) return slot.cursor->Rows().TextOf(cell);
  return std::nullopt;
}

void TField::SetDisplayFormat(std::string_view pattern) const { Bound(slot_).format = pattern; }

void TField::SetDictionary(std::function<std::string(const Variant&)> textOf) const {
  Bound(slot_).dictionary = std::move(textOf);
}

const std::string& TField::DisplayLabel() const { return Bound(slot_).label.empty() ? slot_->name : slot_->label; }
void TField::SetDisplayLabel(std::string_view label) const { Bound(slot_).label = label; }
const std::string& TField::FieldName() const { return Named(slot_).name; }
int TField::Index() const { return Bound(slot_).column; }
FieldType TField::DataType() const { return DefinitionOf(Bound(slot_)).type; }
int TField::Size() const { return DefinitionOf(Bound(slot_)).size; }
TDataSet& TField::DataSet() const { return Named(slot_).cursor->Owner(); }

TField TDataSet::FindField(std::string_view name) const { return TField(&Impl().Slots().Named(name)); }
TField TDataSet::FieldByName(std::string_view name) const { return TField(&Bound(&Impl().Slots().Named(name))); }

TField TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    throw EDatabaseError("Campo de posição " + IntToStr(index) + " não encontrado.");
  return TField(Impl().Slots().ByColumn()[index]);
}
