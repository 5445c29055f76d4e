#include "host/payrollpacklib/sefip.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/payroll/sefip_layout.h"

namespace {

using standalone::sefip::Line;

constexpr int kOrdinaryReturn = 115;
constexpr int kGroupedFileKind = 5;
constexpr int kOrdinaryFileKind = 1;
constexpr int kThirteenthGps = 1;  // the "13º salário" kind of GPS
constexpr int kLongLeave = 15;     // days: a longer leave has the situation's long codes
// The FGTS deposit on the pay and on the 13th salary, and on an apprentice's.
constexpr double kFgtsRate = 0.08;
constexpr double kApprenticeFgtsRate = 0.02;

// Estab.TipoInscr, and the SEFIP's kinds of registration.
constexpr int kStoredCpf = 1;
constexpr int kStoredCnpj = 2;
constexpr char kCnpj[] = "1";
constexpr char kCei[] = "2";
constexpr char kCpf[] = "3";

// The codes that the file writes, and why it refuses the others.
struct RefusedCode {
  std::vector<int> codes;
  const char* why;
};
const RefusedCode kRefusedCodes[] = {
    {{130, 135, 150, 155, 211, 317, 337, 608},
     "declara os trabalhadores por tomador de serviço ou obra (registros 20), que esta geração não escreve"},
    {{145, 307, 327, 345, 640},
     "recolhe diferenças apuradas pela Caixa, parcelamentos ou o FGTS de não optantes, que a folha não guarda"},
    {{418, 604}, "serve somente à digitação no próprio programa da SEFIP, não à importação de um arquivo"},
};
const std::vector<int> kWrittenCodes = {115, 650, 660};
constexpr int kFgtsOnlyCode = 660;

// FPAS codes whose RAT is declared as zeros, and the domestic employer's.
const std::vector<int> kFpasWithoutRat = {604, 647, 825, 833, 868};
constexpr int kDomesticFpas = 868;
constexpr int kPhilanthropicFpas = 639;
// CfgEmpresaPyxOpcao.PorteEmp of the simplified regime.
const std::vector<int> kSimplifiedRegime = {2, 3, 6};
// Termination movements that say whether the termination's guide collected the month's FGTS.
const std::vector<std::string> kTerminationsWithFgts = {"I1", "I2", "I3", "I4", "L"};
// The movements of a change of establishment in the company: out of the one left, into the one entered.
constexpr char kTransferOut[] = "N1";
constexpr char kTransferIn[] = "N3";
// The movements after which the worker's INSS base stands in a field of its own.
const std::vector<std::string> kOwnInssBase = {"O1", "O2", "R", "Z2", "Z3", "Z4"};

int ReturnCode(const TSefipParametros& p) {
  return p.codigo_recolhimento == 0 ? kOrdinaryReturn : p.codigo_recolhimento;
}
// A return of a collective agreement's differences, of a grouping period.
bool IsGrouped(const TSefipParametros& p) { return ReturnCode(p) == 650 || ReturnCode(p) == 660; }

// The figures of an ordinary return: the monthly payroll's and its complementary payrolls' come from their stored
// taxes; a contract that changed establishment in the month has a record in the one that it left and in the one that
// it entered, which declare the transfer, whatever the figures of each; the 13th salary's payrolls of the competence
// (the advance in its month, the payment in December) add their FGTS deposit lines (event structure 98.01.04, each
// under the contract's establishment at the payroll's end), as the FGTS guide collects them, and the 13th's INSS base
// that their taxes hold, which only a director's pay declares here: an employee's 13th salary is declared to the INSS
// in competence 13.
constexpr char kMonthlyFigures[] = R"(
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, I.BaseFGTSNorm, I.BaseFGTS13, I.BaseINSSEmp,
    I.BaseINSS13Emp, 0, I.ValorINSS + I.ValorINSS13, I.SalFamilia, I.Deducao
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc in (1, 7) and P.Compet = :pInicio and I.ComProcesso = 1
  union all
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, 0, 0, 0, 0, I.BaseINSS13Emp, 0, 0, 0
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc in (20, 21) and P.Compet = :pInicio and I.ComProcesso = 1
  union all
  select C.CodigoEmpresa,
    (select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = C.CodigoEmpresa
       and L.CodigoFuncContr = C.CodigoFuncContr and L.DataTransf <= P.DataFinalFolha
     order by L.DataTransf desc limit 1),
    C.CodigoFuncContr, null, 0, C.BaseEvento, 0, 0, 0, 0, 0, 0
  from PeriodoCalculo P
  join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa and C.CodigoPerCalculo = P.CodigoPerCalculo
  join Evento E on E.CodigoEvento = C.CodigoEvento
  where P.CodigoTipoCalc in (20, 21) and P.Compet = :pInicio and E.CodigoEstrut = '98.01.04' and C.ValorEvento > 0
  union all
  select T.CodigoEmpresa, E.CodigoEstab, T.CodigoFuncContr, null, 0, 0, 0, 0, 0, 0, 0, 0
  from (%s) T cross join (select 0 as Lado union all select 1) S
  join Estab E on E.CodigoEmpresa = T.CodigoEmpresa
    and E.CodigoEstab = iif(S.Lado = 0, T.CodigoEstabOrigem, T.CodigoEstab))";

// The figures of a return of a collective agreement's differences (tax codes 650 and 660): the stored taxes of the
// difference payrolls that the grouping period gathers, of its competences.
constexpr char kGroupedFigures[] = R"(
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, I.BaseFGTSNorm, I.BaseFGTS13, I.BaseINSSEmp,
    I.BaseINSS13Emp, 0, I.ValorINSS + I.ValorINSS13, 0, 0
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc = 5 and P.CodigoPerCalculoAgrupador = :pAgrupador
    and P.Compet between :pCompetInicial and :pCompetFinal and I.ComProcesso = 1)";

