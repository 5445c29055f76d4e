/*
 * Prints the vouchers of the main query as a listing grouped by levels, with a total for each
 * group and, on request, a closing summary. Parameters decide which levels exist, and the row sort
 * follows the same sequence, because a group ends simply when a key changes between neighbouring
 * rows. Rows are reached through sorted bookmarks: after a row is printed and added to the levels,
 * the cursor moves to its successor, so that groups can be compared, closed and reopened. The
 * levels therefore keep their own key and description, as the cursor has already left a group when
 * its total prints.
 */
#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

// The detail row uses section 8 when the groups end in the line, and section 13 when they end in
// the employee.
constexpr int kLineByEmployee = 8;
constexpr int kHeader = 9;
constexpr int kTotal = 10;
constexpr int kRule = 11;
constexpr int kBlank = 12;
constexpr int kLineByLine = 13;

// Breaks 1 to 3 go down to the company, the establishment and the unit, and then to operator and
// line. Breaks 4 to 6 repeat those three with the employee as the innermost level.
constexpr int kDefaultBreak = 1;
constexpr int kLastBreak = 6;
constexpr int kDeepestUnitLevel = 9;
constexpr int kTotalsOnly = 1;
constexpr int kWithSummary = 3;
constexpr int kByName = 2;
constexpr char kVoucherEarning[] = "01.01.17.02";

enum class LevelKind { kCompany, kEstablishment, kUnit, kOperator, kLine, kEmployee };

// A break level, with what the current group keeps of it and its sums: lines, passes, value of the passes and the
// voucher's cost in the payroll.
struct Level {
  LevelKind kind;
  int depth = 0;  // A unit level's depth; 0 for the whole classification
  std::string caption;
  std::string key;
  std::string description;
  std::array<double, 4> sums{};
  std::set<int> employees;  // the employees of the group, whom a total other than an employee's counts
};

// One printed total, for the closing summary.
struct TotalLine {
  // In the order of the report fields R0 to R4: caption, count, passes, value and voucher.
  std::array<std::string, 5> texts;
};

// Levels count from 1, so level 1 gets no blanks and level 3 gets six. A level below 1 would ask
// for a negative length and throw.
std::string Indent(int level) { return std::string(3 * (level - 1), ' '); }

