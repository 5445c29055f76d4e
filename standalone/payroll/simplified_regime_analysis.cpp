/*
 * Lists the monthly payroll bases and charges of the selected establishments for the months their
 * company was in the simplified regime, along with the establishments themselves. Executar builds
 * one selection text from the parameters, puts it into both statements, and publishes the
 * resulting datasets as handle values in pRefer and pRefer2. The module owns the datasets and the
 * handles, so a caller can use those values only until the next run or the module's end.
 */
#include "host/payrollpacklib/simplified_regime_analysis.h"

#include <memory>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr char kByName[] = "1";

// The selections, in the slot of each statement: companies with their group, and establishments, of the alias E.
std::string Selection(TkevPrismParam& params) {
  // A blank or non-numeric group falls back to 0.
  const int group = StrToIntDef(Trim(params.GetValues("CodigoGrupoProc")), 0);
  // The text lands straight after a finished condition in both statements, so each filter must
  // bring its own leading "and" or be empty.
  return FilterInterval("E.CodigoEmpresa", EmpresasGrupoCalculo(group, "")) +
         FilterInterval("E.CodigoEmpresa", params.GetValues("CodigoEmpresa")) +
         FilterInterval("E.CodigoEstab", params.GetValues("CodigoEstab"));
}

// Slots: the selection, the order. The months of each selected establishment in which its company was in the regime.
constexpr char kMonthsSql[] = R"(
with recursive Mes(Compet) as (
  select date(:pCompetInicial, 'start of month')
  where date(:pCompetInicial, 'start of month') <= date(:pCompetFinal, 'start of month')
  union all
  select date(Compet, '+1 month') from Mes where Compet < date(:pCompetFinal, 'start of month')),
Regime as (
  select E.CodigoEmpresa, E.CodigoEstab, Mes.Compet, C.NomeEmpresa, E.ApelidoEstab
  from Estab E
  join Empresa C on C.CodigoEmpresa = E.CodigoEmpresa
  cross join Mes
  where (
      select O.SimplesNacional from VCfgEmpresaOpcao O
      where O.CodigoEmpresa = E.CodigoEmpresa and O.DataOpcao <= Mes.Compet
      order by O.DataOpcao desc limit 1) %s),
Imposto as (
  select I.CodigoEmpresa, I.CodigoEstab, P.Compet,
    total(I.BaseINSSEmp + I.BaseINSS13Emp) as SalContrib,
    total(I.ValorINSS + I.ValorINSS13) as Segurado,
    total(I.INSSParteEmp + I.INSSEntFinanc + I.INSSParteSAT + I.AcresFAP + I.AcresSAT + I.INSSDirAuton) as Empresa,
    total(I.INSSParteTerc) as Terceiros,
    total(I.ValorFGTSNorm + I.ValorFGTS13) as FGTS
  from ImpostoCalculo I
  join PeriodoCalculo P on P.CodigoEmpresa = I.CodigoEmpresa and P.CodigoPerCalculo = I.CodigoPerCalculo
  where I.ComProcesso = 1
    and P.Compet between date(:pCompetInicial, 'start of month') and date(:pCompetFinal, 'start of month')
  group by 1, 2, 3),
Multa as (
  select R.CodigoEmpresa, (
      select L.CodigoEstab from FuncLocal L
      where L.CodigoEmpresa = R.CodigoEmpresa and L.CodigoFuncContr = R.CodigoFuncContr and L.DataTransf <= R.DataResc
      order by L.DataTransf desc limit 1) as CodigoEstab,
    date(R.DataResc, 'start of month') as Compet, total(RE.ValorEvento) as Multa
  from Rescisao R
  join RescisaoEvento RE
    on RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr
    and RE.Complementar = R.Complementar
  join Evento V on V.CodigoEvento = RE.CodigoEvento and V.CodigoEstrut like '98.01.10%%'
  where R.DataResc between date(:pCompetInicial, 'start of month')
    and date(:pCompetFinal, 'start of month', '+1 month', '-1 day')
  group by 1, 2, 3)