// The contracts of the return, with their figures (the first slot), by establishment. The second slot takes the
// selections. Interns are not declared.
constexpr char kWorkers[] = R"(
with Figura(CodigoEmpresa, CodigoEstab, CodigoFuncContr, CodigoOutEmp, Remuneracao, Remuneracao13, BaseINSS, BaseINSS13,
            BaseINSS13Diretor, INSS, SalFamilia, Deducao) as (%s)
select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, F.NomeFunc, F.PISFunc, F.DataAdm, F.DataNasc,
  coalesce(F.DataOpcaoFGTS, F.DataAdm) as DataOpcao, F.NumeroCTPS, F.SerieCTPS, F.CBO, T.TipoContr,
  total(I.Remuneracao) as Remuneracao, total(I.Remuneracao13) as Remuneracao13, total(I.BaseINSS) as BaseINSS,
  total(I.BaseINSS13) as BaseINSS13, total(I.BaseINSS13Diretor) as BaseINSS13Diretor, total(I.INSS) as INSS,
  total(I.SalFamilia) as SalFamilia, total(I.Deducao) as Deducao,
  (select A.AgenteNocivo from FuncAdicional A where A.CodigoEmpresa = I.CodigoEmpresa
     and A.CodigoFuncContr = I.CodigoFuncContr and A.DataInicial <= :pFim
   order by A.DataInicial desc limit 1) as AgenteNocivo,
  exists (select 1 from MultiploVinculo M where M.Compet = :pInicio and M.CodigoFuncPessoa = F.CodigoFuncPessoa
            and (coalesce(M.CodigoOutEmp, 0) <> 0 or M.CodigoEmpresa <> I.CodigoEmpresa
                 or M.CodigoFuncContr <> I.CodigoFuncContr)) as OutroVinculo
from Figura I
join VFuncionarioNaData F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
  and F.DataRef = :pFim
join TipoContrato T on T.CodigoTipoContr = F.CodigoTipoContr
where T.TipoContr <> '05' %s
group by I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr
order by I.CodigoEmpresa, I.CodigoEstab)";

// The self-employed paid in the competence, by establishment: their remuneration is the base of the GPS.
constexpr char kSelfEmployed[] = R"(
select P.CodigoEmpresa, P.CodigoEstab, P.CodigoTerc, T.NomeTerc, coalesce(T.NumeroInscrINSS, T.PISTerc) as PIS,
  (select C.CBO from Cargo C where C.CodigoCargo = T.CodigoCargo) as CBO, total(P.BaseGPS) as BaseGPS
from VTerceiroPgto P
join Terceiro T on T.CodigoTerc = P.CodigoTerc
where P.Compet = :pInicio and P.BaseGPS > 0 %s
group by P.CodigoEmpresa, P.CodigoEstab, P.CodigoTerc)";

// The month's movements of the contracts: terminations by their cause's code, leaves and returns by their situation's.
constexpr char kTerminations[] = R"(
select R.CodigoEmpresa, R.CodigoFuncContr, R.DataResc, K.CodigoAfastSEFIP, K.DescrCausa, R.ValorMes + R.ValorInden
  as FGTSRescisao, %0:s as CodigoEstab
from Rescisao R join CausaRescisao K on K.CodigoCausa = R.CodigoCausa
where R.Complementar = 1 and R.DataResc between :pInicio and :pFim %1:s)";

constexpr char kLeaves[] = R"(
select A.CodigoEmpresa, A.CodigoFuncContr, A.DataAfast, A.DataTermino, S.DescrSit, S.CodigoAfastSEFIP,
  S.CodigoRetornoSEFIP, S.CodigoAfastCurtoSEFIP, S.CodigoRetornoCurtoSEFIP, %0:s as CodigoEstab,
  %1:s as CodigoEstabRetorno
from Afastamento A join Situacao S on S.CodigoSit = A.CodigoSit
where (A.DataAfast between :pInicio and :pFim or A.DataTermino between date(:pInicio, '-1 day') and date(:pFim, '-1 day'))
  %2:s)";

// The changes of establishment in the month that the return declares: the transfer out of the one left (N1) and into
// the one entered (N3). A director's or a self-employed worker's pay must stand in his record, which therefore cannot
// be written without it: his record stays where his pay is, without a transfer.
constexpr char kTransfers[] = R"(
select T.CodigoEmpresa, T.CodigoFuncContr, T.CodigoEstabOrigem, T.CodigoEstab, T.DataTransf from VTransferenciaEstab T
join VFuncionarioNaData F on F.CodigoEmpresa = T.CodigoEmpresa and F.CodigoFuncContr = T.CodigoFuncContr
  and F.DataRef = :pFim
join TipoContrato K on K.CodigoTipoContr = F.CodigoTipoContr
where T.DataTransf between :pInicio and :pFim and K.TipoContr not in ('04', '08', '11'))";

// The establishment of a contract on a day, in a movement's query.
std::string EstablishmentOn(std::string_view alias, std::string_view day) {
  const std::string of = std::string(alias);
  return "(select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = " + of + ".CodigoEmpresa and " +
         "L.CodigoFuncContr = " + of + ".CodigoFuncContr and L.DataTransf <= " + std::string(day) +
         " order by L.DataTransf desc limit 1)";
}

