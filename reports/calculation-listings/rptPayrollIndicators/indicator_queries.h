// The statements behind the indicators. Each has the workplace as `fl`, and these marks:
//   $keys       the columns of a group
//   $selection  the user's companies, establishments and units, with a leading "and"
//   $companies  the user's companies, of the period `pc`, with a leading "and"
//   $payroll    the calculated events `ce` of the months, with their period `pc`
//   $calculated the contracts `f` calculated in the months, each at the workplace of its period `pc`
// :pInicio and :pFim are the first and the last day. Every row has the date `Data`, whose month it counts in.
#pragma once

namespace indicator_sql {

inline constexpr char kPayroll[] = R"(
  PeriodoCalculo pc
  cross join FuncPerCalculo fpc on fpc.CodigoEmpresa = pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo
  cross join FuncLocal fl on fl.CodigoEmpresa = fpc.CodigoEmpresa and fl.CodigoFuncContr = fpc.CodigoFuncContr
    and fl.DataTransf = fpc.DataLocal
  cross join CalculoEvento ce on ce.CodigoEmpresa = fpc.CodigoEmpresa and ce.CodigoPerCalculo = fpc.CodigoPerCalculo
    and ce.CodigoFuncContr = fpc.CodigoFuncContr
  where pc.Compet between :pInicio and :pFim $selection)";

inline constexpr char kCalculated[] = R"(
  Funcionario f
  join FuncPerCalculo fpc on fpc.CodigoEmpresa = f.CodigoEmpresa and fpc.CodigoFuncContr = f.CodigoFuncContr
  join FuncLocal fl on fl.CodigoEmpresa = fpc.CodigoEmpresa and fl.CodigoFuncContr = fpc.CodigoFuncContr
    and fl.DataTransf = fpc.DataLocal
  join PeriodoCalculo pc on pc.CodigoEmpresa = fpc.CodigoEmpresa and pc.CodigoPerCalculo = fpc.CodigoPerCalculo
  where pc.Compet between :pInicio and :pFim $selection)";

// $last_workplace: joins `fl` to the contract `f` where it stood before the last day.
inline constexpr char kLastWorkplace[] = R"(
  fl.CodigoEmpresa = f.CodigoEmpresa and fl.CodigoFuncContr = f.CodigoFuncContr
  and fl.DataTransf = (select max(DataTransf) from FuncLocal
    where CodigoEmpresa = f.CodigoEmpresa and CodigoFuncContr = f.CodigoFuncContr and DataTransf < :pFim))";

// On the day :pData. Only contracts that count in the official statistics, and a change of unit alone moves nobody.
inline constexpr char kHeadcount[] = R"(
  select $keys, cast(:pData as date) Data, count(*) Valor
  from FuncContrato f
  join TipoContrato tp on tp.CodigoTipoContr = f.CodigoTipoContr and tp.ConstaCaged = 1
  join FuncLocal fl on fl.CodigoEmpresa = f.CodigoEmpresa and fl.CodigoFuncContr = f.CodigoFuncContr
    and fl.DataTransf = (select max(DataTransf) from FuncLocal
      where CodigoEmpresa = f.CodigoEmpresa and CodigoFuncContr = f.CodigoFuncContr and TipoTransf = 1
        and DataTransf <= :pData)
  where f.DataAdm <= :pData and (f.DataDem >= :pData or f.DataDem is null) $selection
  group by $keys)";

inline constexpr char kHires[] = R"(
  select $keys, f.DataAdm Data, count(*) Valor
  from FuncContrato f
  join FuncLocal fl on fl.CodigoEmpresa = f.CodigoEmpresa and fl.CodigoFuncContr = f.CodigoFuncContr
    and fl.DataTransf = f.DataAdm
  where f.DataAdm between :pInicio and :pFim $selection
  group by $keys, f.DataAdm)";

inline constexpr char kLeavers[] = R"(
  select $keys, f.DataDem Data, count(*) Valor
  from FuncContrato f
  join FuncLocal fl on $last_workplace
  where f.DataDem between :pInicio and :pFim $selection
  group by $keys, f.DataDem)";

// A contract may be calculated several times in a month. Each month's staff is counted by sex and by age, the age
// taken on one date: one pass gives both, since a contract has one sex and one birth date.
inline constexpr char kBySexAndBirthDate[] = R"(
  select $keys, f.Sexo, f.DataNasc, pc.Compet Data, count(distinct f.CodigoFuncContr) Valor
  from $calculated and (f.DataDem >= :pInicio or f.DataDem is null)
  group by $keys, f.Sexo, f.DataNasc, pc.Compet)";