select G.CodigoEmpresa, G.CodigoEstab, G.Compet, round(coalesce(I.SalContrib, 0), 2) as SalContrib,
  round(coalesce(I.Segurado + I.Empresa + I.Terceiros, 0), 2) as ValorINSS,
  round(coalesce(I.Terceiros, 0), 2) as ValorTerc, round(coalesce(I.Empresa, 0), 2) as ValorEmpresa,
  round(coalesce(I.FGTS, 0), 2) as ValorFGTS, round(coalesce(M.Multa, 0), 2) as ValorFGTSMultaRescisao
from Regime G
left join Imposto I on I.CodigoEmpresa = G.CodigoEmpresa and I.CodigoEstab = G.CodigoEstab and I.Compet = G.Compet
left join Multa M on M.CodigoEmpresa = G.CodigoEmpresa and M.CodigoEstab = G.CodigoEstab and M.Compet = G.Compet
where I.CodigoEmpresa is not null or M.CodigoEmpresa is not null
order by %s, G.Compet)";

// Neither the period nor the regime is tested here, so establishments without a row in the months'
// dataset are listed too. An open establishment gets a far end date in place of null, and `1 = 1`
// keeps the statement valid when the selection is empty.
constexpr char kEstablishmentsSql[] = R"(
select E.CodigoEmpresa, E.CodigoEstab, C.NomeEmpresa, E.ApelidoEstab, E.DataInicioAtiv,
  coalesce(E.DataEncerAtiv, '2100-12-31') as DataEncerAtiv
from Estab E
join Empresa C on C.CodigoEmpresa = E.CodigoEmpresa
where 1 = 1 %s
order by E.CodigoEmpresa, E.CodigoEstab)";

class SimplifiedRegimeAnalysis final : public TnpyxDPAnaliseSuperSimples {
 public:
  SimplifiedRegimeAnalysis()
      : TnpyxDPAnaliseSuperSimples({"CompetInicial", "CompetFinal", "CodigoGrupoProc", "CodigoEmpresa", "CodigoEstab",
                                    "Ordenacao", "pRefer", "pRefer2"}) {}

  void Executar() override {
    const std::string selection = Selection(Params());
    // Any other value, blank included, orders by code.
    const bool by_name = Trim(Params().GetValues("Ordenacao")) == kByName;
    // The statement cuts both dates to the first of their month: 15 January to 10 March covers
    // January, February and March in full. A start month after the end month yields no rows.
    const TParams period{{"pCompetInicial", Params().Param("CompetInicial").GetAsDate()},
                         {"pCompetFinal", Params().Param("CompetFinal").GetAsDate()}};
    // The handles go first, so that none stands for a dataset that is being replaced.
    months_handle_.reset();
    establishments_handle_.reset();
    // The arguments follow the slots: selection first, then order. Ordering by name still ends
    // with the codes, so that establishments sharing a name don't have their months interleaved;
    // the statement itself adds the month last.
    months_ = ExecutarSQL(Format(kMonthsSql, selection,
                                 by_name ? "G.NomeEmpresa, G.ApelidoEstab, G.CodigoEmpresa, G.CodigoEstab"
                                         : "G.CodigoEmpresa, G.CodigoEstab"),
                          period);
    establishments_ = ExecutarSQL(Format(kEstablishmentsSql, selection));
    // Each handle is built on the member, not on a temporary, so what it stands for outlives this
    // call.
    months_handle_ = std::make_unique<THandle>(months_);
    establishments_handle_ = std::make_unique<THandle>(establishments_);
    Params().Param("pRefer").SetAsInteger(months_handle_->Value());
    Params().Param("pRefer2").SetAsInteger(establishments_handle_->Value());
  }

 private:
  // The datasets are declared before the handles because members are destroyed in reverse order:
  // the handles go first here too, as they do in Executar.
  TDataSet months_;
  TDataSet establishments_;
  std::unique_ptr<THandle> months_handle_;
  std::unique_ptr<THandle> establishments_handle_;
};

}  // namespace

REGISTER_DATA_MODULE("TnpyxDPAnaliseSuperSimples", SimplifiedRegimeAnalysis)