// The establishment, named by the company's legal name, which every establishment of it bears (its own name, such as
// "Matriz", only where the company has none).
constexpr char kEstablishment[] = R"(
select E.CodigoEmpresa, E.CodigoEstab, coalesce(nullif(trim(E.NomeEmpresa), ''), E.NomeEstab) as RazaoSocial,
  E.TipoInscr, E.InscrFederal, E.CEI, E.DescrTipoLograd,
  E.EnderecoEstab, E.NumEnderEstab, E.BairroEnderEstab, E.CepEnderEstab, E.NomeMunic, E.SiglaEstado, E.DDDFone,
  E.NumeroFone, E.EMail, E.CodigoAtivFederal, E.NomePreposto,
  (select C.CentralFGTS from CfgEstabPyx C where C.CodigoEmpresa = E.CodigoEmpresa and C.CodigoEstab = E.CodigoEstab)
    as CentralFGTS,
  (select C.CodigoEstCentrFGTS from CfgEstabPyx C where C.CodigoEmpresa = E.CodigoEmpresa
     and C.CodigoEstab = E.CodigoEstab) as CentralizadoEm,
  (select group_concat(C.CodigoEstab) from CfgEstabPyx C where C.CodigoEmpresa = E.CodigoEmpresa and C.CentralFGTS = 2
     and C.CodigoEstCentrFGTS = E.CodigoEstab and C.CodigoEstab <> E.CodigoEstab) as Centralizados,
  (select O.PorteEmp from CfgEmpresaPyxOpcao O where O.CodigoEmpresa = E.CodigoEmpresa and O.DataOpcao <= :pFim
   order by O.DataOpcao desc limit 1) as PorteEmp,
  (select D.CodigoImposto from DebitoGPS D where D.CodigoEmpresa = E.CodigoEmpresa and D.CodigoEstab = E.CodigoEstab
     and D.DataLctoCtr = :pInicio and coalesce(D.CodigoOutEmp, 0) = 0 and coalesce(D.CodigoTerc, 0) = 0
   order by D.TipoGPS <> :pTipoGPS, D.TipoGPS limit 1) as CodigoPagamentoGPS
from VEstab E where E.CodigoEmpresa = :pEmpresa and E.CodigoEstab = :pEstab)";

constexpr char kGpsTable[] = R"(
select G.CodigoFPAS, G.PercParteSAT, G.PercIsencaoFilant, G.CodigoTerceiros from GPS G
where G.CodigoEmpresa = :pEmpresa and G.CodigoTabGPS = :pTabela and G.DataInicial <= :pFim
order by G.DataInicial desc limit 1)";

// The court process of the agreement whose differences the grouping period gathers.
constexpr char kProcess[] = R"(
select D.CodigoSindDissidio, D.DescrSindDissidio, D.NumeroProcesso, D.AnoProcesso, D.VaraProcesso
from PeriodoCalculo P join SindDissidio D on D.CodigoSindDissidio = P.CodigoSindDissidioEmp
where P.CodigoEmpresa = :pEmpresa and P.CodigoPerCalculo = :pAgrupador)";

std::string Digits(std::string_view text) {
  std::string digits;
  for (char character : text) {
    if (character >= '0' && character <= '9') digits += character;
  }
  return digits;
}

void RequireOf(bool present, const std::string& whom, std::string_view what) {
  if (!present) throw Exception(whom + ": falta " + std::string(what) + ", que a SEFIP exige.");
}

// What `build` makes, a value that a field cannot hold raised as whose it is.
template <typename Build>
auto Naming(const std::string& whom, Build&& build) {
  try {
    return build();
  } catch (const standalone::sefip::ValueError& error) {
    throw Exception(whom + ": " + error.what());
  }
}

// A number that the official program checks by its check digits: missing when it has no digit other than zero, and
// refused, as the program would refuse the file, when they do not match.
void RequireValid(const std::string& digits, bool valid, const std::string& whom, std::string_view what,
                  std::string_view rule) {
  RequireOf(digits.find_first_not_of('0') != std::string::npos, whom, what);
  if (!valid) {
    throw Exception(whom + ": " + std::string(what) + " " + digits + " não é válido (" + std::string(rule) +
                    "), e a SEFIP o recusaria.");
  }
}
void RequirePis(const std::string& digits, const std::string& whom, std::string_view what) {
  RequireValid(digits, standalone::sefip::IsValidPis(digits), whom, what, "11 algarismos com o dígito verificador");
}

// One worker's record and movements.
struct Worker {
  std::string pis;
  TDateTime admission;
  std::string category;
  std::string record;                  // the record 30
  std::vector<std::string> movements;  // its records 32
  double fgts = 0;                     // the deposits that it declares

  auto Key() const { return std::make_tuple(pis, admission, category); }
};

// The movement of a worker in the month.
struct Movement {
  TDateTime day;
  std::string code;
  std::string fgts;       // the indicator of record 32
  int establishment = 0;  // the one in which the contract stood on the day, whose record declares it; 0: not known
};
using ContractKey = std::pair<int, int>;

// The worker's category of the return, from the kind of contract.
std::string Category(const TDataSet& worker, bool household) {
  const std::string kind = worker["TipoContr"].AsString();
  if (household && kind != "11") return "06";
  if (kind == "07") return "07";
  if (kind == "08") return "05";
  if (kind == "04") return "11";
  if (kind == "11") return "13";
  return "01";
}
bool IsDirector(std::string_view category) { return category == "05" || category == "11"; }
bool HasFgts(std::string_view category) { return category != "11" && category != "13"; }

// The occurrence: exposure to harmful agents that gives retirement after 15, 20 or 25 years (02, 03, 04), and for a
// worker with another job in the month 05, or 06 to 08 with the exposure. Directors and domestic employees declare
// only the other job.
std::string Occurrence(const TDataSet& worker, std::string_view category) {
  const bool other_job = worker["OutroVinculo"].AsInteger() != 0;
  if (category == "05" || category == "06") return other_job ? "05" : "";
  const std::string years = Trim(worker["AgenteNocivo"].AsString());
  const int exposure = years == "15" ? 1 : years == "20" ? 2 : years == "25" ? 3 : 0;
  static constexpr const char* kOneJob[] = {"", "02", "03", "04"};
  static constexpr const char* kOtherJob[] = {"05", "06", "07", "08"};
  return other_job ? kOtherJob[exposure] : kOneJob[exposure];
}

// CBO 2002: "0" and the four digits of the occupation's family; a domestic employee's is 05121.
std::string Cbo(std::string_view stored, std::string_view category) {
  if (category == "06") return "05121";
  return "0" + LeftStr(Digits(stored), 4);
}

