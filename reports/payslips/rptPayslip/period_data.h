// What the payslips of one payroll read besides the definition's two queries.
#pragma once

#include <string>

#include "reports/payslips/rptPayslip/separators.h"
#include "reports/payslips/sheet/details.h"

namespace payslip {

// Values of CodigoTipoCalc.
inline constexpr int kMonthlyCalculation = 1;
inline constexpr int kAdvanceCalculation = 10;
inline constexpr int kProfitSharingCalculation = 12;

// A payroll, as every company that runs it knows it.
struct Period {
  TDateTime compet;
  int type = 0;
  TDateTime first_day;
  TDateTime last_day;

  static Period Of(const TDataSet& row);
  bool operator==(const Period&) const = default;
  bool IsSamePayroll(const Period& other) const { return compet == other.compet && type == other.type; }

  // The values of kPeriodCondition, and :pCompet.
  TParams Values() const;
};

// True for the periods, PC, whose rows the payslip shows. The 13th salary also shows the year's advances.
inline constexpr char kPeriodCondition[] = R"(
  ((PC.Compet between :pDataInicial and :pDataFinal and PC.CodigoTipoCalc = :pCodigoTipoCalc)
    or (:pCodigoTipoCalc in (21, 23) and PC.CodigoTipoCalc = 20
      and PC.Compet between :pDataInicialAno and :pDataFinalAno)))";

// Opened for the user's whole selection, so it serves every separator print of the same period.
class PeriodData {
 public:
  PeriodData(const Options& options, const Selection& selection, const Period& period);

  bool HadLeave(int company, int contract) { return on_leave_.FindKey({company, contract}); }

  const Period period;
  Details details;

 private:
  TDataSet on_leave_;
};

}  // namespace payslip
