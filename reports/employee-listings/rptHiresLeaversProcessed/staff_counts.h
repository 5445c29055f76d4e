// A company's hires, dismissals and payroll calculations in a range of competences.
#pragma once

#include <array>
#include <map>
#include <string>

#include "host/baselib/sql.h"

struct Counts {
  int admitted = 0;
  int dismissed = 0;
  int processed = 0;  // One for each employee and calculation period.

  Counts& operator+=(const Counts& other);
};

struct UnitCounts {
  std::string name;
  Counts counts;
};

struct EstablishmentCounts {
  std::string name;
  Counts counts;
  std::map<std::string, UnitCounts> units;  // By classification.
};

// Holds only the places that have something to count.
struct CompanyCounts {
  Counts counts;
  std::map<int, EstablishmentCounts> establishments;

  bool IsEmpty() const { return counts.admitted + counts.dismissed + counts.processed == 0; }
};

struct CountSelection {
  TDateTime first_competence;
  TDateTime last_competence;
  std::string contract_types;
  std::string calculation_types;
};

// How far down the counts are split.
enum class Detail { kCompany, kEstablishment, kUnit };

// A hire or a dismissal counts where the employee works at the end of the range; a calculation, where it was made.
class StaffCounter {
 public:
  StaffCounter(const CountSelection& selection, Detail detail);
  CompanyCounts Count(int company);

 private:
  struct Query {
    int Counts::*count;
    TDataSet rows;
  };

  void Add(const TDataSet& row, const Counts& counts, CompanyCounts& company) const;

  Detail detail_;
  TParams params_;
  std::array<Query, 3> queries_;
};
