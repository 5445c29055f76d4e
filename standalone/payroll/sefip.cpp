#include "host/payrollpacklib/sefip.h"

#include <vector>

#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr int kRecordWidth = 360;
constexpr int kOrdinaryReturn = 115;
constexpr int kGroupedFileKind = 5;
constexpr int kEmployerWithCpf = 1;  // Estab.TipoInscr

// The tax codes of the return that this host writes.
const std::vector<std::string> kReturnCodes = {"115", "130", "135", "145", "150", "155", "211", "307", "317",
                                               "327", "337", "345", "418", "604", "608", "640", "650", "660"};

// The figures of an ordinary return: the monthly payroll's and its complementary payrolls' come from their stored
// taxes; the 13th salary's payrolls of the competence (the advance in its month, the payment in December) add their
// FGTS deposit lines (event structure 98.01.04, each under the contract's establishment at the payroll's end), as the
// FGTS guide collects them, and the payment's INSS from its stored taxes.
constexpr char kMonthlyFigures[] = R"(
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, I.BaseFGTSNorm, I.BaseFGTS13, I.BaseINSSEmp,
    I.BaseINSS13Emp, I.ValorINSS + I.ValorINSS13, I.ValorFGTSNorm, I.ValorFGTS13
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc in (1, 7) and P.Compet = :pInicio and I.ComProcesso = 1
  union all
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, 0, 0, 0, I.BaseINSS13Emp, I.ValorINSS13, 0, 0
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc = 21 and P.Compet = :pInicio and I.ComProcesso = 1
  union all
  select C.CodigoEmpresa,
    (select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = C.CodigoEmpresa
       and L.CodigoFuncContr = C.CodigoFuncContr and L.DataTransf <= P.DataFinalFolha
     order by L.DataTransf desc limit 1),
    C.CodigoFuncContr, null, 0, C.BaseEvento, 0, 0, 0, 0, C.ValorEvento
  from PeriodoCalculo P
  join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa and C.CodigoPerCalculo = P.CodigoPerCalculo
  join Evento E on E.CodigoEvento = C.CodigoEvento
  where P.CodigoTipoCalc in (20, 21) and P.Compet = :pInicio and E.CodigoEstrut = '98.01.04' and C.ValorEvento > 0)";

// The figures of a return of a collective agreement's differences (tax codes 650 and 660): the stored taxes of the
// difference payrolls that the grouping period gathers, of its competences.
constexpr char kGroupedFigures[] = R"(
  select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, I.CodigoOutEmp, I.BaseFGTSNorm, I.BaseFGTS13, I.BaseINSSEmp,
    I.BaseINSS13Emp, I.ValorINSS + I.ValorINSS13, I.ValorFGTSNorm, I.ValorFGTS13
  from PeriodoCalculo P
  join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  where P.CodigoTipoCalc = 5 and P.CodigoPerCalculoAgrupador = :pAgrupador
    and P.Compet between :pCompetInicial and :pCompetFinal and I.ComProcesso = 1)";

// The workers of the return, with their figures (the first slot), by establishment. The second slot takes the
// selections. Interns are not declared.
constexpr char kWorkers[] = R"(
with Figura(CodigoEmpresa, CodigoEstab, CodigoFuncContr, CodigoOutEmp, Remuneracao, Remuneracao13, BaseINSS, BaseINSS13,
            INSS, FGTS, FGTS13) as (%s)
select I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr, F.NomeFunc, F.PISFunc, F.DataAdm, F.CBO, T.TipoContr,
  total(I.Remuneracao) as Remuneracao, total(I.Remuneracao13) as Remuneracao13, total(I.BaseINSS) as BaseINSS,
  total(I.BaseINSS13) as BaseINSS13, total(I.INSS) as INSS, total(I.FGTS) as FGTS, total(I.FGTS13) as FGTS13,
  (select A.AgenteNocivo from FuncAdicional A where A.CodigoEmpresa = I.CodigoEmpresa
     and A.CodigoFuncContr = I.CodigoFuncContr and A.DataInicial <= :pFim
   order by A.DataInicial desc limit 1) as AgenteNocivo,
  (select K.CodigoAfastSEFIP from Rescisao R join CausaRescisao K on K.CodigoCausa = R.CodigoCausa
   where R.CodigoEmpresa = I.CodigoEmpresa and R.CodigoFuncContr = I.CodigoFuncContr and R.Complementar = 1
     and R.DataResc between :pInicio and :pFim) as Movimento,
  (select R.DataResc from Rescisao R where R.CodigoEmpresa = I.CodigoEmpresa and R.CodigoFuncContr = I.CodigoFuncContr
     and R.Complementar = 1 and R.DataResc between :pInicio and :pFim) as DataMovimento
