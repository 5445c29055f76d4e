// One pass over the main query, from its options to its last payslip. With separators there is one for each print.
#pragma once

#include <optional>

#include "reports/payslips/rptPayslip/allocations.h"
#include "reports/payslips/rptPayslip/period_data.h"
#include "reports/payslips/rptPayslip/stationery.h"
#include "reports/payslips/sheet/lines.h"
#include "reports/payslips/sheet/printer.h"

namespace payslip {

// The choices that only the regular payslip has.
struct RunOptions {
  // pConsidera
  enum Employees { kWithPayslip = 1, kAll = 2, kAllButLeavers = 3 };

  int employees = kWithPayslip;
  bool totals_first = false;
  bool by_service_taker = false;
  bool lists_service_takers = false;
  bool lists_vacation = true;
  BackSideOrder back_side = BackSideOrder::kNone;
  TeacherSalary teacher_salary = TeacherSalary::kContract;

  bool HasBackSide() const { return back_side == BackSideOrder::kBefore || back_side == BackSideOrder::kAfter; }
};

class Run {
 public:
  // The main dataset must have rows. `periods` is kept for the next run.
  Run(TkolBaseDll& report, Selection selection, OpenPeriods& periods);

  // Raises EMissingRate before anything prints.
  void Print();

 private:
  // Walking the employees
  SheetRules Sheets();
  void UsePeriod(const Period& period);
  bool PrintEmployee();
  void WarnOfMissingDetails();
  bool IsLeftOut() const;

  // Working out one payslip
  Payslip Assemble(Events events);
  Payee ReadPayee(const Events& events);
  void HideVacation(Events& events);
  void LimitToThirtyDays(Events& events, const Payee& payee);
  void AddNotes(Payslip& payslip);
  std::string Salary(const Payslip& payslip, double lesson_hour);
  double ContractHourValue();

  bool HasTaker() const { return allocations_ && allocations_->HasTaker(); }
  // Company, contract and period of the current row, as the named statements take them.
  VariantArray Key() const { return {company_, contract_, period_code_}; }

  TkolBaseDll& report_;
  TDataSet& row_;
  TDataSet& event_rows_;
  const TField company_ = row_["CodigoEmpresa"];
  const TField contract_ = row_["CodigoFuncContr"];
  const TField period_code_ = row_["CodigoPerCalculo"];
  const EventReader event_reader_{event_rows_};

  const RunOptions run_;
  const Options asked_;
  Options options_ = asked_;  // Less the teacher details, in a period that has none.
  const Selection selection_;
  OpenPeriods& periods_;
  PeriodData* data_ = nullptr;  // Of the current row.
  std::optional<Allocations> allocations_;
  double rate_ = 1;
  std::optional<LineWriter> lines_;

  Logo logo_{report_};
  BackSide back_{report_};
  bool warned_of_details_ = false;
  std::optional<SheetPrinter> printer_;
};

}  // namespace payslip
