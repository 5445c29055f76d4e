/*
 * Turns the report screen's choices into one set of arguments for the SEFIP generator and prints a
 * line for each file written. While the screen is open, the change and exit handlers decide which
 * fields can be filled and copy a grouping period's dates into them. At print time the parameters
 * are read once and passed to one or more runs, which share a generator object and differ only in
 * the FPAS code they ask for.
 */
#include "host/host.h"
#include "host/payrollbaselib/tax_control.h"
#include "host/payrollpacklib/sefip.h"

namespace {

constexpr int kFileLine = 8;
constexpr int kAllCodes = 0;
constexpr int kFpasSeparation = 1;
constexpr char kGroupedFileKind[] = "5";
constexpr int kNoProcess = 600;
constexpr char kReturnTaxGroup[] = "4.01";  // the tax codes of the return

// The FPAS codes of the selected companies' GPS tables in force at the competence.
constexpr char kFpasCodes[] = R"(
select G.CodigoFPAS from GPS G
where G.DataInicial = (select max(G1.DataInicial) from GPS G1 where G1.CodigoEmpresa = G.CodigoEmpresa
                         and G1.CodigoTabGPS = G.CodigoTabGPS and G1.DataInicial <= :pDataInicial) %s
group by G.CodigoFPAS)";

// The joins are inner ones, so a period with no row in PeriodoCalculoOutInf yields nothing.
constexpr char kGroupingPeriod[] = R"(
select POI.PeriodoInicial, POI.PeriodoFinal, P.Compet
from PeriodoCalculo P
join PeriodoCalculoOutInf POI on POI.CodigoEmpresa = P.CodigoEmpresa and POI.CodigoPerCalculo = P.CodigoPerCalculo
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoPerCalculo = :pCodigoPerCalc)";

// An integer parameter: 0 when blank; any other text that is no number is refused.
int IntegerOf(const std::string& text) { return TrimRight(text).empty() ? 0 : StrToInt(text); }