from Figura I
join VFuncionarioNaData F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
  and F.DataRef = :pFim
join TipoContrato T on T.CodigoTipoContr = F.CodigoTipoContr
where T.TipoContr <> '05' %s
group by I.CodigoEmpresa, I.CodigoEstab, I.CodigoFuncContr
order by I.CodigoEmpresa, I.CodigoEstab, F.PISFunc, I.CodigoFuncContr)";

constexpr char kEstablishment[] = R"(
select E.CodigoEmpresa, E.CodigoEstab, E.NomeEstab, E.TipoInscr, E.InscrFederal, E.DescrTipoLograd, E.EnderecoEstab,
  E.NumEnderEstab, E.BairroEnderEstab, E.CepEnderEstab, E.NomeMunic, E.SiglaEstado
from VEstab E where E.CodigoEmpresa = :pEmpresa and E.CodigoEstab = :pEstab)";

int ReturnCode(const TSefipParametros& p) {
  return p.codigo_recolhimento == 0 ? kOrdinaryReturn : p.codigo_recolhimento;
}
// A return of a collective agreement's differences, of a grouping period.
bool IsGrouped(const TSefipParametros& p) { return ReturnCode(p) == 650 || ReturnCode(p) == 660; }

std::string Digits(std::string_view text) {
  std::string digits;
  for (char character : text) {
    if (character >= '0' && character <= '9') digits += character;
  }
  return digits;
}

// A text field: capitals without accents, left-aligned and cut to its width.
std::string Alpha(std::string_view text, int width) {
  return PreencherDireita(LeftStr(UpperCase(LimparAcentuacao(Trim(text))), width), width);
}

// A number field: digits, zero-filled on the left.
std::string Number(std::string_view digits, int width) {
  return PreencherEsquerda(RightStr(digits, width), width, '0');
}
std::string Number(std::int64_t value, int width) { return Number(IntToStr(value), width); }
std::string Cents(double amount, int width) { return Number(Round(amount * 100), width); }
std::string Day(TDateTime day) { return FormatDateTime("ddmmyyyy", day); }

// Ends a record: blanks up to its last column, which holds "*".
std::string Close(std::string record) {
  return PreencherDireita(LeftStr(record, kRecordWidth - 1), kRecordWidth - 1) + "*";
}

std::string Employee(const TDataSet& row) {
  return "Empresa " + row["CodigoEmpresa"].AsString() + ", contrato " + row["CodigoFuncContr"].AsString() + " (" +
         row["NomeFunc"].AsString() + ")";
}

void RequireOf(bool present, const std::string& whom, std::string_view what) {
  if (!present) throw Exception(whom + ": falta " + std::string(what) + ", que a SEFIP exige.");
}

// The worker's category of the return, from the kind of contract.
std::string Category(const TDataSet& worker, int employer_kind) {
  const std::string kind = worker["TipoContr"].AsString();
  if (employer_kind == kEmployerWithCpf && kind != "11") return "06";  // a household employee
  if (kind == "07") return "07";
  if (kind == "08") return "05";
  if (kind == "04") return "11";
  if (kind == "11") return "13";
  return "01";
}

// The occurrence of exposure to harmful agents: 01 none; 02, 03 and 04 for retirement after 15, 20 and 25 years.
std::string Occurrence(const TDataSet& worker) {
  const std::string years = Trim(worker["AgenteNocivo"].AsString());
  if (years == "15") return "02";
  if (years == "20") return "03";
  if (years == "25") return "04";
  return "01";
}

