// What the listings of the employer's cost by allocation key share (employee-cost.toml): where an event's structure
// puts its value among the cost's columns, the text of a key, and the termination cause.
#pragma once

#include <string>
#include <string_view>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

namespace employee_cost {

// One calculated line below the totals: its structure, procedure, type and value, and how its event enters the INSS
// base (IncideINSS: 1 adds to it, -1 takes from it, 0 not at all).
struct Line {
  std::string_view structure;
  int procedure = 0;
  int type = 0;
  double value = 0;
  int inss = 0;
};

// What the lines of a contract and key below the totals add up to, by the cost's columns and the structures of their
// events; a code followed by dots stands for every structure that begins with it.
//
// The stored INSS bases by kind of pay already hold every line of the payroll that enters the INSS base, the vacation
// taken in the month and its third among them. So the columns that adjust those bases (the vacation's days,
// additionals, overtime and third) and the pay outside them (other_cost) take only the value of lines that bear no
// INSS, such as doubled vacation days or a notice paid in lieu; the other sums take every line's whole value.
struct LineSums {
  double inss = 0;           // 98.02.01 to 98.02.06: the employee's INSS
  double income_tax = 0;     // 98.03.01 to 98.03.06
  double other_cost = 0;     // 03.02.51..., and 05.02, 05.04, 05.06, 05.07, 05.08, 05.10, 05.11, 05.13, 05.20, 05.21...
  double vacation_days = 0;  // 03.02.01.01 and 03.02.02.01, less 02.07... and 02.08.01.01 and 02.08.02.01
  double additionals = 0;    // 03.02.11... and 03.02.07..., less 02.08.11..., 02.08.07... and 02.08.13...
  double overtime = 0;       // 03.02.08... and 03.02.09..., less 02.08.08... and 02.08.09...
  double vacation_third = 0;   // 03.02.50...
  double lowering = 0;         // 02.08...: deductions that lower the earnings, family allowance's first
  double paid_in_advance = 0;  // 02.07..., and deductions taken from the INSS base, such as absences
  double other_earnings = 0;   // 04.03.02...
  double fgts = 0;             // procedure 82
  double pis = 0;              // procedure 83

  // A line whose event code is below the totals'. Of the first group, only the first structure that matches counts.
  void Add(const Line& line);
};

// "0007-Obra Sul    0000000002-Operações   001-Fundamental", from the row's CodigoOutEmp and NomeOutEmp,
// CodigoCentroCusto and DescrCentroCusto, CodigoProfTipoAula and DescrProfTipoAula, each part only when its code is
// not null, without the blanks at its end; "Sem Rateio" without any. The lesson type has `lesson_digits` digits.
std::string KeyText(const TDataSet& row, int lesson_digits);

// A termination cause as printed: "02".
std::string CauseText(const TField& cause);

// The code that the chosen payroll has in a company: pCodigoPerCalculo is the active company's, and every other company
// has its period of the same competence and type. A period that is no integer ends the print, naming the parameter.
int PeriodOfCompany(const TkevPrismParam& params, int company);

}  // namespace employee_cost
