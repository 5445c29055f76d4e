/*
 * Turns options into grouping levels, and the group being printed into its header or total text.
 * Both texts take their indent from the group's level number, so they start from the same column
 * unless the header is a reopened one.
 */
#include "reports/contributions/org-break/contribution_breaks.h"

#include <algorithm>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr int kIndentPerLevel = 3;

}  // namespace

int IntOption(const TkevPrismParam& params, const char* name, int fallback) {
  return StrToIntDef(Trim(params.GetValues(name)), fallback);
}

int BreakChoice(const TkevPrismParam& params, int lowest, int highest) {
  // The fallback passes through the clamp too: with 1 to 9 allowed, blank gives 1 and 12 gives 9.
  return std::clamp(IntOption(params, "pQuebra", kBreakByCompany), lowest, highest);
}

Levels WorkplaceLevels(const TDataSet& rows, bool establishment, bool units, int unit_depth) {
  Levels levels{CompanyLevel(rows)};
  if (establishment) levels.push_back(EstablishmentLevel(rows));
  if (units) {
    for (Level& unit : UnitLevels(rows, unit_depth)) levels.push_back(std::move(unit));
  }
  return levels;
}

std::string BreakIndent(const Group& group, int first_indented) {
  // With first_indented 4, level 5 gets (5 - 4 + 1) * 3 = 6 blanks; level 2 would give -1, which
  // max turns into none.
  return StringOfChar(' ', std::max(0, group.number - first_indented + 1) * kIndentPerLevel);
}

std::string BreakHeaderText(const Group& group, int first_indented) {
  return BreakIndent(group, first_indented) + (group.reopened ? " " : "") + group.level.caption + group.key + " - " +
         group.description;
}

std::string BreakTotalText(const Group& group, int first_indented) {
  return BreakIndent(group, first_indented) + group.level.total_caption + group.key + " - " + group.description;
}
