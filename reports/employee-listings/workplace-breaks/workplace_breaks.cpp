/*
 * Turns a table of levels into calls on the break engine and collects the key columns for the
 * index in the same pass. The header functions hold references to the engine and to the rows, so
 * both must outlive them.
 */
#include "reports/employee-listings/workplace-breaks/workplace_breaks.h"

#include <vector>

#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace {

struct WorkplaceLevel {
  TnQuebras level;
  const char* caption;
  const char* key;
  const char* name;
};

// Outermost first, in the order of TnQuebras: the loop below stops at the first level that reaches
// the deepest.
constexpr WorkplaceLevel kLevels[] = {
    {TnQuebras::tnqEmpresa, "Empresa", "CodigoEmpresa", "NomeEmpresa"},
    {TnQuebras::tnqFilial, "Filial", "CodigoEstab", "NomeEstab"},
    {TnQuebras::tnqOrganograma, "Organograma", "ClassifOrgan", "DescrOrgan"},
};

TnQuebra::HeaderFunction HeaderOf(const WorkplaceLevel& level, const TnQuebra& breaks, const TDataSet& rows,
                                  BreakHeaders headers) {
  if (headers == BreakHeaders::kBelowCompany && level.level == TnQuebras::tnqEmpresa) return {};
  return [&level, &breaks, &rows, headers] {
    const std::string indent = headers == BreakHeaders::kAllIndented ? breaks.EspacamentoNivelQuebra() : "";
    return indent + Format("%s: %s - %s", level.caption, rows[level.key], rows[level.name]);
  };
}

}  // namespace

std::string AddWorkplaceBreaks(TnQuebra& breaks, const TDataSet& rows, const WorkplaceBreaks& options) {
  std::vector<std::string> keys;
  for (const WorkplaceLevel& level : kLevels) {
    breaks.AddQuebra(level.caption, rows[level.key], HeaderOf(level, breaks, rows, options.headers));
    if (level.level == options.page_level) breaks.SetFieldQuebraPagina(rows[level.key]);
    keys.emplace_back(level.key);
    // With tnqFilial as the deepest, two levels are added and the index is
    // "CodigoEmpresa;CodigoEstab".
    if (level.level >= options.deepest) break;
  }
  return Join(keys, ";");
}
