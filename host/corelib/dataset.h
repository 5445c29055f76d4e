// Datasets: cursors over rows held in memory. Column names ignore case. Every failure raises EDatabaseError, or
// EConvertError for a value that cannot take the type asked for. No edit made here reaches the database.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"
#include "host/rtl/variant.h"

namespace standalone {
class Cursor;
struct FieldSlot;
}  // namespace standalone

class TDataSet;

// Unknown is a computed column that has held only nulls; it takes the type of the first value written to it.
enum class FieldType { Unknown, Integer, Float, Decimal, Text, Date, DateTime, Blob };

// A column: {"Nome", FieldType::Text, 50}, {"Valor", FieldType::Decimal, 2}.
struct TFieldDef {
  std::string name;
  FieldType type = FieldType::Unknown;
  int size = 0;  // Text: the most characters, 0 for no limit. Decimal: the decimal places.
};

// A column of one cursor; it reads whichever row the cursor is on. It is cheap to copy and stays valid while that
// cursor lives, also when the TDataSet is moved, re-indexed or re-run, but not when another one is assigned over it.
class TField {
 public:
  // A field of no column: it tests false and raises on use.
  TField() = default;
  explicit operator bool() const;

  // Null reads as 0, "", false or the zero date; IsNull tells it apart.
  bool IsNull() const;
  Variant Value() const;
  int AsInteger() const;  // A fraction rounds half to even.
  std::int64_t AsInt64() const;
  double AsFloat() const;
  std::string AsString() const;  // "2,5", "31/03/2024"; the bytes of a blob.
  TDateTime AsDateTime() const;
  bool AsBoolean() const;

  // Lets a field stand for its value in keys and parameters: events.SetRange({row["CodigoEmpresa"]}).
  operator Variant() const { return Value(); }

  // The value on the following row of the view, without moving; null on the last row.
  Variant NextValue() const;

  // Writes the value, converted to the column's type. Requires Edit or Append.
  void SetValue(const Variant& value) const;
  void Clear() const { SetValue({}); }

  // The text for editing, which is AsString, and the text for showing: through the dictionary when there is one,
  // else through the display format (a FormatFloat or FormatDateTime pattern).
  std::string Text() const { return AsString(); }
  std::string DisplayText() const;
  void SetDisplayFormat(std::string_view pattern) const;
  void SetDictionary(std::function<std::string(const Variant&)> textOf) const;

  // The column's heading; its name unless set.
  const std::string& DisplayLabel() const;
  void SetDisplayLabel(std::string_view label) const;

  // What DisplayText gives, when that is the stored text or blank, as a view into the rows that holds until they change
  // or the cursor moves; none when it is made, by a dictionary or a display format or from a number or a date.
  std::optional<std::string_view> StoredDisplayText() const;

  const std::string& FieldName() const;
  int Index() const;  // From 0.
  FieldType DataType() const;
  int Size() const;  // As in TFieldDef.
  TDataSet& DataSet() const;

  // Raises EConvertError for a part of the value that cannot be read, such as a code of a list, naming the table,
  // column and row where it is stored as a failed conversion of the whole value does.
  [[noreturn]] void RaiseUnreadable(const std::exception& error) const;

  // Whether both are the same column of the same cursor.
  bool SameField(const TField& other) const { return slot_ == other.slot_; }

 private:
  friend class TDataSet;
  explicit TField(standalone::FieldSlot* slot) : slot_(slot) {}

  standalone::FieldSlot* slot_ = nullptr;
};

// Refuses the value of a column, with a message for the user.
class __attribute__((visibility("default"))) EnField : public Exception {
 public:
  EnField(const TField& field, const std::string& message) : Exception(message), field_name_(field.FieldName()) {}
  const std::string& FieldName() const { return field_name_; }

 private:
  std::string field_name_;
};

// Names a row, whatever the index, filter or range, for a dataset and its clones, until it is re-run or emptied.
class TBookmark {
 public:
  bool IsEmpty() const { return rows_ == 0; }
  bool operator==(const TBookmark&) const = default;

