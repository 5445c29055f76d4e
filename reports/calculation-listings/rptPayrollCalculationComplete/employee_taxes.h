// The line of tax bases under each employee, and what it adds to the totals.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/staff.h"

// The taxes that are read from an employee's events.
struct EventTaxes {
  std::array<double, kTaxedPayCount> income_tax_bases{};
  std::array<double, kTaxedPayCount> income_tax{};
  UnionDues union_dues;

  // Income tax has a base even when nothing is withheld and the event does not print.
  void Note(const TRecFuncDir& event, bool printed);
};

class EmployeeTaxes {
 public:
  explicit EmployeeTaxes(Listing& listing) : listing_(listing) {}

  void ImprimirImpostosFuncionario(const Employee& employee, StaffKind kind, const EventTaxes& from_events);

 private:
  struct Row;

  std::optional<Row> AbrirImpostoFuncionario(const Employee& employee);
  void PrintLine(const Row& row, const EventTaxes& from_events) const;
  void AddBasesAndTaxes(StaffKind kind, const Row& row, const EventTaxes& from_events);
  void AddEmployerParts(const Row& row);
  void SomarProvisoes(StaffKind kind, int contract);

  Listing& listing_;
  TDataSet taxes_;
  TDataSet thirteenth_provision_;
  TDataSet vacation_provision_;
};
