/*
 * Builds the monthly CAGED return in memory from two queries, one for the staff of each
 * establishment at the start of the month and one for the month's admissions, departures and
 * transfers. Each movement row is checked and turned into a record, and the records are grouped by
 * company and establishment. The staff query then drives the result, picking up each
 * establishment's group. A setting or a movement that fails its check throws, so no partial return
 * comes out.
 */
#include "host/payrollpacklib/caged.h"

#include <map>
#include <utility>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr int kReemployment = 20;

// The month's movements of the selected contracts, with what the return declares of each, as on the movement's day.
// Aulas is a teacher's month of lessons on that day: each lesson type's weekly hours for the weeks and rest of a month,
// at its rate in force.
// Domestic workers (eSocial category 104), whose employment the return does not cover, are left out here and in the
// staff at the start of the month; a contract of no category stays in. The slot takes the selections. Desligamento is 1
// for a dismissal or a transfer out; a dismissal without a termination has a null kind.
constexpr char kMovements[] = R"(
with Saida(CodigoEmpresa, CodigoFuncContr, CodigoEstab, TipoMovim, Data) as (
  select C.CodigoEmpresa, C.CodigoFuncContr,
    (select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = C.CodigoEmpresa
       and L.CodigoFuncContr = C.CodigoFuncContr and L.DataTransf <= C.DataDem order by L.DataTransf desc limit 1),
    case when exists (select 1 from TransfFuncSaida T where T.CodigoEmpresa = C.CodigoEmpresa
                        and T.CodigoFuncContr = C.CodigoFuncContr and T.CodigoEmpresaDestino <> T.CodigoEmpresa
                        and T.DataTransf between C.DataDem and date(C.DataDem, '+1 day')) then 80
      else case K.TipoCausa when 1 then 31 when 2 then 40 when 3 then 32 when 4 then 43 when 5 then 31 when 6 then 40
             when 7 then 90 end end,
    C.DataDem
  from FuncContrato C
  left join Rescisao R on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoFuncContr = C.CodigoFuncContr
    and R.Complementar = 1
  left join CausaRescisao K on K.CodigoCausa = R.CodigoCausa
  where C.DataDem between :pInicio and :pFim),
Mudanca(CodigoEmpresa, CodigoFuncContr, Antes, Depois, Data) as (
  select CodigoEmpresa, CodigoFuncContr, CodigoEstabOrigem, CodigoEstab, DataTransf from VTransferenciaEstab
  where DataTransf between :pInicio and :pFim),
Movimento(CodigoEmpresa, CodigoFuncContr, CodigoEstab, TipoMovim, Data, Desligamento) as (
  select C.CodigoEmpresa, C.CodigoFuncContr, L.CodigoEstab, nullif(L.TipoAdmCaged, 0), C.DataAdm, 0
  from FuncContrato C
  join FuncLocal L on L.CodigoEmpresa = C.CodigoEmpresa and L.CodigoFuncContr = C.CodigoFuncContr
    and L.DataTransf = (select min(B.DataTransf) from FuncLocal B where B.CodigoEmpresa = C.CodigoEmpresa
                          and B.CodigoFuncContr = C.CodigoFuncContr)
  where C.DataAdm between :pInicio and :pFim
  union all
  select CodigoEmpresa, CodigoFuncContr, Depois, 70, Data, 0 from Mudanca
  union all
  select CodigoEmpresa, CodigoFuncContr, Antes, 80, Data, 1 from Mudanca
  union all
  select CodigoEmpresa, CodigoFuncContr, CodigoEstab, TipoMovim, Data, 1 from Saida)
