/*
 * Builds the levels that a grouped listing walks, and the sort order that suits them. Each level
 * carries closures over the dataset's columns, so its key and description follow the current row
 * as the walk moves. The screen's options are read first, then turned into levels from the
 * outermost in, and OrderOf joins their orders last.
 */
#include "reports/common/levels.h"

#include <algorithm>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace {

// A classification has up to 25 characters, dots included.
constexpr int kMaxUnitDepth = 13;

// Cuts nine characters, the length of "Total da " and "Total do " alike: "Total do Sindicato: "
// gives "Sindicato: ". A shorter caption makes substr throw.
std::string HeaderCaption(std::string_view total_caption) {
  return std::string(total_caption.substr(std::string_view("Total da ").size()));
}

Level UnitLevel(const TDataSet& rows, int depth) {
  const std::string total_caption = depth == 0 ? "Total do Organograma: " : Format("Total do Organograma[%d]: ", depth);
  const auto key = [unit = rows["ClassifOrgan"], depth] { return PontoIdenta(unit.AsString(), depth); };
  // Looks the name up by this depth's key, not by the row's whole classification, so each depth
  // shows its own unit.
  const auto description = [key, company = rows["CodigoEmpresa"], establishment = rows["CodigoEstab"]] {
    return UnitDescription(company.AsInteger(), establishment.AsInteger(), key());
  };
  return {.kind = LevelKind::kUnit,
          .caption = HeaderCaption(total_caption),
          .total_caption = total_caption,
          .key = key,
          .description = description,
          .order = {ByUnit(depth)}};
}

}  // namespace

Level ColumnLevel(const TDataSet& rows, const char* key_column, const char* name_column, std::string total_caption) {
  return {.caption = HeaderCaption(total_caption),
          .total_caption = std::move(total_caption),
          .key = [key = rows[key_column]] { return key.AsString(); },
          .description = [name = rows[name_column]] { return name.AsString(); },
          .order = {key_column}};
}

Level CompanyLevel(const TDataSet& rows) {
  Level level = ColumnLevel(rows, "CodigoEmpresa", "NomeEmpresa", "Total da Empresa: ");
  level.kind = LevelKind::kCompany;
  return level;
}

Level EstablishmentLevel(const TDataSet& rows) {
  Level level = ColumnLevel(rows, "CodigoEstab", "NomeEstab", "Total da Filial: ");
  level.kind = LevelKind::kEstablishment;
  return level;
}

Levels UnitLevels(const TDataSet& rows, int unit_depth) {
  // Thirteen one-character parts and their twelve dots fill the 25 characters.
  if (unit_depth > kMaxUnitDepth) throw Exception(Format("O organograma tem no máximo %d níveis.", kMaxUnitDepth));
  if (unit_depth < 1) return {UnitLevel(rows, 0)};
  Levels levels;
  for (int depth = 1; depth <= unit_depth; ++depth) levels.push_back(UnitLevel(rows, depth));
  return levels;
}

std::string UnitDescription(int company, int establishment, std::string_view classification) {
  const TParams unit{{"pCodigoEmpresa", company}, {"pCodigoEstab", establishment}, {"pClassifOrgan", classification}};
  return ExecutarSQL("CalculoEvento19", unit)["DescrOrgan"].AsString();
}

BreakOptions ReadBreakOptions(const TkevPrismParam& params) {
  BreakOptions options;
  options.depth = StrToIntDef(params.GetValues("pQuebra"), options.depth);
  options.unit_depth = StrToIntDef(params.GetValues("pNivelOrg"), options.unit_depth);
  // Needs the depth read above. Uncapped, pQuebra 1 with pQuebraPagina 3 would turn the page at
  // levels 2 and 3 that a listing adds of its own.
  options.page_level = std::min(StrToIntDef(params.GetValues("pQuebraPagina"), options.page_level), options.depth);
  return options;
}

Levels OrganisationLevels(const TDataSet& rows, const BreakOptions& options) {
  Levels levels;
  // The tests accumulate: depth 3 with a unit depth of 2 gives four levels, numbered 1 to 4.
  if (options.depth >= kBreakByCompany) levels.push_back(CompanyLevel(rows));
  if (options.depth >= kBreakByEstablishment) levels.push_back(EstablishmentLevel(rows));
  if (options.depth >= kBreakByUnit) {
    for (Level& unit : UnitLevels(rows, options.unit_depth)) levels.push_back(std::move(unit));
  }
  return levels;
}

RowOrder OrderOf(const Levels& levels) {
  RowOrder order;
  // Outermost first, because the walk compares only neighbouring rows: sorted otherwise, one
  // company could open several groups.
  for (const Level& level : levels) order = std::move(order) + level.order;
  return order;
}
