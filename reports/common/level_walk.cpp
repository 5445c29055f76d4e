#include "reports/common/level_walk.h"

#include "host/rtl/text.h"

namespace {

constexpr int kIndentPerLevel = 3;

bool HasHeader(const Group& group, CompanyHeader rule) {
  if (group.level.kind == LevelKind::kUnit) return !group.IsWithoutUnit();
  if (group.level.kind != LevelKind::kCompany) return true;
  return rule == CompanyHeader::kAlways || (rule == CompanyHeader::kAfterBreak && group.reopened);
}

// Applies the page rules to a break whose outermost changed level has that number.
void TurnPage(TkolReport& report, const WalkPlan& plan, int changed) {
  const bool new_page = changed <= plan.page_level;
  const bool new_company = plan.levels[changed - 1].kind == LevelKind::kCompany;
  if (new_page) report.SetCSLIsPageEnd(true);
  if ((plan.renumbering == Renumbering::kPerCompany && new_company) ||
      (plan.renumbering == Renumbering::kPerPageBreak && new_page)) {
    report.SetPageNo(0);
  }
}

// Puts in place of each sorted row the one that Locate finds by its values, and drops the rows from the first miss on.
void LocateSorted(TDataSet& rows, const std::string& columns, std::vector<TBookmark>& sorted) {
  const std::vector<std::string> names = StrToStrArray(columns, ";");
  for (std::size_t row = 0; row < sorted.size(); ++row) {
    rows.GotoBookmark(sorted[row]);
    VariantArray values;
    for (const std::string& name : names) values.push_back(rows[name].Value());
    if (!rows.Locate(columns, values)) {
      sorted.resize(row);
      return;
    }
    sorted[row] = rows.GetBookmark();
  }
}

}  // namespace

std::string Group::Indent() const { return StringOfChar(' ', (number - 1) * kIndentPerLevel); }

bool Group::IsWithoutUnit() const { return level.kind == LevelKind::kUnit && IsBlank(key); }

std::string Group::Title() const {
  if (IsWithoutUnit()) return {};
  return level.shows_key ? key + " - " + description : description;
}

bool GroupWalk::Walk(TkolReport& report, TDataSet& rows, const WalkPlan& plan) {
  std::vector<TBookmark> sorted = SortRows(rows, plan.order, plan.accepts);
  if (!plan.locate.empty()) LocateSorted(rows, plan.locate, sorted);
  const int count = static_cast<int>(sorted.size());
  if (count == 0 && !plan.headers_without_rows) return true;

  groups_.clear();
  closes_empty_groups_ = !plan.lists;
  rows_ = &rows;
  sorted_ = &sorted;
  ResetTotals(plan.levels.size());
  if (count > 0) rows.GotoBookmark(sorted.front());
  OpenGroupsOfRow(plan, /*reopened=*/false);
  AfterFirstHeaders();

  for (int next = 1; next <= count; ++next) {
    const auto cancelled = [&](ProgressPoint now) {
      return now == plan.progress && ReportProgress(report, next + 1, count);
    };
    current_ = next - 1;
    if (!plan.lists || plan.lists()) {
      PrintWaitingHeaders(plan);
      for (Group& group : groups_) ++group.rows;
      PrintRow();
    }
    if (cancelled(ProgressPoint::kAfterRow)) return false;

    const bool listed = groups_.empty() || groups_.front().rows > 0;
    const std::size_t kept = next < count ? GroupsThatHold(rows, sorted[next]) : 0;
    const bool breaks = kept < groups_.size();
    if (breaks) {
      rows.GotoBookmark(sorted[next - 1]);
      BeforeTotals(groups_[kept]);
    }
    CloseOwnGroupsAfter(kept);
    if (cancelled(ProgressPoint::kAfterOwnTotals)) return false;
    CloseGroupsAfter(kept);

    if (breaks && next < count) {
      rows.GotoBookmark(sorted[next]);
      Reopen(report, plan, listed);
    }
    if (cancelled(ProgressPoint::kAfterBreak)) return false;
  }
  return true;
}

bool GroupWalk::NextRowShares(const std::function<std::string()>& key) {
  if (current_ + 1 >= sorted_->size()) return false;
  const std::string own = key();
  rows_->GotoBookmark((*sorted_)[current_ + 1]);
  const bool same = key() == own;
  rows_->GotoBookmark((*sorted_)[current_]);
  return same;
}

// Opens the groups of the first row after a break; `listed` says whether the outermost group that was open listed a
// row, without which the break turns no page.
void GroupWalk::Reopen(TkolReport& report, const WalkPlan& plan, bool listed) {
  const int changed = static_cast<int>(groups_.size()) + 1;
  if (listed) TurnPage(report, plan, changed);
  if (!HeadersWait(plan)) BeforeNewHeaders(changed);
  OpenGroupsOfRow(plan, /*reopened=*/true);
}

// Opens the levels that have no open group.
void GroupWalk::OpenGroupsOfRow(const WalkPlan& plan, bool reopened) {
  while (groups_.size() < plan.levels.size()) {
    const bool waits = HeadersWait(plan);
    const Level& level = plan.levels[groups_.size()];
    groups_.push_back({.level = level,
                       .number = static_cast<int>(groups_.size()) + 1,
                       .innermost = &level == &plan.levels.back(),
                       .reopened = reopened,
                       .key = level.key(),
                       .description = level.description()});
    if (!waits && HasHeader(groups_.back(), plan.company_header)) PrintHeader(groups_.back());
  }
}

// Whether headers wait for the first listed row: those of an outermost group that has listed none, which may list
// none at all.
bool GroupWalk::HeadersWait(const WalkPlan& plan) const {
  return plan.lists && (groups_.empty() || groups_.front().rows == 0);
}

// Before the first listed row of the outermost group, the headers of its open groups.
void GroupWalk::PrintWaitingHeaders(const WalkPlan& plan) {
  if (!HeadersWait(plan) || groups_.empty()) return;
  for (const Group& group : groups_) {
    if (HasHeader(group, plan.company_header)) PrintHeader(group);
  }
}

void GroupWalk::CloseGroupsAfter(std::size_t kept) {
  while (groups_.size() > kept) {
    if (closes_empty_groups_ || groups_.back().rows > 0) CloseGroup(groups_.back());
    groups_.pop_back();
  }
}

void GroupWalk::CloseOwnGroupsAfter(std::size_t kept) {
  while (groups_.size() > kept && groups_.back().level.kind == LevelKind::kOther) CloseGroupsAfter(groups_.size() - 1);
}

// Goes to the row, and answers how many of the open groups, from the outermost, it belongs to.
std::size_t GroupWalk::GroupsThatHold(TDataSet& rows, TBookmark row) const {
  rows.GotoBookmark(row);
  std::size_t held = 0;
  while (held < groups_.size() && SameText(groups_[held].key, groups_[held].level.key())) ++held;
  return held;
}
