#pragma once

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"
#include "host/rtl/datetime.h"

// Which dependants the user asked for: by their age on the issue date, the family allowance and the income tax.
class DependantSelection {
 public:
  // Raises unless pSomenteSF and pSomenteIR are integers.
  explicit DependantSelection(const TkevPrismParam& params);

  bool Accepts(const TDataSet& dependant) const;

 private:
  enum class FamilyAllowance { kHideEntitled = 1, kHideOlderRelatives = 2 };  // pSomenteSF
  enum class IncomeTax { kDeductible = 1, kNotDeductible = 2 };               // pSomenteIR

  bool PassesFamilyAllowance(const TDataSet& dependant) const;
  bool PassesIncomeTax(const TDataSet& dependant) const;
  bool IsDeductible(const TDataSet& dependant) const;
  bool IsInAgeRange(TDateTime born) const;

  TDateTime issued_;
  int lowest_age_;
  int highest_age_;
  FamilyAllowance family_allowance_;
  IncomeTax income_tax_;
};
