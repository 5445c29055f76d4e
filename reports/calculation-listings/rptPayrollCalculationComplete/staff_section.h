// The contracts or the directors of a guide: each one's header, events and totals.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/employee_taxes.h"

class StaffSection {
 public:
  explicit StaffSection(Listing& listing);

  // Adds the employees to the totals and, in an analytic listing, prints them.
  void ImprimirAnaliticoFuncionarios(const std::vector<Employee>& employees, StaffKind kind);

 private:
  using Events = std::span<const TRecFuncDir>;

  void ListEmployee(const Employee& employee, StaffKind kind);
  // Keeps an employee's block, with `titles` title lines and `headings` group headings (each with a title) before it.
  void KeepTogether(Events events, int titles, int headings = 0) const;
  Situation ImprimirCabecalhoFuncionario(const Employee& employee, StaffKind kind);
  void PrintHeader(const Employee& employee, std::string_view situation) const;
  std::pair<Situation, std::string> SituacaoFuncionario(int contract);
  bool HadLeave(int contract) const;
  void PrintEvents(const Employee& employee, Events events);
  void PrintLine(std::string_view code, std::string_view description, std::string_view reference,
                 std::string_view earning, std::string_view deduction, std::string_view net = "") const;
  void ImprimirTotaisFuncionario(Events events) const;

  Listing& listing_;
  const int folha_hora_dia_;
  EmployeeTaxes taxes_;
  TpyxOMascEvento MascEvento;
  TnHorasParaDia FHorasParaDia;
  TDataSet employee_;
  TDataSet leave_;
};
