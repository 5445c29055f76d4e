// Finds the employees of a guide, with their events.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

// One event of an employee.
struct TRecFuncDir {
  int code = 0;
  int reference_kind = 0;
  double reference = 0;
  double value = 0;
  double base = 0;
  const EventKind* kind = nullptr;  // Owned by the StaffReader.
};

struct Employee {
  int contract = 0;
  int salary_type = 0;
  int DependIR = 0;
  int DependSF = 0;
  std::string guide_unit;  // The unit under which their taxes are recorded; empty unless guides go by unit.
  std::vector<TRecFuncDir> events;
};

using Staff = std::array<std::vector<Employee>, kStaffKindCount>;

// The values by which the tax statements find an employee's figures in the current guide.
TParams ParamImposto(const Listing& listing, const Employee& employee);

class StaffReader {
 public:
  explicit StaffReader(const Listing& listing) : listing_(listing) {}

  // The contracts and the directors of the current guide.
  Staff MontarFuncionarios();

 private:
  void OpenEvents();
  // Settles the employee's guide_unit, and answers whether they belong to the guide.
  bool Admit(Employee& employee, const std::string& own_unit);
  bool FuncionarioNoGrupo(const TParams& employee);
  std::string ClassifOrganGPS(const std::string& guide_unit, const std::string& own_unit);
  void ReadEvents(Employee& employee);
  const EventKind& KindOfEvent(int code);
  void ReadDependants(Employee& employee);

  const Listing& listing_;
  TDataSet events_;
  GuideKey events_key_;
  std::map<int, EventKind> kinds_;
  TDataSet membership_;
  TDataSet any_taxes_;
  TDataSet unit_;
  TDataSet carried_units_;
  TDataSet whole_events_;  // Read for the first service taker.
};
