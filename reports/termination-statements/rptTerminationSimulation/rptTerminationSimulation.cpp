#include "host/baselib/client_data_module.h"
#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "host/payrollpacklib/esocial_reasons.h"
#include "reports/termination-statements/rptTerminationSimulation/notice_days.h"

namespace {

constexpr char kInstance[] = "SimulTUV";
constexpr char kTrctInstance[] = "TermoTRCTSimulaRescisao";
constexpr int kTypedLines = 20;

// Rescisao.AvisoPrevio
constexpr int kNoNotice = 0;
constexpr int kNoticeIndemnified = 2;
constexpr int kNoticeWaived = 3;
constexpr int kNoticePartlyWorked = 4;
// Rescisao.InicioContagem: a notice's days run from the day after it is given, worked or in lieu, as the law counts
// them; the day it is given is worked and paid by the balance of salary.
constexpr int kCountsFromNextDay = 2;
// CausaRescisao.TipoCausa of the causes whose notice the employer owes, and may indemnify: a dismissal without just
// cause (or an indirect one) and an agreement. Any other cause indemnifies no notice.
constexpr int kEmployerNoticeCauses[] = {1, 7};
constexpr int kAgreementCause = 7;  // art. 484-A

// The procedures whose typed line is a reference, and the kinds of reference that are always one.
constexpr int kReferenceProcedures[] = {0, 3, 16, 20, 23, 24, 93, 97, 98};
constexpr int kReferenceInHours = 1;
constexpr int kReferenceByProcedure = 4;
constexpr int kHoursOrDaysProcedures[] = {1, 4, 36};

constexpr char kAlreadyTerminated[] =
    "Não é possível realizar a simulação de rescisão para funcionários que já possuem rescisão cadastrada!";

// The fields of the termination row that the simulation writes, each with the parameter that gives it, or else what
// it is in the user's terms.
struct WrittenField {
  std::string_view field;
  std::string_view parameter;
  std::string_view description;
};
constexpr WrittenField kWrittenFields[] = {
    {"CodigoEmpresa", "pCodigoEmpresa", ""},
    {"CodigoFuncContr", "pCodigoFuncContr", ""},
    {"TipoRescisao", "", "o tipo da rescisão"},
    {"AvisoPrevio", "pAvisoPrevio", ""},
    {"CodigoCausa", "pCodigoCausa", ""},
    {"DataAvPrevio", "pDataAvisoPrevio", ""},
    {"DiasAvInden", "pDiasAvisoIndenizadoReavido", ""},
    {"DiasAvisoTrab", "pDiasAvisoPrevioTrab", ""},
    {"Complementar", "", "a marca de rescisão complementar"},
    {"InicioContagem", "", "o início da contagem do aviso prévio"},
    {"DataResc", "pData", ""},
    {"CumpriuJornadaIntegralSemAfast", "pCumpriuJornada", ""},
    {"JornadaTrabSabCompenSemAfast", "pSabadoCompensado", ""},
    {"SaldoFGTS", "pSaldoFGTS", ""},
};

// A message's own text as the middle of a sentence: without the final stop and the line breaks.
std::string AsClause(std::string_view message) {
  std::string clause = Trim(Join(SplitLines(message), " "));
  while (!clause.empty() && clause.back() == '.') clause.pop_back();
  return clause;
}

// What the typed text of a line is to the event: hours typed as "7:30" or "7,5" become minutes.
std::optional<double> TypedMinutes(std::string_view text) {
  const std::string typed = Trim(text);
  const std::size_t colon = typed.find(':');
  if (colon == std::string::npos) {
    const double hours = StrToFloatDef(typed, -1);
    if (hours < 0) return std::nullopt;
    return std::round(hours * 60);
  }
  const int hours = StrToIntDef(typed.substr(0, colon), -1);
  const int minutes = StrToIntDef(typed.substr(colon + 1), -1);
  if (hours < 0 || minutes < 0 || minutes >= 60) return std::nullopt;
  return hours * 60.0 + minutes;
}

// Records the termination of each employee as it would be, calculates it, prints its statement and takes it all back.
class TrptTerminationSimulation final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;
  // The screen opens with the days worked as the notice allows them, and proposes no days of notice until one of
  // what they depend on is typed.
  void DepoisConfigurar() override {
    if (ParamUnCheck("pAvisoPrevio")) ConfigurarDiasAvisoTrab();
  }
  void DoParamChange(TkevParamItem& item) override;
  void DoParamExit(TkevParamItem& item) override;

