// The state behind a TDataSet, whose header says what each operation promises.
#pragma once

#include "standalone/dataset/field_slots.h"
#include "standalone/dataset/view.h"

namespace standalone {

class Cursor : public std::enable_shared_from_this<Cursor> {
 public:
  struct Position {
    TBookmark row;
    bool bof;
    bool eof;
  };

  // How a query result gets its rows.
  struct Query {
    std::string text;
    std::function<std::shared_ptr<Table>(const std::string& text)> run;
    TDataSet::Event beforeOpen;
  };

  struct Link {
    std::weak_ptr<Cursor> master;
    std::string masterFields;
    std::string detailFields;
    std::vector<TField> masterKey;  // Empty without a link.
    VariantArray masterValues;      // As last followed.
  };

  struct Settings {
    std::string index;
    std::string filter;
    bool filtered = false;
    std::function<bool(const TDataSet&)> onFilterRecord;
  };

  explicit Cursor(TDataSet& owner);
  static Cursor& Of(const TDataSet& rows) { return rows.Impl(); }

  // No two cursors of one process share it, so that it names this one after it is gone.
  std::uint64_t Identity() const { return identity_; }

  TDataSet& Owner() const { return *owner_; }
  void SetOwner(TDataSet& owner) { owner_ = &owner; }
  FieldSlots& Slots() { return slots_; }
  Query& Source() { return query_; }

  // --- Rows

  bool Active() const { return !Rows().Columns().empty(); }
  Table& Rows() const { return view_.Rows(); }
  // Takes other rows, keeping settings and link, and goes to the first.
  void Load(std::shared_ptr<Table> table);
  void Close();
  // Makes this a new cursor in all but its fields, which stay valid for whoever holds one.
  void Reset();
  void CloneFrom(Cursor& source, CloneView view);

  // The column on the current row, with any pending edit, and on a row of the view.
  Cell Read(int column) {
    if (probe_ || edit_) [[unlikely]]
      return ReadProbeOrEdit(column);
    Sync();
    return row_ == kNoRow ? Cell() : Rows().Row(row_)[column];
  }
  Variant ValueAt(std::size_t position, int column) {
    return Rows().ToVariant(column, Rows().Row(view_[position])[column]);
  }

  // --- Moving

  std::size_t Count();
  std::size_t CurrentPosition();
  bool Bof();
  bool Eof();
  void First();
  void Next();
  void Prior();
  void Last();
  void MoveTo(std::size_t position);
  Position Save();
  bool Restore(const Position& position);
  std::optional<Position>& SavePoint() { return savePoint_; }

  // --- Narrowing and searching

  const Settings& CurrentSettings() const { return settings_; }
  void SetIndex(std::string_view names);
  void SetFilter(Settings settings);
  bool Ranged() const { return !view_.Rules().rangeLow.empty() || !view_.Rules().rangeHigh.empty(); }
  void SetRange(const VariantArray& low, const VariantArray& high);
  void CancelRange();
  const Link& CurrentLink() const { return link_; }
  void SetLink(Link link);

  std::optional<std::size_t> Find(const SortKey& columns, const VariantArray& values);
  bool GotoMatch(const SortKey& columns, const VariantArray& values);
  bool GotoNearest(const VariantArray& key, KeyMatch match);
  SortKey KeyPrefix(std::size_t count) const { return view_.KeyPrefix(count); }

  // --- Editing

  bool Editing() const { return edit_.has_value(); }
  void Edit();
  void Append();
  void Write(int column, const Variant& value);
  void Post();
  void Cancel() { edit_.reset(); }
  void Delete();

 private:
  struct PendingEdit {
    RowId row;  // kNoRow for a new one.
    std::uint64_t rowsIdentity;
    std::vector<Cell> cells;
  };

  // A row that OnFilterRecord is looking at.
  struct Probe {
    const Table* table;
    RowId row;
  };

  // Catches up with edits and with the master. Every operation starts with it; one that moves, with PrepareToMove.
  void Sync() {
    if (view_.IsStale()) FollowEdits();
    if (!link_.masterKey.empty()) FollowMaster();
  }
  // Read, while OnFilterRecord looks at a row or an edit is pending.
  Cell ReadProbeOrEdit(int column);
  void PrepareToMove();
  void FollowEdits();
  void FollowMaster();
  void Land(std::size_t position);
  void LandOnFirst();
  void ShowKeepingRow(ViewRules rules);
  void Show(ViewRules rules) { view_ = View(view_.SharedRows(), std::move(rules)); }
  void ApplyFilter(const Table& table, const Settings& settings, ViewRules& rules);
  static void ApplyLink(const Table& table, const Link& link, ViewRules& rules);
  void RequireActive() const;

  std::uint64_t identity_;
  TDataSet* owner_;
  FieldSlots slots_{*this};
  Query query_;
  Settings settings_;
  Link link_;
  View view_;

  std::size_t position_ = 0;
  RowId row_ = kNoRow;
  std::uint64_t rowsIdentity_ = 0;  // Of the rows that row_ is one of.
  bool bof_ = true;
  bool eof_ = true;
  std::optional<Position> savePoint_;
  std::optional<PendingEdit> edit_;
  std::optional<Probe> probe_;
};

}  // namespace standalone
