/*
 * Serves reports with the calculated events of a payroll period, optionally split into shares, and
 * with the number of earnings and deductions per contract. Executar builds both queries from one
 * template and one selection, reads the lines at once and only prepares the counts. FindComponent
 * then hands out either dataset by name, opening the counts on the first request.
 */
#include "host/payrollpacklib/period_events.h"

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

// Slots: the columns, further joins, further conditions. The cross joins fix the order of the loops, so that a
// workplace is looked up once for each employee.
constexpr char kEventsSql[] = R"(
select %s
from VPeriodoDaFolha P
cross join FuncPerCalculo F on F.CodigoEmpresa = P.CodigoEmpresa and F.CodigoPerCalculo = P.CodigoPerCalculo
left join FuncLocal L
  on L.CodigoEmpresa = F.CodigoEmpresa and L.CodigoFuncContr = F.CodigoFuncContr and L.DataTransf = F.DataLocal
cross join CalculoEvento C on C.CodigoEmpresa = F.CodigoEmpresa and C.CodigoPerCalculo = F.CodigoPerCalculo
  and C.CodigoFuncContr = F.CodigoFuncContr
cross join Evento E on E.CodigoEvento = C.CodigoEvento
%s
where P.EmpresaAtiva = :pCodigoEmpresa and P.PerCalculoAtivo = :pCodigoPerCalculo %s)";

constexpr char kLineColumns[] = R"(
C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoPerCalculo, C.CodigoEvento, L.CodigoEstab, L.ClassifOrgan,
C.ValorEvento, C.BaseEvento, C.ReferEvento,
E.TipoEvento, E.DescrEvento, E.CodigoEstrut, E.CodigoProced, E.ReferEvento as ReferEventoEv, E.IncideINSS)";

// A part of the key stored as 0 is none, as a null one is.
constexpr char kShareColumns[] = R"(,
nullif(R.CodigoOutEmp, 0) as CodigoOutEmp, nullif(R.CodigoCentroCusto, 0) as CodigoCentroCusto,
nullif(R.CodigoProfTipoAula, 0) as CodigoProfTipoAula,
coalesce(R.ValorEvento, C.ValorEvento) as ValorEventoRateio, coalesce(R.BaseEvento, C.BaseEvento) as BaseEventoRateio,
coalesce(R.ReferEvento, C.ReferEvento) as ReferEventoRateio)";

// A left join keeps a line without shares, whose share columns then repeat the line's own amounts.
// A line with three shares comes out three times with the full ValorEvento in each row, so totals
// over split lines must add up ValorEventoRateio.
constexpr char kShareJoin[] = R"(
left join CalculoRateio R on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoPerCalculo = C.CodigoPerCalculo
  and R.CodigoFuncContr = C.CodigoFuncContr and R.CodigoEvento = C.CodigoEvento)";

// Event codes from 5000 up are totals, not lines.
constexpr char kCountColumns[] = R"(
C.CodigoEmpresa, L.CodigoEstab, C.CodigoFuncContr,
sum(C.CodigoEvento < 5000 and E.TipoEvento not in (3, 6)) as NumeroProventos,
sum(C.CodigoEvento < 5000 and E.TipoEvento in (3, 6)) as NumeroDescontos)";

class PeriodEventsModule final : public TnPyxDPCalculoEventoRateio {
 public:
  PeriodEventsModule()
      : TnPyxDPCalculoEventoRateio({"pCodigoEmpresa", "pCodigoPerCalculo", "pCodigoGrupoProc", "pCodigoEmpresaFiltro",
                                    "pCodigoFuncContr", "pUtilizaRateio"}) {}

  void Executar() override {
    const TParams period{{"pCodigoEmpresa", StrToInt(Params().GetValues("pCodigoEmpresa"))},
                         {"pCodigoPerCalculo", StrToInt(Params().GetValues("pCodigoPerCalculo"))}};
    const std::string selection = SelectionCondition();
    const bool split = Params().GetValues("pUtilizaRateio") == "1";
    // The share columns read from R, so they and the join that brings R in must be switched on
    // together.
    const std::string columns = std::string(kLineColumns) + (split ? kShareColumns : "");
    lines_ = ExecutarSQL(Format(kEventsSql, columns, split ? kShareJoin : "", selection), period);
    // The count query leaves the shares out, so a split line still counts once. An event 120 of
    // type 3 adds one to NumeroDescontos, and an event 5000 adds to neither count. The grouping
    // numbers are the company, establishment and contract columns, so these must stay the first
    // three.
    counts_ = PrepareSQL(Format(kEventsSql, kCountColumns, "", selection + " group by 1, 2, 3"), period);
  }

  // The datasets belong to the module, so the pointers last only as long as it does. An unknown
  // name gives null.
  TDataSet* FindComponent(std::string_view name) override {
    if (SameText(name, kLines)) return &lines_;
    if (!SameText(name, kLineCounts)) return nullptr;
    // Few reports want the counts, so they are read when first asked for.
    if (lines_.Active() && !counts_.Active()) {
      counts_.Open();
      counts_.SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoFuncContr");
      counts_.First();
    }
    return &counts_;
  }

 private:
  std::string SelectionCondition() {
    // A blank or non-numeric group counts as 0, whereas the company and period in Executar must be
    // numbers.
    const int group = StrToIntDef(Params().GetValues("pCodigoGrupoProc"), 0);
    return FilterInterval("P.CodigoEmpresa", EmpresasGrupoCalculo(group, "")) +
           FilterInterval("P.CodigoEmpresa", Params().GetValues("pCodigoEmpresaFiltro")) +
           FilterInterval("F.CodigoFuncContr", Params().GetValues("pCodigoFuncContr"));
  }

  TDataSet lines_;
  TDataSet counts_;
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDPCalculoEventoRateio", PeriodEventsModule)
