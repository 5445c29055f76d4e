// The calculated events of one payslip, and what they add up to.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/payslips/sheet/options.h"

namespace payslip {

struct Event {
  int code = 0;
  int type = 0;
  int reference_kind = 0;
  std::string description;
  std::string structure;
  // On the payslip of a service taker, these three are that taker's share.
  double value = 0;
  double base = 0;
  double reference = 0;
  double whole_base = 0;         // Income tax is due on the employee's whole base, whoever the work was for.
  bool hidden_vacation = false;  // Paid on a vacation receipt, and the user wants none of that on the payslip.

  bool IsEarning() const { return IsEarningType(type); }
  // Bases, information and totals are not lines of the payslip.
  bool IsLine() const { return !IsTotalEvent(code) && (IsEarningType(type) || IsDeductionType(type)); }
  bool IsSickPay() const { return structure.starts_with("02.01"); }
  bool IsProfitSharing() const { return structure == "01.01.12.03"; }
};

using Events = std::vector<Event>;

// Reads the rows of the definition's event query that lie in its current range: each calculated row of an event,
// with what the table of events says of that event. A row of an event that the table lacks is left out.
class EventReader {
 public:
  // Reads the table of events.
  explicit EventReader(TDataSet& rows);
  Events Read() const;

 private:
  struct Kind {
    int type = 0;
    int reference_kind = 0;
    std::string description;
    std::string structure;
  };

  TDataSet& rows_;
  std::unordered_map<int, Kind> kinds_;
  TField code_ = rows_["CodigoEvento"];
  TField value_ = rows_["ValorEvento"];
  TField base_ = rows_["BaseEvento"];
  TField reference_ = rows_["ReferEvento"];
};

// None when the calculation has no net pay.
const Event* FindNetPay(const Events& events);

// The 13th salary has INSS, FGTS and income-tax bases of its own, beside the month's.
struct Totals {
  double earnings = 0;
  double deductions = 0;
  double net = 0;
  int dependants = 0;

  double inss_base = 0;
  double inss_base_13th = 0;
  double fgts_base = 0;
  double fgts_base_13th = 0;
  double irrf_base = 0;
  double irrf_base_13th = 0;
  // The greatest rates of the income taxes of the month (its vacation's too) and of the 13th salary.
  double irrf_rate = 0;
  double irrf_rate_13th = 0;
  double profit_sharing_base = 0;

  // Whether a tax has both a base of the month and one of the 13th salary.
  bool HasBothBases() const;
  // Where it has, keeps only the one that a calculation of this type pays, with its income-tax rate.
  void KeepBasesOf(int calculation_type);
  // Leaves out the INSS and income-tax bases of the 13th salary, and its income-tax rate. Its FGTS base stays, since
  // its FGTS is deposited with the month's.
  void KeepMonthTaxBasesOnly();
  // The income-tax rate of the bases that are kept: the greatest of them.
  double IncomeTaxRate() const { return std::max(irrf_rate, irrf_rate_13th); }
};

// `with_vacation` false leaves out the income-tax base of vacation pay.
Totals AddUp(const Events& events, bool with_vacation);

// What the lesson events paid for an hour: their mean, lowest or highest value. 0 without lessons.
double LessonHourValue(const Events& events, TeacherSalary choice);

}  // namespace payslip