 private:
  void LerParametros();
  void SimularRescisaoFuncionario();
  void GravarRescisao();
  void RefuseAnotherEnd() const;
  std::string WrittenFieldInUsersTerms(std::string_view field);
  [[noreturn]] void RaiseNotRecorded(const std::exception& error, std::string_view field);
  void GravarCampo(std::string_view field, const Variant& value, bool configured, std::string_view step,
                   std::string_view configuring_step);
  void GravarEventoMovimento(int line);
  Variant FormatarReferencia(int event, std::string_view typed, std::string_view parameter) const;
  void CalcularRescisao();
  void ImprimirDemonstrativo();
  bool CriarTermoRescisao();
  void ImprimirTermoRescisao();
  void LiberarModulos();
  void ConfigurarDiasAvisoTrab();
  void CalcularDiasAvisoIndenizadoReavido();
  void RetirarDiasPropostos();
  void VerificarVigenciaMotivo(TkevParamItem& item);

  TDateTime DateParameter(std::string_view name) const {
    return StrToDate(RepParam(ParamUnCheck(name) ? name : "pData"));
  }
  int Company() const { return Column("CodigoEmpresa").AsInteger(); }
  int Contract() const { return Column("CodigoFuncContr").AsInteger(); }
  TField Termination(std::string_view field) const { return FDMRescisao->Campo(field); }

  TCreated<TnDMReport> FDMRepDemonstRescisao;
  TCreated<TnDMReport> FDMRepTermoRescisaoCtroTrab;
  TCreated<TnDMClientDataSet> FDMRescisao;
  TCreated<TnDMClientDataSet> FDMRescisaoMovim;
  TDateTime FDataAvisoPrevio;
  TDateTime FDataResc;
  TDateTime typed_end_;  // the termination date as typed
  int FCodigoCausa = 0;
  int FDiasAvisoPrevioTrab = 0;
  int FAvisoPrevio = 0;
  int FDiasAvisoIndenizadoReavido = 0;
  double FSaldoFGTS = 0;
  std::string FCumpriuJornada;
  std::string FSabadoCompensado;
  bool FImprimirLayOutTRCT = false;
  int FRegistro = 0;
  int FTotalRegistro = 0;
  std::string step_;      // what was being written when a write failed
  std::string proposed_;  // the days of notice that the screen proposed, as it wrote them; "" for none
  bool trct_missing_ = false;
};

void TrptTerminationSimulation::ImprimirInterno() {
  TDataSet& employees = DataSet();
  if (employees.IsEmpty()) {
    // A contract hired after the notice's day, or already dismissed, is simulated on no day of its own.
    TnAviso avisos;
    avisos.AddAviso("Nenhum contrato selecionado está em atividade em " + RepParam("pDataAvisoPrevio") +
                    ", a data do aviso prévio: a simulação pede um contrato admitido até esse dia e sem demissão.");
    avisos.Listar();
    return;
  }
  FRegistro = 0;
  FTotalRegistro = employees.RecordCount();
  LerParametros();
  const TSimulationTransaction simulation;
  ControleConexao(false);
  struct Restored {
    TrptTerminationSimulation& report;
    ~Restored() {
      ControleConexao(true);
      report.LiberarModulos();
    }
  } restored{*this};
  for (auto& employee : employees.Rows()) {
    (void)employee;
    CommitAll();
    SimularRescisaoFuncionario();
    ++FRegistro;
    RepShowProgress(FRegistro, FTotalRegistro);
  }
}

