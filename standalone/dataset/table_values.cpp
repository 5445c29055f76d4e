// How a table converts and compares its values.

#include <cstring>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/dataset/table.h"

namespace standalone {
namespace {

template <typename T>
int Sign(const T& a, const T& b) {
  // Sign(2, 5) is 0 - 1 = -1. Values of which neither is less, a NaN included, give 0.
  return (b < a) - (a < b);
}

// Nulls come first, then numbers, then texts, in the order of names.
enum class Rank { Null, Number, Text };

// Floats and both kinds of integer share one rank, so they compare with each other by value. The
// overload for keys must rank in the same way, or searches would disagree with the sort.
Rank RankOf(Cell cell) {
  if (cell.GetKind() == Cell::Kind::Null) return Rank::Null;
  return cell.GetKind() == Cell::Kind::Text ? Rank::Text : Rank::Number;
}

Rank RankOf(const Variant& value) {
  if (value.IsNull()) return Rank::Null;
  return value.Type() == VarType::Text ? Rank::Text : Rank::Number;
}

// A blank text is no number and no date.
bool StandsForNull(const Variant& value, FieldType type) {
  if (value.IsNull()) return true;
  // A column of Unknown type keeps a blank text as text, since nothing says yet that it holds
  // numbers.
  return value.Type() == VarType::Text && !IsTextType(type) && type != FieldType::Unknown && IsBlank(value.TextView());
}

// Flags are stored as "0" and "1".
std::string StoredText(const Variant& value) {
  return value.Type() == VarType::Boolean ? IntToStr(value.AsInt64()) : value.AsString();
}

// ToCell and ToKey both come through here, so a key with a time, such as 45000.75, still finds the
// day 45000 in a Date column.
double StoredDays(const Variant& value, FieldType type) {
  return (type == FieldType::Date ? DateOf(value.AsDateTime()) : value.AsDateTime()).Days();
}

Variant NumericKey(const Variant& value) {
  switch (value.Type()) {
    case VarType::Float: return value;
    case VarType::Date: return value.AsDateTime().Days();
    case VarType::Text: {
      const double number = value.AsFloat();
      // A whole number is taken as an integer to keep its last digits: 9007199254740993 would
      // become 9007199254740992 as a double. Zero means "0" or no integer, and the float serves
      // for both.
      const std::int64_t exact = StrToInt64Def(value.TextView(), 0);
      return exact != 0 ? Variant(exact) : Variant(number);
    }
    default: return value.AsInt64();
  }
}

FieldType TypeHolding(const Variant& value) {
  switch (value.Type()) {
    case VarType::Null: return FieldType::Unknown;
    case VarType::Float: return FieldType::Float;
    // DateTime rather than Date, so that a time of day is not cut off.
    case VarType::Date: return FieldType::DateTime;
    case VarType::Text: return FieldType::Text;
    default: return FieldType::Integer;
  }
}

}  // namespace

Cell Table::IntegerCell(std::int64_t integer) {
  if (Cell::IsSmall(integer)) return {Cell::Kind::SmallInteger, static_cast<std::uint64_t>(integer)};
  // An integer too large for a cell goes into the pool as its raw bytes, and the cell keeps the
  // entry.
  return {Cell::Kind::PooledInteger, texts_.Intern({reinterpret_cast<const char*>(&integer), sizeof integer})};
}

std::int64_t Table::IntegerOf(Cell cell) const {
  if (cell.GetKind() == Cell::Kind::SmallInteger) return cell.SmallInteger();
  std::int64_t integer;
  // The pool allocates without alignment, so the bytes are copied out rather than read in place.
  std::memcpy(&integer, texts_[cell.PoolEntry()].data(), sizeof integer);
  return integer;
}

// A long double holds every 64-bit integer exactly.
long double Table::NumberOf(Cell cell) const {
  if (cell.GetKind() == Cell::Kind::Float) return cell.Float();
  return static_cast<long double>(IntegerOf(cell));
}

Variant Table::ToVariant(int column, Cell cell) const {
  if (cell.GetKind() == Cell::Kind::Null) return {};
  // The cell's kind is asked before the column's type, since a text that could not be converted
  // stays text even in a numeric column.
  if (cell.GetKind() == Cell::Kind::Text) return texts_[cell.PoolEntry()];
  const FieldType type = columns_[column].type;
  const bool isFloat = cell.GetKind() == Cell::Kind::Float;
  const double number = isFloat ? cell.Float() : static_cast<double>(IntegerOf(cell));
  if (IsDateType(type)) return TDateTime(number);
  if (isFloat || type == FieldType::Float || type == FieldType::Decimal) return number;
  // Read again as an integer, because `number` may have been rounded on its way through a double.
  return IntegerOf(cell);
}

// A computed column whose amounts happened to be whole must not lose the cents written to it.
void Table::AdaptType(int column, const Variant& value) {
  // The change is lasting and leaves the cells as they are: integers already stored in a column
  // that turns Float come out of ToVariant as floats.
  FieldType& type = columns_[column].type;
  const bool widens = inferred_[column] && type == FieldType::Integer && value.Type() == VarType::Float;
  if (type == FieldType::Unknown || widens) type = TypeHolding(value);
}

Cell Table::ToCell(int column, const Variant& value) {
  const TFieldDef& definition = columns_[column];
  if (StandsForNull(value, definition.type)) return {};
  // This must precede the switch, which sees the new type through the reference: 12.5 written to
  // an inferred Integer column makes it Float and is kept whole. Nulls have returned by now and so
  // never settle a type.
  AdaptType(column, value);
  switch (definition.type) {
    case FieldType::Integer: return IntegerCell(value.AsInt64());
    case FieldType::Float: return Cell(value.AsFloat());
    case FieldType::Decimal: return Cell(RoundValor(value.AsFloat(), definition.size));
    case FieldType::Date:
    case FieldType::DateTime: return Cell(StoredDays(value, definition.type));
    case FieldType::Text:
      // A size of zero sets no limit.
      return TextCell(definition.size > 0 ? LeftStr(StoredText(value), definition.size) : StoredText(value));
    default: return TextCell(value.AsString());
  }
}

// Unlike ToCell, this neither changes the column's type nor cuts to size. A key "ABCDE" for a
// column of size 3 stays whole and differs from a stored "ABC".
Variant Table::ToKey(int column, const Variant& value) const {
  const FieldType type = columns_[column].type;
  if (StandsForNull(value, type)) return {};
  if (IsTextType(type)) return StoredText(value);
  if (type == FieldType::Unknown && value.Type() == VarType::Text) return value;
  try {
    return IsDateType(type) ? StoredDays(value, type) : NumericKey(value);
  } catch (const EConvertError&) {
    // As a text, the key ranks after every number, so Compare finds no number equal to it.
    return value.AsString();
  }
}

int Table::Compare(Cell a, Cell b) const {
  // Different cells may still turn out equal below: an integer 2 and a float 2.0, or one text that
  // has two entries after Adopt.
  if (a == b) return 0;
  if (a.GetKind() == Cell::Kind::SmallInteger && b.GetKind() == Cell::Kind::SmallInteger) {
    return Sign(a.SmallInteger(), b.SmallInteger());
  }
  const Rank rank = RankOf(a);
  if (rank != RankOf(b)) return Sign(rank, RankOf(b));
  if (rank == Rank::Text) return CompareNames(texts_[a.PoolEntry()], texts_[b.PoolEntry()]);
  return Sign(NumberOf(a), NumberOf(b));
}

int Table::Compare(Cell cell, const Variant& key) const {
  // Codes, the usual keys, compare as integers.
  if (cell.GetKind() == Cell::Kind::SmallInteger && key.Type() == VarType::Integer) {
    return Sign(cell.SmallInteger(), key.AsInt64());
  }
  const Rank rank = RankOf(cell);
  // Two nulls leave here with 0, as they have no value to compare.
  if (rank != RankOf(key) || rank == Rank::Null) return Sign(rank, RankOf(key));
  if (rank == Rank::Text) return CompareNames(texts_[cell.PoolEntry()], key.TextView());
  // Going through AsFloat would round a large integer key.
  if (key.Type() == VarType::Integer) return Sign<long double>(NumberOf(cell), key.AsInt64());
  return Sign<long double>(NumberOf(cell), key.AsFloat());
}

int Table::Compare(RowId row, const SortKey& columns, const VariantArray& key) const {
  const auto cells = Row(row);
  // Only as many columns count as the key has values, so `columns` must be at least as long. A key
  // of (7) on two columns gives 0 for every row whose first column is 7, and an empty key gives 0
  // for all rows.
  for (std::size_t i = 0; i < key.size(); ++i) {
    const int sign = Compare(cells[columns[i].column], key[i]);
    if (sign != 0) return columns[i].descending ? -sign : sign;
  }
  return 0;
}

}  // namespace standalone