// Runs the host's SEFIP generator for the chosen competence: once, or once for each FPAS code of the selected
// companies. The generator writes each file; a line of the page says where, and what it holds.
class TrptSefipFile final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  // The tax code and its variation are taken among the taxes of the return's group.
  void DepoisConfigurar() override {
    TkolBaseDll::DepoisConfigurar();
    tax_control_.SetCodigoImposto("pCodigoImposto");
    tax_control_.SetVariacaoImposto("pVariacaoImposto");
    tax_control_.LimparImpostoGrupo();
    tax_control_.CriarControleImposto();
    tax_control_.AddImpostoGrupo(kReturnTaxGroup);
    ApplyChangeRules({"pTipoArqCombo", "pSepOrgan"});
  }

  void DoParamChange(TkevParamItem& item) override {
    // After a change of tax code the grouping fields stay open just for file kind 5 with tax 650
    // or 660; otherwise they are closed and emptied.
    if (item.Is("pCodigoImposto")) HabilitarAgrupador(TipoArquivoEh5() && ImpostoEh650ou660());
    if (item.Is("pTipoArqCombo")) {
      HabilitarAgrupador(TipoArquivoEh5());
      // Kind 5 goes with 650 or 660 and the other kinds with the remaining codes. Kind 5 with 650
      // keeps its code, while kind 5 with 115, or another kind with 650, has it cleared.
      if (TipoArquivoEh5() != ImpostoEh650ou660()) Params().Editor("pCodigoImposto").Clear();
    }
    if (item.Is("pSepOrgan")) {
      Params().EdEnabledField("pSepFPAS", Params().Editor("pSepOrgan").GetAsInteger() == kFpasSeparation);
    }
  }

  void DoParamExit(TkevParamItem& item) override {
    if (!item.Is("pCodigoPerCalculoAgrupador")) return;
    const int period = Params().Editor("pCodigoPerCalculoAgrupador").GetAsInteger();
    // A period of zero or less leaves the competence and dates as they were typed.
    if (period <= 0) return;
    const TDataSet row = ExecutarSQL(kGroupingPeriod, {Variant(ExternalVar("gCodigoEmpresa")), Variant(period)});
    Params().Editor("pCompet").SetAsString(row["Compet"].AsString());
    Params().Editor("pCompetIni").SetAsString(row["PeriodoInicial"].AsString());
    Params().Editor("pCompetFim").SetAsString(row["PeriodoFinal"].AsString());
  }

  void ImprimirInterno() override {
    TSefipParametros arguments{
        .empresas = RepParam("pCodigoEmpresa"),
        .estabelecimentos = RepParam("pCodigoEstab"),
        .codigo_out_emp = IntegerOf(RepParam("pCodigoOutEmp")),
        .contratos = RepParam("pCodigoFuncContr"),
        .terceiros = RepParam("pCodigoTerc"),
        .tipo_processo = kNoProcess,
        .tipo_arquivo = IntegerOf(RepParam("pTipoArqCombo")),
        .codigo_recolhimento = IntegerOf(RepParam("pCodigoImposto")),
        .variacao = IntegerOf(RepParam("pVariacaoImposto")),
        .tipo_gps = IntegerOf(RepParam("pTipoGPSCombo")),
    };
    arguments.modalidade = IntegerOf(RepParam("pModalidadeArquivo"));
    // The competence has no fallback, because the FPAS query depends on it. The grouping period
    // and its dates do have one, as they are blank whenever the grouping fields are closed.
    arguments.competencia = StrToDate(RepParam("pCompet"));
    arguments.grupo = IntegerOf(RepParam("pCodigoGrupoProc"));
    arguments.periodo_agrupador = StrToIntDef(Trim(RepParam("pCodigoPerCalculoAgrupador")), 0);
    arguments.competencia_inicial = StrToDateDef(RepParam("pCompetIni"), TDateTime());
    arguments.competencia_final = StrToDateDef(RepParam("pCompetFim"), TDateTime());

    TpyxOSefip generator;
    if (Param("pSepOrgan").GetAsInteger() != kFpasSeparation) {
      GerarSefip(generator, arguments, false, kAllCodes);
      return;
    }
    const int fpas = Param("pSepFPAS").GetAsInteger();
    // A positive code asks for that FPAS alone; zero or less means one run for each code found.
    if (fpas > 0) {
      GerarSefip(generator, arguments, true, fpas);
      return;
    }
    // With tables starting in January and June, a competence of May takes the January one. Two
    // companies with the same code give one run, since the query groups by code.
    TDataSet codes = ExecutarSQL(Format(kFpasCodes, FilterInterval("G.CodigoEmpresa", arguments.empresas)),
                                 {Variant(arguments.competencia)});
    for (auto& code : codes.Rows()) GerarSefip(generator, arguments, true, code.Fields(0).AsInteger());
  }

 private:
  TnControleImposto tax_control_;

  bool TipoArquivoEh5() const { return Params().Editor("pTipoArqCombo").GetAsString() == kGroupedFileKind; }
  bool ImpostoEh650ou660() const { return InStrArray(Params().Editor("pCodigoImposto").GetAsString(), {"650", "660"}); }

  void HabilitarAgrupador(bool enabled) const {
    for (const char* name : {"pCodigoPerCalculoAgrupador", "pCompetIni", "pCompetFim"}) {
      Params().EdEnabledField(name, enabled);
    }
    // ImprimirInterno reads these fields whatever the file kind, so values left in closed fields
    // would still reach the generator.
    if (!enabled) LimparAgrupador();
  }
  void LimparAgrupador() const {
    for (const char* name : {"pCodigoPerCalculoAgrupador", "pCompetIni", "pCompetFim"}) Params().Editor(name).Clear();
  }

  // One run, with the connection under the generator's control while it writes.
  void GerarSefip(TpyxOSefip& generator, TSefipParametros arguments, bool separate, int fpas) const {
    // The arguments are this run's own copy, so one run's code does not carry over to the next.
    arguments.separar_fpas = separate;
    arguments.codigo_fpas = fpas;
    CommitAll();
    ControleConexao(false);
    TSefipResumo written;
    try {
      written = generator.GenSefip(arguments);
    } catch (...) {
      // The connection flag is flipped on the failing path too, before the error goes on to the
      // caller; no line is printed for that run.
      ControleConexao(!ControleConexao());
      throw;
    }
    ControleConexao(!ControleConexao());
    SetValues("pFPAS", separate ? IntToStr(fpas) : "");
    SetValues("pArquivo", written.arquivo);
    SetValues("pEstabelecimentos", written.estabelecimentos);
    SetValues("pTrabalhadores", written.trabalhadores);
    SetValues("pFGTS", FormatAmount(written.fgts));
    RepPrintSection(kFileLine);
  }
};

}  // namespace

REGISTER_REPORT(TrptSefipFile)