// Event 5002 is the nominal salary. A contract's 13th-salary payrolls store the month's salary as its monthly payroll
// does, so a contract calculated twice in a month has one salary: the greatest that its payrolls of the month store.
inline constexpr char kSalaryOfEach[] = R"(
  select $keys, pc.Compet Data, max(ce.ValorEvento) Valor
  from $payroll and ce.CodigoEvento = 5002
  group by $keys, pc.Compet, ce.CodigoFuncContr
  order by $keys, pc.Compet)";

// Event 5015 is the minimum wage.
inline constexpr char kMinimumWage[] = R"(
  select ce.ValorEvento
  from PeriodoCalculo p
  join CalculoEvento ce on ce.CodigoEmpresa = p.CodigoEmpresa and ce.CodigoPerCalculo = p.CodigoPerCalculo
  where p.Compet = :pCompet and p.CodigoEmpresa = :pCodigoEmpresa and ce.CodigoEvento = 5015
  limit 1)";

// One pass over the payroll gives salaries, absences, overtime, partners and costs.
inline constexpr char kByEvent[] = R"(
  select t.*, e.CodigoEstrut, e.CodigoProced
  from (select $keys, pc.Compet Data, ce.CodigoEvento, count(*) Funcs, sum(ce.ReferEvento) Horas,
          sum(ce.ValorEvento) Valor
        from $payroll
        group by $keys, pc.Compet, ce.CodigoEvento) t
  join Evento e on e.CodigoEvento = t.CodigoEvento)";

// The same sums, a period at a time in the order of the index CalculoEventoPorEvento, where nothing else decides which
// lines count: each line belongs to its company's group, and each contract of the months has its workplace.
inline constexpr char kPeriodsOfTheMonths[] = R"(
  select pc.CodigoEmpresa, pc.CodigoPerCalculo, pc.Compet Data
  from PeriodoCalculo pc
  where pc.Compet between :pInicio and :pFim $companies
  order by pc.CodigoEmpresa, pc.Compet, pc.CodigoPerCalculo)";

inline constexpr char kByEventOfPeriod[] = R"(
  select t.*, e.CodigoEstrut, e.CodigoProced
  from (select ce.CodigoEvento, count(*) Funcs, sum(ce.ReferEvento) Horas, sum(ce.ValorEvento) Valor
        from CalculoEvento ce
        where ce.CodigoEmpresa = :pCodigoEmpresa and ce.CodigoPerCalculo = :pCodigoPerCalculo
        group by ce.CodigoEvento) t
  join Evento e on e.CodigoEvento = t.CodigoEvento)";

// A contract calculated in the months whose workplace is not the one that its calculation names.
inline constexpr char kUnplacedCalculation[] = R"(
  select 1
  from PeriodoCalculo pc
  join FuncPerCalculo fpc on fpc.CodigoEmpresa = pc.CodigoEmpresa and fpc.CodigoPerCalculo = pc.CodigoPerCalculo
  where pc.Compet between :pInicio and :pFim $companies
    and not exists (select 1 from FuncLocal fl where fl.CodigoEmpresa = fpc.CodigoEmpresa
                    and fl.CodigoFuncContr = fpc.CodigoFuncContr and fl.DataTransf = fpc.DataLocal)
  limit 1)";

// Without vacation paid on termination (receipt type 3) and the lines that carry a receipt's net.
inline constexpr char kVacations[] = R"(
  select $keys, fe.DataInicialFerias Data, count(*) CountFunc, sum(fe.ValorEvento) Valor
  from ReciboFerias f
  join FeriasEvento fe on fe.CodigoEmpresa = f.CodigoEmpresa and fe.CodigoFuncContr = f.CodigoFuncContr
    and fe.DataInicial = f.DataInicial and fe.DataInicialFerias = f.DataInicialFerias
    and fe.SeqReciboFerias = f.SeqReciboFerias
  join Evento e on e.CodigoEvento = fe.CodigoEvento
  join FuncLocal fl on $last_workplace
  where f.TipoRecibo is not 3 and e.CodigoEstrut not in ('97.07.01', '97.07.02')
    and f.DataInicialFerias between :pInicio and :pFim $selection
  group by $keys, fe.DataInicialFerias)";

// Leaves that outlast the last day, absences (99) aside, of those hired or moved within the months.
inline constexpr char kLeaves[] = R"(
  select $keys, f.DataAfast Data, count(*) CountFunc
  from Afastamento f
  join Situacao s on s.CodigoSit = f.CodigoSit and s.TipoSit <> 99
  join FuncLocal fl on $last_workplace
  where f.DataAfast <= :pFim and (f.DataTermino > :pFim or f.DataTermino is null)
    and fl.DataTransf between :pInicio and :pFim $selection
  group by $keys, f.DataAfast)";

}  // namespace indicator_sql