void TrptTerminationSimulation::LerParametros() {
  FCodigoCausa = StrToIntDef(RepParam("pCodigoCausa"), 0);
  FDiasAvisoPrevioTrab = StrToIntDef(RepParam("pDiasAvisoPrevioTrab"), 0);
  FAvisoPrevio = StrToIntDef(RepParam("pAvisoPrevio"), 0);
  FSaldoFGTS = StrToFloatDef(RepParam("pSaldoFGTS"), 0);
  FCumpriuJornada = RepParam("pCumpriuJornada");
  FSabadoCompensado = RepParam("pSabadoCompensado");
  FImprimirLayOutTRCT = StrToIntDef(RepParam("pImprimirLayoutTRCT"), 0) == 1;
  FDataResc = DateParameter("pDataResc");
  FDataAvisoPrevio = DateParameter("pDataAvisoPrevio");
  FDiasAvisoIndenizadoReavido =
      ParamUnCheck("pDiasAvisoIndenizadoReavido") ? StrToIntDef(RepParam("pDiasAvisoIndenizadoReavido"), 0) : 0;
  typed_end_ = FDataResc;
  // The days worked of a notice worked in part run from the day after it is given.
  if (FAvisoPrevio == kNoticePartlyWorked) FDataResc = FDataAvisoPrevio + FDiasAvisoPrevioTrab;
}

// A termination date typed beside a notice that sets another is refused, naming both: the notice's end is not put in
// its place unseen. Without a notice, or with it waived, the date typed is the termination's.
void TrptTerminationSimulation::RefuseAnotherEnd() const {
  if (FDataResc == typed_end_) return;
  const std::string typed = DateToStr(typed_end_);
  const std::string end = DateToStr(FDataResc);
  if (FAvisoPrevio == kNoticeIndemnified) {
    throw Exception(
        Format("A data da rescisão digitada, %s, não é a do aviso prévio indenizado, %s: o contrato "
               "termina no dia em que o aviso é dado, e os dias indenizados contam-se do dia seguinte",
               typed, end));
  }
  throw Exception(
      Format("A data da rescisão digitada, %s, não é a do fim do aviso prévio trabalhado, %s: os %d dias "
             "trabalhados do aviso dado em %s contam-se do dia seguinte",
             typed, end, static_cast<int>(FDataResc - FDataAvisoPrevio), DateToStr(FDataAvisoPrevio)));
}

void TrptTerminationSimulation::SimularRescisaoFuncionario() {
  // This employee's writes, which the next employee must not see.
  TTransaction employee;
  if (PegarTemRegistro("RESCISAO", "CODIGOEMPRESA = " + ValorParaSQL(Company()) +
                                       " AND CODIGOFUNCCONTR = " + ValorParaSQL(Contract()))) {
    throw Exception(kAlreadyTerminated);
  }
  GravarRescisao();
  CalcularRescisao();
  if (FImprimirLayOutTRCT && CriarTermoRescisao()) {
    ImprimirTermoRescisao();
  } else {
    ImprimirDemonstrativo();
  }
  employee.RollBack();
}

void TrptTerminationSimulation::GravarCampo(std::string_view field, const Variant& value, bool configured,
                                            std::string_view step, std::string_view configuring_step) {
  if (!step.empty()) step_ = step;
  FDMRescisao->nClientDataSet.SetField(field, value);
  if (configured) {
    step_ = configuring_step;
    FDMRescisao->ConfigurarCampo(field);
  }
}

// Where a write of the termination row failed, as the user knows it: the parameter's caption, or what the field is.
std::string TrptTerminationSimulation::WrittenFieldInUsersTerms(std::string_view field) {
  for (const WrittenField& written : kWrittenFields) {
    if (!SameText(written.field, field)) continue;
    if (written.parameter.empty()) return " Isso ocorreu ao gravar " + std::string(written.description) + ".";
    const TnFraControle* editor = Param(written.parameter).Editor();
    return " Isso ocorreu ao gravar o valor de \"" + (editor ? editor->caption : std::string(written.parameter)) +
           "\".";
  }
  return "";
}

void TrptTerminationSimulation::RaiseNotRecorded(const std::exception& error, std::string_view field) {
  const std::string validation = FDMRescisao ? AsClause(FDMRescisao->nClientDataSet.UltimoErroApply()) : "";
  std::string message = "Não foi possível gravar a rescisão simulada. " + AsClause(error.what()) + ".";
  if (!validation.empty() && validation != AsClause(error.what())) {
    message += " O banco de dados a recusou: " + validation + ".";
  }
  throw Exception(message + WrittenFieldInUsersTerms(field));
}

