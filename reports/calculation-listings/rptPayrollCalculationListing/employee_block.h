// An employee in the listing: header, events, totals, bases, other jobs and additional data.
#pragma once

#include "host/payrollcalclib/multiple_employments.h"
#include "reports/calculation-listings/rptPayrollCalculationListing/event_lines.h"

// Every operation is about the employee in focus.
class EmployeeBlock {
 public:
  EmployeeBlock(Listing& listing, EventLines& events);

  // In the 13th-salary payroll, those to whom nothing is due are left out.
  bool IgnorarFuncionario(const TotalsEmployee& employee) const;

  void AjustarPaginaFuncionario() const;
  void ImprimirCabecalhoEmpregado();
  // From the events to the other jobs.
  void PrintCalculation();

 private:
  const TotalsEmployee& Employee() const { return *listing_.focus.employee; }
  bool IsTeacher() const;
  void GeraSalarioProfessor() const;
  void ImprimirOrdemCalculo() const;
  void PrintLessonRate() const;
  void ImprimirDetalheFaixaINSS();
  void ImprimirMultiplosVinculos() const;
  void PreencherMultiploVinculo(const TnVinculo& job) const;

  Listing& listing_;
  EventLines& events_;
  TnMultiplosVinculosRelacaoCalculo jobs_;
  TDataSet memory_;
};
