// The break by service taker: one payslip for each taker that an employee worked for, with that taker's share.
#pragma once

#include "reports/payslips/sheet/events.h"

namespace payslip {

// A cursor over the payslips to print. An employee with events that no taker bears also gets a whole payslip.
class Allocations {
 public:
  explicit Allocations(const TkevPrismParam& params);

  // CodigoPerCalculo, CodigoEmpresa, CodigoFuncContr, and CodigoOutEmp, NomeOutEmp and ValorFGTS of the taker.
  TDataSet& Rows() { return payslips_; }
  bool HasTaker() const { return !payslips_["NomeOutEmp"].IsNull(); }

  // Moves `employees`, indexed on period, company and contract, to the current row's employee; raises without one.
  void FindEmployee(TDataSet& employees) const;
  // Keeps the events that the current taker bears, with its share of each.
  void KeepShare(Events& events);

 private:
  TDataSet payslips_;
  TDataSet shares_;
};

}  // namespace payslip
