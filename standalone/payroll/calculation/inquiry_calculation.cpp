// The calculations that the inquiries of a vacation's and of a 13th salary's events print: before the report prints,
// the host calculates the selection inside a simulation's transaction, which takes all of it back after the print, and
// hands the report the three datasets of the calculation in pCurFunc, pCurEventos and pCurEvMed.
#include <memory>
#include <optional>
#include <string>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "host/rtl/text.h"
#include "standalone/engine/host_calculations.h"

namespace standalone::payroll {
namespace {

struct Inquiry {
  TSimulationTransaction simulation;
  TCalculoFolha calculation;
  std::optional<THandle> employees;
  std::optional<THandle> events;
  std::optional<THandle> averages;
};

// The parameter's text, or "" when the report has no such parameter.
std::string TextOf(TkevPrismParam& params, std::string_view name) {
  const TkevParamItem* item = params.ParamUnCheck(name);
  return item == nullptr ? "" : Trim(item->GetAsString());
}

enum class Kind { kVacation, kThirteenth };

std::shared_ptr<void> Calculate(TkevPrismParam& params, Kind kind) {
  auto inquiry = std::make_shared<Inquiry>();
  TCalculoFolha& calculation = inquiry->calculation;
  calculation.SetEmpresas(TextOf(params, "pCodigoEmpresa"));
  calculation.SetFuncionarios(TextOf(params, "pCodigoFuncContr"));
  if (kind == Kind::kThirteenth) {
    const bool advance = TextOf(params, "pCodigoTipoCalc") == "20";
    calculation.SetTipoCalculo(advance ? kCalculoAdiantamento13 : kCalculo13Salario);
    calculation.SetCompetencia(params.Param("pCompet").GetAsDate());
  } else {
    calculation.SetTipoCalculo(kCalculoFerias);
    if (const TkevParamItem* first = params.ParamUnCheck("pDataInicialFerias")) {
      calculation.SetDataInicial(first->GetAsDate());
    }
  }
  calculation.ExecutarCalculo();
  calculation.Avisos().Listar();
  params.SetValues("pCurFunc", inquiry->employees.emplace(calculation.CurFunc()).Value());
  params.SetValues("pCurEventos", inquiry->events.emplace(calculation.CurEventos()).Value());
  params.SetValues("pCurEvMed", inquiry->averages.emplace(calculation.CurEvMed()).Value());
  return inquiry;
}

const bool kRegistered = [] {
  RegisterHostCalculation("vacation", [](TkevPrismParam& params) { return Calculate(params, Kind::kVacation); });
  RegisterHostCalculation("thirteenth", [](TkevPrismParam& params) { return Calculate(params, Kind::kThirteenth); });
  return true;
}();

}  // namespace
}  // namespace standalone::payroll
