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
  if (PegarTemRegistro("Rescisao", "")) {
    TCalculoFolha terminations;
    terminations.SetTipoCalculo(kCalculoRescisao);
    terminations.ExecutarCalculo();
  }
}

}  // namespace standalone::payroll
