/*
 * Builds and runs the two queries behind a print of custom contracts. The selection becomes a
 * chain of conditions, which goes into the employee query together with the issue date and the
 * order; the text query takes a list of contract codes alone.
 */
#include "reports/hr-documents/rptCustomContractText/queries.h"

#include "host/host.h"

namespace {

// %0:s is the issue date, %1:s the conditions and %2:s the order. The subqueries pick the latest
// union and workplace that began on or before the issue date, so a later transfer is ignored.
// Group By serves no aggregate: it folds rows that the joins repeat.
constexpr char kEmployeesSql[] = R"(
Select FC.CodigoEmpresa, FC.CodigoFuncContr, FL.CodigoEstab, FP.NomeFunc
From FuncContrato FC
Join FuncPessoa FP On FP.CodigoFuncPessoa = FC.CodigoFuncPessoa
Join FuncLocal FL On FL.CodigoEmpresa = FC.CodigoEmpresa And FL.CodigoFuncContr = FC.CodigoFuncContr
Join Organograma O
  On O.CodigoEmpresa = FC.CodigoEmpresa And O.CodigoEstab = FL.CodigoEstab And O.ClassifOrgan = FL.ClassifOrgan
Join FuncSindicato FS On FS.CodigoEmpresa = FC.CodigoEmpresa And FS.CodigoFuncContr = FC.CodigoFuncContr
  And FS.DataInicial = (Select Max(FSS.DataInicial) From FuncSindicato FSS
    Where FSS.CodigoEmpresa = FC.CodigoEmpresa And FSS.CodigoFuncContr = FC.CodigoFuncContr And FSS.DataInicial <= %0:s)
Where FL.DataTransf = (Select Max(FLS.DataTransf) From FuncLocal FLS
    Where FLS.CodigoEmpresa = FC.CodigoEmpresa And FLS.CodigoFuncContr = FC.CodigoFuncContr And FLS.DataTransf <= %0:s)
  %1:s
  And (FC.DataDem Is Null Or FC.DataDem >= %0:s)
Group By FC.CodigoEmpresa, FC.CodigoFuncContr, FL.CodigoEstab, FP.NomeFunc
%2:s)";

// One contract may have several SEQ rows, and each comes back as a text of its own, so this order
// is also the print order.
constexpr char kTextsSql[] = R"(
Select C.CodigoContratoPerso, CD.DetalheContratoPerso, CD.SEQ
From ContratoPersonalizado C
Join ContratoPersonalizadoDet CD On CD.CodigoContratoPerso = C.CodigoContratoPerso
%s
Order By C.CodigoContratoPerso, CD.SEQ)";

// The result lands after a finished condition of the Where, so each piece has to begin with And,
// as the hire dates do.
std::string Conditions(const TSelecaoPlanilha& selection) {
  std::string conditions = FilterInterval("FC.CodigoEmpresa", selection.companies);
  // The group narrows the company list further, as both conditions apply.
  if (selection.company_group > 0) {
    conditions += FilterInterval("FC.CodigoEmpresa", EmpresasGrupoCalculo(selection.company_group, ""));
  }
  conditions += FilterInterval("FL.CodigoEstab", selection.establishments);
  conditions += FilterInterval("FL.ClassifOrgan", selection.units, ValueKind::Text);
  conditions += FilterInterval("FC.CodigoFuncContr", selection.contracts);
  conditions += FilterInterval("FS.CodigoSind", selection.unions);
  conditions += FilterInterval("FC.CodigoTipoContr", selection.contract_types);
  // The default date means no limit.
  if (selection.first_hire > TDateTime())
    conditions += " And (FC.DataAdm >= " + ValorParaSQL(selection.first_hire) + ") ";
  if (selection.last_hire > TDateTime())
    conditions += " And (FC.DataAdm <= " + ValorParaSQL(selection.last_hire) + ") ";
  return conditions;
}

std::string_view OrderClause(ContractOrder order) {
  switch (order) {
    case ContractOrder::kCompanyThenName: return "Order By FC.CodigoEmpresa, by_name(FP.NomeFunc)";
    case ContractOrder::kNameThenCompany: return "Order By by_name(FP.NomeFunc), FC.CodigoEmpresa";
  }
  return "";
}

}  // namespace

TDataSet QueryEmployees(const TSelecaoPlanilha& selection, ContractOrder order) {
  return ExecutarSQL(
      Format(kEmployeesSql, ValorParaSQL(selection.issue_date), Conditions(selection), OrderClause(order)));
}

TDataSet QueryTexts(std::string_view contracts) {
  return ExecutarSQL(Format(kTextsSql, MontarWhere(FilterInterval("C.CodigoContratoPerso", contracts))));
}