void TrptTerminationSimulation::GravarRescisao() {
  step_.clear();
  try {
    FDMRescisao.reset();
    FDMRescisao = CriarDM<TnDMClientDataSet>("TnPyxDMRescisao", kInstance);
    TnClientDataSet& row = FDMRescisao->nClientDataSet;
    row.Open();
    row.Append();
    GravarCampo("CodigoEmpresa", Company(), false, "CodigoEmpresa", "");
    GravarCampo("CodigoFuncContr", Contract(), true, "CodigoFuncContr", "CodigoFuncContr ao configurar");
    GravarCampo("TipoRescisao", 1, true, "TipoRescisao", "TipoRescisao ao configurar");
    GravarCampo("AvisoPrevio", FAvisoPrevio, true, "AvisoPrevio", "AvisoPrevio ao configuração");
    GravarCampo("CodigoCausa", FCodigoCausa, true, "CodigoCausa", "CodigoCausa ao configuração");
    GravarCampo("DataAvPrevio", FDataAvisoPrevio, true, "DataAvPrevio", "DataAvPrevio ao configuração");
    GravarCampo("DiasAvInden", FDiasAvisoIndenizadoReavido, true, "DiasAvInden", "DiasAvInden configuração");
    GravarCampo("DiasAvisoTrab", FDiasAvisoPrevioTrab, true, "DiasAvisoTrab", "DiasAvisoTrab configuração");
    GravarCampo("Complementar", 1, true, "Complementar", "Complementar ao configurar");
    GravarCampo("InicioContagem", kCountsFromNextDay, true, "", "InicioContagem ao configuração");
    if (FAvisoPrevio == kNoNotice || FAvisoPrevio == kNoticeWaived || FAvisoPrevio == kNoticePartlyWorked) {
      step_ = "DataResc";
      row.SetField("DataResc", FDataResc);
    }
    FDMRescisao->ConfigurarCampo("DataResc");
    GravarCampo("CUMPRIUJORNADAINTEGRALSEMAFAST", FCumpriuJornada, true, "CumpriuJornadaIntegralSemAfast",
                "CumpriuJornadaIntegralSemAfast ao configuração");
    GravarCampo("JORNADATRABSABCOMPENSEMAFAST", FSabadoCompensado, true, "JornadaTrabSabCompenSemAfast",
                "JornadaTrabSabCompenSemAfast ao configuração");
    if (FSaldoFGTS > 0) GravarCampo("SALDOFGTS", FSaldoFGTS, false, "SaldoFGTS", "");
    // The post checks the whole row: a refusal names its own field.
    step_.clear();
    row.Post();
    step_ = "DataResc";
    FDataResc = DateOf(Termination("DataResc").AsDateTime());
    RefuseAnotherEnd();
    step_ = "DataResc ao configuração";
    if (row.ApplyUpdates(0) > 0) throw Exception(row.UltimoErroApply());
  } catch (const EAbort&) {
    throw;
  } catch (const EnField& error) {
    RaiseNotRecorded(error, error.FieldName());
  } catch (const std::exception& error) {
    RaiseNotRecorded(error, step_.substr(0, step_.find(' ')));
  }
  for (int line = 1; line <= kTypedLines; ++line) GravarEventoMovimento(line);
  // The days of salary balance as the screen would leave them after a change, in the module only.
  TnClientDataSet& row = FDMRescisao->nClientDataSet;
  row.Edit();
  row.SetField("DIASSALDOSALARIO", Termination("DIASSALDOSALARIO").AsFloat() + 1);
  row.Post();
}