select M.CodigoEmpresa, M.CodigoEstab, M.CodigoFuncContr, M.TipoMovim, M.Data, M.Desligamento, F.NomeFunc,
  F.PISFunc, F.Sexo, F.DataNasc, F.GrauInstr, F.TipoSalario, F.ValorSal, F.CargaHorMensal, F.CargaHorSemanal, F.DataAdm, F.NumeroCTPS, F.SerieCTPS,
  F.SiglaEstadoCTPS, F.CBO,
  (select total(round(round((L.QtdeHoraDiurna + L.QtdeHoraNoturna) * (L.IndiceSemanal + L.IndiceDSR))
                      * V.ValorAula / 60, 2))
   from FuncContratoProf L
   join FuncSalarioProf V on V.CodigoEmpresa = L.CodigoEmpresa and V.CodigoFuncContr = L.CodigoFuncContr
     and V.CodigoProfTipoAula = L.CodigoProfTipoAula
     and V.DataInicial = (select max(DataInicial) from FuncSalarioProf where CodigoEmpresa = L.CodigoEmpresa
       and CodigoFuncContr = L.CodigoFuncContr and CodigoProfTipoAula = L.CodigoProfTipoAula and DataInicial <= M.Data)
     and V.SeqFuncSalario = (select max(SeqFuncSalario) from FuncSalarioProf where CodigoEmpresa = V.CodigoEmpresa
       and CodigoFuncContr = V.CodigoFuncContr and CodigoProfTipoAula = V.CodigoProfTipoAula
       and DataInicial = V.DataInicial)
   where L.CodigoEmpresa = M.CodigoEmpresa and L.CodigoFuncContr = M.CodigoFuncContr and L.DataInicial <= M.Data
     and (L.DataFinal is null or L.DataFinal >= M.Data)) as Aulas,
  M.Desligamento = 0 and M.TipoMovim <> 70 and exists (
    select 1 from SeguroDesemprego S where S.CodigoFuncPessoa = F.CodigoFuncPessoa and S.DataInicial < M.Data
      and coalesce(S.DataFinal, M.Data) >= date(M.Data, '-1 day')) as RecebeSeguro
from Movimento M
join VFuncionarioNaData F on F.CodigoEmpresa = M.CodigoEmpresa and F.CodigoFuncContr = M.CodigoFuncContr
  and F.DataRef = M.Data
join TipoContrato T on T.CodigoTipoContr = F.CodigoTipoContr
where T.ConstaCaged = 1 and coalesce(F.CategESocial, 0) <> 104 %s
order by M.CodigoEmpresa, M.CodigoEstab, M.Data, M.Desligamento desc, M.CodigoFuncContr)";

// The employees of each establishment at the start of the month: in the workplace of the day before. The slot takes
// the company and establishment selections.
constexpr char kOpeningStaff[] = R"(
select E.CodigoEmpresa, E.CodigoEstab, E.NomeEstab, E.TipoInscr, E.InscrFederal, (
    select count(*) from FuncContrato C join TipoContrato T on T.CodigoTipoContr = C.CodigoTipoContr
    where C.CodigoEmpresa = E.CodigoEmpresa and T.ConstaCaged = 1 and coalesce(C.CategESocial, 0) <> 104
      and C.DataAdm < :pInicio
      and (C.DataDem is null or C.DataDem >= :pInicio)
      and (select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = C.CodigoEmpresa
             and L.CodigoFuncContr = C.CodigoFuncContr and L.DataTransf < :pInicio
           order by L.DataTransf desc limit 1) = E.CodigoEstab) as Inicio
from Estab E
where 1 = 1 %s
order by E.CodigoEmpresa, E.CodigoEstab)";

// ddmmyyyy, as the return writes dates.
int DayMonthYear(TDateTime day) { return DayOf(day) * 1000000 + MonthOf(day) * 10000 + YearOf(day); }

// Drops everything but the digits, so "12.345-6" gives 123456 and leading zeros are lost. Text
// without digits gives 0, which MovementOf takes as a missing PIS. The result is 64 bits wide
// because a federal registration of 14 digits does not fit an int.
std::int64_t Digits(const std::string& text) {
  std::string digits;
  for (char character : text) {
    if (character >= '0' && character <= '9') digits += character;
  }
  return digits.empty() ? 0 : StrToInt64(digits);
}

std::string Employee(const TDataSet& row) {
  return "Empresa " + row["CodigoEmpresa"].AsString() + ", contrato " + row["CodigoFuncContr"].AsString() + " (" +
         row["NomeFunc"].AsString() + ")";
}

