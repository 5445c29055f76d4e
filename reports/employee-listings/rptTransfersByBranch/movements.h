// The entries into, and the exits from, the establishments and units in a period. A workplace row dated in the period
// is an entry; when the employee has an earlier row, it is also an exit from that row's place.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"

struct MovementSelection {
  TDateTime first_day;
  TDateTime last_day;
  std::string companies;
  std::string establishments;
  int transfer_kind = 0;  // The highest FuncLocal.TipoTransf that counts as a move.

  bool ByUnit() const;
};

// An establishment, or one of its units.
struct Place {
  int company = 0;
  int establishment = 0;
  std::string unit;  // Empty unless the selection is by unit.

  auto operator<=>(const Place&) const = default;
};

struct Movement {
  std::string employee;
  TDateTime date;
  std::string reason;
  std::string other_end;  // Where the employee came from, or went to.
};

// Each list is in order of date.
struct PlaceMovements {
  std::vector<Movement> entries;
  std::vector<Movement> exits;
};

class Movements {
 public:
  explicit Movements(MovementSelection selection);

  // Empty for a place outside the selection.
  const PlaceMovements& At(const Place& place) const;

  // "1.01 Produção". The name is empty for a unit where nobody has ever worked.
  std::string UnitTitle(const Place& place) const;

 private:
  void AddEntry(const TDataSet& move);
  void AddExit(const TDataSet& move);
  Place PlaceOf(const TDataSet& row) const;
  std::string ShortNameOf(const TDataSet& row) const;

  MovementSelection selection_;
  TDataSet history_;
  std::map<Place, PlaceMovements> by_place_;
};
