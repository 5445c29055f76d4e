// The preview of the accounting: before the report prints, the host runs the accounting of the active company's
// chosen period and hands the report the movements and the totals of the postings in pCurMovimento and pCurTotal.
#include <map>
#include <optional>
#include <tuple>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/corelib/dataset.h"
#include "host/corelib/selection.h"
#include "host/payrollpacklib/accounting.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"
#include "standalone/engine/host_calculations.h"

void MontarPreviaContabil(const std::vector<TLctCtb>& lines, TDataSet& movimentos, TDataSet& totais) {
  if (!movimentos.Active()) {
    movimentos.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                              {"CodigoEstab", FieldType::Integer},
                              {"CodigoPerCalculo", FieldType::Integer},
                              {"CodigoFuncContr", FieldType::Integer},
                              {"NomeFunc", FieldType::Text},
                              {"CodigoEvento", FieldType::Integer},
                              {"DescrEvento", FieldType::Text},
                              {"TipoEvento", FieldType::Text},
                              {"CodigoTabCTB", FieldType::Integer},
                              {"CodigoCentroCusto", FieldType::Integer},
                              {"ContaDebito", FieldType::Integer},
                              {"ValorContaDebito", FieldType::Float},
                              {"ContaCredito", FieldType::Integer},
                              {"ValorContaCredito", FieldType::Float}});
  }
  if (!totais.Active()) {
    totais.CreateDataSet({{"CodigoEmpresa", FieldType::Integer},
                          {"CodigoEstab", FieldType::Integer},
                          {"CodigoPerCalculo", FieldType::Integer},
                          {"CodigoFuncContr", FieldType::Integer},
                          {"NomeFunc", FieldType::Text},
                          {"ValorTotalContaCredito", FieldType::Float},
                          {"ValorTotalContaDebito", FieldType::Float},
                          {"ValorDiferenca", FieldType::Float}});
  }
  struct Sum {
    const TLctCtb* first;
    double debit = 0;
    double credit = 0;
  };
  std::map<std::tuple<int, int, int>, Sum> sums;
  const auto account = [](std::int64_t number) { return number > 0 ? Variant(number) : Variant(); };
  for (const TLctCtb& line : lines) {
    if (line.codigo_func_contr == 0) continue;
    const double debit = line.conta_debito > 0 ? line.valor : 0;
    const double credit = line.conta_credito > 0 || line.conta_debito <= 0 ? line.valor : 0;
    movimentos.InsertRecord({line.codigo_empresa, line.codigo_estab, line.codigo_per_calculo, line.codigo_func_contr,
                             line.nome_func, line.codigo_evento, line.descr_evento, std::to_string(line.tipo_evento),
                             line.codigo_tab_ctb, line.codigo_centro_custo == 0 ? Variant() : line.codigo_centro_custo,
                             account(line.conta_debito), debit, account(line.conta_credito), credit});
    Sum& sum =
        sums.try_emplace({line.codigo_empresa, line.codigo_per_calculo, line.codigo_func_contr}, &line).first->second;
    sum.debit += debit;
    sum.credit += credit;
  }
  for (const auto& [key, sum] : sums) {
    totais.InsertRecord({sum.first->codigo_empresa, sum.first->codigo_estab, sum.first->codigo_per_calculo,
                         sum.first->codigo_func_contr, sum.first->nome_func, sum.credit, sum.debit,
                         sum.credit - sum.debit});
  }
}

namespace standalone::payroll {
namespace {

// The active company's period, when the company is selected: the movements are told apart by contract alone.
constexpr char kPeriods[] = R"(
select V.CodigoEmpresa, V.CodigoPerCalculo, P.CodigoTipoCalc, P.DataFinalFolha
from VPeriodoDaFolha V join PeriodoCalculo P on P.CodigoEmpresa = V.CodigoEmpresa
  and P.CodigoPerCalculo = V.CodigoPerCalculo
where V.EmpresaAtiva = :pEmpresaAtiva and V.PerCalculoAtivo = :pCodigoPerCalculo
  and V.CodigoEmpresa = V.EmpresaAtiva %s
order by V.CodigoEmpresa, V.CodigoPerCalculo)";

struct Preview {
  TDataSet movements;
  TDataSet totals;
  std::optional<THandle> movements_handle;
  std::optional<THandle> totals_handle;
};

std::string TextOf(TkevPrismParam& params, std::string_view name) {
  const TkevParamItem* item = params.ParamUnCheck(name);
  return item == nullptr ? "" : Trim(item->GetAsString());
}

// The selected companies, or those of the chosen processing group.
std::string Companies(TkevPrismParam& params) {
  const TkevParamItem* group = params.ParamUnCheck("pCodigoGrupoProc");
  const int group_code = group == nullptr || Trim(group->GetAsString()).empty() ? 0 : group->GetAsInteger();
  return EmpresasGrupoCalculo(group_code, TextOf(params, "pCodigoEmpresa"));
}

std::shared_ptr<void> Calculate(TkevPrismParam& params) {
  auto preview = std::make_shared<Preview>();
  TDataSet periods = ExecutarSQL(Format(kPeriods, FilterInterval("V.CodigoEmpresa", Companies(params))),
                                 TParams{{"pEmpresaAtiva", params.Param("pEmpresaAtiva").GetAsInteger()},
                                         {"pCodigoPerCalculo", params.Param("pCodigoPerCalculo").GetAsInteger()}});
  const std::string employees = TextOf(params, "pCodigoFuncContr");
  const TpyxOContabilizacao engine;
  std::vector<TLctCtb> lines;
  for (auto& period : periods.Rows()) {
    const int company = period["CodigoEmpresa"].AsInteger();
    const std::unique_ptr<TContabiliza> postings =
        engine.Executar(std::to_string(company), "", employees, 0, company, period["CodigoPerCalculo"].AsInteger(),
                        period["CodigoTipoCalc"].AsInteger(), period["DataFinalFolha"].AsDateTime(), "",
                        kDetalhePorEmpregado, 0, "", 0, 0, true, true, 0, TnOrigemContabilizacao::kPrevia);
    if (postings) lines.insert(lines.end(), postings->Lines().begin(), postings->Lines().end());
  }
  MontarPreviaContabil(lines, preview->movements, preview->totals);
  params.SetValues("pCurMovimento", preview->movements_handle.emplace(preview->movements).Value());
  params.SetValues("pCurTotal", preview->totals_handle.emplace(preview->totals).Value());
  return preview;
}

const bool kRegistered = [] {
  RegisterHostCalculation("accounting", Calculate);
  return true;
}();

}  // namespace
}  // namespace standalone::payroll