class SefipWriter {
 public:
  explicit SefipWriter(const TSefipParametros& p) : p_(p), code_(ReturnCode(p)) {
    first_ = StartOfTheMonth(DateOf(p.competencia));
    last_ = DateOf(EndOfTheMonth(first_));
  }

  std::vector<std::string> Lines() {
    ReadMovements();
    ReadWorkers();
    if (establishments_.empty()) {
      throw Exception(IsGrouped(p_) ? "Nenhum trabalhador a declarar nas competências " + GroupedCompetences() +
                                          " que o período agrupador " + IntToStr(p_.periodo_agrupador) + " reúne."
                                    : "Nenhum trabalhador a declarar na competência " + Competence() + ".");
    }
    std::vector<std::string> lines;
    for (auto& [key, workers] : establishments_) {
      const auto [company, establishment] = key;
      std::ranges::sort(workers, {}, &Worker::Key);
      TDataSet place = ExecutarSQL(kEstablishment, TParams{{"pEmpresa", company},
                                                           {"pEstab", establishment},
                                                           {"pInicio", first_},
                                                           {"pFim", last_},
                                                           {"pTipoGPS", IsGrouped(p_) ? 9 : 1}});
      const std::string whom = "Empresa " + IntToStr(company) + ", estabelecimento " + IntToStr(establishment);
      RequireOf(!place.IsEmpty(), whom, "o cadastro do estabelecimento");
      const auto [kind, registration] = Registration(place, whom);
      Naming(whom, [&] {
        if (lines.empty()) lines.push_back(Header(place, kind, registration, whom));
        lines.push_back(EstablishmentRecord(place, kind, registration, whom));
        if (IsGrouped(p_)) lines.push_back(ProcessRecord(company, kind, registration));
      });
      for (Worker& worker : workers) {
        const std::string record = Line("30")
                                       .CopyFrom(worker.record, 18, 359)
                                       .Digits("company_kind", kind)
                                       .Digits("company", registration)
                                       .Text();
        lines.push_back(record);
        for (const std::string& movement : worker.movements) {
          lines.push_back(Line("32").CopyFrom(record, 3, 123).CopyFrom(movement, 124, 359).Text());
        }
        fgts_ += worker.fgts;
        ++workers_;
      }
    }
    lines.push_back(Line("90").Text());
    return lines;
  }

  TSefipResumo Summary() const {
    return {.estabelecimentos = static_cast<int>(establishments_.size()),
            .trabalhadores = workers_,
            .fgts = RoundValor(fgts_)};
  }

  std::string GroupedCompetences() const {
    return FormatDateTime("mm/yyyy", p_.competencia_inicial) + " a " + FormatDateTime("mm/yyyy", p_.competencia_final);
  }

 private:
  std::string Competence() const { return FormatDateTime("mm/yyyy", first_); }

  std::string Filters(std::string_view company, std::string_view establishment, std::string_view contract) const {
    return FilterInterval(std::string(company), EmpresasGrupoCalculo(p_.grupo, p_.empresas)) +
           (establishment.empty() ? "" : FilterInterval(std::string(establishment), p_.estabelecimentos)) +
           (contract.empty() ? "" : FilterInterval(std::string(contract), p_.contratos));
  }

  // Whether the selections take the establishment and its FPAS code.
  bool Taken(int company, int establishment) {
    const ContractKey key{company, establishment};
    if (const auto found = taken_.find(key); found != taken_.end()) return found->second;
    const int fpas = TDadosGPS(company, PegarTabelaGPS(company, establishment, 0, ""), first_).codigo_fpas;
    return taken_[key] = !p_.separar_fpas || p_.codigo_fpas <= 0 || fpas == p_.codigo_fpas;
  }

