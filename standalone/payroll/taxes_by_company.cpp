#include "host/payrollpacklib/taxes_by_company.h"

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/calculation_types.h"
#include "host/rtl/datetime.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr char kAllEstablishments[] = "1";
constexpr char kWithTerminationGuides[] = "1";
constexpr int kMonthGuide = 1;
constexpr int kThirteenthGuide = 2;
// The stored guides' types: the domestic worker's 13th salary has a type of its own, and what the company withheld
// from a supplier's bills is no charge of its payroll.
constexpr int kThirteenthGuideType = 2;
constexpr int kDomesticThirteenthGuideType = 6;
constexpr int kSupplierRetentionGuideType = 11;

// An establishment's GPS of a kind is what its stored guides of the competence collect, after their compensations and
// the retention that offsets them; without a guide of that kind, the INSS that the calculations stored, less the family
// allowance and maternity pay that the employer recovers. A complementary calculation is of the kind of the one that
// it adds to; the 13th salary's advance, which bears only a director's contribution, is of the month's payroll, whose
// guide collects it.
// Its FGTS is what the calculations deposit. With the termination guides, it is what the month's guides and those of
// its terminations collect: a termination guide collects the leaver's deposits of its month, which the calculations
// hold, those of the month before when the termination comes before they are due, which the calculations of that
// month hold and its guide leaves out, and the fine. A supplement's guide is of the month of the payroll that pays it.
// Slots: the calculation types of the 13th salary's guide; the companies of P; the guide types of the 13th salary, its
// kind and the month's, the supplier's retention and the companies of G in the guides; the kinds of GPS whose INSS
// counts; whether the termination guides' FGTS counts; the companies of R in the terminations, of D in the union
// debits and of E in the establishments; whether one without figures is listed. Each table is filtered by its own
// company code, so that a company whose establishments are not numbered from 1 keeps its charges.
constexpr char kChargesSql[] = R"(
with Periodo as (
  select P.CodigoEmpresa, P.CodigoPerCalculo, iif(coalesce(C.CodigoTipoCalc, P.CodigoTipoCalc) in (%d, %d), 2, 1)
    as TipoGPS
  from PeriodoCalculo P
  left join PeriodoCalculo C on P.CodigoTipoCalc = 7
    and C.CodigoEmpresa = coalesce(P.CodigoEmpresaCompl, P.CodigoEmpresa) and C.CodigoPerCalculo = P.CodigoPerCalcCompl
  where P.Compet between date(:pDataInicial, 'start of month') and :pDataFinal %s),
Imposto as (
  select I.CodigoEmpresa, I.CodigoEstab, total(I.ValorFGTSNorm + I.ValorFGTS13) as FGTS, total(I.ValorPIS) as PIS
  from Periodo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where I.ComProcesso = 1
  group by 1, 2),
InssCalculo as (
  select I.CodigoEmpresa, I.CodigoEstab, P.TipoGPS,
    total(I.ValorINSS + I.ValorINSS13 + I.INSSParteEmp + I.INSSEntFinanc + I.INSSParteSAT + I.AcresFAP + I.AcresSAT
      + I.INSSDirAuton + I.INSSParteTerc - I.SalFamilia - I.Deducao) as Valor
  from Periodo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where I.ComProcesso = 1
  group by 1, 2, 3),
InssGuia as (
  select G.CodigoEmpresa, G.CodigoEstab, iif(G.TipoGPS in (%d, %d), %d, %d) as TipoGPS, total(G.ValorDebito) as Valor
  from DebitoGPS G
  where G.DataLctoCtr between date(:pDataInicial, 'start of month') and :pDataFinal and G.TipoGPS <> %d %s
  group by 1, 2, 3),
Gps as (
  select CodigoEmpresa, CodigoEstab, total(Valor) as GPS
  from (
    select * from InssGuia
    union all
    select * from InssCalculo C
    where not exists (
      select 1 from InssGuia G
      where G.CodigoEmpresa = C.CodigoEmpresa and G.CodigoEstab = C.CodigoEstab and G.TipoGPS = C.TipoGPS))
  where TipoGPS in (%s)
  group by 1, 2),
Renda as (
  select F.CodigoEmpresa, F.CodigoEstab, total(L.ValorEvento) as IRRF
  from Periodo P
  join CalculoEvento L on L.CodigoEmpresa = P.CodigoEmpresa and L.CodigoPerCalculo = P.CodigoPerCalculo
  join Evento V on V.CodigoEvento = L.CodigoEvento and V.CodigoEstrut like '98.03%%'
  join VFuncionarioCalculo F
    on F.CodigoEmpresa = L.CodigoEmpresa and F.CodigoPerCalculo = L.CodigoPerCalculo
    and F.CodigoFuncContr = L.CodigoFuncContr
  group by 1, 2),
