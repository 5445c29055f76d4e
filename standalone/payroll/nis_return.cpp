// The processing of a NIS registration return: before the report prints, the host reads the stored inconsistencies of
// the selected companies and contracts and hands the report three linked datasets, in pCurEmpresa, pCurFuncionarios
// and pCurErros: the companies, the employees of the company on which the first stands, and the errors of the
// employee on which the second stands. Each is ordered from the last row to the first, as the report walks them.
#include <optional>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/corelib/dataset.h"
#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/engine/host_calculations.h"

namespace standalone::payroll {
namespace {

constexpr char kCompanies[] = R"(
select distinct R.CodigoEmpresa, E.NomeEmpresa
from RetornoNIS R join Empresa E on E.CodigoEmpresa = R.CodigoEmpresa
where 1 = 1 %s %s
order by R.CodigoEmpresa desc)";

constexpr char kEmployees[] = R"(
select distinct R.CodigoEmpresa, R.CodigoFuncContr, P.NomeFunc
from RetornoNIS R
join FuncContrato C on C.CodigoEmpresa = R.CodigoEmpresa and C.CodigoFuncContr = R.CodigoFuncContr
join FuncPessoa P on P.CodigoFuncPessoa = C.CodigoFuncPessoa
where 1 = 1 %s %s
order by R.CodigoEmpresa desc, R.CodigoFuncContr desc)";

constexpr char kErrors[] = R"(
select R.CodigoEmpresa, R.CodigoFuncContr, R.CodigoCampo, R.Sequencia, R.DescricaoCampo, R.CodigoErro,
  R.Inconsistencia
from RetornoNIS R
where 1 = 1 %s %s
order by R.CodigoEmpresa desc, R.CodigoFuncContr desc, R.Sequencia desc)";

struct NisReturn {
  TDataSet companies;
  TDataSet employees;
  TDataSet errors;
  std::optional<THandle> companies_handle;
  std::optional<THandle> employees_handle;
  std::optional<THandle> errors_handle;
};

std::string TextOf(TkevPrismParam& params, std::string_view name) {
  const TkevParamItem* item = params.ParamUnCheck(name);
  return item == nullptr ? "" : Trim(item->GetAsString());
}

TDataSet Read(const char* sql, const std::string& companies, const std::string& contracts) {
  return ExecutarSQL(
      Format(sql, FilterInterval("R.CodigoEmpresa", companies), FilterInterval("R.CodigoFuncContr", contracts)));
}

std::shared_ptr<void> Process(TkevPrismParam& params) {
  auto result = std::make_shared<NisReturn>();
  const TkevParamItem* group = params.ParamUnCheck("pCodigoGrupoProc");
  const int group_code = group == nullptr || Trim(group->GetAsString()).empty() ? 0 : group->GetAsInteger();
  const std::string companies = EmpresasGrupoCalculo(group_code, TextOf(params, "pCodigoEmpresa"));
  const std::string contracts = TextOf(params, "pCodigoFuncContr");
  result->companies = Read(kCompanies, companies, contracts);
  result->employees = Read(kEmployees, companies, contracts);
  result->errors = Read(kErrors, companies, contracts);
  result->employees.SetMaster(result->companies, "CodigoEmpresa");
  result->errors.SetMaster(result->employees, "CodigoEmpresa;CodigoFuncContr");
  params.SetValues("pCurEmpresa", result->companies_handle.emplace(result->companies).Value());
  params.SetValues("pCurFuncionarios", result->employees_handle.emplace(result->employees).Value());
  params.SetValues("pCurErros", result->errors_handle.emplace(result->errors).Value());
  return result;
}

const bool kRegistered = [] {
  RegisterHostCalculation("nis-return", Process);
  return true;
}();

}  // namespace
}  // namespace standalone::payroll