  void ReadMovements() {
    const TParams params{{"pInicio", first_}, {"pFim", last_}};
    const std::string filters = Filters("R.CodigoEmpresa", "", "R.CodigoFuncContr");
    TDataSet terminations = ExecutarSQL(Format(kTerminations, EstablishmentOn("R", "R.DataResc"), filters), params);
    for (auto& row : terminations.Rows()) {
      const std::string code = Trim(row["CodigoAfastSEFIP"].AsString());
      const std::string whom = "Empresa " + row["CodigoEmpresa"].AsString() + ", contrato " +
                               row["CodigoFuncContr"].AsString() + ", causa " + row["DescrCausa"].AsString();
      RequireOf(!code.empty(), whom, "o código de movimentação da SEFIP da causa (CausaRescisao.CodigoAfastSEFIP)");
      RequireMovement(code, whom);
      const bool with_fgts = std::ranges::find(kTerminationsWithFgts, code) != kTerminationsWithFgts.end();
      const std::string indicator = !with_fgts ? "" : row["FGTSRescisao"].AsFloat() > 0 ? "S" : "N";
      movements_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}].push_back(
          {row["DataResc"].AsDateTime(), code, indicator, row["CodigoEstab"].AsInteger()});
    }
    TDataSet leaves = ExecutarSQL(
        Format(kLeaves, EstablishmentOn("A", "A.DataAfast"), EstablishmentOn("A", "date(A.DataTermino, '+1 day')"),
               Filters("A.CodigoEmpresa", "", "A.CodigoFuncContr")),
        params);
    for (auto& row : leaves.Rows()) {
      const TDateTime start = row["DataAfast"].AsDateTime();
      const bool ended = !row["DataTermino"].IsNull();
      const TDateTime back = ended ? IncDay(row["DataTermino"].AsDateTime()) : TDateTime();
      const bool long_leave = !ended || DaysBetween(start, back) > kLongLeave;
      const std::string leave = Trim(row[long_leave ? "CodigoAfastSEFIP" : "CodigoAfastCurtoSEFIP"].AsString());
      const std::string comeback = Trim(row[long_leave ? "CodigoRetornoSEFIP" : "CodigoRetornoCurtoSEFIP"].AsString());
      const std::string whom = "Empresa " + row["CodigoEmpresa"].AsString() + ", contrato " +
                               row["CodigoFuncContr"].AsString() + ", situação " + row["DescrSit"].AsString();
      std::vector<Movement>& of = movements_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}];
      if (!leave.empty() && start >= first_ && start <= last_) {
        RequireMovement(leave, whom);
        of.push_back({start, leave, "", row["CodigoEstab"].AsInteger()});
      }
      if (!comeback.empty() && ended && back >= first_ && back <= last_) {
        RequireMovement(comeback, whom);
        of.push_back({back, comeback, "", row["CodigoEstabRetorno"].AsInteger()});
      }
    }
    if (!IsGrouped(p_)) ReadTransfers(params);
    for (auto& [key, of] : movements_) std::ranges::stable_sort(of, {}, &Movement::day);
  }

  // A change of establishment: out of the one left, into the one entered, on the day of the change.
  void ReadTransfers(const TParams& params) {
    TDataSet transfers =
        ExecutarSQL(std::string(kTransfers) + " " + Filters("T.CodigoEmpresa", "", "T.CodigoFuncContr"), params);
    for (auto& row : transfers.Rows()) {
      std::vector<Movement>& of = movements_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}];
      const TDateTime day = row["DataTransf"].AsDateTime();
      of.push_back({day, kTransferOut, "", row["CodigoEstabOrigem"].AsInteger()});
      of.push_back({day, kTransferIn, "", row["CodigoEstab"].AsInteger()});
    }
  }

  static void RequireMovement(const std::string& code, const std::string& whom) {
    const auto& allowed = standalone::sefip::FieldOf(standalone::sefip::RecordOf("32"), "movement").allowed;
    if (std::ranges::find(allowed, code) == allowed.end()) {
      throw Exception(whom + ": o código de movimentação " + code + " não está na tabela da SEFIP 8.4.");
    }
  }

  void ReadWorkers() {
    const bool grouped = IsGrouped(p_);
    TParams params{{"pInicio", first_}, {"pFim", last_}};
    if (grouped) {
      params.Set("pAgrupador", p_.periodo_agrupador);
      params.Set("pCompetInicial", StartOfTheMonth(DateOf(p_.competencia_inicial)));
      params.Set("pCompetFinal", DateOf(p_.competencia_final));
    }
    const std::string filters =
        Filters("I.CodigoEmpresa", "I.CodigoEstab", "I.CodigoFuncContr") +
        (p_.codigo_out_emp > 0 ? " and I.CodigoOutEmp = " + ValorParaSQL(Variant(p_.codigo_out_emp)) : "");
    TDataSet rows =
        ExecutarSQL(Format(kWorkers, grouped ? kGroupedFigures : Format(kMonthlyFigures, kTransfers), filters), params);
    for (auto& row : rows.Rows()) {
      const int company = row["CodigoEmpresa"].AsInteger();
      const int establishment = row["CodigoEstab"].AsInteger();
      if (!Taken(company, establishment)) continue;
      establishments_[{company, establishment}].push_back(ContractWorker(row, Household(company, establishment)));
    }
    // The self-employed are paid by a company, whose return has no agreement's differences of theirs.
    if (grouped || p_.codigo_out_emp > 0 || !Trim(p_.contratos).empty()) return;
    const std::string own =
        Filters("P.CodigoEmpresa", "P.CodigoEstab", "") + FilterInterval("P.CodigoTerc", p_.terceiros);
    TDataSet self_employed = ExecutarSQL(Format(kSelfEmployed, own), params);
    for (auto& row : self_employed.Rows()) {
      const int company = row["CodigoEmpresa"].AsInteger();
      const int establishment = row["CodigoEstab"].AsInteger();
      if (!Taken(company, establishment)) continue;
      establishments_[{company, establishment}].push_back(SelfEmployed(row));
    }
  }

  bool Household(int company, int establishment) {
    const ContractKey key{company, establishment};
    if (const auto found = household_.find(key); found != household_.end()) return found->second;
    return household_[key] = ExecutarSQL("select TipoInscr from Estab where CodigoEmpresa = :0 and CodigoEstab = :1",
                                         {company, establishment})["TipoInscr"]
                                 .AsInteger() == kStoredCpf;
  }

  // The columns of a record 30 from the PIS on; its first 32, the establishment's, are written with the establishment.
  Worker ContractWorker(const TDataSet& row, bool household) {
    const std::string whom = "Empresa " + row["CodigoEmpresa"].AsString() + ", contrato " +
                             row["CodigoFuncContr"].AsString() + " (" + row["NomeFunc"].AsString() + ")";
    return Naming(whom, [&] { return ContractWorkerOf(row, household, whom); });
  }

  Worker ContractWorkerOf(const TDataSet& row, bool household, const std::string& whom) {
    Worker worker{.pis = Digits(row["PISFunc"].AsString()), .category = Category(row, household)};
    const std::string& category = worker.category;
    RequirePis(worker.pis, whom, "o número do PIS");
    RequireOf(!row["DataAdm"].IsNull(), whom, "a data de admissão");
    RequireOf(!Trim(row["CBO"].AsString()).empty(), whom, "o CBO do cargo");
    worker.admission = row["DataAdm"].AsDateTime();
    const auto& record = standalone::sefip::RecordOf("30");
    const auto applies = [&record, &category](std::string_view field) {
      const auto& only = standalone::sefip::FieldOf(record, field).only_for;
      return only.empty() || std::ranges::find(only, category) != only.end();
    };
    // A director's pay, 13th salary among it, is the month's; the 13th of an employee has its own field.
    const double inss_base =
        row["BaseINSS"].AsFloat() +
        (IsDirector(category) ? row["BaseINSS13"].AsFloat() + row["BaseINSS13Diretor"].AsFloat() : 0);
    double pay = row["Remuneracao"].AsFloat();
    double pay_thirteenth = row["Remuneracao13"].AsFloat();
    if (!HasFgts(category)) {
      pay = inss_base;
      pay_thirteenth = 0;
    } else if (!applies("pay_thirteenth")) {
      pay += pay_thirteenth;
      pay_thirteenth = 0;
    }
    const std::vector<Movement> movements = MovementsOf(
        row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(), row["CodigoEstab"].AsInteger());
    const bool own_base =
        RoundValor(inss_base) != RoundValor(pay) || std::ranges::any_of(movements, [](const Movement& movement) {
          return std::ranges::find(kOwnInssBase, movement.code) != kOwnInssBase.end();
        });
    // A month of maternity pay, or one in which a maternity leave begins.
    const bool on_maternity =
        row["Deducao"].AsFloat() > 0 ||
        std::ranges::any_of(movements, [](const Movement& movement) { return movement.code.starts_with("Q"); });
    Line line("30");
    line.Digits("pis", worker.pis)
        .Date("admission", applies("admission") ? worker.admission : TDateTime())
        .Digits("category", category)
        .Text("name", row["NomeFunc"].AsString())
        .Digits("registration", applies("registration") ? row["CodigoFuncContr"].AsString() : "")
        .Digits("booklet", applies("booklet") ? row["NumeroCTPS"].AsString() : "")
        .Digits("booklet_series", applies("booklet_series") ? row["SerieCTPS"].AsString() : "")
        .Date("option", applies("option") ? row["DataOpcao"].AsDateTime() : TDateTime())
        .Date("birth", applies("birth") && !row["DataNasc"].IsNull() ? row["DataNasc"].AsDateTime() : TDateTime())
        .Text("cbo", Cbo(row["CBO"].AsString(), category))
        .Cents("pay", pay)
        .Cents("pay_thirteenth", pay_thirteenth)
        .Digits("occurrence", Occurrence(row, category))
        .Cents("insured_inss",
               IsGrouped(p_) || on_maternity || row["OutroVinculo"].AsInteger() != 0 ? row["INSS"].AsFloat() : 0)
        .Cents("inss_base", own_base ? row["BaseINSS"].AsFloat() : 0)
        .Cents("inss_base_thirteenth", applies("inss_base_thirteenth") ? row["BaseINSS13"].AsFloat() : 0);
    if (applies("birth")) RequireOf(!row["DataNasc"].IsNull(), whom, "a data de nascimento");
    const auto& booklet_required = standalone::sefip::FieldOf(record, "booklet").required;
    if (std::ranges::find(booklet_required, category) != booklet_required.end()) {
      RequireOf(!Digits(row["NumeroCTPS"].AsString()).empty() && !Digits(row["SerieCTPS"].AsString()).empty(), whom,
                "o número e a série da carteira de trabalho");
    }
    worker.record = line.Text();
    for (const Movement& movement : movements) {
      worker.movements.push_back(Line("32")
                                     .Text("movement", movement.code)
                                     .Date("movement_date", movement.day)
                                     .Text("fgts_indicator", movement.fgts)
                                     .Text());
    }
    if (HasFgts(category)) {
      const double rate = category == "07" ? kApprenticeFgtsRate : kFgtsRate;
      worker.fgts = RoundValor(pay * rate) + RoundValor(pay_thirteenth * rate);
    }
    family_allowance_[{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()}] +=
        row["SalFamilia"].AsFloat();
    maternity_pay_[{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()}] += row["Deducao"].AsFloat();
    return worker;
  }

  Worker SelfEmployed(const TDataSet& row) {
    const std::string whom = "Empresa " + row["CodigoEmpresa"].AsString() + ", autônomo " +
                             row["CodigoTerc"].AsString() + " (" + row["NomeTerc"].AsString() + ")";
    return Naming(whom, [&] { return SelfEmployedOf(row, whom); });
  }

  Worker SelfEmployedOf(const TDataSet& row, const std::string& whom) {
    Worker worker{.pis = Digits(row["PIS"].AsString()), .category = "13"};
    RequirePis(worker.pis, whom, "o NIT ou o PIS");
    RequireOf(!Trim(row["CBO"].AsString()).empty(), whom, "o CBO do cargo");
    worker.record = Line("30")
                        .Digits("pis", worker.pis)
                        .Digits("category", worker.category)
                        .Text("name", row["NomeTerc"].AsString())
                        .Text("cbo", Cbo(row["CBO"].AsString(), worker.category))
                        .Cents("pay", row["BaseGPS"].AsFloat())
                        .Text();
    return worker;
  }

  // The contract's movements that its record in the establishment declares: those on days when it stood there, and
  // those of a contract whose workplace is not known.
  std::vector<Movement> MovementsOf(int company, int contract, int establishment) const {
    std::vector<Movement> of;
    const auto found = movements_.find({company, contract});
    if (found == movements_.end()) return of;
    std::ranges::copy_if(found->second, std::back_inserter(of), [establishment](const Movement& movement) {
      return movement.establishment == 0 || movement.establishment == establishment;
    });
    return of;
  }

  // The establishment's kind of registration and its digits: a CNPJ, or the CEI of an employer with a CPF.
  std::pair<std::string, std::string> Registration(const TDataSet& place, const std::string& whom) const {
    const int stored = place["TipoInscr"].AsInteger();
    if (stored == kStoredCpf) {
      RequireOf(Digits(place["CEI"].AsString()).find_first_not_of('0') != std::string::npos, whom,
                "o CEI (Estab.CEI) do empregador inscrito pelo CPF, sob o qual a SEFIP o declara");
      return {kCei, Digits(place["CEI"].AsString())};
    }
    const std::string registration = Digits(place["InscrFederal"].AsString());
    if (stored != kStoredCnpj) {
      RequireOf(registration.find_first_not_of('0') != std::string::npos, whom, "o CEI do estabelecimento");
      return {kCei, registration};
    }
    RequireValid(registration, standalone::sefip::IsValidCnpj(registration), whom, "o CNPJ do estabelecimento",
                 "14 algarismos com os dígitos verificadores");
    return {kCnpj, registration};
  }

  // The address fields, which records 00 and 10 share.
  void Address(Line& line, const TDataSet& place, const std::string& whom) const {
    const std::string street = Trim(place["DescrTipoLograd"].AsString() + " " + place["EnderecoEstab"].AsString() +
                                    " " + place["NumEnderEstab"].AsString());
    const std::string phone = Digits(place["DDDFone"].AsString()) + Digits(place["NumeroFone"].AsString());
    RequireOf(!street.empty() && !Trim(place["NomeMunic"].AsString()).empty() &&
                  Digits(place["CepEnderEstab"].AsString()).size() == 8,
              whom, "o endereço completo (logradouro, município e CEP)");
    RequireOf(phone.size() >= 9, whom, "o telefone com o DDD");
    line.Text("street", street)
        .Text("district", place["BairroEnderEstab"].AsString())
        .Digits("cep", place["CepEnderEstab"].AsString())
        .Text("city", place["NomeMunic"].AsString())
        .Text("state", place["SiglaEstado"].AsString())
        .Digits("phone", phone);
  }

  std::string Header(const TDataSet& place, const std::string& kind, const std::string& registration,
                     const std::string& whom) const {
    RequireOf(!Trim(place["NomePreposto"].AsString()).empty(), whom,
              "o nome do preposto (CfgEstabPyx.NomePreposto), a pessoa de contato");
    Line line("00");
    line.Digits("remittance", "1")
        .Digits("responsible_kind", kind)
        .Digits("responsible", registration)
        .Text("responsible_name", place["RazaoSocial"].AsString())
        .Text("contact", place["NomePreposto"].AsString());
    Address(line, place, whom);
    line.Text("email", place["EMail"].AsString())
        .Month("competence", first_)
        .Number("code", code_)
        .Digits("fgts_indicator", "1")
        .Digits("modality", p_.modalidade == 0 ? "" : IntToStr(p_.modalidade))
        .Digits("inss_indicator", code_ == kFgtsOnlyCode ? "3" : "1")
        .Digits("supplier_kind", kind)
        .Digits("supplier", registration);
    return line.Text();
  }

  std::string EstablishmentRecord(const TDataSet& place, const std::string& kind, const std::string& registration,
                                  const std::string& whom) {
    const int company = place["CodigoEmpresa"].AsInteger();
    const int establishment = place["CodigoEstab"].AsInteger();
    TDataSet table = ExecutarSQL(
        kGpsTable,
        TParams{{"pEmpresa", company}, {"pTabela", PegarTabelaGPS(company, establishment, 0, "")}, {"pFim", last_}});
    RequireOf(!table.IsEmpty() && table["CodigoFPAS"].AsInteger() > 0, whom,
              "o código FPAS da tabela GPS em vigor na competência");
    const int fpas = table["CodigoFPAS"].AsInteger();
    const bool fgts_only = code_ == kFgtsOnlyCode;
    const bool simplified =
        std::ranges::find(kSimplifiedRegime, place["PorteEmp"].AsInteger()) != kSimplifiedRegime.end() &&
        fpas != kDomesticFpas;
    const bool without_rat = simplified || std::ranges::find(kFpasWithoutRat, fpas) != kFpasWithoutRat.end();
    const std::string cnae = Digits(place["CodigoAtivFederal"].AsString());
    RequireOf(cnae.size() == 7, whom, "o CNAE (Estab.CodigoAtivFederal), de 7 algarismos");
    const std::string third_parties = Trim(table["CodigoTerceiros"].AsString());
    RequireOf(simplified || fgts_only || !third_parties.empty(), whom,
              "o código de outras entidades (GPS.CodigoTerceiros)");
    const std::string gps_code = Trim(place["CodigoPagamentoGPS"].AsString());
    RequireOf(fgts_only || !gps_code.empty(), whom,
              "a guia da Previdência (DebitoGPS) da competência, cujo código de pagamento a SEFIP declara");
    const bool centralised = kind == kCnpj && place["CentralFGTS"].AsInteger() == 2;
    const bool centralises = kind == kCnpj && CentralisesInTheFile(company, place["Centralizados"].AsString());
    // The file holds an establishment whose FGTS is centralised together with the one that centralises it.
    if (centralised) {
      const int central = place["CentralizadoEm"].AsInteger();
      RequireOf(establishments_.contains({company, central}), whom,
                "no arquivo o estabelecimento " + IntToStr(central) +
                    ", que centraliza o FGTS deste; selecione os dois na mesma SEFIP");
    }
    const bool deductions = code_ == kOrdinaryReturn && fpas != kDomesticFpas;
    const ContractKey key{company, establishment};
    Line line("10");
    line.Digits("company_kind", kind).Digits("company", registration).Text("name", place["RazaoSocial"].AsString());
    Address(line, place, whom);
    line.Text("address_change", "N")
        .Digits("cnae", cnae)
        .Text("cnae_change", "N")
        .Digits("rat", fgts_only     ? ""
                       : without_rat ? "00"
                                     : IntToStr(Round(table["PercParteSAT"].AsFloat() * 10)))
        .Digits("centralisation", fpas == kDomesticFpas ? "0"
                                  : centralised         ? "2"
                                  : centralises         ? "1"
                                                        : "0")
        .Digits("simples", simplified ? "2" : "1")
        .Digits("fpas", IntToStr(fpas))
        .Digits("third_parties", fgts_only || simplified ? "" : third_parties)
        .Digits("gps_code", fgts_only ? "" : gps_code)
        .Digits("philanthropy",
                fpas == kPhilanthropicFpas ? IntToStr(Round(table["PercIsencaoFilant"].AsFloat() * 100)) : "")
        .Cents("family_allowance", deductions ? family_allowance_[key] : 0)
        .Cents("maternity_pay", deductions ? maternity_pay_[key] : 0);
    return line.Text();
  }

  // Whether an establishment whose FGTS the establishment centralises (their codes, separated by commas) is in the
  // file.
  bool CentralisesInTheFile(int company, const std::string& centralised) const {
    std::size_t at = 0;
    while (at < centralised.size()) {
      const std::size_t comma = std::min(centralised.find(',', at), centralised.size());
      if (establishments_.contains({company, StrToInt(centralised.substr(at, comma - at))})) return true;
      at = comma + 1;
    }
    return false;
  }

  // The process of a collective agreement's return and the competences that it gathers.
  std::string ProcessRecord(int company, const std::string& kind, const std::string& registration) const {
    TDataSet process = ExecutarSQL(kProcess, TParams{{"pEmpresa", company}, {"pAgrupador", p_.periodo_agrupador}});
    const std::string whom = "Empresa " + IntToStr(company) + ", período agrupador " + IntToStr(p_.periodo_agrupador);
    RequireOf(!process.IsEmpty(), whom, "o dissídio ou acordo cujas diferenças o período reúne");
    RequireOf(!Digits(process["NumeroProcesso"].AsString()).empty() && process["AnoProcesso"].AsInteger() > 0 &&
                  process["VaraProcesso"].AsInteger() > 0,
              whom + " (" + process["DescrSindDissidio"].AsString() + ")",
              "o número, o ano e a vara do processo (SindDissidio.NumeroProcesso, AnoProcesso e VaraProcesso)");
    return Line("12")
        .Digits("company_kind", kind)
        .Digits("company", registration)
        .Digits("process", process["NumeroProcesso"].AsString())
        .Number("process_year", process["AnoProcesso"].AsInteger())
        .Number("court", process["VaraProcesso"].AsInteger())
        .Month("process_start", p_.competencia_inicial)
        .Month("process_end", p_.competencia_final)
        .Text();
  }

  const TSefipParametros& p_;
  const int code_;
  TDateTime first_, last_;
  std::map<ContractKey, std::vector<Worker>> establishments_;
  std::map<ContractKey, std::vector<Movement>> movements_;
  std::map<ContractKey, bool> taken_, household_;
  std::map<ContractKey, double> family_allowance_, maternity_pay_;
  double fgts_ = 0;
  int workers_ = 0;
};