class SefipWriter {
 public:
  explicit SefipWriter(const TSefipParametros& p) : p_(p) {
    first_ = StartOfTheMonth(DateOf(p.competencia));
    last_ = EndOfTheMonth(first_);
  }

  std::vector<std::string> Lines() {
    const std::string filters =
        FilterInterval("I.CodigoEmpresa", EmpresasGrupoCalculo(p_.grupo, p_.empresas)) +
        FilterInterval("I.CodigoEstab", p_.estabelecimentos) + FilterInterval("I.CodigoFuncContr", p_.contratos) +
        (p_.codigo_out_emp > 0 ? " and I.CodigoOutEmp = " + ValorParaSQL(Variant(p_.codigo_out_emp)) : "");
    const bool grouped = IsGrouped(p_);
    TParams params{{"pInicio", first_}, {"pFim", DateOf(last_)}};
    if (grouped) {
      params.Set("pAgrupador", p_.periodo_agrupador);
      params.Set("pCompetInicial", StartOfTheMonth(DateOf(p_.competencia_inicial)));
      params.Set("pCompetFinal", DateOf(p_.competencia_final));
    }
    TDataSet workers = ExecutarSQL(Format(kWorkers, grouped ? kGroupedFigures : kMonthlyFigures, filters), params);
    std::vector<std::string> lines;
    int company = 0, establishment = 0, employer_kind = 0, written = 0;
    std::string registration;
    bool establishment_taken = false;
    for (auto& worker : workers.Rows()) {
      if (worker["CodigoEmpresa"].AsInteger() != company || worker["CodigoEstab"].AsInteger() != establishment) {
        company = worker["CodigoEmpresa"].AsInteger();
        establishment = worker["CodigoEstab"].AsInteger();
        TDataSet place = ExecutarSQL(kEstablishment, TParams{{"pEmpresa", company}, {"pEstab", establishment}});
        const int fpas = TDadosGPS(company, PegarTabelaGPS(company, establishment, 0, ""), first_).codigo_fpas;
        establishment_taken = !p_.separar_fpas || p_.codigo_fpas <= 0 || fpas == p_.codigo_fpas;
        if (!establishment_taken) continue;
        const std::string whom = "Empresa " + IntToStr(company) + ", estabelecimento " + IntToStr(establishment);
        RequireOf(!place.IsEmpty() && !Digits(place["InscrFederal"].AsString()).empty(), whom,
                  "a inscrição federal do estabelecimento");
        RequireOf(fpas > 0, whom, "o código FPAS da tabela GPS em vigor na competência");
        employer_kind = place["TipoInscr"].AsInteger();
        registration = Number(Digits(place["InscrFederal"].AsString()), 14);
        if (lines.empty()) lines.push_back(Header(place));
        lines.push_back(EstablishmentRecord(place, fpas));
      }
      if (!establishment_taken) continue;
      lines.push_back(WorkerRecord(worker, employer_kind, registration));
      ++written;
      fgts_cents_ += Round(worker["FGTS"].AsFloat() * 100);
    }
    establishments_ = static_cast<int>(lines.size()) - 1 - written;
    workers_ = written;
    if (written == 0) throw Exception("Nenhum trabalhador a declarar na competência " + Competence() + ".");
    lines.push_back(Trailer(written));
    return lines;
  }

  // Of the lines made.
  TSefipResumo Summary() const {
    return {.estabelecimentos = establishments_, .trabalhadores = workers_, .fgts = fgts_cents_ / 100.0};
  }

 private:
  std::string Competence() const { return FormatDateTime("mm/yyyy", first_); }

  std::string Address(const TDataSet& place) const {
    return Trim(place["DescrTipoLograd"].AsString() + " " + place["EnderecoEstab"].AsString() + " " +
                place["NumEnderEstab"].AsString());
  }