void TrptTerminationSimulation::GravarEventoMovimento(int line) {
  const std::string code_parameter = "pCodigoEvento" + std::to_string(line);
  const std::string value_parameter = "pValorEvento" + std::to_string(line);
  const std::string code = Trim(RepParam(code_parameter));
  const std::string value = RepParam(value_parameter);
  if (code.empty() || Trim(value).empty()) return;
  const int event = StrToIntDef(code, -1);
  if (event < 0) throw Exception(Format("O evento digitado em %s, \"%s\", não é um código.", code_parameter, code));
  if (!FDMRescisaoMovim) {
    FDMRescisaoMovim = CriarDM<TnDMClientDataSet>("TnPyxDMRescisaoMovim", kInstance);
    FDMRescisaoMovim->nClientDataSet.Open();
  }
  TnClientDataSet& lines = FDMRescisaoMovim->nClientDataSet;
  lines.Append();
  lines.SetField("CodigoEmpresa", Termination("CodigoEmpresa").Value());
  lines.SetField("CodigoFuncContr", Termination("CodigoFuncContr").Value());
  lines.SetField("Complementar", Termination("Complementar").Value());
  lines.SetField("CodigoEvento", event);
  const int procedure = FDMRescisaoMovim->EdFindValueDataSetLookup("CodigoEvento", "CodigoProced").AsInteger();
  const int kind = FDMRescisaoMovim->EdFindValueDataSetLookup("CodigoEvento", "ReferEvento").AsInteger();
  const bool reference = std::ranges::find(kReferenceProcedures, procedure) != std::end(kReferenceProcedures) ||
                         kind == kReferenceInHours ||
                         (kind == kReferenceByProcedure &&
                          std::ranges::find(kHoursOrDaysProcedures, procedure) != std::end(kHoursOrDaysProcedures));
  if (reference) {
    lines.SetField("ReferEvento", FormatarReferencia(event, value, value_parameter));
  } else {
    const double amount = StrToFloatDef(Trim(value), std::nan(""));
    if (std::isnan(amount)) {
      throw Exception(Format("O valor digitado em %s, \"%s\", não é um número.", value_parameter, Trim(value)));
    }
    lines.SetField("ValorEvento", amount);
  }
  try {
    lines.Post();
  } catch (const std::exception& error) {
    lines.Cancel();
    throw Exception(Format("O evento %d de %s não foi gravado: %s", event, code_parameter, error.what()));
  }
  if (lines.ApplyUpdates(0) > 0) {
    throw Exception(Format("O evento %d de %s não foi gravado: %s", event, code_parameter, lines.UltimoErroApply()));
  }
}

Variant TrptTerminationSimulation::FormatarReferencia(int event, std::string_view typed,
                                                      std::string_view parameter) const {
  const TpyxOMascEvento masks;
  if (masks.IsInHours(event)) {
    const std::optional<double> minutes = TypedMinutes(typed);
    if (!minutes) {
      throw Exception(Format("A referência digitada em %s, \"%s\", não é um tempo em horas.", parameter, Trim(typed)));
    }
    return *minutes;
  }
  const double number = StrToFloatDef(Trim(typed), std::nan(""));
  if (std::isnan(number)) {
    throw Exception(Format("A referência digitada em %s, \"%s\", não é um número.", parameter, Trim(typed)));
  }
  return number;
}

void TrptTerminationSimulation::CalcularRescisao() {
  TCalculoFolha calculation;
  calculation.SetTipoCalculo(kCalculoRescisao);
  calculation.SetCompetencia(DateOf(StartOfTheMonth(FDataResc)));
  calculation.SetDataInicial(DateOf(StartOfTheMonth(FDataResc)));
  calculation.SetDataFinal(FDataResc);
  calculation.SetDataPgto(DateOf(Termination("DataPgtoResc").AsDateTime()));
  calculation.SetEmpresas(std::to_string(Company()));
  calculation.SetFuncionarios(std::to_string(Contract()));
  calculation.SetDataPgtoDireito(DateOf(Termination("DataPgtoResc").AsDateTime()));
  calculation.SetComplementar(Termination("Complementar").AsInteger());
  calculation.SetDescricao("Simulação de Rescisão");
  try {
    calculation.ExecutarCalculo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    nMessageDlg("Erro decorrente da simulação de rescisão. " + std::string(error.what()), {"Ok"});
  }
  if (!EhWeb() && !EhHttp()) calculation.Avisos().Listar();
}

