/*
 * Lists, for one company, the employees whose transfer date falls in the month of pCompet, each
 * with contract number and name. The query result is held in rows_, and one section is printed
 * repeatedly, its text field rewritten before each print.
 */
#include "reports/provisions-and-accounting/provisions/transferred.h"

namespace {

constexpr char kTransferredSql[] =
    "select t.CodigoFuncContr,f.NomeFunc from TransfFuncSaida t join Funcionario f on t.CodigoEmpresa=f.CodigoEmpresa "
    "and t.CodigoFuncContr=f.CodigoFuncContr where t.CodigoEmpresa = :pCodigoEmpresa  and t.DataTransf between "
    ":pDataIni and :pDataFin order by by_name(f.NomeFunc), t.CodigoFuncContr";
constexpr char kTransferredWarning[] =
    "Funcionários transferidos de filial/empresa, deve-se transferir os valores das provisões entre filiais "
    "manualmente na Contabilidade";

}  // namespace

void TransferredEmployees::Print(const TkolBaseDll& report, int company, std::string_view field, int section) {
  const TDateTime month = StrToDate(report.RepParam("pCompet"));
  // Both bounds are plain dates: with pCompet on 15 March they are 1 March and 31 March, DateOf
  // having dropped the time that EndOfTheMonth carries.
  CarregarSQL(rows_, kTransferredSql,
              TParams{{"pCodigoEmpresa", company},
                      {"pDataIni", StartOfTheMonth(month)},
                      {"pDataFin", DateOf(EndOfTheMonth(month))}});
  if (rows_.IsEmpty()) return;
  // The field is emptied first so that the section's first print gives the blank line above the
  // warning.
  report.SetValues(field, "");
  report.RepPrintSection(section);
  report.SetValues(field, kTransferredWarning);
  report.RepPrintSection(section);
  for (auto& employee : rows_.Rows()) {
    report.SetValues(field, "   " + employee["CodigoFuncContr"].AsString() + " - " + employee["NomeFunc"].AsString());
    report.RepPrintSection(section);
  }
}
