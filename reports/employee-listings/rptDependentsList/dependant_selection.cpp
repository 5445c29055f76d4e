#include "reports/employee-listings/rptDependentsList/dependant_selection.h"

#include "host/host.h"

namespace {

// Parentesco: child, stepchild, adopted child and ward.
constexpr std::array kFamilyAllowanceKinships{1, 11, 13, 15};
// FormaControleIR
constexpr int kAgeOnFirstOfJanuary = 2;

int AgeOn(TDateTime day, const TDataSet& dependant) {
  return TimeStampDiff(kIntervalYear, dependant["DataNasc"].AsDateTime(), day);
}

}  // namespace

DependantSelection::DependantSelection(const TkevPrismParam& params)
    : issued_(StrToDateDef(params.GetValues("pDataEmissao"), TDateTime())),
      lowest_age_(StrToIntDef(params.GetValues("pIdadeInicial"), 0)),
      highest_age_(StrToIntDef(params.GetValues("pIdadeFinal"), 0)),
      family_allowance_(static_cast<FamilyAllowance>(StrToInt(params.GetValues("pSomenteSF")))),
      income_tax_(static_cast<IncomeTax>(StrToInt(params.GetValues("pSomenteIR")))) {}

bool DependantSelection::Accepts(const TDataSet& dependant) const {
  return PassesFamilyAllowance(dependant) && PassesIncomeTax(dependant) &&
         IsInAgeRange(dependant["DataNasc"].AsDateTime());
}

bool DependantSelection::PassesFamilyAllowance(const TDataSet& dependant) const {
  const bool child = std::ranges::count(kFamilyAllowanceKinships, VarToIntDef(dependant["Parentesco"], 0)) > 0;
  const int age = AgeOn(issued_, dependant);
  const int limit = dependant["IdadeLimSalFam"].AsInteger();
  switch (family_allowance_) {
    case FamilyAllowance::kHideEntitled: return !child || age >= limit;
    case FamilyAllowance::kHideOlderRelatives: return child || age <= limit;
    default: return true;
  }
}

bool DependantSelection::PassesIncomeTax(const TDataSet& dependant) const {
  switch (income_tax_) {
    case IncomeTax::kDeductible: return IsDeductible(dependant);
    case IncomeTax::kNotDeductible: return !IsDeductible(dependant);
    default: return true;
  }
}

// A dependant counts for income tax while its latest span of DependPerIR that began by the issue date lasts, as the
// payroll's income tax counts it; one without a span does not count, whatever its age.
bool DependantSelection::IsDeductible(const TDataSet& dependant) const {
  const bool by_year = dependant["FormaControleIR"].AsInteger() == kAgeOnFirstOfJanuary;
  const int age = AgeOn(by_year ? StartOfTheYear(issued_) : issued_, dependant);
  const TField first_day = dependant["DataInicialDependPerIR"];
  const TField last_day = dependant["DataFinalDependPerIR"];
  const bool within_span = !first_day.IsNull() && first_day.AsDateTime() <= issued_ &&
                           (last_day.IsNull() || issued_ <= last_day.AsDateTime());
  return age <= dependant["IdadeLimIR"].AsInteger() && within_span;
}

// Those of the highest age are kept even when the lowest is above it.
bool DependantSelection::IsInAgeRange(TDateTime born) const {
  const TDateTime turns_highest_today = IncYear(issued_, -highest_age_);
  return born > IncYear(turns_highest_today, -1) &&
         born <= std::max(turns_highest_today, IncYear(issued_, -lowest_age_));
}