 private:
  friend class standalone::Cursor;

  std::uint64_t rows_ = 0;
  std::uint32_t row_ = 0;
};

// Where GotoKeyAproximado lands when no row has the key.
enum class KeyMatch {
  AtOrAfter,   // Mode 1: the first row at or after the key, else the last.
  AtOrBefore,  // Mode 3: the last row at or before the key, else the first.
};

// A cursor. Its *view* is the rows within its filter, master link and range, in the order of its index.
//
// Its *key* is the index. Without one the rows keep their load order and the key is that of the statement: the one it
// declares, else its ORDER BY, else its leading columns. Key values may be a prefix of the key and are converted to
// the column's type; null matches only null. Searches and ranges take O(log n) after one sort, which clones share; a
// range of as many values as the last one is searched from it, in a few steps when it is near, as when a report takes
// each contract's rows in turn.
class TDataSet {
 public:
  // A dataset that is not Active; it has no columns and no rows.
  TDataSet();
  TDataSet(TDataSet&& other) noexcept;
  TDataSet& operator=(TDataSet&& other) noexcept;
  ~TDataSet();

  bool Active() const;

  // Names the cursor that this dataset's fields belong to: it changes only when another dataset is assigned over this
  // one, and is never given to another cursor, so a field found here earlier still reads this dataset while it holds.
  std::uint64_t Identity() const;

  // --- Fields

  // FieldByName raises for an unknown column; FindField answers a field that tests false. A repeated column is NAME_1.
  TField operator[](std::string_view name) const { return FieldByName(name); }
  TField FieldByName(std::string_view name) const;
  TField FindField(std::string_view name) const;
  TField Fields(int index) const;  // From 0.
  int FieldCount() const;
  std::vector<TFieldDef> FieldDefs() const;

  // --- Moving. Next on the last row sets Eof and stays there, so the fields still read that row; Prior on the first
  // row sets Bof likewise. First sets Bof and Last sets Eof. An empty view is both, and its fields read null.

  void First();
  void Next();
  void Prior();
  void Last();
  bool Bof() const;
  bool Eof() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  bool IsLastRow() const { return RecNo() == RecordCount(); }
  int RecordCount() const;
  int RecNo() const;  // From 1; 0 in an empty view.
  void SetRecNo(int number);

  // First, then Next until Eof: for (auto& row : rows.Rows()). `row` is this dataset, and the body may move it.
  class RowWalk;
  RowWalk Rows() &;

  // An empty view gives an empty bookmark. Going to that, or to a row outside the view, answers false and stays.
  TBookmark GetBookmark() const;
  bool GotoBookmark(const TBookmark& bookmark);

  // Keep one position, Eof included, and return to it once. TPositionGuard does the same for a scope.
  void SetSavePoint();
  void RestoreSavePoint();

  // --- Order and search

  // "A;B": a stable ascending sort, nulls first, texts in the order of names (CompareNames); "" restores load order.
  // Keeps the current row and drops the range.
  void SetIndexFieldNames(std::string_view names);
  const std::string& IndexFieldNames() const;

  // Narrows the view to the rows with that key, or with keys from `low` to `high` inclusive, and goes to the first.
  // It replaces any earlier range.
  void SetRange(const VariantArray& key) { SetRange(key, key); }
  void SetRange(const VariantArray& low, const VariantArray& high);
  void CancelRange();  // Keeps the current row.
  bool Ranged() const;

  // Go to the first row of the view with that key, or with those values in the columns "A;B". A miss stays put.
  bool FindKey(const VariantArray& key);
  bool Locate(std::string_view columns, const VariantArray& values);

  // The column `result` of the row that Locate would find, or null. Never moves.
  Variant Lookup(std::string_view columns, const VariantArray& values, std::string_view result) const;

  // Goes to the row of the view nearest to the key. False only when the view is empty.
  bool GotoKeyAproximado(const VariantArray& key, KeyMatch match);

  // --- Filters. They apply while Filtered; switching, or changing one that applies, goes to the first row.

