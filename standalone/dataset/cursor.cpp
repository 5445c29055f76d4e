/*
 * Moves through, narrows and edits the rows of a shared table on behalf of one dataset. The view
 * holds the rows that pass index, range, link and filter; the cursor keeps both a position in that
 * view and the row's number, by which it finds its row again when the view changes. Moves go
 * through PrepareToMove, which posts a pending edit and catches up with changes before Land sets
 * position and flags. An edit works on a copy of the row's cells, which reaches the table only in
 * Post.
 */
#include "standalone/dataset/cursor.h"

#include <atomic>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/dataset/row_filter.h"

namespace standalone {
namespace {

// Cursors are made on reader threads too.
std::uint64_t NextIdentity() {
  static std::atomic<std::uint64_t> last{0};
  // The first identity is 1. Relaxed order is enough, since the numbers need only differ.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A closed cursor shows this table without columns, so the view has a table to ask even then.
std::shared_ptr<Table> NoRows() { return std::make_shared<Table>(std::vector<TFieldDef>()); }

VariantArray ToKeys(const Table& table, const SortKey& columns, const VariantArray& values) {
  // Fewer values than columns are allowed and stand for the leading columns; more are an error.
  if (values.size() > columns.size()) {
    throw EDatabaseError(Format("A pesquisa tem %d valores para %d campos.", values.size(), columns.size()));
  }
  VariantArray keys;
  keys.reserve(values.size());
  for (const Variant& value : values) keys.push_back(table.ToKey(columns[keys.size()].column, value));
  return keys;
}

VariantArray ValuesOf(const std::vector<TField>& fields) {
  VariantArray values;
  for (const TField& field : fields) values.push_back(field.Value());
  return values;
}

}  // namespace

Cursor::Cursor(TDataSet& owner) : identity_(NextIdentity()), owner_(&owner), view_(NoRows(), {}) {}

// --- Rows

void Cursor::Load(std::shared_ptr<Table> table) {
  // The steps up to the filter can raise on bad names. They come before any member is changed, so
  // the cursor then still has its former rows.
  ViewRules rules{.index = table->ParseKey(settings_.index)};
  ApplyLink(*table, link_, rules);
  ViewRules filtered = rules;
  ApplyFilter(*table, settings_, filtered);

  // OnFilterRecord reads through the fields, so they must be bound before it runs.
  edit_.reset();
  slots_.Bind(table->Columns());
  view_ = View(std::move(table), std::move(rules));
  LandOnFirst();
  if (filtered.filter || filtered.test) {
    Show(std::move(filtered));
    LandOnFirst();
  }
}

void Cursor::Close() {
  edit_.reset();
  slots_.Bind({});
  view_ = View(NoRows(), {});
  LandOnFirst();
}

void Cursor::Reset() {
  Close();
  slots_.ForgetDisplay();
  query_ = {};
  settings_ = {};
  link_ = {};
  savePoint_.reset();
}

void Cursor::CloneFrom(Cursor& source, CloneView view) {
  source.RequireActive();
  if (view == CloneView::Same) settings_ = source.settings_;
  // Without the handler the copy applies only the filter text, so it may show more rows than its
  // source.
  settings_.onFilterRecord = nullptr;  // It may read the source's own fields.
  Load(source.view_.SharedRows());
  if (view == CloneView::Same && source.Ranged()) {
    // Comes after Load, because a range applies to the leading columns of the index that Load
    // sets.
    SetRange(source.view_.Rules().rangeLow, source.view_.Rules().rangeHigh);
  }
}

Cell Cursor::ReadProbeOrEdit(int column) {
  // The row under test comes first, so that a filter handler sees it even during an edit, and
  // without a Sync while the view is being built. Next comes the edited copy, then the current
  // row; without one the answer is null.
  if (probe_) return probe_->table->Row(probe_->row)[column];
  if (edit_ && edit_->rowsIdentity == Rows().Identity()) return edit_->cells[column];
  Sync();
  return row_ == kNoRow ? Cell() : Rows().Row(row_)[column];
}

void Cursor::RequireActive() const {
  if (!Active()) throw EDatabaseError("O conjunto de dados está fechado.");
}

// --- Keeping up

void Cursor::PrepareToMove() {
  if (edit_) Post();
  Sync();
}

// Stays on the current row or, when that has left the view, goes to the one that followed it.
void Cursor::FollowEdits() {
  // Of rows A, B and C with B current, deleting B gives place 1, now held by C. If C was current,
  // place 2 equals the new size, so the cursor lands on B with eof_ set, and a loop until Eof
  // ends.
  view_.Refresh();
  if (row_ == kNoRow || rowsIdentity_ != Rows().Identity() || view_.Size() == 0) return LandOnFirst();
  if (position_ < view_.Size() && view_[position_] == row_) return;
  const std::size_t place = view_.PlaceOf(row_);
  // Worked out before Land, which clears the flag.
  const bool pastEnd = eof_ || place == view_.Size();
  Land(std::min(place, view_.Size() - 1));
  eof_ = pastEnd;
}

void Cursor::FollowMaster() {
  const auto master = link_.master.lock();
  if (!master || !master->Active() || !Active()) return;
  const auto unchanged = [](const TField& field, const Variant& value) { return field.Value() == value; };
  // Compares the master's fields with the values last used, so moving between master rows with the
  // same key keeps the detail's position.
  if (std::ranges::equal(link_.masterKey, link_.masterValues, unchanged)) return;

  link_.masterValues = ValuesOf(link_.masterKey);
  ViewRules rules = view_.Rules();
  rules.linkValues = ToKeys(Rows(), rules.linkColumns, link_.masterValues);
  Show(std::move(rules));
  LandOnFirst();
}

// --- Moving

void Cursor::Land(std::size_t position) {
  const bool empty = view_.Size() == 0;
  position_ = position;
  row_ = empty ? kNoRow : view_[position];
  rowsIdentity_ = Rows().Identity();
  bof_ = eof_ = empty;
}

void Cursor::LandOnFirst() {
  Land(0);
  bof_ = true;
}

std::size_t Cursor::Count() {
  Sync();
  return view_.Size();
}

std::size_t Cursor::CurrentPosition() {
  Sync();
  return position_;
}

bool Cursor::Bof() {
  Sync();
  return bof_;
}

bool Cursor::Eof() {
  Sync();
  return eof_;
}

void Cursor::First() {
  PrepareToMove();
  LandOnFirst();
}

void Cursor::Next() {
  PrepareToMove();
  if (position_ + 1 < view_.Size()) return Land(position_ + 1);
  // The cursor stays on the last row and only the flag changes. With 3 rows, a Prior after this
  // goes from position 2 to 1.
  eof_ = true;
}

void Cursor::Prior() {
  PrepareToMove();
  if (position_ > 0) return Land(position_ - 1);
  LandOnFirst();
}

void Cursor::Last() {
  PrepareToMove();
  // The maximum keeps an empty view at position 0, where the unsigned size minus 1 would wrap
  // round.
  Land(std::max<std::size_t>(view_.Size(), 1) - 1);
  eof_ = true;
}

void Cursor::MoveTo(std::size_t position) {
  PrepareToMove();
  // Checked after the pending edit is posted, since that can change the number of rows.
  if (position >= view_.Size()) throw EDatabaseError("Número de registro fora do conjunto de dados.");
  Land(position);
}

Cursor::Position Cursor::Save() {
  Sync();
  Position position{.bof = bof_, .eof = eof_};
  if (row_ != kNoRow) {
    position.row.rows_ = rowsIdentity_;
    position.row.row_ = row_;
  }
  return position;
}

bool Cursor::Restore(const Position& position) {
  // A row number means something only within its own table. This is tested first, so a position
  // from other rows does not cause a pending edit to be posted.
  if (position.row.rows_ != Rows().Identity()) return false;
  PrepareToMove();
  const auto found = view_.PositionOf(position.row.row_);
  if (!found) return false;
  Land(*found);
  bof_ = position.bof;
  eof_ = position.eof;
  return true;
}

// --- Narrowing and searching

void Cursor::ShowKeepingRow(ViewRules rules) {
  Show(std::move(rules));
  // Looks the row up by its number, as its old position says nothing in the new view. A row that
  // is no longer shown gives way to the first.
  const auto position = row_ == kNoRow ? std::nullopt : view_.PositionOf(row_);
  position ? Land(*position) : LandOnFirst();
}

void Cursor::SetIndex(std::string_view names) {
  if (Active()) {
    PrepareToMove();
    ViewRules rules = view_.Rules();
    rules.index = Rows().ParseKey(names);
    // The bounds were made for the columns of the old index.
    rules.rangeLow.clear();
    rules.rangeHigh.clear();
    ShowKeepingRow(std::move(rules));
  }
  // Set last, so names that raise are not remembered. On a closed cursor this is all that happens,
  // and Load applies the index later.
  settings_.index = names;
}

void Cursor::ApplyFilter(const Table& table, const Settings& settings, ViewRules& rules) {
  rules.filter = nullptr;
  rules.test = nullptr;
  if (!settings.filtered) return;
  if (!IsBlank(settings.filter)) rules.filter = std::make_shared<RowFilter>(table, settings.filter);
  if (!settings.onFilterRecord) return;
  rules.test = [this, &table, accepts = settings.onFilterRecord](RowId row) {
    probe_ = Probe{&table, row};
    const auto endProbe = [](Cursor* cursor) { cursor->probe_.reset(); };
    // Ends the probe when the handler returns or throws; otherwise later reads of the fields would
    // still answer with the tested row.
    const std::unique_ptr<Cursor, decltype(endProbe)> probing(this, endProbe);
    return accepts(*owner_);
  };
}

void Cursor::SetFilter(Settings settings) {
  // With the filter off both before and after, the settings are only stored: no edit is posted and
  // the current row stays.
  if (Active() && (settings.filtered || settings_.filtered)) {
    PrepareToMove();
    ViewRules rules = view_.Rules();
    ApplyFilter(Rows(), settings, rules);
    Show(std::move(rules));
    LandOnFirst();
  }
  settings_ = std::move(settings);
}

void Cursor::SetRange(const VariantArray& low, const VariantArray& high) {
  RequireActive();
  PrepareToMove();
  const SortKey key = view_.KeyPrefix(std::max(low.size(), high.size()));
  VariantArray lowKeys = ToKeys(Rows(), key, low);
  VariantArray highKeys = &high == &low ? lowKeys : ToKeys(Rows(), key, high);  // a range of one key is converted once
  // When the view can move its present range, the other rules are left alone; otherwise it is
  // shown anew with all of them.
  if (view_.CanMoveRange(lowKeys, highKeys)) {
    view_.MoveRange(std::move(lowKeys), std::move(highKeys));
  } else {
    ViewRules rules = view_.Rules();
    rules.rangeLow = std::move(lowKeys);
    rules.rangeHigh = std::move(highKeys);
    Show(std::move(rules));
  }
  LandOnFirst();
}

void Cursor::CancelRange() {
  if (!Ranged()) return;
  PrepareToMove();
  ViewRules rules = view_.Rules();
  rules.rangeLow.clear();
  rules.rangeHigh.clear();
  ShowKeepingRow(std::move(rules));
}

void Cursor::ApplyLink(const Table& table, const Link& link, ViewRules& rules) {
  rules.linkColumns = table.ParseKey(link.detailFields);
  // Without a link both lists are empty and this passes, as when Load runs on an unlinked cursor.
  if (rules.linkColumns.size() != link.masterKey.size()) {
    throw EDatabaseError("Os campos '" + link.detailFields + "' não correspondem a '" + link.masterFields + "'.");
  }
  rules.linkValues = ToKeys(table, rules.linkColumns, link.masterValues);
}

void Cursor::SetLink(Link link) {
  // Follows the chain of masters upwards. If B already has A as master, linking A to B reaches A
  // again and raises before anything is changed.
  for (auto master = link.master.lock(); master; master = master->link_.master.lock()) {
    if (master.get() == this) throw EDatabaseError("Ligação circular entre conjuntos de dados.");
  }
  link.masterValues = ValuesOf(link.masterKey);
  if (Active()) {
    PrepareToMove();
    ViewRules rules = view_.Rules();
    ApplyLink(Rows(), link, rules);
    ShowKeepingRow(std::move(rules));
    // A new link starts at the first detail row, while removing one keeps the current row.
    if (!link.masterKey.empty()) LandOnFirst();
  }
  link_ = std::move(link);
}

std::optional<std::size_t> Cursor::Find(const SortKey& columns, const VariantArray& values) {
  Sync();
  const VariantArray keys = ToKeys(Rows(), columns, values);
  // Only as many columns are searched as values were given.
  return view_.Find({columns.begin(), columns.begin() + keys.size()}, keys);
}

// Without a match the cursor stays where it is, but a pending edit has been posted all the same.
bool Cursor::GotoMatch(const SortKey& columns, const VariantArray& values) {
  PrepareToMove();
  const auto position = Find(columns, values);
  if (position) Land(*position);
  return position.has_value();
}

bool Cursor::GotoNearest(const VariantArray& key, KeyMatch match) {
  PrepareToMove();
  const VariantArray keys = ToKeys(Rows(), view_.KeyPrefix(key.size()), key);
  if (view_.Size() == 0) return false;
  Land(view_.FindNearest(keys, match));
  return true;
}

// --- Editing

void Cursor::Edit() {
  if (edit_) return;
  // An empty dataset has no row to edit, so a new one is begun. On a closed one Append raises.
  if (Count() == 0) return Append();
  const auto cells = Rows().Row(row_);
  edit_ = PendingEdit{row_, Rows().Identity(), {cells.begin(), cells.end()}};
}

// A new detail row belongs to the master's current row.
void Cursor::Append() {
  RequireActive();
  PrepareToMove();
  // kNoRow marks the row as new for Post and Delete. Its cells start as null.
  edit_ = PendingEdit{kNoRow, Rows().Identity(), std::vector<Cell>(Rows().Columns().size())};
  const SortKey& linked = view_.Rules().linkColumns;
  // Without the master's values the new row would not match the link and would leave the view once
  // posted.
  for (std::size_t i = 0; i < linked.size(); ++i) Write(linked[i].column, link_.masterValues[i]);
}

void Cursor::Write(int column, const Variant& value) {
  if (!edit_) {
    throw EDatabaseError("Campo '" + Rows().Columns()[column].name + "': o conjunto de dados não está em edição.");
  }
  edit_->cells[column] = Rows().ToCell(column, value);
}

void Cursor::Post() {
  if (!edit_) throw EDatabaseError("O conjunto de dados não está em edição.");
  // Taken out of the member first, so that it is not posted twice and reads below no longer see
  // the copy.
  PendingEdit edit = std::move(*edit_);
  edit_.reset();
  if (edit.rowsIdentity != Rows().Identity()) throw EDatabaseError("O registro em edição foi excluído.");
  if (edit.row == kNoRow) {
    edit.row = Rows().Append(edit.cells);
  } else {
    Rows().Update(edit.row, edit.cells);
  }
  // Makes the posted row current, so that FollowEdits finds its new place when a changed key has
  // moved it, or the row after it when a filter now hides it.
  row_ = edit.row;
  rowsIdentity_ = edit.rowsIdentity;
  bof_ = eof_ = false;
  FollowEdits();
}

void Cursor::Delete() {
  const bool wasNew = edit_ && edit_->row == kNoRow;
  edit_.reset();
  // A row that was never posted is not in the table, so dropping the copy is enough.
  if (wasNew) return;
  if (Count() == 0) throw EDatabaseError("Não há registro para excluir.");
  // row_ still names the deleted row afterwards; FollowEdits needs it to find the one that
  // followed.
  Rows().Delete(row_);
  FollowEdits();
}

}  // namespace standalone
