// The provisions by allocation key, of vacations and of the 13th salary: the main query's rows (one per contract,
// accrual year and allocation key) in the order of their groups, with a line per row, and totals of five levels:
// company (section 13), establishment (11), organisational unit (10), accounting place (12) and allocation key, an
// other company and a cost centre (9). By allocation key (`pQuebra` 1) the unit, establishment and company are
// totalled; by accounting place (`pQuebra` 2) the accounting place and the company. Group headers are section 14, and
// the employees who left each company in the month follow its total (section 15).
#pragma once

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "reports/provisions-and-accounting/provisions/transferred.h"

class AllocatedProvision : public TkolBaseDll {
 public:
  static constexpr int kLevels = 5;

  struct Design {
    std::vector<const char*> amounts;  // C1, C2... in order
    std::array<int, 3> group_sizes;    // how many of them each row total (T1 to T3) adds up
    const char* order_field;           // poStepFuncionario, or poStep1 with poStep2 for the companies
    const char* company_order_field;   // null when companies are always in code order
    bool by_accrual_year;              // DataInicial is a key and the order starts with the competence
    bool thirteenth;                   // the 13th salary's differences: detail line with retries, progress before
                                       // the advance, SalarioFunc in place of the code fields
  };

  AllocatedProvision(TkolReport& report, Design design) : TkolBaseDll(report), design_(std::move(design)) {}
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;
  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

 private:
  enum Level { kCompany = 0, kEstablishment, kUnit, kAccountingPlace, kAllocationKey };
  struct Keys {
    int company = 0;
    int contract = 0;
    int establishment = 0;
    std::string unit;
    int accounting_place = 0;
    int other_company = 0;
    int cost_centre = 0;
  };
  struct Totals {
    std::vector<double> amounts;
    double salaries = 0;
    int count = 0;
    std::set<std::pair<int, int>> employees;  // company and contract of those counted
  };

  std::string OrderFields() const;
  Keys KeysOfRow() const;
  bool Advance();
  void WriteRowTotals();
  void Accumulate();
  void WriteCaptions();
  void CloseGroups(const Keys& old, const Keys& now);
  void PageControl(const Keys& old, const Keys& now);
  void Totalize(Level level);
  void PrintHeader(Level level);
  void PrintHeaders();

  Design design_;
  int mode_ = 1;
  int page_option_ = 1;
  bool more_ = false;
  std::vector<VariantArray> matrix_;  // the walk by accounting place: each row's locate key, in order
  std::size_t line_ = 0;
  std::array<Totals, kLevels> totals_;
  Keys remembered_;
  TransferredEmployees transferred_;
};