  // Comparisons of a column with a literal (see ValorParaFiltro), `is [not] null`, `[not] in (...)`, `and`, `or`,
  // `not` and parentheses. A comparison with null is false.
  void SetFilter(std::string_view condition);
  const std::string& Filter() const;
  void SetFiltered(bool filtered);
  bool Filtered() const;

  // A further test, which reads the row through this dataset's fields and must not move it. Rows are tested anew when
  // the filter is switched or the index or range changes.
  void SetOnFilterRecord(std::function<bool(const TDataSet&)> accepts);

  // --- Master link

  // Shows only the rows whose `detailFields` ("A;B"; the same names when empty) equal `masterFields` of the master's
  // current row, and goes to the first whenever those change. Index, range and filter apply on top.
  void SetMaster(const TDataSet& master, std::string_view masterFields, std::string_view detailFields = {});
  void ClearMaster();
  TDataSet* MasterSource() const;  // Null without a link, or once the master is gone.
  const std::string& MasterFields() const;
  const std::string& DetailFields() const;

  // --- Editing, of tables and query results alike. Moving posts a pending edit.

  void Edit();
  void Append();
  bool Editing() const;
  // Cuts texts to size, rounds decimals, and stays on the row at its place in the index; new rows go last without one.
  void Post();
  void Cancel();
  // Append, the values of the leading columns, and Post.
  void InsertRecord(const VariantArray& values);
  // Goes to the following row; deleting the last one sets Eof.
  void Delete();
  // Undoes every edit since the rows were loaded, created or emptied.
  void CancelUpdates();
  void EmptyDataSet();

  // Makes this an empty table with those columns. An index set beforehand is kept.
  void CreateDataSet(std::vector<TFieldDef> columns);

  // --- Query results (see host/baselib/sql.h)

  // The SQL or statement name that Open runs, with the values last bound.
  const std::string& CommandText() const;
  void SetCommandText(std::string_view text);

  // Open does nothing to an active dataset. Fields, index and filter outlast Close.
  void Open();
  void Close();

  // Called by Open before it reads the command text. To chain handlers, keep the earlier one and call it.
  using Event = std::function<void(TDataSet&)>;
  const Event& BeforeOpen() const;
  void SetBeforeOpen(Event handler);

 private:
  friend class standalone::Cursor;
  standalone::Cursor& Impl() const;

  mutable std::shared_ptr<standalone::Cursor> cursor_;
};

class TDataSet::RowWalk {
 public:
  struct End {};

  explicit RowWalk(TDataSet& rows) : rows_(&rows) {}
  RowWalk begin() const {
    rows_->First();
    return *this;
  }
  End end() const { return {}; }
  TDataSet& operator*() const { return *rows_; }
  void operator++() { rows_->Next(); }
  bool operator!=(End) const { return !rows_->Eof(); }

 private:
  TDataSet* rows_;
};

inline TDataSet::RowWalk TDataSet::Rows() & { return RowWalk(*this); }

// Returns a dataset to its present row, Eof and Bof included, at the end of the scope, if that row is in its view then.
class TPositionGuard {
 public:
  explicit TPositionGuard(TDataSet& rows);
  TPositionGuard(const TPositionGuard&) = delete;
  TPositionGuard& operator=(const TPositionGuard&) = delete;
  ~TPositionGuard();

 private:
  TDataSet& rows_;
  TBookmark row_;
  bool bof_;
  bool eof_;
};

// What a clone starts with.
enum class CloneView {
  Same,   // The source's index, filter and range.
  Reset,  // Every row, in load order.
};

// A second, independent cursor over the same rows, on its first row. Each sees the other's edits; the clone keeps the
// rows when the source is re-run or destroyed.
TDataSet CloneCDS(const TDataSet& source, CloneView view = CloneView::Same);

// One column's values over the view. Never moves.
VariantArray GetFieldRecordValues(const TDataSet& rows, std::string_view column);

// Replaces the rows of a table by those of a JSON array of objects keyed by column name; a blank text gives no rows.
void LoadDatasetFromJSON(TDataSet& table, std::string_view json);
