/*
 * Stores rows of cells in chunks and keeps the sorted orders over them in step with each edit.
 * OrderBy hands out shared orders: a short list of recent ones keeps them alive for reuse, while
 * weak pointers reach every order that still has an owner. Edits take a row out of the orders
 * before its cells change or it is marked deleted, and put it back after a change, because an
 * order finds a row by its current cells.
 */
#include "standalone/dataset/table.h"

#include <algorithm>
#include <atomic>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/dataset/order.h"
#include "standalone/dataset/row_filter.h"

namespace standalone {
namespace {

constexpr std::size_t kRecentOrders = 24;

// Tables are also made by a query that runs in a thread of its own.
std::uint64_t NewIdentity() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Table::Table(std::vector<TFieldDef> columns)
    : columns_(std::move(columns)), width_(columns_.size()), identity_(NewIdentity()) {
  implicitKey_.reserve(width_);
  for (const TFieldDef& column : columns_) {
    // The key is all columns from left to right; its size so far is the next column's position.
    implicitKey_.push_back({static_cast<int>(implicitKey_.size())});
    inferred_.push_back(column.type == FieldType::Unknown);
  }
}

const std::string& Table::StoredColumn(int column) const {
  // The result is a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  return column >= 0 && static_cast<std::size_t>(column) < storedColumns_.size() ? storedColumns_[column] : kNone;
}

int Table::FindColumn(std::string_view name) const {
  const auto found = std::ranges::find_if(columns_, [&](const TFieldDef& column) {
    return column.name.size() == name.size() && SameText(column.name, name);
  });
  return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

int Table::RequireColumn(std::string_view name) const {
  const int column = FindColumn(name);
  if (column < 0) throw EDatabaseError("Campo '" + std::string(name) + "' não encontrado.");
  return column;
}

SortKey Table::ParseKey(std::string_view names) const {
  SortKey key;
  for (const std::string& name : StrToStrArray(names, ";")) {
    // Blank parts are skipped, so "A;B;" gives the same key as "A;B".
    if (!IsBlank(name)) key.push_back({RequireColumn(Trim(name))});
  }
  return key;
}

RowId Table::AddNullRow() {
  if (rowLimit_ % kChunkRows == 0) {
    chunks_.emplace_back();
    // Later chunks get their full room at once and do not move as they fill. The first grows on
    // demand, which spares small tables the memory, but its cells may move when a row is added.
    if (rowLimit_ > 0) chunks_.back().reserve(kChunkRows * width_);
  }
  chunks_.back().resize(chunks_.back().size() + width_);
  return rowLimit_++;
}

RowId Table::Append(std::span<const Cell> cells) {
  const RowId row = AddNullRow();
  std::ranges::copy(cells, MutableRow(row).begin());
  ++version_;
  // The cells must be in place by now, since each order reads them to test and place the row.
  for (const auto& order : LiveOrders()) order->Add(row);
  return row;
}

void Table::Update(RowId row, std::span<const Cell> cells) {
  if (IsDeleted(row)) throw EDatabaseError("O registro em edição foi excluído.");
  const auto stored = MutableRow(row);
  // try_emplace keeps the first copy, so a second edit does not overwrite the loaded values. Rows
  // added after loading have none to go back to.
  if (row < loadedRows_) originals_.try_emplace(row, stored.begin(), stored.end());

  auto affected = LiveOrders();
  // Compares old cells with new ones, so it must run before the copy below; orders that the change
  // cannot touch are spared the work.
  std::erase_if(affected, [&](const auto& order) { return !order->IsAffected(stored, cells); });
  for (const auto& order : affected) order->Remove(row);
  std::ranges::copy(cells, stored.begin());
  ++version_;
  for (const auto& order : affected) order->Add(row);
}

void Table::Delete(RowId row) {
  for (const auto& order : LiveOrders()) order->Remove(row);
  // The flags are extended only when a deletion needs them.
  deleted_.resize(rowLimit_);
  deleted_[row] = true;
  ++version_;
}

void Table::UndoEdits() {
  for (const auto& [row, cells] : originals_) std::ranges::copy(cells, MutableRow(row).begin());
  originals_.clear();
  deleted_.assign(loadedRows_, false);
  // Rows added since loading count as deleted, and their ids are not used again: with 10 rows
  // loaded and 12 in all, rows 10 and 11 are marked.
  deleted_.resize(rowLimit_, true);
  ++version_;
  // Any number of rows may have changed, so the orders are filled anew instead of row by row.
  for (const auto& order : LiveOrders()) order->Fill(LiveRows());
}

void Table::Clear() {
  chunks_.clear();
  texts_.Clear();
  deleted_.clear();
  originals_.clear();
  rowLimit_ = loadedRows_ = 0;
  identity_ = NewIdentity();
  ++version_;
  // Orders held elsewhere stay usable and are simply empty.
  for (const auto& order : LiveOrders()) order->Fill({});
}

std::shared_ptr<Order> Table::OrderBy(const SortKey& key, const std::shared_ptr<const RowFilter>& filter) {
  const auto recent = std::ranges::find_if(recentOrders_, [&](const auto& order) { return order->Is(key, filter); });
  if (recent != recentOrders_.end()) {
    // Moves the order to the front, so the one unused for longest is at the back and is dropped
    // first.
    std::rotate(recentOrders_.begin(), recent, recent + 1);
    return recentOrders_.front();
  }
  auto order = std::make_shared<Order>(*this, key, filter);
  // This may call OrderBy again for the filter's equalities and so change the recent list, which
  // is why its size is looked at only afterwards.
  order->Fill(CandidatesFor(filter.get()));
  if (recentOrders_.size() == kRecentOrders) recentOrders_.pop_back();
  recentOrders_.insert(recentOrders_.begin(), order);
  Maintain(order);
  return order;
}

// Reports filter by one employee after another, so a filter's equalities are searched for rather than scanned.
std::vector<RowId> Table::CandidatesFor(const RowFilter* filter) {
  if (!filter || filter->EqualColumns().empty()) return LiveRows();
  // For "A = 3 and B > 'c'" only the rows where A is 3 are candidates; Fill then applies the whole
  // filter. The inner order has no filter, so the recursion ends there.
  return OrderBy(filter->EqualColumns(), nullptr)->RowsBetween(filter->EqualValues(), filter->EqualValues());
}

void Table::Maintain(const std::shared_ptr<Order>& order) {
  // Orders without an owner are cleared away here, whenever a new one is registered.
  std::erase_if(maintained_, [](const auto& other) { return other.expired(); });
  maintained_.push_back(order);
}

std::vector<std::shared_ptr<Order>> Table::LiveOrders() const {
  std::vector<std::shared_ptr<Order>> orders;
  orders.reserve(maintained_.size());
  for (const auto& maintained : maintained_) {
    // Locking keeps each order alive while the caller works through the list.
    if (auto order = maintained.lock()) orders.push_back(std::move(order));
  }
  return orders;
}

std::vector<RowId> Table::LiveRows() const {
  std::vector<RowId> rows;
  rows.reserve(rowLimit_);
  for (RowId row = 0; row < rowLimit_; ++row) {
    if (!IsDeleted(row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace standalone
