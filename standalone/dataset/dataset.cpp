/*
 * Carries out the public operations of a dataset by handing them to one Cursor, which Impl()
 * creates on first use and which holds position, settings, link and pending edit. Const methods go
 * through Impl() too, so even a question can create the cursor. Setters of filter and link build a
 * whole new value and pass it on, while a position is taken with Save and put back with Restore.
 * The rows sit in a table that clones share, so edits made through one dataset show in the others.
 */
#include "host/corelib/dataset.h"

#include <utility>

#include "host/rtl/errors.h"
#include "standalone/dataset/cursor.h"

using standalone::Cursor;

TDataSet::TDataSet() = default;
TDataSet::~TDataSet() = default;
TDataSet::TDataSet(TDataSet&& other) noexcept { *this = std::move(other); }

// The cursor changes hands and is told its new owner, so a TField taken before the move finds the
// dataset that now holds its rows. The source is left without a cursor and gets a fresh one if it
// is used again.
TDataSet& TDataSet::operator=(TDataSet&& other) noexcept {
  cursor_ = std::move(other.cursor_);
  if (cursor_) cursor_->SetOwner(*this);
  return *this;
}

// Made on first use: a report declares many side queries and opens few.
Cursor& TDataSet::Impl() const {
  if (!cursor_) cursor_ = std::make_shared<Cursor>(const_cast<TDataSet&>(*this));
  return *cursor_;
}

// Tests the pointer first, so that asking an unused dataset does not create a cursor.
bool TDataSet::Active() const { return cursor_ && cursor_->Active(); }
std::uint64_t TDataSet::Identity() const { return Impl().Identity(); }
int TDataSet::FieldCount() const { return static_cast<int>(Impl().Rows().Columns().size()); }
std::vector<TFieldDef> TDataSet::FieldDefs() const { return Impl().Rows().Columns(); }

// --- Moving

void TDataSet::First() { Impl().First(); }
void TDataSet::Next() { Impl().Next(); }
void TDataSet::Prior() { Impl().Prior(); }
void TDataSet::Last() { Impl().Last(); }
bool TDataSet::Bof() const { return Impl().Bof(); }
bool TDataSet::Eof() const { return Impl().Eof(); }
int TDataSet::RecordCount() const { return static_cast<int>(Impl().Count()); }
// Record numbers start at 1 and positions at 0; an empty view has no current row and gives 0.
int TDataSet::RecNo() const { return IsEmpty() ? 0 : static_cast<int>(Impl().CurrentPosition()) + 1; }
// A number of 0 wraps to the largest size_t, which is no position in the view.
void TDataSet::SetRecNo(int number) { Impl().MoveTo(static_cast<std::size_t>(number) - 1); }

TBookmark TDataSet::GetBookmark() const { return Impl().Save().row; }
bool TDataSet::GotoBookmark(const TBookmark& bookmark) { return Impl().Restore({bookmark, false, false}); }
void TDataSet::SetSavePoint() { Impl().SavePoint() = Impl().Save(); }

// The save point is emptied before it is used, so a second call without a new SetSavePoint does
// nothing.
void TDataSet::RestoreSavePoint() {
  if (const auto position = std::exchange(Impl().SavePoint(), std::nullopt)) Impl().Restore(*position);
}

// Bof and Eof are kept beside the bookmark, because the bookmark names only a row: on the last
// row, Eof may or may not have been reached.
TPositionGuard::TPositionGuard(TDataSet& rows)
    : rows_(rows), row_(rows.GetBookmark()), bof_(rows.Bof()), eof_(rows.Eof()) {}

TPositionGuard::~TPositionGuard() {
  try {
    Cursor::Of(rows_).Restore({row_, bof_, eof_});
  } catch (const Exception&) {
    // Only a pending edit of a row that no longer exists gets here, and there is nothing left to save.
  }
}

// --- Order and search

void TDataSet::SetIndexFieldNames(std::string_view names) { Impl().SetIndex(names); }
const std::string& TDataSet::IndexFieldNames() const { return Impl().CurrentSettings().index; }
void TDataSet::SetRange(const VariantArray& low, const VariantArray& high) { Impl().SetRange(low, high); }
void TDataSet::CancelRange() { Impl().CancelRange(); }
bool TDataSet::Ranged() const { return Impl().Ranged(); }
// The values are matched with the leading columns of the index, as many as there are values.
bool TDataSet::FindKey(const VariantArray& key) { return Impl().GotoMatch(Impl().KeyPrefix(key.size()), key); }
bool TDataSet::GotoKeyAproximado(const VariantArray& key, KeyMatch match) { return Impl().GotoNearest(key, match); }

bool TDataSet::Locate(std::string_view columns, const VariantArray& values) {
  return Impl().GotoMatch(Impl().Rows().ParseKey(columns), values);
}

// Searches without moving the current row. Find gives a place in the view, which is what ValueAt
// expects. A null result can mean no match or a match whose value is null.
Variant TDataSet::Lookup(std::string_view columns, const VariantArray& values, std::string_view result) const {
  const int column = FieldByName(result).Index();
  const auto position = Impl().Find(Impl().Rows().ParseKey(columns), values);
  return position ? Impl().ValueAt(*position, column) : Variant();
}

// --- Filters