// Lists the transport vouchers of a competence with their totals by the chosen levels, in an order of its own.
class TrptTransportVoucherListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  // The parameters are read first because both the levels and the sort depend on them. The early
  // return also guarantees that order.front() has a row to give.
  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    ReadParameters();
    BuildLevels();
    const std::vector<TBookmark> order = SortedRows();
    PrintFirstHeaders(order.front());
    for (std::size_t r = 0; r < order.size(); ++r) {
      rows.GotoBookmark(order[r]);
      PrintRow();
      const bool rows_left = r + 1 < order.size();
      if (rows_left) rows.GotoBookmark(order[r + 1]);
      // Cancelling leaves before the open groups are closed, so their totals do not print. The
      // summary still runs, with the totals closed until then.
      if (RepShowProgress(static_cast<std::int64_t>(r + 2), static_cast<std::int64_t>(order.size()))) break;
      CloseGroups(rows_left);
    }
    PrintSummary();
  }

 private:
  void ReadParameters() {
    // Values that the screen does not offer take its defaults.
    break_ = StrToIntDef(RepParam("pQuebra"), kDefaultBreak);
    if (break_ < 1 || break_ > kLastBreak) break_ = kDefaultBreak;
    unit_levels_ = std::clamp(StrToIntDef(RepParam("pNivelOrg"), 0), 0, kDeepestUnitLevel);
    // Zero or a negative number matches no level, so it turns off the page break between groups.
    page_level_ = StrToIntDef(RepParam("pQuebraPagina"), 1);
    // The cap is the deepest of company, establishment and unit that the break has: break 5 allows
    // up to 2, so a request for 3 becomes 2.
    page_level_ = std::min(page_level_, break_ > 3 ? break_ - 3 : break_);
    by_name_ = StrToIntDef(RepParam("poStep_1"), 0) == kByName;
    kind_ = StrToIntDef(RepParam("pTipo"), kTotalsOnly);
  }

  bool ByEmployee() const { return break_ > 3; }
  bool WithEstablishment() const { return break_ == 2 || break_ == 3 || break_ == 5 || break_ == 6; }
  bool WithUnits() const { return break_ == 3 || break_ == 6; }
  bool Analytic() const { return kind_ != kTotalsOnly; }

  void BuildLevels() {
    levels_.push_back({LevelKind::kCompany, 0, "Total da Empresa: "});
    if (WithEstablishment()) levels_.push_back({LevelKind::kEstablishment, 0, "Total da Filial: "});
    if (WithUnits()) {
      // Depth 0 makes one level of the whole classification. With 3 chosen, break 3 gives company,
      // establishment, units of depth 1, 2 and 3, operator and line, seven levels in all.
      if (unit_levels_ == 0) levels_.push_back({LevelKind::kUnit, 0, "Total do Organograma: "});
      for (int j = 1; j <= unit_levels_; ++j) {
        levels_.push_back({LevelKind::kUnit, j, "Total do Organograma[" + IntToStr(j) + "]: "});
      }
    }
    if (ByEmployee()) {
      levels_.push_back({LevelKind::kEmployee, 0, "Total do Funcionário: "});
    } else {
      levels_.push_back({LevelKind::kOperator, 0, "Total da Outra Empresa: "});
      levels_.push_back({LevelKind::kLine, 0, "Total da Linha: "});
    }
  }

  // Every row once, in the order of the levels, the employee and the fare.
  std::vector<TBookmark> SortedRows() {
    TDataSet& rows = DataSet();
    std::vector<std::pair<VariantArray, TBookmark>> keyed;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      // The parts must follow the sequence of levels_, or a group would come in several pieces,
      // each with its own total. The options do not change while the keys are built, so like is
      // compared with like at each position.
      VariantArray key{rows["Compet"].Value(), rows["CodigoEmpresa"].Value()};
      if (WithEstablishment()) key.push_back(rows["CodigoEstab"].Value());
      if (WithUnits()) {
        if (unit_levels_ == 0) key.push_back(rows["ClassifOrgan"].Value());
        for (int j = 1; j <= unit_levels_; ++j) key.push_back(PontoIdenta(rows["ClassifOrgan"].AsString(), j));
      }
      const auto employee = [&] {
        // The code still follows the name, which keeps the rows of two employees with the same
        // name apart.
        if (by_name_) key.push_back(NameOrder(rows["NomeFunc"].AsString()));
        key.push_back(rows["CodigoFuncContr"].Value());
      };
      if (ByEmployee()) employee();
      key.push_back(rows["CodigoOutEmp"].Value());
      key.push_back(rows["CodigoLinhaVT"].Value());
      if (!ByEmployee()) employee();
      key.push_back(rows["ValorPasse"].Value());
      keyed.emplace_back(std::move(key), rows.GetBookmark());
    }
    // Rows with equal keys keep the order of the query.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TBookmark> order;
    order.reserve(keyed.size());
    for (auto& [key, bookmark] : keyed) order.push_back(std::move(bookmark));
    return order;
  }

  // The key text of a level for the current row.
  std::string KeyOf(const Level& level) const {
    const TDataSet& row = DataSet();
    switch (level.kind) {
      case LevelKind::kCompany: return row["CodigoEmpresa"].AsString();
      case LevelKind::kEstablishment: return row["CodigoEstab"].AsString();
      case LevelKind::kUnit:
        // Cut in the same way as in the sort key, so that the groups found here are contiguous in
        // the sorted rows.
        return level.depth > 0 ? PontoIdenta(row["ClassifOrgan"].AsString(), level.depth)
                               : row["ClassifOrgan"].AsString();
      case LevelKind::kOperator: return row["CodigoOutEmp"].AsString();
      case LevelKind::kLine: return row["CodigoLinhaVT"].AsString();
      case LevelKind::kEmployee: return row["CodigoFuncContr"].AsString();
    }
    return "";
  }

  // Reads the current row, so the cursor must stand on a row of the group. Only a unit needs a
  // query, because its key may be a shortened classification whose name is not that of the row.
  std::string DescriptionOf(const Level& level, const std::string& key) {
    const TDataSet& row = DataSet();
    switch (level.kind) {
      case LevelKind::kCompany: return row["NomeEmpresa"].AsString();
      case LevelKind::kEstablishment: return row["NomeEstab"].AsString();
      case LevelKind::kUnit:
        CarregarSQL(units_, "CalculoEvento19",
                    TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].AsInteger()},
                            {"pCodigoEstab", row["CodigoEstab"].AsInteger()},
                            {"pClassifOrgan", key}});
        return units_["DescrOrgan"].AsString();
      case LevelKind::kOperator: return row["NomeOutEmp"].AsString();
      case LevelKind::kLine: return row["NomeLinhaVT"].AsString();
      case LevelKind::kEmployee: return row["NomeFunc"].AsString();
    }
    return "";
  }

  // Called on the first row of a group. The key goes first because the description of a unit is
  // looked up by it.
  void Keep(Level& level) {
    level.key = KeyOf(level);
    level.description = DescriptionOf(level, level.key);
  }

  void PrintHeader(int k) {
    const Level& level = levels_[k - 1];
    SetValues("R0", Indent(k) + level.caption.substr(8) + level.key + " - " + level.description);
    RepPrintSection(kHeader);
  }

  void PrintFirstHeaders(const TBookmark& first) {
    DataSet().GotoBookmark(first);
    for (Level& level : levels_) Keep(level);
    if (Analytic()) {
      // Starts at the second level: the company gets no header line of its own here.
      for (int k = 2; k <= static_cast<int>(levels_.size()); ++k) {
        const Level& level = levels_[k - 1];
        // Dropping nine characters turns "Total da Filial: " into "Filial: ".
        SetValues("R0", Indent(k) + level.caption.substr(9) + level.key + " - " + level.description);
        RepPrintSection(kHeader);
      }
    }
    RepPrintSection(kRule);
  }

  void PrintRow() {
    const TDataSet& row = DataSet();
    const double passes = row["QtdePasse"].AsFloat();
    const double value = passes * row["ValorPasse"].AsFloat();
    double voucher = 0;
    // The payroll amount belongs to the employee, not to a row, so it is taken once per company,
    // on the first row met. An employee with two lines and a voucher of 100 shows 100 and then 0,
    // and the company adds 100. A total by line therefore has the whole amount in the first of
    // those lines.
    if (employees_.insert(row["CodigoFuncContr"].AsInteger()).second) voucher = VoucherAmount();
    SetValues("R3", nFormatStr(kAmountMask, value));
    SetValues("R4", nFormatStr(kAmountMask, voucher));
    if (Analytic()) RepPrintSection(ByEmployee() ? kLineByLine : kLineByEmployee);
    // Each row goes straight into every level, because employee counts cannot be added up from the
    // inner groups: someone with two lines counts once in each line but only once in the company.
    for (Level& level : levels_) {
      level.employees.insert(row["CodigoFuncContr"].AsInteger());
      level.sums[0] += 1;
      level.sums[1] += passes;
      level.sums[2] += value;
      level.sums[3] += voucher;
    }
  }

  // What the payroll of the competence gives the employee's voucher: the passes' worth less what the employee pays.
  double VoucherAmount() {
    const TDataSet& row = DataSet();
    CarregarSQL(events_, "CalculoEvento21",
                TParams{{"pCodigoEmpresa", row["CodigoEmpresa"].AsInteger()},
                        {"pCodigoFuncContr", row["CodigoFuncContr"].AsInteger()},
                        {"pCompet", row["Compet"].AsDateTime()}});
    double amount = 0;
    for (auto& event : events_.Rows()) {
      const double value = event.Fields(1).AsFloat();
      // The voucher earning adds and every other event returned subtracts: an earning of 200 and a
      // deduction of 60 give 140. Without events the amount is 0.
      amount += SameText(event.Fields(0).AsString(), kVoucherEarning) ? value : -value;
    }
    return amount;
  }

  // Closes, innermost first, the levels that the next row leaves, and opens them again for it.
  void CloseGroups(bool rows_left) {
    const int count = static_cast<int>(levels_.size());
    int outermost_closed = 0;
    for (int k = count; k >= 1; --k) {
      // If nothing changes down to level k, nothing changes further out either, so the loop can
      // stop. After the last row the test is skipped and all levels close.
      if (rows_left && !ChangesAtOrAbove(k)) break;
      Level& level = levels_[k - 1];
      if (k == count && Analytic()) RepPrintSection(kRule);
      const bool employee = level.kind == LevelKind::kEmployee;
      // An employee's total counts the rows of the group, and the other totals count distinct
      // employees.
      const std::string count_text = employee ? IntToStr(static_cast<std::int64_t>(level.sums[0]))
                                              : IntToStr(static_cast<int>(level.employees.size()));
      const std::array<std::string, 5> texts{
          Indent(k) + level.caption + level.key + " - " + level.description,
          (employee ? "Qtd. Linha(s): " : "Qtd. Func: ") + count_text,
          FloatToStr(level.sums[1]),
          nFormatStr(kAmountMask, level.sums[2]),
          nFormatStr(kAmountMask, level.sums[3]),
      };
      for (int i = 0; i < 5; ++i) SetValues("R" + IntToStr(i), texts[i]);
      SetValues("R5", employee ? std::string(25, '_') : std::string());
      RepPrintSection(kTotal);
      if (kind_ == kWithSummary) summary_.push_back({texts});
      level.sums = {};
      level.employees.clear();
      // The cursor is already on the next row, so this opens the new group. It has to come after
      // the total, which still needs the old key, and it cannot disturb the next test, which looks
      // only at levels further out.
      if (rows_left) Keep(level);
      outermost_closed = k;
    }
    if (outermost_closed == 0) return;
    if (Analytic()) RepPrintSection(kBlank);
    if (!rows_left) return;
    // With company, establishment and employee as levels, a new establishment closes levels 3 and
    // 2, and the headers then print for 2 and 3. The page level is met whenever it or a level
    // outside it has closed.
    for (int k = outermost_closed; k <= count; ++k) {
      if (k == page_level_) SetCSLIsPageEnd(true);
      if (k == 1) {
        // A new company restarts the page numbering and forgets the employees seen, since the same
        // contract code may occur in it and needs its own voucher amount.
        SetPageNo(0);
        employees_.clear();
      } else if (Analytic()) {
        PrintHeader(k);
      }
    }
    if (Analytic()) RepPrintSection(kRule);
  }

  // Whether the kept key of level k, or of a level outside it, differs from the current row's, case aside.
  bool ChangesAtOrAbove(int k) const {
    for (int i = 1; i <= k; ++i) {
      // Outer keys count too: the same line code under another operator is a new group.
      if (!SameText(levels_[i - 1].key, KeyOf(levels_[i - 1]))) return true;
    }
    return false;
  }

  void PrintSummary() {
    // The totals appear in the order in which they were closed, inner groups before the outer ones
    // that hold them.
    if (kind_ != kWithSummary || summary_.empty()) return;
    SetValues("R0", "Resumo sintético");
    RepPrintSection(kHeader);
    RepPrintSection(kRule);
    for (const TotalLine& line : summary_) {
      for (int i = 0; i < 3; ++i) SetValues("R" + IntToStr(i), line.texts[i]);
      SetValues("R3", nFormatStr(kAmountMask, line.texts[3]));
      SetValues("R4", nFormatStr(kAmountMask, line.texts[4]));
      // Clears the underscores that an employee's total may have left in the field.
      SetValues("R5", "");
      RepPrintSection(kTotal);
    }
  }

  int break_ = kDefaultBreak;
  int unit_levels_ = 0;
  int page_level_ = 1;
  bool by_name_ = false;
  int kind_ = kTotalsOnly;
  std::vector<Level> levels_;
  // Contract codes of the current company whose voucher amount has already been taken.
  std::set<int> employees_;
  std::vector<TotalLine> summary_;
  TDataSet units_;
  TDataSet events_;
};

}  // namespace

REGISTER_REPORT(TrptTransportVoucherListing)
