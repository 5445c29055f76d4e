/*
 * Passes the report's choices to SQL as conditions, except the choice of active establishments,
 * which becomes a filter on rows already read. Company capital is summed by a query of its own
 * when the object is built and then looked up by company, so printing a row needs no further query
 * for it.
 */
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kOnlyActive = 1;  // pFiltrarBaixados

constexpr char kCompanyCapitalSql[] =
    "select CODIGOEMPRESA , CAST(SUM(CAPITALSOCIAL) AS NUMERIC(16,2)) CAPITALSOCIAL from ESTAB  %s "
    "group by CODIGOEMPRESA order by 1";

}  // namespace

std::string FormatUnionValue(double value) { return FormatFloat("#,##0.00", value); }

TDataSet EmployerUnionLinks(const TkolBaseDll& report, std::string_view statement,
                            std::string_view establishment_column, TDateTime day) {
  const std::string condition = FilterInterval("E.CODIGOEMPRESA", Trim(report.RepParam("pCodigoEmpresa"))) +
                                FilterInterval(establishment_column, Trim(report.RepParam("pCodigoEstab"))) +
                                FilterInterval("S.CODIGOSIND", Trim(report.RepParam("pCodigoSind")));
  // DateOf drops the time, so the statement receives a whole day.
  return ExecutarSQL(Format(PegarSQL(statement), condition), {DateOf(day)});
}

void KeepActiveEstablishments(const TkolBaseDll& report, TDataSet& rows, TDateTime day) {
  if (StrToIntDef(Trim(report.RepParam("pFiltrarBaixados")), 0) != kOnlyActive) return;
  const std::string literal = ValorParaFiltro(DateOf(day), ValueKind::Date);
  // Both bounds are inclusive: an establishment that starts or closes on the day itself is kept.
  rows.SetFilter("DATAINICIOATIV <= " + literal + " and " + "DATAENCERATIV >= " + literal);
  rows.SetFiltered(true);
}

CompanyCapital::CompanyCapital(const TkolBaseDll& report) {
  const std::string companies = Trim(report.RepParam("pCodigoEmpresa"));
  std::string condition;
  // A blank choice leaves the slot empty and sums all companies. Otherwise WHERE is written here,
  // so the condition must come without a leading conjunction.
  if (!companies.empty()) {
    condition = "WHERE " + FilterInterval("CODIGOEMPRESA", companies, ValueKind::Number, Conjunction::None);
  }
  rows_ = ExecutarSQL(Format(kCompanyCapitalSql, condition));
}

std::string CompanyCapital::Of(int company) {
  return rows_.FindKey({company}) ? FormatUnionValue(rows_["CAPITALSOCIAL"].AsFloat()) : "0,00";
}

void PrintUnionHeading(const TkolBaseDll& report, const TDataSet& row, int section) {
  report.Param("CodigoSind").SetAsString(row["CodigoSind"].AsString());
  report.Param("NomeSind").SetAsString(row["NomeSind"].AsString());
  report.RepPrintSection(section);
}
