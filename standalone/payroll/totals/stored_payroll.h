// The stored rows of the payroll that a request names.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollcalclib/payroll_totals.h"

namespace standalone {

// What is read of a payroll; each has a named statement, PyxTotal....sql.
enum class Source {
  kContracts,
  kCalculations,
  kTaxes,
  kLessonRates,
  kLeaves,
  kVacations,
  kTerminations,
  kProvisions,
  kUnionContributions,
  kHealthPlans,
  kPensions,
  kWorkerPayments,
  kCompanyPayments,
  kGuides,
  kGuideTaxes,
  kRates,
};

// The sums of some lines by event, in code order.
std::vector<EventLine> SumByEvent(std::vector<EventLine> lines);

class StoredPayroll {
 public:
  using LinesByContract = std::map<int, std::vector<EventLine>>;
  using SharesByContract = std::map<int, std::map<int, std::vector<EventLine>>>;

  explicit StoredPayroll(TotalsRequest request);

  const TotalsRequest& Request() const { return request_; }
  // The periods' codes, as a list for SQL.
  const std::string& Periods() const { return periods_; }

  // The rows of a source, which is read when it is first asked for. Rows are numbered from 1, and 0 is no row.
  TDataSet& Rows(Source source);
  // The first row with that leading key, which is the contract in all sources that have one.
  int RowOf(Source source, const VariantArray& key);
  // Null for no row.
  Variant Value(Source source, int row, std::string_view column);
  double Sum(Source source, std::span<const int> rows, std::string_view column);

  // Any event; one that is not registered has only its code.
  const PayrollEvent& Event(int code);

  LinesByContract ReadEvents();
  LinesByContract ReadDifferences();
  // The lines that fall to each service taker, or to each class type.
  SharesByContract ReadAllocations() { return ReadShares("CalculoRateio", "CodigoOutEmp"); }
  SharesByContract ReadClassTypes() { return ReadShares("CalculoProf", "CodigoProfTipoAula"); }

 private:
  void FindPeriods();
  std::string Statement(Source source) const;
  std::string WorkplaceSelection(std::string_view alias) const;
  std::string ContractsStatement() const;
  std::string GuidesStatement() const;
  std::string ContractSelection() const;
  SharesByContract ReadShares(std::string_view table, std::string_view share_column);

  TotalsRequest request_;
  std::string periods_;
  TParams params_;
  std::map<int, PayrollEvent> events_;
  std::map<Source, TDataSet> rows_;
};

}  // namespace standalone
