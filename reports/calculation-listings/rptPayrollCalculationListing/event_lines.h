// Events, two to a line: those of an employee, and their sums over a group.
#pragma once

#include "host/payrollbaselib/hours_to_days.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"
#include "reports/common/reference_in_days.h"

class EventLines {
 public:
  explicit EventLines(Listing& listing);

  // Begins the count of an employee's days, which runs on over the class types.
  void StartEmployee() { thirty_days_ = {}; }
  // The events of the employee in focus, or the back pay when an agreement is chosen.
  void PrintEmployee();
  // The sums of the node in focus.
  void PrintSummary();

 private:
  using Lines = std::vector<const EventLine*>;
  enum class Form { kEmployee, kDifference, kSummary };

  struct Column {
    TkevLabel &code, &type, &description, &reference, &value;
  };

  Column ColumnLabels(const std::string& number) const;
  bool OcultarEventoBase(const PayrollEvent& event) const;
  Lines Printable(std::span<const EventLine> lines) const;
  void PrintLines(const Lines& lines, Form form);
  void PrintPair(const EventLine* left, const EventLine* right, Form form);
  void PreencherColuna(Column& column, const EventLine* line, Form form);

  void ImprimirDiferencasEmpregado();
  TDateTime HeadingMonth(const EventLine& difference) const;
  void PrintDifferenceHeading(TDateTime month);

  void CalcularHorasTrabalhadas();
  bool ExibirReferenciaDias(const PayrollEvent& event) const;
  std::string TextoReferenciaEvento(const EventLine& line);
  std::string SummaryReference(const EventLine& sum) const;

  Listing& listing_;
  Column left_;
  Column right_;
  TpyxOMascEvento formatter_;
  TnHorasParaDia converter_;
  ThirtyDayLimit thirty_days_;
  TnHorasMes month_;
};
