// The walk of a grouped listing: sorts the rows, opens a group at every level, and after each row closes the groups
// that end there, innermost first, and opens those of the next row. A report class mixes it in:
//
//   class TrptExample final : public TkolBaseDll, LevelWalk<Totals> {
//     void ImprimirInterno() override { Walk(Report(), DataSet(), {.levels = levels, .order = OrderOf(levels)}); }
//     void PrintHeader(const Group& group) override;
//     void PrintRow() override;  // for (Totals& totals : OpenTotals()) totals.amount += ...
//     void PrintTotal(const Group& group, const Totals& totals) override;
//   };
//
// Headers print with the dataset on their group's first row and totals with it on the last, so a page that begins
// among them is headed by the right company.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/reportlib/report.h"
#include "reports/common/levels.h"
#include "reports/common/row_order.h"

// The rows that share the keys of a level and of all the levels outside it.
struct Group {
  const Level& level;
  int number;      // Of its level; 1 is the outermost.
  bool innermost;  // Whether its level is the last.
  bool reopened;   // False for the groups of the first row.
  std::string key;
  std::string description;
  int rows = 0;  // Listed so far.

  // The workplaces that have no organisational unit: their group has no header, and its total its caption alone.
  bool IsWithoutUnit() const;
  // Three blanks for each level outside it.
  std::string Indent() const;
  // "2 - Centro"; empty without a unit.
  std::string Title() const;
  // "   Filial: 2 - Centro" and "   Total da Filial: 2 - Centro"
  std::string HeaderLine() const { return Indent() + level.caption + Title(); }
  std::string TotalLine() const { return Indent() + level.total_caption + Title(); }
};

// When the company gets a header line. Most listings leave the first company, or all, to the page header.
enum class CompanyHeader { kAfterBreak, kNever, kAlways };

// When the page numbers start again from 1.
enum class Renumbering { kPerCompany, kPerPageBreak, kNever };

// When the walk reports a row's progress, and so where a cancelled listing ends.
enum class ProgressPoint {
  kAfterRow,
  kAfterOwnTotals,  // Once the groups that end there have closed, up to the first company, establishment or unit.
  kAfterBreak,      // Once all those groups have closed and the next row's have opened.
};

struct WalkPlan {
  Levels levels;                  // With none, only the rows print.
  RowOrder order;                 // The whole order, usually OrderOf(levels) and more. Empty keeps the dataset's.
  std::function<bool()> accepts;  // Leaves rows out before the sort; asked with the dataset on each row.
  // Leaves rows out of the listing as it walks them; asked with the dataset on each sorted row. A row left out still
  // opens and closes its groups: a group's header prints at its break though it may list nothing, and a group that
  // lists nothing closes without its total. Until a row of the outermost group is listed, the headers wait for it and
  // its breaks turn no page, so that a company whose rows are all left out prints nothing.
  std::function<bool()> lists;
  int page_level = 0;  // A change of this level, or of one outside it, starts a page; 0 for none.
  CompanyHeader company_header = CompanyHeader::kAfterBreak;
  Renumbering renumbering = Renumbering::kPerCompany;
  bool headers_without_rows = false;  // With no row to list, still prints the first headers.
  ProgressPoint progress = ProgressPoint::kAfterRow;
  // Columns, "A;B", by whose values each sorted row is found again with Locate: a row that shares them with an earlier
  // one of the dataset prints that one's values, and one that Locate misses ends the walk. Empty: the rows as sorted.
  std::string locate;
};

// The part of the walk that knows no totals. Listings derive from LevelWalk.
class GroupWalk {
 protected:
  virtual ~GroupWalk() = default;

  // Prints the listing. Answers false when the user cancelled, which leaves the open groups without totals.
  bool Walk(TkolReport& report, TDataSet& rows, const WalkPlan& plan);

  virtual void PrintHeader(const Group& group) = 0;
  virtual void PrintRow() = 0;

  // After the headers of the first row, before that row.
  virtual void AfterFirstHeaders() {}
  // Once for each row, where the plan says, with the number of the next; answers true to cancel.
  virtual bool ReportProgress(TkolReport& report, int next_row, int row_count) {
    return report.CSLShowProgress(next_row, row_count);
  }
  // Before the totals of a break or of the last row; `outermost` is the last group that will close.
  virtual void BeforeTotals(const Group& /*outermost*/) {}
  // Between the totals of a break and its headers, on the new row, once any page break has been marked.
  virtual void BeforeNewHeaders(int /*outermost_level*/) {}

  // The open groups, outermost first.
  const std::vector<Group>& OpenGroups() const { return groups_; }

  // From PrintRow: whether the row that follows in the walk's order gives the same `key` as this one; false for the
  // last row. The dataset is back on this row afterwards.
  bool NextRowShares(const std::function<std::string()>& key);

 private:
  virtual void ResetTotals(std::size_t level_count) = 0;
  virtual void CloseGroup(const Group& group) = 0;

  void OpenGroupsOfRow(const WalkPlan& plan, bool reopened);
  bool HeadersWait(const WalkPlan& plan) const;
  void PrintWaitingHeaders(const WalkPlan& plan);
  void CloseGroupsAfter(std::size_t kept);
  void CloseOwnGroupsAfter(std::size_t kept);
  void Reopen(TkolReport& report, const WalkPlan& plan, bool listed);
  std::size_t GroupsThatHold(TDataSet& rows, TBookmark row) const;

  std::vector<Group> groups_;
  bool closes_empty_groups_ = true;  // False when the plan leaves rows out as it walks them.
  TDataSet* rows_ = nullptr;
  const std::vector<TBookmark>* sorted_ = nullptr;
  std::size_t current_ = 0;  // In sorted_.
};

// For a listing that only counts rows: see Group::rows.
struct NoTotals {};

// `Totals` is what the listing sums for each group; every group starts from Totals{}.
template <class Totals = NoTotals>
class LevelWalk : protected GroupWalk {
 protected:
  virtual void PrintTotal(const Group& group, const Totals& totals) = 0;

  // The totals of the open groups, outermost first, to which PrintRow adds.
  std::vector<Totals>& OpenTotals() { return totals_; }

 private:
  void ResetTotals(std::size_t level_count) final { totals_.assign(level_count, Totals{}); }
  void CloseGroup(const Group& group) final { PrintTotal(group, std::exchange(totals_[group.number - 1], Totals{})); }

  std::vector<Totals> totals_;
};

// A total that counts each employee once, however many rows they have and wherever those fall in the group.
class Headcount {
 public:
  // Counts the CodigoEmpresa and CodigoFuncContr of the current row.
  void Add(const TDataSet& row) { seen_.emplace(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()); }
  int Count() const { return static_cast<int>(seen_.size()); }

 private:
  std::set<std::pair<int, int>> seen_;
};
