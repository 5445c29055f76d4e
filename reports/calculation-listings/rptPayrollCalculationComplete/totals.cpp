/*
 * Adds a guide's own amounts to every break level, skipping a guide whose key equals that of the
 * last one added.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/totals.h"

namespace {

constexpr std::array kAddedAmounts = {
    &GuideAmounts::insured,       &GuideAmounts::employer,      &GuideAmounts::other_entities,
    &GuideAmounts::employees_pay, &GuideAmounts::directors_pay, &GuideAmounts::self_employed_pay,
    &GuideAmounts::deductions,    &GuideAmounts::offset,        &GuideAmounts::labour_offset,
    &GuideAmounts::net,           &GuideAmounts::exemption};

void Add(GuideTotals& totals, const GuideAmounts& guide) {
  // Any positive amount marks the level as having figures, which makes the trailer print the guide
  // table.
  for (const auto amount : kAddedAmounts) {
    totals.amounts.*amount += guide.*amount;
    totals.has_figures |= guide.*amount > 0;
  }
  // A rate does not add up: a level keeps the first that it meets.
  if (totals.amounts.other_entities_rate <= 0) totals.amounts.other_entities_rate += guide.other_entities_rate;
  totals.has_figures |= guide.other_entities_rate > 0;
}

}  // namespace

bool Totals::AddGuideOnce(const Guide& guide) {
  // Only the last key is remembered, so guides with the same key must come one after the other.
  if (guide.key == UltimoGrupoSomado) return false;
  for (LevelTotals& level : levels) Add(level.guides, guide.amounts);
  UltimoGrupoSomado = guide.key;
  UltimaInscrFederal = guide.registration;
  return true;
}
