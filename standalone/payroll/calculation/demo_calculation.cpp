#include "standalone/payroll/calculation/demo_calculation.h"

#include "host/baselib/sql.h"
#include "host/payrollcalclib/payroll_calculation.h"

namespace standalone::payroll {

void CalculateDemoVacationsAndTerminations() {
  if (PegarTemRegistro("ReciboFerias", "")) {
    TCalculoFolha vacations;
    vacations.SetTipoCalculo(kCalculoFerias);
    vacations.ExecutarCalculo();
  }
  CalculateDemoTerminations();
}

void CalculateDemoTerminations() {
  if (PegarTemRegistro("Rescisao", "")) {
    TCalculoFolha terminations;
    terminations.SetTipoCalculo(kCalculoRescisao);
    terminations.ExecutarCalculo();
  }
}

void CalculateDemoAgreementSupplements() {
  TDataSet numbers = ExecutarSQL(
      "select distinct Complementar from Rescisao where Complementar > 1 and CodigoSindDissidioEmp is not null");
  for (auto& number : numbers.Rows()) {
    TCalculoFolha supplements;
    supplements.SetTipoCalculo(kCalculoRescisao);
    supplements.SetComplementar(number["Complementar"].AsInteger());
    supplements.ExecutarCalculo();
  }
}

}  // namespace standalone::payroll

namespace standalone::payroll {

void CalculateDemoThirteenth() {
  TDataSet months = ExecutarSQL(
      "select distinct CodigoTipoCalc, Compet from PeriodoCalculo where CodigoTipoCalc in (20, 21) order by 2, 1");
  for (auto& month : months.Rows()) {
    TCalculoFolha thirteenth;
    thirteenth.SetTipoCalculo(static_cast<char>(month["CodigoTipoCalc"].AsInteger()));
    thirteenth.SetCompetencia(month["Compet"].AsDateTime());
    thirteenth.ExecutarCalculo();
  }
}

}  // namespace standalone::payroll