  std::string Header(const TDataSet& place) const {
    const int code = ReturnCode(p_);
    return Close("00" + Number(place["TipoInscr"].AsInteger(), 1) +
                 Number(Digits(place["InscrFederal"].AsString()), 14) + Alpha(place["NomeEstab"].AsString(), 30) +
                 Alpha(Address(place), 50) + Alpha(place["BairroEnderEstab"].AsString(), 20) +
                 Number(Digits(place["CepEnderEstab"].AsString()), 8) + Alpha(place["NomeMunic"].AsString(), 20) +
                 Alpha(place["SiglaEstado"].AsString(), 2) + FormatDateTime("yyyymm", first_) + Number(code, 3) +
                 (p_.modalidade == 0 ? std::string(" ") : IntToStr(p_.modalidade)) + Number(p_.tipo_arquivo, 1));
  }

  std::string EstablishmentRecord(const TDataSet& place, int fpas) const {
    return Close("10" + Number(place["TipoInscr"].AsInteger(), 1) +
                 Number(Digits(place["InscrFederal"].AsString()), 14) + Alpha(place["NomeEstab"].AsString(), 40) +
                 Alpha(Address(place), 50) + Alpha(place["BairroEnderEstab"].AsString(), 20) +
                 Number(Digits(place["CepEnderEstab"].AsString()), 8) + Alpha(place["NomeMunic"].AsString(), 20) +
                 Alpha(place["SiglaEstado"].AsString(), 2) + Number(fpas, 3));
  }

  std::string WorkerRecord(const TDataSet& worker, int employer_kind, const std::string& registration) const {
    const std::string whom = Employee(worker);
    const std::string pis = Digits(worker["PISFunc"].AsString());
    RequireOf(!pis.empty(), whom, "o número do PIS");
    RequireOf(!worker["DataAdm"].IsNull(), whom, "a data de admissão");
    RequireOf(!Trim(worker["CBO"].AsString()).empty(), whom, "o CBO do cargo");
    const std::string movement = Trim(worker["Movimento"].AsString());
    RequireOf(worker["DataMovimento"].IsNull() || !movement.empty(), whom,
              "o código de afastamento da SEFIP da causa da rescisão");
    return Close("30" + Number(employer_kind, 1) + registration + Number(pis, 11) +
                 Day(worker["DataAdm"].AsDateTime()) + Category(worker, employer_kind) +
                 Alpha(worker["NomeFunc"].AsString(), 70) + Number(Digits(worker["CBO"].AsString()), 6) +
                 Cents(worker["Remuneracao"].AsFloat(), 15) + Cents(worker["Remuneracao13"].AsFloat(), 15) +
                 Occurrence(worker) + Cents(worker["BaseINSS"].AsFloat(), 15) +
                 Cents(worker["BaseINSS13"].AsFloat(), 15) + Cents(worker["INSS"].AsFloat(), 15) +
                 Cents(worker["FGTS"].AsFloat(), 15) + Cents(worker["FGTS13"].AsFloat(), 15) + Alpha(movement, 2) +
                 (movement.empty() ? std::string(8, ' ') : Day(worker["DataMovimento"].AsDateTime())));
  }

  std::string Trailer(int workers) const {
    return Close("90" + std::string(51, '9') + Number(workers, 6) + Number(fgts_cents_, 15));
  }

  const TSefipParametros& p_;
  TDateTime first_, last_;
  std::int64_t fgts_cents_ = 0;
  int establishments_ = 0;
  int workers_ = 0;
};

void Validate(const TSefipParametros& p) {
  if (p.competencia == TDateTime()) throw Exception("Informe a competência da SEFIP.");
  if (p.tipo_arquivo < 1 || p.tipo_arquivo > kGroupedFileKind) {
    throw Exception("Tipo de arquivo da SEFIP inválido: " + IntToStr(p.tipo_arquivo) + " (de 1 a 5).");
  }
  const int code = ReturnCode(p);
  if (!InStrArray(IntToStr(code), kReturnCodes)) {
    throw Exception("Código de recolhimento da SEFIP inválido: " + IntToStr(code) + ".");
  }
  const bool grouped = IsGrouped(p);
  if (grouped != (p.tipo_arquivo == kGroupedFileKind)) {
    throw Exception(
        "Os códigos de recolhimento 650 e 660 vão somente com o tipo de arquivo 5, e este somente com eles.");
  }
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
  return summary;
}