// Throws with the employee, the missing item and the movement's date. The text in `what` follows
// "falta" in the message, so it must be a Portuguese noun phrase with its article, such as "o
// sexo".
void Require(bool present, const TDataSet& row, std::string_view what) {
  if (!present) {
    throw Exception(Employee(row) + ": falta " + std::string(what) + ", que o CAGED exige para a movimentação de " +
                    DateToStr(row["Data"].AsDateTime()) + ".");
  }
}

// The return declares a monthly salary: an hourly or daily worker's rate for the month of the schedule, and a
// teacher's month of lessons, beside the salary of one paid by both.
int SalaryInHundredths(const TDataSet& row) {
  const auto type = static_cast<SalaryType>(row["TipoSalario"].AsInteger());
  // Hourly pay is turned into a month's by the monthly hours, so zero hours would declare no
  // salary; it is refused instead.
  if (type == SalaryType::kHourly) {
    Require(row["CargaHorMensal"].AsFloat() > 0, row, "a escala, de que sai a carga horária mensal do horista");
  }
  // For the lesson type ValorSal is left out and the pay comes from Aulas alone; the other types
  // add Aulas to their salary. A monthly salary of 2000.00 with lessons of 500.50 gives 250050.
  const double salary =
      type == SalaryType::kLesson ? 0 : MonthlySalary(type, row["ValorSal"].AsFloat(), row["CargaHorMensal"].AsFloat());
  // Rounding comes before the cast because the cast cuts off the fraction: a product a hair under
  // a whole number would lose a hundredth.
  return static_cast<int>(Round((salary + row["Aulas"].AsFloat()) * 100));
}

// Turns one row of kMovements into a record. The checks run in order and the first failure throws,
// so a row that lacks several items reports only the first.
TRegC MovementOf(const TDataSet& row) {
  // The kind is null for different reasons, hence the two messages. A departure has none when no
  // termination cause gives it one; an admission has none when the TipoAdmCaged of its first
  // workplace is 0 or null.
  Require(!row["TipoMovim"].IsNull(), row,
          row["Desligamento"].AsInteger() == 1 ? "a rescisão do contrato, que dá o tipo do desligamento"
                                               : "o tipo de admissão do CAGED no local de trabalho da admissão");
  // Testing the digits rather than the text also refuses a PIS made only of zeros or punctuation.
  Require(Digits(row["PISFunc"].AsString()) != 0, row, "o número do PIS");
  Require(!row["DataNasc"].IsNull(), row, "a data de nascimento");
  Require(row["Sexo"].AsInteger() == kMale || row["Sexo"].AsInteger() == kFemale, row, "o sexo");
  Require(!Trim(row["CBO"].AsString()).empty(), row, "o CBO do cargo");
  const TDateTime day = row["Data"].AsDateTime();
  // Weekly hours are stored in minutes and declared in whole hours: 2640 gives 44. Dates become
  // plain integers, so 5 March 2020 is 5032020, without a leading zero. The day of departure is 0
  // for an admission or a transfer in.
  return TRegC{.codigo_func_contr = row["CodigoFuncContr"].AsInteger(),
               .pis = Digits(row["PISFunc"].AsString()),
               .sexo = row["Sexo"].AsInteger(),
               .data_nasc = DayMonthYear(row["DataNasc"].AsDateTime()),
               .grau_instr = row["GrauInstr"].AsInteger(),
               .salario = SalaryInHundredths(row),
               .horas_semanais = static_cast<int>(Round(row["CargaHorSemanal"].AsFloat() / 60)),
               .data_adm = DayMonthYear(row["DataAdm"].AsDateTime()),
               .tipo_movim = row["TipoMovim"].AsInteger(),
               .dia_deslig = row["Desligamento"].AsInteger() == 1 ? DayOf(day) : 0,
               .nome = row["NomeFunc"].AsString(),
               .numero_ctps = row["NumeroCTPS"].AsString(),
               .serie_ctps = row["SerieCTPS"].AsString(),
               .uf_ctps = row["SiglaEstadoCTPS"].AsString(),
               .cbo = row["CBO"].AsString(),
               .recebe_seguro = row["RecebeSeguro"].AsInteger(),
               .data_movim = day};
}

}  // namespace