void TrptTerminationSimulation::ImprimirDemonstrativo() {
  try {
    if (!FDMRepDemonstRescisao) FDMRepDemonstRescisao = CriarDM<TnDMReport>("rrTerminationStatement", kInstance);
    TkevPrismParam& options = FDMRepDemonstRescisao->Params();
    const std::string company = std::to_string(Company());
    options.SetValues("pEmpresaAtiva", company);
    options.SetValues("pCodigoEmpresa", company);
    options.SetValues("pCodigoFuncContr", std::to_string(Contract()));
    options.SetValues("pSimulacao", "1");
    options.SetValues("pComLote", "0");
    options.SetValues("pDetalharEventosProfessores", "0");
    options.SetValues("oStep_1", "0");
    options.SetValues("pDemonstMed", "1");
    options.SetValues("pDetalharFaltas", "1");
    options.SetValues("pTipoEvento", "4;5;6");
    options.SetValues("pCopias", "1");
    options.SetValues("pSepararEv64_66_67", "1");
    options.SetValues("pPlanoSaude", "4");
    options.SetValues("pPensaoJudicial", "1");
    RepInterno(*FDMRepDemonstRescisao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    throw Exception("Erro decorrente ao relatório: " + std::string(error.what()));
  }
}

// Where the host has no simulated TRCT term, the statement prints in its place, and the user is told once.
bool TrptTerminationSimulation::CriarTermoRescisao() {
  if (FDMRepTermoRescisaoCtroTrab) return true;
  if (trct_missing_) return false;
  try {
    FDMRepTermoRescisaoCtroTrab = CriarDM<TnDMReport>("rrTRCTSimulationTerm", kTrctInstance);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    trct_missing_ = true;
    MsgMensagem(TMsgKind::kNotice,
                "Este sistema ainda não tem o termo de rescisão simulado: imprime-se o demonstrativo da rescisão.");
    return false;
  }
}

void TrptTerminationSimulation::ImprimirTermoRescisao() {
  try {
    TkevPrismParam& options = FDMRepTermoRescisaoCtroTrab->Params();
    const auto blank = [&options](std::initializer_list<const char*> names) {
      for (const char* name : names) options.SetValues(name, "");
    };
    options.SetValues("pEmpresaAtiva", ExternalVar("gCodigoEmpresaAtiva"));
    options.SetValues("pComLote", "0");
    blank({"pLote"});
    options.SetValues("pImprHoraCentes", "1");
    blank({"pListarEmBranco", "pListarZerados"});
    options.SetValues("pSepararEvHorasExtras", "1");
    blank({"pListarReferenciaEventos95And115", "pDataInicial", "pDataFinal", "pComplementarCheck", "pCodigoGrupoProc"});
    // The employee being simulated, not the whole selection.
    options.SetValues("pCodigoEmpresa", std::to_string(Company()));
    options.SetValues("pCodigoFuncContr", std::to_string(Contract()));
    options.SetValues("pImpRazaoSocial", "0");
    blank({"pPreencherNomeFunc", "pOrgaoHomolog", "pSepararEv64_66_67", "pCampo27", "pExibir", "pGerarLog", "pCopias",
           "pRelatorios", "pCopiasHomologacao", "pListarLiquidoHomolog", "pCopiasQuitacao", "pListarLiquidoQuit",
           "pData", "pLocal", "pInfoCaixa"});
    options.SetValues("oStep_1", RepParam("oStep_1"));
    for (const char* name : {"pDemonstMed", "pDetalharFaltas", "pMediasNaoUtilizadas"}) options.SetValues(name, "1");
    blank({"pDetalharEventosProfessores", "pDataInicialPgto", "pDataFinalPgto", "pMoeda", "pDiaConversao",
           "pTipoEvento"});
    options.SetValues("pOrdenarFuncionario", "0");
    RepInterno(*FDMRepTermoRescisaoCtroTrab);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    throw Exception("Erro decorrente ao relatório: " + std::string(error.what()));
  }
}

void TrptTerminationSimulation::LiberarModulos() {
  FDMRescisao.reset();
  FDMRescisaoMovim.reset();
  FDMRepDemonstRescisao.reset();
  FDMRepTermoRescisaoCtroTrab.reset();
}

void TrptTerminationSimulation::DoParamChange(TkevParamItem& item) {
  if (SameText(item.Name(), "pAvisoPrevio")) {
    ConfigurarDiasAvisoTrab();
    CalcularDiasAvisoIndenizadoReavido();
  } else if (SameText(item.Name(), "pDiasAvisoPrevioTrab") || SameText(item.Name(), "pCodigoCausa")) {
    CalcularDiasAvisoIndenizadoReavido();
  }
}

void TrptTerminationSimulation::ConfigurarDiasAvisoTrab() {
  const bool worked = StrToIntDef(RepParam("pAvisoPrevio"), 0) != kNoticeIndemnified;
  Params().EdEnabledField("pDiasAvisoPrevioTrab", worked);
  if (!worked) SetValues("pDiasAvisoPrevioTrab", "");
}

// The days of notice that remain to be indemnified, proposed on the screen when the cause, the notice or its days
// worked change. Only a notice of the employer's, indemnified or worked in part, has days to propose: for any other
// (a resignation's, or a notice worked whole, whose days that the years add the calculation pays) the proposal is
// taken back, so that the termination is not paid days that were proposed for another notice.
void TrptTerminationSimulation::CalcularDiasAvisoIndenizadoReavido() {
  const Variant kind =
      PegarValorCampo("CausaRescisao", "TipoCausa", "CodigoCausa = :0", {StrToIntDef(RepParam("pCodigoCausa"), 0)});
  const int notice = StrToIntDef(RepParam("pAvisoPrevio"), 0);
  if (std::ranges::find(kEmployerNoticeCauses, VarToIntDef(kind, 0)) == std::end(kEmployerNoticeCauses) ||
      (notice != kNoticePartlyWorked && notice != kNoticeIndemnified)) {
    RetirarDiasPropostos();
    return;
  }
  const int company = StrToIntDef(RepParam("pCodigoEmpresa"), 0);
  const int contract = StrToIntDef(RepParam("pCodigoFuncContr"), 0);
  if (contract < 1 || company <= 0) return;
  const std::string date = Trim(RepParam(ParamUnCheck("pDataAvisoPrevio") ? "pDataAvisoPrevio" : "pData"));
  if (date.empty()) return;
  TnCalculoDiasAvisoIndenizado days;
  days.FCodigoEmpresa = company;
  days.FCodigoFuncContr = contract;
  days.FDataAvisoPrevio = StrToDate(date);
  days.FDiasAvisoPrevioTrab = StrToIntDef(RepParam("pDiasAvisoPrevioTrab"), 0);
  days.CalcularDiasAvisoPrevioIndenizado();
  // Under an agreement half the notice is indemnified: the termination keeps the half's whole days.
  FDiasAvisoIndenizadoReavido =
      VarToIntDef(kind, 0) == kAgreementCause ? days.FDiasAvisoIndenizado / 2 : days.FDiasAvisoIndenizado;
  if (ParamUnCheck("pDiasAvisoIndenizadoReavido")) {
    proposed_ = IntToStr(FDiasAvisoIndenizadoReavido);
    SetValues("pDiasAvisoIndenizadoReavido", proposed_);
  }
}

// Clears the days that the screen proposed; days that the clerk typed stay, as the termination decides what they are
// worth to its cause.
void TrptTerminationSimulation::RetirarDiasPropostos() {
  FDiasAvisoIndenizadoReavido = 0;
  if (ParamUnCheck("pDiasAvisoIndenizadoReavido") && !proposed_.empty() &&
      RepParam("pDiasAvisoIndenizadoReavido") == proposed_) {
    SetValues("pDiasAvisoIndenizadoReavido", "");
  }
  proposed_.clear();
}

void TrptTerminationSimulation::DoParamExit(TkevParamItem& item) {
  if (!SameText(item.Name(), "pCodigoCausa") && !SameText(item.Name(), "pData")) return;
  if (StrToIntDef(RepParam("pCodigocausa"), 0) <= 0 || Trim(RepParam("pData")).empty()) return;
  VerificarVigenciaMotivo(item);
}

void TrptTerminationSimulation::VerificarVigenciaMotivo(TkevParamItem& item) {
  TnPyxUtilRescisaoESocialMotivo reasons;
  try {
    reasons.VerificarVigenciaMotivoESocial(StrToIntDef(RepParam("pCodigocausa"), 0), StrToDate(RepParam("pData")));
  } catch (const EnParam&) {
    throw;
  } catch (const std::exception& error) {
    throw EnParam(item, error.what());
  }
}

}  // namespace

REGISTER_REPORT(TrptTerminationSimulation)
