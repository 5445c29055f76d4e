// Walks a company's tree of breaks, and closes it with the company's summaries.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/class_types.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/contributions.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/employee_block.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/gps_summary.h"

// One of these prints all the companies of a run.
class CompanyPrinter {
 public:
  explicit CompanyPrinter(Listing& listing);

  // `class_types` is the same payroll without the level of the employees, for the totals by class type; null for none.
  void Print(int company, TnPyxDPListarPyxTotal& totals, TnPyxDPListarPyxTotal* class_types);

 private:
  void DoAfterSection(int section);
  void PrintCaption(const std::string& caption);
  void CountNode();

  void ImprimirRel(const TotalsNode& parent);
  void PrintNode(const TotalsNode& node, bool ends_employees);
  bool HasCaption(const TotalsNode& node);
  bool IsTotalled(const TotalsNode& node) const;
  bool PrintContents(const TotalsNode& node);
  bool PrintEmployees(const TotalsNode& node);
  void PrintContractsTitle();
  void PrintEmployee();
  void PrintClassTypeOfEmployee(const TotalsNode& node);
  void PrintClassTypeTotals(const TotalsNode& group);
  void PrintCompanyCaptionAbove(const TotalsNode& parent);
  void FinishNode(const TotalsNode& node);

  bool HasContractSummary() const;
  void ImprimirResumoContrato();
  PaymentContributions PrintPaySummaries(const std::string& caption);
  void PrintGroupTotal();
  void PrintCompanyTotal();

  Listing& listing_;
  const Options& options_;
  EventLines events_;
  EmployeeBlock employee_;
  ClassTypeHours hours_;
  GpsSummary gps_;

  TnPyxDPListarPyxTotal* class_types_ = nullptr;
  bool repeats_caption_ = false;                      // The node in focus has printed its caption.
  std::optional<std::pair<int, int>> last_employee_;  // Company and contract, while class types are detailed.
  int nodes_done_ = 0;
  int node_count_ = 0;
};
