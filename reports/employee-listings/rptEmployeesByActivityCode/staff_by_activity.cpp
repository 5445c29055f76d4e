/*
 * Reads the staff of one date, with their activities, in a single query. ReadStaffByActivity turns
 * the report parameters into bound values and into filter text, puts that text into the query and
 * returns the rows.
 */
#include "reports/employee-listings/rptEmployeesByActivityCode/staff_by_activity.h"

#include "host/host.h"

namespace {

// Staff takes each employee's last transfer up to the date, so one with no transfer by then drops
// out, while a missing organisation unit only leaves its columns null. Someone who left on the
// date itself is still listed. Classified then has a branch for each setting of DiversasAtivCNAE:
// at 0 the activity comes from the establishment, with both the activity and its prevailing period
// covering the date; at 1 it is the employee's latest one. That subquery can yield null, and the
// last join removes such rows.
constexpr char kStaffByActivity[] = R"(
with Staff as (
  select F.CodigoEmpresa, F.CodigoFuncContr, F.NomeFunc, FL.CodigoEstab, O.ClassifOrgan, O.DescrOrgan, EST.NomeEstab,
    E.NomeEmpresa, CFG.DiversasAtivCNAE
  from Funcionario F
  join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr
    and FL.DataTransf = (select max(DataTransf) from FuncLocal
      where CodigoEmpresa = F.CodigoEmpresa and CodigoFuncContr = F.CodigoFuncContr and DataTransf <= :pDataEmissao)
  join Estab EST on EST.CodigoEmpresa = FL.CodigoEmpresa and EST.CodigoEstab = FL.CodigoEstab
  join Empresa E on E.CodigoEmpresa = F.CodigoEmpresa
  join CfgEmpresaPyx CFG on CFG.CodigoEmpresa = F.CodigoEmpresa
  left join Organograma O
    on O.CodigoEmpresa = FL.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab and O.ClassifOrgan = FL.ClassifOrgan
  where F.DataAdm <= :pDataEmissao and (:pListarDemitidos or F.DataDem is null or F.DataDem >= :pDataEmissao)
    and (:pCodigoGrupoProc <= 0
      or F.CodigoEmpresa in (select CodigoEmpresaProc from GrupoEmpresa where CodigoGrupoProc = :pCodigoGrupoProc))
    %s
), Classified as (
  select S.*, C.CodigoAtivFederal
  from Staff S
  join CnaeEstab C on C.CodigoEmpresa = S.CodigoEmpresa and C.CodigoEstab = S.CodigoEstab
    and C.DataInicial <= :pDataEmissao and (C.DataFinal is null or C.DataFinal >= :pDataEmissao)
  join CnaeEstabPrepond CP on CP.CodigoEmpresa = C.CodigoEmpresa and CP.CodigoEstab = C.CodigoEstab
    and CP.CodigoAtivFederal = C.CodigoAtivFederal and CP.DataInicial = C.DataInicial
    and CP.DataIniPrepond <= :pDataEmissao and (CP.DataFimPrepond is null or CP.DataFimPrepond >= :pDataEmissao)
  where S.DiversasAtivCNAE = 0
  union
  select S.*, (select CodigoAtivFederal from FuncLegais
    where CodigoEmpresa = S.CodigoEmpresa and CodigoFuncContr = S.CodigoFuncContr and DataInicial <= :pDataEmissao
    order by DataInicial desc limit 1)
  from Staff S
  where S.DiversasAtivCNAE = 1
)
select S.*, A.DescrAtivFederal, A.PercParteSAT,
  by_name(A.DescrAtivFederal) as OrdemAtividade, by_name(S.NomeFunc) as OrdemNome
from Classified S
join AtivFederal A on A.CodigoAtivFederal = S.CodigoAtivFederal)";

}  // namespace

TDataSet ReadStaffByActivity(const TkevPrismParam& params) {
  // Only the value 1 includes earlier leavers. A group that is missing or not a number becomes 0,
  // which the query takes as no restriction by group.
  const TParams values{{"pDataEmissao", StrToDate(params.GetValues("pDataEmissao"))},
                       {"pListarDemitidos", StrToIntDef(params.GetValues("pListarDemitidos"), 0) == 1},
                       {"pCodigoGrupoProc", StrToIntDef(params.GetValues("pCodigoGrupoProc"), 0)}};
  // The prefixes are the table aliases inside Staff, where the text is inserted; renaming an alias
  // there means changing it here.
  const std::string selection = FilterInterval("F.CodigoEmpresa", params.GetValues("pCodigoEmpresa")) +
                                FilterInterval("FL.CodigoEstab", params.GetValues("pCodigoEstab")) +
                                FilterInterval("F.CodigoFuncContr", params.GetValues("pCodigoFuncContr")) +
                                FilterInterval("FL.ClassifOrgan", params.GetValues("pClassifOrgan"), ValueKind::Text);
  // Format reads the whole query, so a percent sign added to the SQL would be taken as a
  // placeholder.
  return ExecutarSQL(Format(kStaffByActivity, selection), values);
}
