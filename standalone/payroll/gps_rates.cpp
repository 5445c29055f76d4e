/*
 * Finds which GPS rate table applies to a company, establishment, other company or unit, and reads
 * the rates in force on a date. PegarTabelaGPS tries the sources from the most specific to the
 * most general and stops at the first that names a table. PegarPercParteEmpresa passes that code
 * to TDadosGPS, which loads the row of rates.
 */
#include "host/payrollbaselib/gps_rates.h"

#include "host/baselib/sql.h"
#include "host/payrollbaselib/company_options.h"

namespace {

constexpr int kOwnGuide = 1;
constexpr int kPaidInCentralUnitsGuide = 2;

// The unit's own table, or that of its central unit when the unit is paid in another's guide; 0 when none.
int UnitTable(int company, int establishment, std::string_view unit) {
  TTableRecord record{"Organograma"};
  if (!record.Read({company, establishment, std::string(unit)})) return 0;
  if (record["Central"].AsInteger() == kPaidInCentralUnitsGuide && !record["ClassifOrganCentr"].IsNull()) {
    // Only one step is taken: the table comes from the central unit's row, whatever that row says
    // in its own Central.
    if (!record.Read({company, establishment, record["ClassifOrganCentr"].AsString()})) return 0;
  }
  return record["CodigoTabGPS"].AsInteger();
}

}  // namespace

TDadosGPS::TDadosGPS(int company, int table, TDateTime date) {
  // The newest row not after the date wins: with rows from 01/01/2023 and 01/01/2024, a date in
  // June 2023 reads the first.
  const TDataSet rates = ExecutarSQL(
      "select * from GPS where CodigoEmpresa = :pEmpresa and CodigoTabGPS = :pTabela and DataInicial <= :pData "
      "order by DataInicial desc limit 1",
      {company, table, date});
  if (rates.IsEmpty()) return;
  found = true;
  data_inicial = rates["DataInicial"].AsDateTime();
  codigo_fpas = rates["CodigoFPAS"].AsInteger();
  perc_parte_emp = rates["PercParteEmp"].AsFloat();
  perc_parte_sat = rates["PercParteSAT"].AsFloat();
  perc_acresc_fap = rates["PercAcrescFAP"].AsFloat();
  perc_parte_terc = rates["PercParteTerc"].AsFloat();
  perc_dir_auton = rates["PercDirAuton"].AsFloat();
  perc_ent_financ = rates["PercEntFinanc"].AsFloat();
  percentual = rates["PercIsencaoFilant"].AsFloat();
}

int PegarTabelaGPS(int company, int establishment, int other_company, std::string_view unit) {
  // A link without its own guide, or with table 0, falls through to the unit and then to the
  // establishment.
  if (other_company != 0) {
    TTableRecord link{"OutraEmpEmp"};
    if (link.Read({company, other_company}) && link["PossuiGPS"].AsInteger() == kOwnGuide &&
        link["CodigoTabGPS"].AsInteger() != 0)
      return link["CodigoTabGPS"].AsInteger();
  }
  if (!unit.empty()) {
    if (const int table = UnitTable(company, establishment, unit); table != 0) return table;
  }
  TTableRecord settings{"CfgEstabPyx"};
  if (settings.Read({company, establishment}) && settings["CodigoTabGPS"].AsInteger() != 0)
    return settings["CodigoTabGPS"].AsInteger();
  return 1;
}

double PegarPercParteEmpresa(int company, int establishment, TDateTime date, int other_company, int size_class,
                             std::string_view unit, bool with_financial_surcharge) {
  // An exempt size class returns before any table is looked up, so the surcharge is not added
  // either.
  if (PorteSemParteEmpresa(size_class)) return 0;
  const TDadosGPS rates(company, PegarTabelaGPS(company, establishment, other_company, unit), date);
  return rates.perc_parte_emp + (with_financial_surcharge ? rates.perc_ent_financ : 0);
}
