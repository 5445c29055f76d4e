#include "host/payrollbaselib/vacation_list.h"

#include <string>

#include "host/baselib/sql.h"

namespace {

// The rest leaves out the days sold, which open the receipt's span when DataAbono is its first day and close it
// otherwise, as VFeriasDescanso gives it; a vacation paid on a termination keeps the receipt's dates.
constexpr char kVacations[] = R"(
select P.DataInicial, P.DataFinal,
  iif(R.TipoRecibo = 3, R.DataInicialFerias,
      date(R.DataInicialFerias, iif(R.DataAbono = R.DataInicialFerias, R.DiasAbono, 0) || ' days')) as DataInicialFerias,
  iif(R.TipoRecibo = 3, R.DataFinalFerias,
      date(R.DataFinalFerias, -iif(R.DataAbono > R.DataInicialFerias, R.DiasAbono, 0) || ' days')) as DataFinalFerias,
  coalesce(R.DiasFerias, 0) as DiasFerias,
  coalesce(R.DiasAbono, 0) as DiasAbono,
  case R.TipoRecibo when 1 then 'Individuais' when 2 then 'Coletivas' when 3 then 'Na rescisão' else '' end as TipoFerias,
  P.DiasFaltas, P.DiasAfast, P.DiasLicRem, P.DiasLicMatern, P.DiasServMilit, P.SitPeriodo
from PeriodoAquis P
left join ReciboFerias R on R.CodigoEmpresa = P.CodigoEmpresa and R.CodigoFuncContr = P.CodigoFuncContr
  and R.DataInicial = P.DataInicial and R.SeqReciboFerias = 1
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoFuncContr = :pCodigoFuncContr)";

constexpr char kOrder[] = " order by P.DataInicial, R.DataInicialFerias";

}  // namespace

TDataSet ListarFerias(int company, int contract, bool last_two) {
  const std::string sql = std::string(kVacations) + kOrder;
  if (!last_two) return ExecutarSQL(sql, {company, contract});
  return ExecutarSQL("select * from (" + std::string(kVacations) +
                         " order by P.DataInicial desc, R.DataInicialFerias desc limit 2) "
                         "order by DataInicial, DataInicialFerias",
                     {company, contract});
}

TDataSet ListarFeriasContratos(std::string_view companies, std::string_view contracts) {
  return ExecutarSQLContratos(std::string(kVacations) + kOrder, companies, contracts);
}
