// What the listings of the employer's cost by allocation key share (employee-cost.toml): where an event's structure
// puts its value among the cost's columns, the text of a key, the termination cause and the lesson-type selection.
#pragma once

#include <string>
#include <string_view>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

namespace employee_cost {

// Where a calculated line below the totals adds, by its structure code; the first that matches.
enum class Column {
  kNone,
  kInss,           // 98.02.01 to 98.02.06: the employee's INSS
  kFixedPay,       // 03.02.01.01, 03.02.02.01: the vacation's days
  kAdditionals,    // 03.02.11..., 03.02.07...
  kOvertime,       // 03.02.08..., 03.02.09...
  kVacationThird,  // 03.02.50...
  kOtherCost,      // 03.02.51..., and 05.02, 05.04, 05.06, 05.07, 05.08, 05.10, 05.11, 05.13, 05.20, 05.21...
  kIncomeTax,      // 98.03.01 to 98.03.06
  kPaidInAdvance,  // 02.07...: lowers the fixed pay
  kOtherEarnings,  // 04.03.02...
};
Column ColumnOf(std::string_view structure);

// A deduction of 02.08... lowers the family allowance's column and, the first that matches, one of these.
enum class Lowers {
  kNotLowering,  // Not of 02.08.
  kNothingElse,
  kFixedPay,     // 02.08.01.01, 02.08.02.01
  kAdditionals,  // 02.08.11..., 02.08.07..., 02.08.13...
  kOvertime,     // 02.08.08..., 02.08.09...
};
Lowers LoweringOf(std::string_view structure);

// "0007-Obra Sul    0000000002-Operações   001-Fundamental", from the row's CodigoOutEmp and NomeOutEmp,
// CodigoCentroCusto and DescrCentroCusto, CodigoProfTipoAula and DescrProfTipoAula, each part only when its code is
// not null, without the blanks at its end; "Sem Rateio" without any. The lesson type has `lesson_digits` digits.
std::string KeyText(const TDataSet& row, int lesson_digits);

// A termination cause as printed: "02".
std::string CauseText(const TField& cause);

// The lesson types are offered only where teachers are paid by lesson type (gUTILCALCPROF).
void OfferLessonTypesToTeachers(TkevPrismParam& params);

// pCodigoPerCalculo as an integer; a text that is none ends the print, naming the parameter.
int SelectedPeriod(const TkevPrismParam& params);

}  // namespace employee_cost