Rescisoes as (
  select CodigoEmpresa, CodigoEstab,
    total(iif(Guia = date(:pDataInicial, 'start of month'), ValorMesAnt + ValorMulta, -ValorMesAnt)) as FGTS
  from (
    select R.CodigoEmpresa, R.Complementar, R.ValorMesAnt, R.ValorMulta,
      iif(R.Complementar > 1, coalesce(P.Compet, date(R.DataResc, 'start of month')), date(R.DataResc, 'start of month'))
        as Guia,
      (select FL.CodigoEstab from FuncLocal FL
       where FL.CodigoEmpresa = R.CodigoEmpresa and FL.CodigoFuncContr = R.CodigoFuncContr and FL.DataTransf <= R.DataResc
       order by FL.DataTransf desc limit 1) as CodigoEstab
    from Rescisao R
    left join PeriodoCalculo P on P.CodigoEmpresa = R.CodigoEmpresa and P.CodigoPerCalculo = R.CodigoPerCalculo
    where %s and R.DataResc <= date(:pDataInicial, 'start of month', '+2 months', '-1 day') %s)
  where Guia = date(:pDataInicial, 'start of month')
    or Guia = date(:pDataInicial, 'start of month', '+1 month') and Complementar = 1
  group by 1, 2),
Sindical as (
  select D.CodigoEmpresa, D.CodigoEstab, total(D.ValorDebito) as SIND
  from DebitoSindical D
  where D.DataLctoCtr between date(:pDataInicial, 'start of month') and :pDataFinal %s
  group by 1, 2)
select E.CodigoEmpresa, C.NomeEmpresa, E.CodigoEstab, E.NomeEstab, round(coalesce(G.GPS, 0), 2) as GPS,
  round(coalesce(I.FGTS, 0) + coalesce(T.FGTS, 0), 2) as FGTS, round(coalesce(R.IRRF, 0), 2) as IRRF,
  round(coalesce(I.PIS, 0), 2) as PIS, round(coalesce(S.SIND, 0), 2) as SIND
from Estab E
join Empresa C on C.CodigoEmpresa = E.CodigoEmpresa
left join Imposto I on I.CodigoEmpresa = E.CodigoEmpresa and I.CodigoEstab = E.CodigoEstab
left join Gps G on G.CodigoEmpresa = E.CodigoEmpresa and G.CodigoEstab = E.CodigoEstab
left join Renda R on R.CodigoEmpresa = E.CodigoEmpresa and R.CodigoEstab = E.CodigoEstab
left join Rescisoes T on T.CodigoEmpresa = E.CodigoEmpresa and T.CodigoEstab = E.CodigoEstab
left join Sindical S on S.CodigoEmpresa = E.CodigoEmpresa and S.CodigoEstab = E.CodigoEstab
where 1 = 1 %s and (%s or I.CodigoEmpresa is not null or G.CodigoEmpresa is not null or R.CodigoEmpresa is not null or T.CodigoEmpresa is not null
  or S.CodigoEmpresa is not null)
order by E.CodigoEmpresa, E.CodigoEstab)";

// The kinds of GPS as a list of integers for SQL; blank for both.
std::string TiposGPS(std::string_view text) {
  std::string list;
  for (const std::string& item : StrToStrArray(Trim(text), ";")) {
    const std::string code = Trim(item);
    if (code.empty()) continue;
    list += (list.empty() ? "" : ", ") + std::to_string(StrToInt(code));
  }
  return list.empty() ? std::to_string(kMonthGuide) + ", " + std::to_string(kThirteenthGuide) : list;
}

class TaxesByCompany final : public TnPyxDPImpostosPorEmpresa {
 public:
  TaxesByCompany()
      : TnPyxDPImpostosPorEmpresa({"pDataInicial", "pDataFinal", "pEmpresas", "pCodigoGrupoProc",
                                   "pListarTodasEmpresas", "pConsiderarFGTS_GRRF", "pConsiderarTiposGPS"}) {}

  void Executar() override {
    TkevPrismParam& params = Params();
    const int group = StrToIntDef(Trim(params.GetValues("pCodigoGrupoProc")), 0);
    const std::string group_companies = EmpresasGrupoCalculo(group, "");
    const std::string chosen = Trim(params.GetValues("pEmpresas"));
    const auto companies = [&](std::string_view column) {
      return FilterInterval(column, group_companies) + FilterInterval(column, chosen);
    };
    const bool termination_guides = Trim(params.GetValues("pConsiderarFGTS_GRRF")) == kWithTerminationGuides;
    const bool all = Trim(params.GetValues("pListarTodasEmpresas")) == kAllEstablishments;
    const std::string sql = Format(kChargesSql, kThirteenthSalary, kThirteenthSalaryAdjustment,
                                   companies("P.CodigoEmpresa"), kThirteenthGuideType, kDomesticThirteenthGuideType,
                                   kThirteenthGuide, kMonthGuide, kSupplierRetentionGuideType,
                                   companies("G.CodigoEmpresa"), TiposGPS(params.GetValues("pConsiderarTiposGPS")),
                                   termination_guides ? "1 = 1" : "0 = 1", companies("R.CodigoEmpresa"),
                                   companies("D.CodigoEmpresa"), companies("E.CodigoEmpresa"), all ? "1 = 1" : "0 = 1");
    rows_ = ExecutarSQL(sql, TParams{{"pDataInicial", DateOf(StrToDate(Trim(params.GetValues("pDataInicial"))))},
                                     {"pDataFinal", DateOf(StrToDate(Trim(params.GetValues("pDataFinal"))))}});
    for (const char* amount : {"GPS", "FGTS", "IRRF", "PIS", "SIND"}) rows_[amount].SetDisplayFormat("#,##0.00");
  }

  TDataSet* FindComponent(std::string_view name) override { return SameText(name, "ncdsRelatorio") ? &rows_ : nullptr; }

 private:
  TDataSet rows_;
};

}  // namespace

REGISTER_DATA_MODULE("TnPyxDPImpostosPorEmpresa", TaxesByCompany)
