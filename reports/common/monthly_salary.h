// The salary that a total of salaries adds up, whatever the contract's type of salary.
#pragma once

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/contract_codes.h"

// The month's pay of the row's ValorSal, by its TipoSalario and CargaHorMensal (in minutes): a daily or hourly rate
// becomes the month's salary; a lesson keeps its rate, and a monthly salary is one already.
inline double MonthlySalaryOf(const TDataSet& row) {
  return MonthlySalary(static_cast<SalaryType>(row["TipoSalario"].AsInteger()), row["ValorSal"].AsFloat(),
                       row["CargaHorMensal"].AsFloat());
}
