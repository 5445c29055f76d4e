// The levels by which a listing groups its rows: company, establishment, organisational units and its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"
#include "reports/common/row_order.h"

enum class LevelKind { kOther, kCompany, kEstablishment, kUnit };

// Its functions read the row on which the dataset stands.
struct Level {
  LevelKind kind = LevelKind::kOther;
  std::string caption;                       // "Filial: "
  std::string total_caption;                 // "Total da Filial: "
  std::function<std::string()> key;          // A new key, case aside, opens a new group.
  std::function<std::string()> description;  // Asked once for each group, so it may run a query.
  bool shows_key = true;                     // False: the group's lines show its description alone.
  RowOrder order;                            // Brings the rows of a group together.
};

// Outermost first.
using Levels = std::vector<Level>;

// A level on two columns, with its total caption: ColumnLevel(rows, "CodigoSind", "NomeSind", "Total do Sindicato: ").
// Its header caption is that without "Total do " or "Total da ".
Level ColumnLevel(const TDataSet& rows, const char* key_column, const char* name_column, std::string total_caption);

// On CodigoEmpresa and NomeEmpresa, and on CodigoEstab and NomeEstab.
Level CompanyLevel(const TDataSet& rows);
Level EstablishmentLevel(const TDataSet& rows);

// One level for each depth of ClassifOrgan down to `unit_depth`, captioned "Organograma[1]: " and so on. Depth 0 gives
// one level, "Organograma: ", on the whole classification. Raises for a depth that no classification can have.
Levels UnitLevels(const TDataSet& rows, int unit_depth);

// The name of an organisational unit; empty when the chart does not have it.
std::string UnitDescription(int company, int establishment, std::string_view classification);

// The usual values of pQuebra and pQuebraPagina.
inline constexpr int kNoBreak = 0;
inline constexpr int kBreakByCompany = 1;
inline constexpr int kBreakByEstablishment = 2;
inline constexpr int kBreakByUnit = 3;

struct BreakOptions {
  int depth = kBreakByCompany;       // pQuebra
  int unit_depth = 0;                // pNivelOrg
  int page_level = kBreakByCompany;  // pQuebraPagina, never deeper than pQuebra
};

// An option that is blank or no integer keeps its default.
BreakOptions ReadBreakOptions(const TkevPrismParam& params);

// Company, establishment and units, as far down as the options go; none for a depth below 1.
Levels OrganisationLevels(const TDataSet& rows, const BreakOptions& options);

// The order that brings the rows of every group together.
RowOrder OrderOf(const Levels& levels);