void RefuseCode(int code) {
  if (std::ranges::find(kWrittenCodes, code) != kWrittenCodes.end()) return;
  for (const RefusedCode& refused : kRefusedCodes) {
    if (std::ranges::find(refused.codes, code) != refused.codes.end()) {
      throw Exception("A SEFIP do código de recolhimento " + IntToStr(code) + " não é gerada: o código " + refused.why +
                      ".");
    }
  }
  throw Exception("Código de recolhimento da SEFIP inválido: " + IntToStr(code) + ".");
}

void Validate(const TSefipParametros& p) {
  if (p.competencia == TDateTime()) throw Exception("Informe a competência da SEFIP.");
  if (p.tipo_arquivo < 1 || p.tipo_arquivo > kGroupedFileKind) {
    throw Exception("Tipo de arquivo da SEFIP inválido: " + IntToStr(p.tipo_arquivo) + " (de 1 a 5).");
  }
  const int code = ReturnCode(p);
  const bool grouped = IsGrouped(p);
  if (grouped != (p.tipo_arquivo == kGroupedFileKind)) {
    throw Exception(
        "Os códigos de recolhimento 650 e 660 vão somente com o tipo de arquivo 5, e este somente com eles.");
  }
  if (!grouped && p.tipo_arquivo != kOrdinaryFileKind) {
    throw Exception("A SEFIP do tipo de arquivo " + IntToStr(p.tipo_arquivo) +
                    " não é gerada: no leiaute da SEFIP 8.4 o mesmo arquivo recolhe o FGTS e declara à Previdência, "
                    "e a modalidade do arquivo (em branco, 1 ou 9) diz o que ele faz; use o tipo 1 com a modalidade.");
  }
  if (p.tipo_gps == kThirteenthGps) {
    throw Exception(
        "A SEFIP da competência 13 (13º salário) não é gerada: ela declara a base do 13º salário do ano inteiro de "
        "cada trabalhador, que esta geração ainda não reúne. O FGTS do 13º vai na SEFIP do mês em que foi pago.");
  }
  RefuseCode(code);
  if (grouped && (p.periodo_agrupador <= 0 || p.competencia_inicial == TDateTime() ||
                  p.competencia_final == TDateTime() || p.competencia_final < p.competencia_inicial)) {
    throw Exception(
        "Os códigos de recolhimento 650 e 660 pedem o período agrupador e as suas competências inicial e "
        "final, em ordem.");
  }
  if (p.modalidade != 0 && p.modalidade != 1 && p.modalidade != 9) {
    throw Exception("Modalidade do arquivo da SEFIP inválida: " + IntToStr(p.modalidade) + " (0, 1 ou 9).");
  }
  if (p.codigo_out_emp < 0 || p.grupo < 0) throw Exception("Tomador e grupo de processamento não podem ser negativos.");
  // The selections are parsed, so that a malformed one is refused before the file is begun.
  FilterInterval("X", p.empresas);
  FilterInterval("X", p.estabelecimentos);
  FilterInterval("X", p.contratos);
  FilterInterval("X", p.terceiros);
}

}  // namespace

TSefipResumo TpyxOSefip::GenSefip(const TSefipParametros& parametros) {
  Validate(parametros);
  // Each FPAS code of a separated return gets a file of its own.
  const bool separated = parametros.separar_fpas && parametros.codigo_fpas > 0;
  SefipWriter writer(parametros);
  const std::vector<std::string> lines = writer.Lines();
  TSefipResumo summary = writer.Summary();
  summary.arquivo = SalvarArquivoUsuario(
      separated ? "SEFIP-" + IntToStr(parametros.codigo_fpas) + ".RE" : std::string(kSefipFile), lines);
  if (IsGrouped(parametros)) {
    MsgMensagem(TMsgKind::kNotice, "A SEFIP " + IntToStr(ReturnCode(parametros)) + " declara as competências " +
                                       writer.GroupedCompetences() + " que o período agrupador " +
                                       IntToStr(parametros.periodo_agrupador) + " reúne.");
  }
  return summary;
}
