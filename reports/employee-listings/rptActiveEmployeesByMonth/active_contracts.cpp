/*
 * Builds and runs the queries for contracts active in a range of competences: one lists them, one
 * counts them by company and one by month. Each joins the same tables and combines the
 * ActiveBetween test with Restrictions as text, while the dates of the range are bound as
 * parameters. The monthly count passes the date columns of each calculation period as limits
 * instead.
 */
#include "reports/employee-listings/rptActiveEmployeesByMonth/active_contracts.h"

#include "host/host.h"

namespace {

constexpr char kContracts[] = R"(
  FROM FUNCCONTRATO FC
  JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA
  JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA )";

// Event type 10 closes an establishment, until a later event reopens it.
constexpr char kNotInClosedEstablishment[] = R"(
  AND NOT EXISTS (
    SELECT 1 FROM FUNCLOCAL FL
    JOIN HISTORICOEMPRESA HE ON HE.CODIGOEMPRESA = FL.CODIGOEMPRESA AND HE.CODIGOESTAB = FL.CODIGOESTAB
    WHERE FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
      AND FL.DATATRANSF = (SELECT MAX(DATATRANSF) FROM FUNCLOCAL
                           WHERE CODIGOEMPRESA = FC.CODIGOEMPRESA AND CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR
                             AND DATATRANSF <= :pCompetFinal)
      AND HE.SEQ = (SELECT MAX(SEQ) FROM HISTORICOEMPRESA
                    WHERE CODIGOEMPRESA = FL.CODIGOEMPRESA AND CODIGOESTAB = FL.CODIGOESTAB
                      AND DATAEVENTO <= :pCompetFinal)
      AND HE.TIPOEVENTO = 10) )";

// Only the month counts: who is hired on its last day is active in it.
std::string MonthNotAfter(std::string_view date, std::string_view limit) {
  // Moves the date to the first of its month before comparing: for 31 March, 1 - 31 = -30 days
  // gives 1 March, which passes a limit of 5 March.
  return Format("{TIMESTAMPADD('DAY', 1 - {EXTRACT(DAY, %0:s)}, %0:s)} <= %1:s", date, limit);
}

std::string ActiveBetween(std::string_view first, std::string_view last) {
  // Being active in some part of the range is enough: with a range from 1 March, a dismissal on 1
  // March still counts and one on 28 February does not.
  return MonthNotAfter("FC.DATAADM", last) + Format(" AND (FC.DATADEM >= %s OR FC.DATADEM IS NULL)", first);
}

std::string ActiveInRange() { return ActiveBetween(":pCompetInicial", ":pCompetFinal"); }

// A contract that came from another company keeps its hire date, but belongs to this one only from the month of the
// move: it is counted no earlier than `last`.
std::string Restrictions(const ActiveSelection& selection, std::string_view last = ":pCompetFinal") {
  const std::string rights = EhWebOrHttp() ? "" : PegarCodigoEmpresaDireitoUsuario();
  // The text opens with AND, so it must follow another condition. COALESCE prefers the date of the
  // move: a contract hired in January and moved in March fails here for a `last` in February,
  // although it passes ActiveBetween.
  return " AND " + MonthNotAfter("COALESCE(FC.DATATRANSFEMP, FC.DATAADM)", last) +
         FilterInterval("FC.CODIGOEMPRESA", selection.companies) + FilterInterval("FC.CodigoEmpresa", rights) +
         kNotInClosedEstablishment;
}

TDataSet Run(const std::string& sql, TDateTime first, TDateTime last) {
  return ExecutarSQL(sql, TParams{{"pCompetInicial", first}, {"pCompetFinal", last}});
}

}  // namespace

TDataSet ActiveContracts(const ActiveSelection& selection) {
  // This count leaves out Restrictions, so TOTALFUNC can exceed the number of contracts listed for
  // the company.
  const std::string company_sizes = "SELECT FC.CODIGOEMPRESA, COUNT(*) AS TOTALFUNC FROM FUNCCONTRATO FC WHERE " +
                                    ActiveInRange() + " GROUP BY FC.CODIGOEMPRESA";
  return Run(Format("SELECT FC.CODIGOEMPRESA, E.NOMEEMPRESA, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, T2.TOTALFUNC, "
                    "by_name(FP.NOMEFUNC) AS ORDEMNOME %s"
                    "JOIN (%s) T2 ON T2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
                    "WHERE %s %s ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR",
                    kContracts, company_sizes, ActiveInRange(), Restrictions(selection)),
             selection.first_competence, selection.last_competence);
}

TDataSet ActiveCountsByCompany(const ActiveSelection& selection) {
  // A company with no matching contract gets no row, rather than a zero.
  return Run(Format("SELECT FC.CODIGOEMPRESA, COUNT(*) AS CONTADORFUNC %s WHERE %s %s "
                    "GROUP BY FC.CODIGOEMPRESA ORDER BY FC.CODIGOEMPRESA",
                    kContracts, ActiveInRange(), Restrictions(selection)),
             selection.first_competence, selection.last_competence);
}

// A competence may have several monthly periods; a contract counts once in it.
TDataSet ActiveCountsByMonth(const ActiveSelection& selection) {
  // Each period's own dates decide who counts in it: with periods of whole months, a contract
  // dismissed on 10 February counts in February but not in March.
  return Run(
      Format("SELECT FC.CODIGOEMPRESA, E.NOMEEMPRESA, PC.COMPET, COUNT(DISTINCT FC.CODIGOFUNCCONTR) AS CONTADORFUNC, "
             "by_name(E.NOMEEMPRESA) AS ORDEMNOME %s"
             "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FC.CODIGOEMPRESA "
             "WHERE PC.COMPET BETWEEN :pCompetInicial AND :pCompetFinal AND PC.CODIGOTIPOCALC = 1 AND %s %s "
             "GROUP BY FC.CODIGOEMPRESA, E.NOMEEMPRESA, PC.COMPET ORDER BY FC.CODIGOEMPRESA, PC.COMPET",
             kContracts, ActiveBetween("PC.DATAINICIALFOLHA", "PC.DATAFINALFOLHA"),
             Restrictions(selection, "PC.DATAFINALFOLHA")),
      selection.first_competence, EndOfTheMonth(selection.last_competence));
}
