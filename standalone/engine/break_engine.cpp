/*
 * Groups the rows of a dataset into nested levels, outermost first, and raises events for their
 * headers and totals. IniciarBloco closes the levels that the current row has left, opens the
 * missing ones and notes the row as pending. VaiQuebrar adds that row to the sums and finds the
 * first level that ends with it; FinalizarBloco closes from there inwards, asking VaiQuebrar
 * itself if need be. The first openLevels_ entries of levels_ are the open ones, so opening and
 * closing happen only at the inner end.
 */
#include "host/baselib/break_engine.h"

#include <algorithm>
#include <utility>

#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace {

constexpr int kIndentPerLevel = 3;

// Makes a level the one being handled for a scope. Scopes nest when a total event repeats the headers.
class HandlingLevel {
 public:
  HandlingLevel(std::optional<int>& handled, int level) : handled_(handled), outer_(std::exchange(handled, level)) {}
  HandlingLevel(const HandlingLevel&) = delete;
  HandlingLevel& operator=(const HandlingLevel&) = delete;
  // Restores the outer level even when an event raises.
  ~HandlingLevel() { handled_ = outer_; }

 private:
  std::optional<int>& handled_;
  std::optional<int> outer_;
};

}  // namespace

// At depth 1 the keys "01.1" and "01.2" fall into one group. A null key stays null and forms a
// group of its own.
Variant TnQuebra::Level::GroupOf(Variant value) const {
  if (depth > 0 && !value.IsNull()) return PontoIdenta(value.AsString(), depth);
  return value;
}

void TnQuebra::AddQuebra(std::string caption, TField key, HeaderFunction header, int depth, bool endsPage) {
  levels_.push_back({.caption = std::move(caption),
                     .key = key,
                     .header = std::move(header),
                     .depth = depth,
                     .endsPage = endsPage,
                     .sums = {TnTotais(summed_.size())}});
}

void TnQuebra::AddTotalizador(TField field) {
  summed_.push_back(field);
  // Keeps one total per summed field in each level, so fields and levels may be added in either
  // order.
  for (Level& level : levels_) level.sums.Totais.resize(summed_.size());
}

void TnQuebra::SetFieldQuebraPagina(TField key) {
  for (Level& level : levels_) {
    if (level.key.SameField(key)) level.endsPage = true;
  }
}

void TnQuebra::IniciarBloco() {
  if (levels_.empty()) return;
  firstEnding_.reset();
  // A row that got neither VaiQuebrar nor FinalizarBloco is dropped here uncounted.
  pendingRow_.reset();
  for (const int continuing = LevelsHoldingCurrentRow(); openLevels_ > continuing;) CloseInnermostLevel();
  while (openLevels_ < TotalQuebras()) OpenNextLevel();
  pendingRow_ = Rows().GetBookmark();
}

bool TnQuebra::VaiQuebrar() {
  if (levels_.empty()) return false;
  AddPendingRow();
  firstEnding_ = FirstLevelEndingHere();
  return NivelQuebra() < TotalQuebras();
}

bool TnQuebra::FinalizarBloco() {
  // An answer already found is used as it stands, so the cursor may have moved on since
  // VaiQuebrar.
  if (!firstEnding_) VaiQuebrar();
  const int continuing = std::min(NivelQuebra(), openLevels_);
  closedAny_ = continuing < openLevels_;
  // Must be read before the loop below lowers openLevels_.
  closedPageLevel_ = std::ranges::any_of(levels_.begin() + continuing, levels_.begin() + openLevels_, &Level::endsPage);
  while (openLevels_ > continuing) CloseInnermostLevel();
  return closedAny_;
}

void TnQuebra::PrintCabecalho() {
  const int holdingRow = LevelsHoldingCurrentRow();
  for (int i = 0; i < openLevels_; ++i) {
    const Level& level = levels_[i];
    if (!level.header) continue;
    const HandlingLevel handling(handledLevel_, i);
    // A header function reads the current row, so a level that the row has left repeats the text
    // from its opening.
    const std::string text = i < holdingRow ? level.header() : level.headerText;
    if (OnCabecalhoQuebra) OnCabecalhoQuebra(text);
  }
}

int TnQuebra::NivelAtual() const { return handledLevel_.value_or(std::max(openLevels_ - 1, 0)); }

std::string TnQuebra::EspacamentoNivelQuebra() const { return StringOfChar(' ', kIndentPerLevel * NivelAtual()); }

TnQuebra::Sums& TnQuebra::GetQuebra(int level) {
  if (level < 0 || level >= TotalQuebras()) throw Exception(Format("O nível de quebra %d não existe.", level));
  return levels_[level].sums;
}

TDataSet& TnQuebra::Rows() const { return levels_.front().key.DataSet(); }

// How many of the open levels, from the outermost, the current row belongs to.
int TnQuebra::LevelsHoldingCurrentRow() const {
  for (int i = 0; i < openLevels_; ++i) {
    const Level& level = levels_[i];
    // The first mismatch settles it: an inner level ends with its outer one even when its own key
    // stays the same.
    if (level.GroupOf(level.key.Value()) != level.openKey) return i;
  }
  return openLevels_;
}

int TnQuebra::FirstLevelEndingHere() const {
  if (Rows().IsLastRow()) return 0;
  for (int i = 0; i < TotalQuebras(); ++i) {
    const Level& level = levels_[i];
    const Variant next = level.GroupOf(level.key.NextValue());
    // A level not yet open has no openKey, so the next row is compared with the current one.
    if (i < openLevels_ ? next != level.openKey : next != level.GroupOf(level.key.Value())) return i;
  }
  return TotalQuebras();
}

// The values are read only now, since a report may still write them after IniciarBloco.
void TnQuebra::AddPendingRow() {
  if (!pendingRow_) return;
  // Cleared before the reading, so repeated calls count the row once.
  const TBookmark row = *std::exchange(pendingRow_, std::nullopt);
  std::optional<TPositionGuard> position;
  if (Rows().GetBookmark() != row) {
    position.emplace(Rows());
    if (!Rows().GotoBookmark(row)) return;
  }
  for (size_t slot = 0; slot < summed_.size(); ++slot) {
    const double value = summed_[slot] ? summed_[slot].AsFloat() : 0;
    // Each level adds the row itself, so closing an inner level passes nothing outwards.
    for (Level& level : levels_) level.sums.Totais.at(slot) += value;
  }
  for (Level& level : levels_) ++level.sums.Quantidade;
}

void TnQuebra::OpenNextLevel() {
  const HandlingLevel handling(handledLevel_, openLevels_);
  Level& level = levels_[openLevels_];
  level.openKey = level.GroupOf(level.key.Value());
  level.sums.Totais.assign(summed_.size(), 0);
  level.sums.Quantidade = 0;
  ++openLevels_;
  if (!level.header) return;
  level.headerText = level.header();
  if (OnCabecalhoQuebra) OnCabecalhoQuebra(level.headerText);
}

void TnQuebra::CloseInnermostLevel() {
  const HandlingLevel handling(handledLevel_, openLevels_ - 1);
  const Level& level = levels_[openLevels_ - 1];
  if (OnTotalQuebra) OnTotalQuebra(level.caption, level.endsPage, level.sums.Totais, level.sums.Quantidade);
  // Lowered only after the event, so that PrintCabecalho called from it still includes this level.
  // The sums stay readable until the level opens again.
  --openLevels_;
}
