/*
 * Turns the break parameters of a listing into the levels that its walk groups by, and into the
 * level at which a new page starts. VacationLevels builds the list from the outside in, so a
 * level's position in it is its depth, counted from 1 for the company. VacationPageLevel needs
 * that finished list to bound its answer, and VacationCompanyHeader in turn takes the page level,
 * so a report calls the three in that order.
 */
#include "reports/vacation-listings/accrual/breaks.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace {

constexpr int kNone = 0;
constexpr int kCompany = 1;
constexpr int kEstablishment = 2;
constexpr int kThird = 3;
constexpr int kUnitsAfterLocation = 4;

// The accounting places of the chosen companies, read once.
Level AccountingLocationLevel(const TkevPrismParam& params, const TDataSet& rows) {
  // The description lambda holds a share of this map, so the names outlive this function for as
  // long as the level does.
  auto names = std::make_shared<std::map<std::pair<int, int>, std::string>>();
  TDataSet places =
      ExecutarSQL("select CodigoEmpresa, CodigoLocalCtb, DescrLocalCtb from LocalContabil where 1 <> 0 " +
                  FilterInterval("CodigoEmpresa", Trim(params.GetValues("pCodigoEmpresa"))) + " order by 1, 2");
  for (auto& place : places.Rows()) {
    (*names)[{place["CodigoEmpresa"].AsInteger(), place["CodigoLocalCtb"].AsInteger()}] =
        place["DescrLocalCtb"].AsString();
  }
  const auto description = [names, company = rows["CodigoEmpresa"], place = rows["CodigoLocalCtb"]] {
    const auto found = names->find({company.AsInteger(), place.AsInteger()});
    return found == names->end() ? std::string("Sem Local Contábil") : found->second;
  };
  return {.caption = "Local Contábil: ",
          .key = [place = rows["CodigoLocalCtb"]] { return place.AsString(); },
          .description = description,
          .order = {"CodigoLocalCtb"}};
}

}  // namespace

Levels VacationLevels(const TkevPrismParam& params, const TDataSet& rows, const VacationBreaks& breaks) {
  const int depth = StrToIntDef(params.GetValues("pQuebra"), kCompany);
  const int unit_depth = StrToIntDef(params.GetValues("pNivelOrg"), 0);
  const bool with_location = breaks.inner == InnerLevels::kAccountingLocationOrUnits;
  const int deepest = with_location ? kUnitsAfterLocation : kThird;
  // Text that is not a number has already become 1, the company, so what raises here is a number
  // out of range: 4 passes with accounting locations and fails without them.
  if (depth < kNone || depth > deepest) throw Exception(Format("Quebra inválida: %d.", depth));

  Levels levels;
  if (depth >= kCompany) levels.push_back(CompanyLevel(rows));
  if (depth >= kEstablishment) levels.push_back(EstablishmentLevel(rows));
  // The location and the units exclude each other. With accounting locations, depth 3 gives
  // company, establishment, location, while depth 4 gives company, establishment, units.
  if (with_location && depth == kThird) levels.push_back(AccountingLocationLevel(params, rows));
  if (depth == deepest) {
    for (Level& unit : UnitLevels(rows, unit_depth)) levels.push_back(std::move(unit));
  }
  // Done last so that it reaches every level, the units too: "Total " and "Local Contábil: " give
  // "Total Local Contábil: ".
  for (Level& level : levels) level.total_caption = breaks.total_prefix + level.caption;
  return levels;
}

int VacationPageLevel(const TkevPrismParam& params, const Levels& levels) {
  const int chosen = StrToIntDef(params.GetValues("pQuebraPagina"), kCompany);
  if (chosen <= kNone) return kNone;
  // A choice of 4 with two levels gives 2, and with no levels at all it gives 0, so no page break
  // is asked for a level that the walk lacks.
  return std::min({chosen, kThird, static_cast<int>(levels.size())});
}

CompanyHeader VacationCompanyHeader(int page_level) {
  return page_level >= kCompany ? CompanyHeader::kNever : CompanyHeader::kAfterBreak;
}
