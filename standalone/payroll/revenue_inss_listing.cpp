// The months of the employer's INSS on revenue: before the listing of them prints, the host works out, with the
// revenue-based calculator, each month of the chosen competences of every selected company that pays on its revenue,
// and hands the report one dataset in pCurDado: a row for each such company (its code and name), followed by a row for
// each of its months (code 0) with the revenue that bears the contribution, the whole revenue, the factor that the
// payroll's employer's share is weighed by, the share of the revenue in per cent and where the figures come from.
#include <optional>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/corelib/dataset.h"
#include "host/corelib/selection.h"
#include "host/payrollcalclib/revenue_inss.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/engine/host_calculations.h"

namespace standalone::payroll {
namespace {

constexpr int kAnnexIV = 8;
constexpr int kByLaw = 10;
constexpr int kByOption = 11;

constexpr char kCompanies[] = R"(
select E.CodigoEmpresa, E.NomeEmpresa from Empresa E where 1 = 1 %s order by E.CodigoEmpresa)";

struct RevenueListing {
  TDataSet rows;
  std::optional<THandle> handle;
};

std::string TextOf(TkevPrismParam& params, std::string_view name) {
  const TkevParamItem* item = params.ParamUnCheck(name);
  return item == nullptr ? "" : Trim(item->GetAsString());
}

struct Month {
  TDateTime competence;
  double base = 0;
  double revenue = 0;
  double factor = 1;
  double share = 0;
  std::string origin;
};

// The month's figures when the company pays on revenue in it; none otherwise.
std::optional<Month> MonthOf(int company, TDateTime competence) {
  TnPyxOCalculoINSSReceita calculator;
  calculator.CodigoEmpresa = company;
  calculator.SetCompet(competence);
  calculator.Configurar();
  Month month{.competence = StartOfTheMonth(competence)};
  if (calculator.PorteEmp == kAnnexIV) {
    calculator.PegarPercAnexoIV(month.competence, month.competence);
    month.base = calculator.ReceitaAnexoIV;
    month.revenue = calculator.ReceitaTotalAnexoIV;
    month.share = calculator.PercAnexoIV;
    month.factor = calculator.PercAnexoIV / 100;
    month.origin = "Receita do Anexo IV do Simples Nacional";
    return month;
  }
  if (calculator.PorteEmp != kByLaw && calculator.PorteEmp != kByOption) return std::nullopt;
  month.factor = calculator.GetReceitaBaseINSS(month.competence);
  month.base = calculator.ReceitaBase;
  month.revenue = calculator.ReceitaTotal;
  month.share = month.revenue == 0 ? 0 : month.base / month.revenue * 100;
  month.origin = calculator.PorteEmp == kByLaw ? "Receita - desoneração por lei" : "Receita - opção da empresa";
  return month;
}

std::shared_ptr<void> Process(TkevPrismParam& params) {
  auto result = std::make_shared<RevenueListing>();
  const TkevParamItem* group = params.ParamUnCheck("pCodigoGrupoProc");
  const int group_code = group == nullptr || Trim(group->GetAsString()).empty() ? 0 : group->GetAsInteger();
  const std::string companies = EmpresasGrupoCalculo(group_code, TextOf(params, "pCodigoEmpresa"));
  const TDateTime first = StartOfTheMonth(params.Param("pCompetInicial").GetAsDate());
  const TDateTime last = StartOfTheMonth(params.Param("pCompetFinal").GetAsDate());

  result->rows.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                              {"NomeEmpresa", FieldType::Text, 50},
                              {"Compet", FieldType::Date},
                              {"ValorBase", FieldType::Float},
                              {"ValorReceita", FieldType::Float},
                              {"FatorAplicado", FieldType::Float},
                              {"PercReceita", FieldType::Float},
                              {"Origem", FieldType::Text, 60}});
  TDataSet& rows = result->rows;
  TDataSet list = ExecutarSQL(Format(kCompanies, FilterInterval("E.CodigoEmpresa", companies)));
  for (auto& company : list.Rows()) {
    const int code = company["CodigoEmpresa"].AsInteger();
    bool listed = false;
    for (TDateTime competence = first; competence <= last; competence = IncMonth(competence, 1)) {
      const std::optional<Month> month = MonthOf(code, competence);
      if (!month) continue;
      if (!listed) {
        rows.InsertRecord({code, company["NomeEmpresa"].AsString()});
        listed = true;
      }
      rows.InsertRecord(
          {0, Variant(), month->competence, month->base, month->revenue, month->factor, month->share, month->origin});
    }
  }
  params.SetValues("pCurDado", result->handle.emplace(result->rows).Value());
  return result;
}

const bool kRegistered = [] {
  RegisterHostCalculation("revenue-inss", Process);
  return true;
}();

}  // namespace
}  // namespace standalone::payroll
