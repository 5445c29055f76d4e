/*
 * Counts a company's hires, dismissals and calculations with three grouped statements of the same
 * shape. The constructor prepares them once for a selection and a level of detail; Count then runs
 * them for one company after another, changing only the company parameter. Add merges the rows of
 * all three into one tree of company, establishments and units. The detail fixes both the columns
 * selected and how deep Add may read, so the two must agree.
 */
#include "reports/employee-listings/rptHiresLeaversProcessed/staff_counts.h"

#include "host/host.h"

namespace {

constexpr int kEstablishmentNameWidth = 50;
constexpr int kUnitNameWidth = 30;

constexpr char kCalculationJoins[] = R"(
  join FuncPerCalculo fpc on fpc.CodigoEmpresa = f.CodigoEmpresa and fpc.CodigoFuncContr = f.CodigoFuncContr
  join PeriodoCalculo pc on pc.CodigoEmpresa = fpc.CodigoEmpresa and pc.CodigoPerCalculo = fpc.CodigoPerCalculo)";

// The slot takes the date on which the workplace is read.
constexpr char kEstablishmentJoins[] = R"(
  join FuncLocal fl on fl.CodigoEmpresa = f.CodigoEmpresa and fl.CodigoFuncContr = f.CodigoFuncContr
    and fl.DataTransf = (select max(fl1.DataTransf) from FuncLocal fl1
                         where fl1.CodigoEmpresa = f.CodigoEmpresa and fl1.CodigoFuncContr = f.CodigoFuncContr
                           and fl1.DataTransf <= %s)
  join ESTAB e on e.CodigoEmpresa = fl.CodigoEmpresa and e.CodigoEstab = fl.CodigoEstab)";

// Relies on the alias fl, so it can only follow kEstablishmentJoins.
constexpr char kUnitJoin[] = R"(
  join organograma o
    on o.CodigoEmpresa = fl.CodigoEmpresa and o.CodigoEstab = fl.CodigoEstab and o.ClassifOrgan = fl.ClassifOrgan)";

// What one of the three statements counts.
struct Counted {
  std::string joins;
  std::string condition;
  // An SQL expression, not a value: a parameter for hires and dismissals, a column of
  // kCalculationJoins for calculations.
  std::string workplace_date;
};

TDataSet PrepareCount(const Counted& counted, const std::string& contract_types, Detail detail) {
  std::string columns = "f.CodigoEmpresa";
  std::string joins = counted.joins;
  // The comparison needs the values of Detail to run from coarse to fine, since units are counted
  // within establishments.
  if (detail >= Detail::kEstablishment) {
    columns += ", e.CodigoEstab, e.NomeEstab, e.ApelidoEstab";
    // The join picks the latest transfer up to the date: with transfers on 1 January and 10 March,
    // 28 February gives the January one. Being an inner join, it leaves out an employee with no
    // transfer by then, who still counts at company detail.
    joins += Format(kEstablishmentJoins, counted.workplace_date);
  }
  if (detail == Detail::kUnit) {
    columns += ", o.ClassifOrgan, o.DescrOrgan";
    joins += kUnitJoin;
  }
  // The same column list feeds the select and the group by, so they cannot drift apart.
  return PrepareSQL("select " + columns + ", count(*) Quantidade from Funcionario f " + joins +
                    " where f.CodigoEmpresa = :pCodigoEmpresa and " + counted.condition +
                    FilterInterval("f.CodigoTipoContr", contract_types) + " group by " + columns);
}

}  // namespace

Counts& Counts::operator+=(const Counts& other) {
  admitted += other.admitted;
  dismissed += other.dismissed;
  processed += other.processed;
  return *this;
}

// Hires and dismissals are compared by day, calculations by the first day of their competence. For
// January to March 2024, the days run from 1 January to 31 March, the competences from 1 January
// to 1 March.
StaffCounter::StaffCounter(const CountSelection& selection, Detail detail)
    : detail_(detail),
      params_{{"pDataInicial", StartOfTheMonth(selection.first_competence)},
              {"pDataFinal", EndOfTheMonth(selection.last_competence)},
              {"pCompetIni", StartOfTheMonth(selection.first_competence)},
              {"pCompetFin", StartOfTheMonth(selection.last_competence)}} {
  const Counted admitted{"", "f.DataAdm between :pDataInicial and :pDataFinal", ":pDataFinal"};
  const Counted dismissed{"", "f.DataDem between :pDataInicial and :pDataFinal", ":pDataFinal"};
  // The joins give a row for each calculation period, so an employee with two periods in the range
  // counts twice.
  const Counted processed{kCalculationJoins,
                          "pc.Compet between :pCompetIni and :pCompetFin" +
                              FilterInterval("pc.CodigoTipoCalc", selection.calculation_types),
                          "fpc.DataLocal"};
  queries_ = {Query{&Counts::admitted, PrepareCount(admitted, selection.contract_types, detail)},
              Query{&Counts::dismissed, PrepareCount(dismissed, selection.contract_types, detail)},
              Query{&Counts::processed, PrepareCount(processed, selection.contract_types, detail)}};
}

CompanyCounts StaffCounter::Count(int company) {
  params_.Set("pCodigoEmpresa", company);
  CompanyCounts result;
  for (Query& query : queries_) {
    RefreshSQL(query.rows, params_);
    for (auto& row : query.rows.Rows()) {
      Counts counts;
      // The member pointer fills just the count that this query is about. The other two stay 0, so
      // adding the rows of all three queries never mixes their numbers.
      counts.*query.count = row["Quantidade"].AsInteger();
      Add(row, counts, result);
    }
  }
  return result;
}

void StaffCounter::Add(const TDataSet& row, const Counts& counts, CompanyCounts& company) const {
  company.counts += counts;
  // Stopping here is required, not just quicker: at this detail the statements select no
  // establishment columns. The same goes for the units further down.
  if (detail_ == Detail::kCompany) return;

  // The entry is created by the first row that mentions the place, whichever query it comes from;
  // later rows add to it.
  EstablishmentCounts& establishment = company.establishments[row["CodigoEstab"].AsInteger()];
  establishment.name =
      LeftStr(row["NomeEstab"].AsString() + " - " + row["ApelidoEstab"].AsString(), kEstablishmentNameWidth);
  establishment.counts += counts;
  if (detail_ == Detail::kEstablishment) return;

  UnitCounts& unit = establishment.units[row["ClassifOrgan"].AsString()];
  unit.name = LeftStr(row["DescrOrgan"].AsString(), kUnitNameWidth);
  unit.counts += counts;
}