// True only when the indicator is 1, the movement is a reemployment and the admission falls in the
// given month. Both dates are cut to the first of their month, so an admission on 15 May matches
// any day of that May.
bool EhPercepcaoTramiteSD(int indicator, int movement, TDateTime admission, TDateTime first_of_month) {
  return indicator == 1 && movement == kReemployment && StartOfTheMonth(admission) == StartOfTheMonth(first_of_month);
}

// Checks the settings first, then queries and assembles the return. The caller owns the result and
// must test it, as it is null when no establishment has anything to declare.
std::unique_ptr<TCaged> TpyxOCaged::GerarCaged() const {
  if (tipo_arquivo != kCagedMensal) throw Exception("O CAGED só é gerado para as movimentações do mês (tipo 3).");
  // The start must be exactly the first day, with no time of day, while a time on the end date is
  // ignored. For February 2024, 1 to 29 passes and 1 to 28 is refused.
  if (data_inicial != StartOfTheMonth(data_inicial) || DateOf(data_final) != DateOf(EndOfTheMonth(data_inicial))) {
    throw Exception("O CAGED é de um mês inteiro: do primeiro ao último dia da competência.");
  }
  if (seguro_desemprego < 0 || seguro_desemprego > 2) {
    throw Exception("Seguro-desemprego: escolha 0 (sem), 1 (com) ou 2 (todos).");
  }
  if (PegarValorCampo("Empresa", "count(*)", "CodigoEmpresa = " + ValorParaSQL(Variant(responsavel))).AsInteger() ==
      0) {
    throw Exception("A empresa responsável pelo CAGED, " + IntToStr(responsavel) + ", não está cadastrada.");
  }

  // These conditions name the alias E of kOpeningStaff. The movements query has the alias M, so
  // its conditions are built separately below.
  const std::string companies = FilterInterval("E.CodigoEmpresa", EmpresasGrupoCalculo(grupo, empresas)) +
                                FilterInterval("E.CodigoEstab", filiais);
  const TParams month{{"pInicio", DateOf(data_inicial)}, {"pFim", DateOf(data_final)}};
  // Someone admitted on the first day is not in this count, only in the movements. Someone
  // dismissed on the first day is in both.
  TDataSet staff = ExecutarSQL(Format(kOpeningStaff, companies), month);
  // The selection of contracts narrows the movements only; the opening staff still counts the
  // whole establishment. A change of establishment brings two rows, type 80 where the employee
  // leaves and type 70 where the employee arrives.
  TDataSet moves =
      ExecutarSQL(Format(kMovements, FilterInterval("M.CodigoEmpresa", EmpresasGrupoCalculo(grupo, empresas)) +
                                         FilterInterval("M.CodigoEstab", filiais) +
                                         FilterInterval("M.CodigoFuncContr", funcionarios)),
                  month);

  std::map<std::pair<int, int>, std::vector<TRegC>> by_establishment;
  // Rows are appended in the order of the query, so each establishment's list runs by date, with
  // departures before arrivals on the same day.
  for (auto& row : moves.Rows()) {
    by_establishment[{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()}].push_back(MovementOf(row));
  }

  auto caged = std::make_unique<TCaged>();
  for (auto& row : staff.Rows()) {
    const std::pair<int, int> key{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()};
    auto found = by_establishment.find(key);
    const int opening = row["Inicio"].AsInteger();
    // An establishment is skipped only when it has neither opening staff nor movements. One that
    // opens with 0 and admits someone stays, and so does one with 5 employees and no movement,
    // with an empty list.
    if (opening == 0 && found == by_establishment.end()) continue;
    TRegB establishment{.codigo_empresa = key.first,
                        .codigo_estab = key.second,
                        .tipo_inscr = row["TipoInscr"].AsInteger(),
                        .inscr_fed = Digits(row["InscrFederal"].AsString()),
                        .nome = row["NomeEstab"].AsString(),
                        .total_empreg_inicio = opening};
    // The list is moved out of the map, not copied, so a key's movements can be taken only once.
    if (found != by_establishment.end()) establishment.movimentos = std::move(found->second);
    caged->estabelecimentos.push_back(std::move(establishment));
  }
  if (caged->estabelecimentos.empty()) return nullptr;
  return caged;
}
