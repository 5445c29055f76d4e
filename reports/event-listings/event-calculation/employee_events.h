// The calculated events of a listing's employees, read once for the print from the host's module, and what the two
// listings by event print the same way: the page header's fields, the employee's header and the amounts.
#pragma once

#include <string>

#include "host/host.h"
#include "reports/common/period_events.h"

class EmployeeEvents {
 public:
  explicit EmployeeEvents(const TkevPrismParam& params);

  // Ranges the lines to the events of the row's contract and period, on the first, and answers whether it has any.
  bool Select(const TDataSet& row);
  TDataSet& Lines() { return lines_; }

  // The lines that the row's contract's events take: beside each other in two columns, the greater of the numbers of
  // earning and of deduction lines; else both.
  int LineCount(const TDataSet& row, bool two_columns);

 private:
  TDataSet lines_;
  TDataSet counts_;
};

// Of the net-pay total (5020) of the events selected: its base counts the income-tax dependants, its reference the
// family-allowance ones.
struct Dependants {
  bool found = false;
  double income_tax = 0;
  double family_allowance = 0;
};
Dependants DependantsOf(TDataSet& lines);

// An amount in the currency of the print.
std::string Money(double value, double rate);

// pEmpresaNome, pDataIniFolha, pDataFimFolha and pDescricaoCalculo of the row.
void SetPageHeader(const TkolBaseDll& report, const TDataSet& row);
// "CNPJ/CPF: " and the number of the row's establishment, or, with `own_establishment` false, of its company's first.
std::string RegistrationLine(const TDataSet& row, bool own_establishment);
