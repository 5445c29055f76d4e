// The rows that explain an event: health-plan charges, pensions, the steps of the INSS and a teacher's lesson types.
// They are read once for the whole selection and looked up for each payslip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/sql.h"
#include "host/payrollpacklib/company_events.h"
#include "reports/payslips/sheet/payslip.h"

namespace payslip {

// Which lessons, rows of CalculoProf aliased CP, belong to a print. All but `values` are pieces of SQL.
struct LessonScope {
  std::string selection;  // " and ..." on C.CodigoEmpresa and C.CodigoFuncContr
  std::string join;       // Joins CP to its period or its receipt.
  std::string current;    // The lessons whose types are listed.
  std::string paid;       // The lessons whose amounts are listed.
  std::string first_day;  // The type's contract must hold on some day from this one
  std::string last_day;   // to this one, on which its rate is taken.
  TParams values;
};

class Details {
 public:
  void OpenLessons(const LessonScope& scope);
  void OpenPlans(PlanDetail detail, std::string_view selection, TDateTime first_day, TDateTime last_day);
  // `period_condition` tests the row's period, PC. Terminations and vacations count from :pDataInicial to :pDataFinal.
  void OpenPensions(std::string_view period_condition, std::string_view selection, const TParams& values);
  // The SQL selects company, contract, event and DescFormula, in the order of the calculation.
  void OpenInssSteps(std::string_view sql, const TParams& values);
  void OpenHolidays(std::string_view companies, std::string_view contracts);

  // Whether any teacher of the selection was paid by lesson type.
  bool HasLessonPay() const { return lesson_pay_.Active() && !lesson_pay_.IsEmpty(); }
  std::vector<LessonType> LessonTypes(const Payee& payee);

  // Each of these answers its rows, narrowed to the payee and the key, until it is asked again.
  TDataSet& LessonPay(const Payee& payee, int event, int lesson_type);
  TDataSet& PlanCharges(const Payee& payee, int expense_type);
  TDataSet& Pensions(const Payee& payee, const std::string& structure);
  TDataSet& InssSteps(const Payee& payee, int event);

  struct VacationShare {
    double amount;
    double days;
  };
  // The part of a vacation's amount that falls in the payee's period. `row` is a plan charge or a pension.
  VacationShare ShareOfVacation(const Payee& payee, const TDataSet& row, double amount);

  TnPyxEventoEmpUtil company_events;

 private:
  TDataSet lesson_types_;
  TDataSet lesson_pay_;
  TDataSet plans_;
  TDataSet pensions_;
  TDataSet inss_steps_;
  TDataSet holidays_;
};

// Joins a row, C, to the vacation and the termination that it may belong to, and takes it when that, or its period,
// PC, is the payslip's: "from CALCULOPENSAO C" + kVacationAndTermination + "where" + InCalculation(...).
extern const char kVacationAndTermination[];
std::string InCalculation(std::string_view period_condition);

}  // namespace payslip
