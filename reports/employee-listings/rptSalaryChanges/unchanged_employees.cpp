/*
 * Finds the employees whose salary did not change in a period and prints them group by group for a
 * listing. The constructor runs one query and files a bookmark of each row under the keys of its
 * groups; Print looks up the keys of the open groups and moves the dataset to each bookmark before
 * PrintEmployee reads it. Both build their keys in upper case, and the levels must agree in number
 * and order, or the lookup finds no one.
 */
#include "reports/employee-listings/rptSalaryChanges/unchanged_employees.h"

#include "host/host.h"
#include "host/payrollbaselib/contract_codes.h"

namespace {

constexpr int kHeading = 12;
constexpr int kEmployeeLine = 13;
constexpr int kCountLine = 14;

// No salary began in the period, so the one of its last day is that of its first.
constexpr char kEmployeesSql[] = R"(
  select F.CodigoEmpresa, F.NomeEmpresa, F.CodigoEstab, F.NomeEstab, F.ClassifOrgan, F.CodigoFuncContr, F.NomeFunc,
    F.DescrCargo, F.DataAdm, F.ValorSal, F.TipoSalario
  from VFuncionarioNaData F
  where F.DataInicialFS < :pDataInicial and F.DataRef = :pDataFinal and F.Ativo %s
  order by F.CodigoEmpresa, F.CodigoFuncContr)";

// The result replaces the %s that follows F.Ativo, so each piece has to continue the where clause.
// Zero salaries are left out unless pListarZerados is "S".
std::string Selection(const TkolBaseDll& listing) {
  return FilterInterval("F.CodigoEmpresa", listing.RepParam("pCodigoEmpresa")) +
         FilterInterval("F.CodigoEstab", listing.RepParam("pCodigoEstab")) +
         FilterInterval("F.ClassifOrgan", listing.RepParam("pClassifOrgan"), ValueKind::Text) +
         FilterInterval("F.CodigoFuncContr", listing.RepParam("pCodigoFuncContr")) +
         FilterInterval("F.NomeFunc", listing.RepParam("pNomeFunc"), ValueKind::Text) +
         FilterInterval("F.CodigoSind", listing.RepParam("pCodigoSind")) +
         FilterInterval("F.CodigoTipoContr", listing.RepParam("pCodigoTipoContr")) +
         (listing.RepParam("pListarZerados") == "S" ? "" : " and F.ValorSal > 0");
}

}  // namespace

UnchangedEmployees::UnchangedEmployees(const TkolBaseDll& listing, TDateTime first_day, TDateTime last_day)
    : listing_(listing), employees_(ExecutarSQL(Format(kEmployeesSql, Selection(listing)), {first_day, last_day})) {
  const Levels levels = OrganisationLevels(employees_, ReadBreakOptions(listing.Params()));
  for (const TDataSet& employee : employees_.Rows()) {
    GroupKeys keys;
    for (const Level& level : levels) keys.push_back(UpperCase(level.key()));
    // Rows are filed in the order of the query, so each group's employees print by code.
    by_group_[keys].push_back(employee.GetBookmark());
  }
}

void UnchangedEmployees::Print(const std::vector<Group>& open_groups) {
  GroupKeys keys;
  for (const Group& group : open_groups) keys.push_back(UpperCase(group.key));
  // A group without unchanged employees gets an empty list here, which leaves out the heading and
  // gives a count of 0.
  const std::vector<TBookmark>& members = by_group_[keys];

  if (!members.empty()) listing_.RepPrintSection(kHeading);
  for (const TBookmark& member : members) {
    employees_.GotoBookmark(member);
    PrintEmployee();
  }
  // R5 held the employee's name on the lines above, so the count can be set only after the loop.
  listing_.SetValues("R5", members.size());
  listing_.RepPrintSection(kCountLine);
}

void UnchangedEmployees::PrintEmployee() const {
  listing_.SetValues("R4", employees_["CodigoFuncContr"].AsString());
  listing_.SetValues("R5", employees_["NomeFunc"].AsString());
  listing_.SetValues("R6", employees_["DescrCargo"].AsString());
  listing_.SetValues("R7", employees_["DataAdm"].AsString());
  listing_.SetValues("R8", FormatAmount(employees_["ValorSal"].AsFloat()));
  listing_.SetValues("R9", SalaryTypeName(static_cast<SalaryType>(employees_["TipoSalario"].AsInteger())));
  listing_.RepPrintSection(kEmployeeLine);
}
