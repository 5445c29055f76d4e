// The walk of the provision statements of the 13th salary and of vacations. The main query's rows are sorted by their
// group keys and walked in that order, the main dataset standing on each row in turn, so that sections show that row.
// Rows are grouped by company, establishment and either the organisational unit (one level, or one per level of the
// classification) or the accounting place. A group that starts prints its header (section 10), one that ends its
// total (section 9, then 12), and a company, before its total, the employees that left it in the month (section 14).
// With `pTipo` 1 the column headings (sections 13, 11 and 12) follow every page header.
//
// A statement says what a row is worth, prints its line and adds it into every level (PrintRow), and writes a level's
// totals into the fields of its total line (WriteTotals).
#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "reports/provisions-and-accounting/provisions/transferred.h"

class ProvisionStatement : public TkolBaseDll {
 public:
  // The amounts of both statements: "1.234,56", zero "0,00".
  static constexpr char kAmountMask[] = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";

  static constexpr int kDetail = 8;
  static constexpr int kTotal = 9;
  static constexpr int kHeader = 10;
  static constexpr int kHeadings = 11;
  static constexpr int kRule = 12;
  static constexpr int kHeadingsAbove = 13;
  static constexpr int kTransferred = 14;

  struct Design {
    const char* employee_order;  // the parameter that orders employees by name when it is 1
    const char* company_order;   // the one that orders companies by name when it is not 0
    bool by_accrual_year;        // a row is an accrual year: DataInicial is a key
    bool indented_totals;        // a total line is indented as its header is
  };

  ProvisionStatement(TkolReport& report, Design design) : TkolBaseDll(report), design_(design) {}
  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

 protected:
  // The whole print.
  void Run();
  // Before the first row, once the groups of that row are open.
  virtual void Start() {}
  virtual void PrintRow() = 0;
  virtual void WriteTotals(int level) = 0;

  int LevelCount() const { return static_cast<int>(levels_.size()); }
  int Type() const { return type_; }
  static std::string Amount(double value) { return nFormatStr(kAmountMask, value); }
  // A column of the current row as an amount; null counts as 0.
  double AmountOf(std::string_view column) const { return Column(column).AsFloat(); }

 private:
  enum class Kind { kCompany, kEstablishment, kAccountingPlace, kUnit };
  struct Level {
    Kind kind;
    int depth = 0;  // of a unit: 0 the whole classification
    std::string caption;
    std::string key;  // of the group now open
    std::string description;
  };

  void ReadLevels();
  static Variant AccountingPlace(const TField& place);
  void SortRows();
  bool Locate(std::size_t row);
  std::string KeyOf(const Level& level) const;
  std::string DescriptionOf(const Level& level);
  void Open(Level& level);
  void PrintHeaders(int first, bool after_break);
  void PrintHeader(int level, bool after_break);
  void Close(int level);
  void NameCompany();

  Design design_;
  int type_ = 0;
  int page_level_ = 0;  // levels up to this one start a page when they end; 0 never
  bool employees_by_name_ = false;
  bool companies_by_name_ = false;
  int sort_depth_ = 0;  // pQuebra, within 1 to 4
  int unit_depth_ = 0;
  std::vector<Level> levels_;
  std::vector<VariantArray> sorted_;  // the locate keys of each row, in the walk's order
  TDataSet units_;
  TransferredEmployees transferred_;
};