const std::string& TDataSet::Filter() const { return Impl().CurrentSettings().filter; }
bool TDataSet::Filtered() const { return Impl().CurrentSettings().filtered; }

// Only a copy is changed here; the cursor receives the complete settings in one call, so the other
// settings come along unchanged.
void TDataSet::SetFilter(std::string_view condition) {
  Cursor::Settings settings = Impl().CurrentSettings();
  settings.filter = condition;
  Impl().SetFilter(std::move(settings));
}

void TDataSet::SetFiltered(bool filtered) {
  Cursor::Settings settings = Impl().CurrentSettings();
  settings.filtered = filtered;
  Impl().SetFilter(std::move(settings));
}

void TDataSet::SetOnFilterRecord(std::function<bool(const TDataSet&)> accepts) {
  Cursor::Settings settings = Impl().CurrentSettings();
  settings.onFilterRecord = std::move(accepts);
  Impl().SetFilter(std::move(settings));
}

// --- Master link

void TDataSet::SetMaster(const TDataSet& master, std::string_view masterFields, std::string_view detailFields) {
  // The link holds its master weakly, so a detail does not keep the master's cursor alive. Without
  // detail fields, the master's names serve for both sides.
  Cursor::Link link{.master = master.Impl().weak_from_this(),
                    .masterFields = std::string(masterFields),
                    .detailFields = std::string(detailFields.empty() ? masterFields : detailFields)};
  // The names are resolved against the columns the master has now, and kept as fields so that
  // their current values can be read whenever the detail catches up.
  for (const auto& key : master.Impl().Rows().ParseKey(masterFields))
    link.masterKey.push_back(master.Fields(key.column));
  Impl().SetLink(std::move(link));
}

// An empty link has no master key, which is how the cursor knows there is nothing to follow.
void TDataSet::ClearMaster() { Impl().SetLink({}); }
const std::string& TDataSet::MasterFields() const { return Impl().CurrentLink().masterFields; }
const std::string& TDataSet::DetailFields() const { return Impl().CurrentLink().detailFields; }

TDataSet* TDataSet::MasterSource() const {
  const auto master = Impl().CurrentLink().master.lock();
  return master ? &master->Owner() : nullptr;
}

// --- Editing

void TDataSet::Edit() { Impl().Edit(); }
void TDataSet::Append() { Impl().Append(); }
bool TDataSet::Editing() const { return Impl().Editing(); }
void TDataSet::Post() { Impl().Post(); }
void TDataSet::Cancel() { Impl().Cancel(); }
void TDataSet::Delete() { Impl().Delete(); }

// Values go to the columns by position, and columns beyond the last value stay null. If one value
// is refused, the pending row is dropped before the error goes on, so no half-filled edit remains.
void TDataSet::InsertRecord(const VariantArray& values) {
  Append();
  try {
    for (std::size_t i = 0; i < values.size(); ++i) Fields(static_cast<int>(i)).SetValue(values[i]);
  } catch (...) {
    Cancel();
    throw;
  }
  Post();
}

// The pending edit goes first, since it may belong to a row that the undo removes.
void TDataSet::CancelUpdates() {
  Cancel();
  Impl().Rows().UndoEdits();
  First();
}

void TDataSet::EmptyDataSet() {
  Cancel();
  Impl().Rows().Clear();
}

void TDataSet::CreateDataSet(std::vector<TFieldDef> columns) {
  auto table = std::make_shared<standalone::Table>(std::move(columns));
  int position = 0;
  // One name finds only one position, so of two columns with the same name at least one fails this
  // test. It runs before Load, so a refused definition leaves the former rows in place.
  for (const TFieldDef& column : table->Columns()) {
    if (table->FindColumn(column.name) != position++) throw EDatabaseError("Campo '" + column.name + "' repetido.");
  }
  Impl().Load(std::move(table));
}

// --- Query results

const std::string& TDataSet::CommandText() const { return Impl().Source().text; }
void TDataSet::SetCommandText(std::string_view text) { Impl().Source().text = text; }
const TDataSet::Event& TDataSet::BeforeOpen() const { return Impl().Source().beforeOpen; }
void TDataSet::SetBeforeOpen(Event handler) { Impl().Source().beforeOpen = std::move(handler); }
void TDataSet::Close() { Impl().Close(); }

void TDataSet::Open() {
  if (Active()) return;
  // A copy, since the handler may replace itself.
  if (const Event handler = BeforeOpen()) handler(*this);
  // Read after the handler has run, so a command text that the handler sets is the one executed.
  const Cursor::Query& query = Impl().Source();
  if (!query.run) throw EDatabaseError("O conjunto de dados não é uma consulta.");
  Impl().Load(query.run(query.text));
}

TDataSet CloneCDS(const TDataSet& source, CloneView view) {
  TDataSet clone;
  Cursor::Of(clone).CloneFrom(Cursor::Of(source), view);
  return clone;
}

// Reads by position in the view, so filter and range apply and the current row stays where it is.
// The size of the result doubles as the next position to read.
VariantArray GetFieldRecordValues(const TDataSet& rows, std::string_view column) {
  const int index = rows[column].Index();
  Cursor& cursor = Cursor::Of(rows);
  VariantArray values;
  while (values.size() < cursor.Count()) values.push_back(cursor.ValueAt(values.size(), index));
  return values;
}
