// The vacation receipt while it is edited, checked and saved: one row of ReciboFerias with the rules of a receipt.
// The simulation appends one for each employee, posts it and applies it; a screen would drive it the same way.
//
// The record and its answers to the framework are in vacation_receipt.cpp, the checks before posting in
// receipt_checks.cpp, the validation in receipt_validation.cpp, the accrual period's figures in accrual_figures.cpp,
// and the routines that the saving, the defaults and the questions share in receipt_routines.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/baselib/activity.h"
#include "host/baselib/sql.h"
#include "host/corelib/json_document.h"
#include "host/payrollcalclib/payroll_calculation.h"
#include "reports/vacation-simulation/rptVacationSimulation/receipt_base.h"

// The instance name under which the simulation creates its modules.
inline constexpr char kSimulationInstance[] = "SimulTUV";

// The host's progress window while what follows a saved or deleted receipt runs: shown, stepped once, and hidden when
// this goes, whatever happens meanwhile.
class TReceiptProgress {
 public:
  TReceiptProgress() {
    frame_.ConfigurarProgressoTotal("Excluindo...", 1);
    frame_.IncProgressoTotal();
  }
  ~TReceiptProgress() { frame_.Hide(); }
  TReceiptProgress(const TReceiptProgress&) = delete;
  TReceiptProgress& operator=(const TReceiptProgress&) = delete;

 private:
  TnFraProgresso frame_;
};

class TdmVacationReceipt final : public TdmVacationReceiptBase {
 public:
  TdmVacationReceipt();
  ~TdmVacationReceipt() override { DesligarGradeDiasDescon(); }

  std::string ChavePrimaria() const override {
    return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS";
  }
  std::string CamposPesquisaChave() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA;DATAFINALFERIAS_MAIORIGUAL"; }
  static bool PegarTipoObjeto() { return true; }
  // Adds the menu item of the receipts when `modules` holds module 2.
  static void GerarPrincAction(TnActionList& actions, std::function<void()> on_execute, int modules);

  void ValidarDado() override;
  void ConfigurarCampo(std::string_view field) override;
  void ConfigurarAutoValor(std::string_view field) override;
  // Before a form is built: the grid's field of dates to disregard, and in the web client the expressions by which it
  // fills and enables the fields as the user types.
  void AntesConfigurar() override;
  void ConfigurarExpressoesCloud();
  // The web client's check of the accrual period, told whether planned vacations are calculated, nobody answers and
  // the application runs its tests.
  std::string PegarExpressaoVerificaPeriodo() const;

  void DoBeforeOpen() override;
  void DoAfterInsert() override;
  void DoAfterEdit() override;
  void DoBeforePost() override;
  void DoAfterPost() override;
  void DoAfterCancel() override;
  void DoAfterScroll() override;
  void Refresh() override;
  void DoAfterApplyUpdates() override;
  void DoBeforeUpdateRecord(TUpdateRecord& record) override;
  void DoAfterUpdateRecord(TUpdateRecord& record) override;

  // --- Set from outside before posting (the simulation hands in its own grid of dates).
  TnClientDataSet* FDiasDescon = nullptr;  // the grid of dates to disregard: one date field "Data"
  int FTotDiasDesconsidera = 0;            // days to disregard handed in; always added to the end date

  // --- Checks and derived values before posting.
  void ProcessarAntesGravar();
  std::string ReciboJaExistente(TDateTime stored_end);
  void InserirEstabilidade();
  void ExcluirEstabilidade(TDateTime start);
  void GravarEstabilidade();
  void CalcularDiasDobro();

  // --- Validation.
  void ValidarCompetenciaInicial();
  void ValidarLimiteAbono();
  void ValidarAfastamentoExistente();
  void ValidarFilialForaSistema();
  void ValidarAcaoUsuario(int company, TDateTime start) const;

  // --- Calculation, on the receipt's screen: the host's calculation of the current receipt.
  void Calcular();
  void ExecutarCalculo();
  void CarregarRecibosParcelados();
  bool TemRecibosParcelados() const { return !FCursorReciboFeriasParcelado.IsEmpty(); }

  // --- Deletion: what the receipt's calculation left outside it goes with it.
  void DoBeforeDelete() override;
  void DoAfterDelete() override;
  void ExcluirIRRFFolha();
  void LimparDebitosFolha();
  void ExcluirPagamentosParcelados();
  // The movement rows of the third of a vacation paid apart: written when the third is not paid with the rest, removed
  // when it is. All or none; a failure passes on with nothing queued.
  void GravarUmTerco();
  void ConfirmarExclusaoRecibosPosteriores();
  void ValidarPeriodosApuracaoAbertos(int company, TDateTime first, TDateTime second) const;

  // --- The accrual period's figures.
  void AtualizarDadosPeriodoAquisitivo();

  // --- Field states and the dates to disregard.
  void ConfigurarCamposTipoRecibo();
  void ConfigurarParcelamento();
  // On a screen, the payment date is typed unless later instalments follow or the first receipt of a split vacation
  // keeps none.
  void ConfigurarDataPagamento();
  void ConfigurarDescontoVales();
  void ConfigurarDescontosSindicais();
  void ConfigurarConcessaoAbono();
  void DesabilitarAcoes();
  void HabilitarAcoes();
  void CarregarDiasDesconsiderar();
  // Puts the dates to disregard in their grid, when there is one, without the grid's AfterPost.
  void ShowDatesToDisregard();
  void LimparDiasDesconsiderar();
  void AtualizarDatasDesconsiderar();
  // A screen's grid of dates to disregard: the module follows its edits, after the grid's own handlers, until
  // DesligarGradeDiasDescon or the module's end, which the grid must outlive.
  void LigarGradeDiasDescon(TnClientDataSet& grid);
  void DesligarGradeDiasDescon();
  void DoDiasDesconPost(TnClientDataSet& grid);
  void DoDiasDesconEdit(TnClientDataSet& grid);
  void DoDiasDesconDelete(TnClientDataSet& grid);
  bool EhParcelaInicialSemPagamento() const;
  static bool EhPrimeiroRecibo(int sequence) { return sequence == 1; }
  bool PossuiEventosCalculados() const;
  // The key of the receipt's accrual period, for the web client.
  void PrepararDadosCloud();
  TJSONDocument FDataLimiteDadosCloud;

  // --- Routines that the saving, the defaults and the questions share.
  bool EhSimulacao() const;
  bool EhOrigemCalculo() const { return Campo("ORIGEMDADO").AsInteger() == 1; }
  void AjustarOrigemDado();
  // Whether the post must stop, as the user answers a question of that kind: 0 more days than the right, 1 the accrual
  // period is not over, 2 a start on a Friday, 3 fewer than 10 days.
  bool QuestionarUsuario(int kind) const;
  // Shows why the balance cannot be taken as it is; false when it is negative or not a whole number of days.
  bool ValidarSaldoDias() const;
  void ValidarAlteracaoParcelado();
  // False when the user declines to calculate a vacation over an open notice period.
  bool ConfirmarAvisoPrevio() const;
  bool ConfirmarRecalculo() const;
  void ValidarDiasAcimaDireito(double left, double asked);
  // Stops the post on the first day of the vacation where the law forbids a vacation to begin on it.
  void ValidarInicioFerias();
  void CarregarEstabilidadeSindicato();
  // The modules that others hold of what a saved or deleted receipt changes (leaves, accrual periods, stability,
  // plans), and the events module of the work area, read their rows again.
  void AtualizarCadastrosRelacionados();
  void AtualizarEventosAreaTrabalho();
  int PegarSindicatoFuncionario(TDateTime day) const;
  void AtualizarDataFinalFerias(int days);
  void GravarDiasDesconsiderar(const TUpdateRecord& record);

  // --- The values that follow from those the user chooses (receipt_defaults.cpp).
  void AtualizarConcessaoAbono();
  void AtualizarDataAbono();
  void ZerarDiasAbono();
  void AtualizarDiasDesconsiderarSindicato();
  void AtualizarDataRetorno();
  Variant PegarAdto13FeriasSindicato(TDateTime date) const;

  // --- The monthly payrolls that the vacation touches (receipt_monthly.cpp).
  int ClassificarPeriodoCalculo();
  bool TemProtocoloOuReciboBaixado() const;
  void PrepararCalculoNormal();
  void ExecutarCalculoNormal();
  std::unique_ptr<TCalculoFolha> FCalculoNormal;
  std::string FFuncCalcularProgFerias;  // ";"-separated contracts whose monthly payroll waits for planned vacations

  // --- Field states and small questions (receipt_screen.cpp).
  void AtualizarSituacaoProgramacao();
  std::vector<std::string> PegarParamRelatorios(std::string_view report) const;
  int TipoRecibo() const;
  bool EhDataInicialFeriasDigitada(std::string_view field) const;
  bool EhInicioPeriodoEspecial() const;
  void SugerirDiasFerias();
  void ValidarRecalculoParcelado();
  // How the receipt came about, as its screen shows it: "1" plan with receipt, "2" normal, "3" plan in part, "4"
  // collective.
  std::string FProgFerias;

  // --- The vacation plan, and the lookups that its copy and the checks share (receipt_plan.cpp).
  int ContarDiasDesconsiderar(int company, int contract, int sequence, TDateTime accrual_start,
                              TDateTime vacation_start) const;
  // Refuses a vacation that meets an absence; answers the last day of rest.
  TDateTime ValidarAfastamentosFerias(TDateTime start, TDateTime end);
  void OferecerProgramacaoFerias();
  // `plan` is on a row of ProgFerias; the receipt is being inserted, or changed when `changing`.
  void ImportaDadosProgFerias(const TDataSet& plan, bool changing);
  // The screen's "Buscar Programação de Férias" once the user has chosen `plan` (a ProgFerias row) in the plan's
  // consultation: the receipt being typed takes it when it is that plan's, else a receipt of it is found or made.
  void ImportarProgramacaoFerias(const TDataSet& plan);
  void CarregarDiasDesconsiderarProgramacao(TDateTime start, TDateTime end);
  // What the web client asks while a receipt is typed: the vacation's last day, and the days still owed.
  TJSONDocument BuscarDataFinalFeriasCloudAjax(int company, int contract, int sequence, TDateTime accrual_start,
                                               TDateTime vacation_start, double rest_days, double sold_days) const;
  std::optional<double> BuscarDiasFeriasCloudAjax(int company, int contract, TDateTime accrual_start,
                                                  TDateTime vacation_end) const;

  // --- Saving: the rows that follow a receipt (receipt_saving.cpp).
  void PrepararExclusao(const TUpdateRecord& record);
  // The contract's accrual periods corrected for its leaves by the host's process, after a deletion.
  void CorrigirPeriodosAquisitivos(const Variant& company, const Variant& contract, const Variant& accrual_start);
  void ExcluirDependentesRecibo(const TUpdateRecord& record);
  // The payment deadline of the accrual period, into _FDataLimPgto and gDataLimPgto.
  void AtualizarDataLimitePeriodo(TUpdateKind kind, int company, int contract, double rest_days, double sold_days,
                                  TDateTime accrual_start);
  // Whether the cursor's row has the key of the current receipt.
  bool EhMesmoRecibo(const TDataSet& cursor) const;
  // Interactive: not in test mode, not unattended, not the job executor.
  bool Interativo() const;

  // --- Working state.
  std::vector<TDateTime> FDatasDesconsiderar;
  bool FAtualizarDiasADesconsiderarSind = false;
  bool FPodeImportarDatasDesconsiderar = false;
  int FCodigoSind = 0;
  int FDiasEstabil = 0;
  int FCodigoEstabil = 0;
  int FCodigoMotivo = 0;
  int FDiasDireitoTotal = 0;
  bool FAlterouMovim = false;
  TDateTime FDataFimPerAquisAlterada;

  int _FDiasFaltas = 0;
  int _FDiasAfast = 0;
  int _FDiasLicRem = 0;
  int _FDiasLicMatern = 0;
  int _FDiasServMilit = 0;
  int _FSituacPeriodo = 0;
  int _FAvosFerias = 0;
  double _FDiasDireito = 0;
  double _FDiasJaPagos = 0;
  double _FDiasAbonoJaPagos = 0;
  double _FDiasSaldo = 0;
  TDateTime _FDataLimPgto;

  // Prepared for the saving of the accrual period: SQL literals, and "True" or "False".
  std::string gDiasAfast, gDiasDireito, gDiasFaltas, gDiasLicMatern, gDiasLicRem, gDiasServMilit;
  std::string gSitPeriodoAquis = "True";
  TDateTime gDataLimPgto;
  std::string gFeriasRescisao = "False";

 private:
  TDataSet cReciboFerias;
  TDataSet cPeriodoAquis03;
  TDataSet cPeriodoAquisMudarDataFinal;
  TDataSet cAfastamento;
  TDataSet FCursorReciboFeriasParcelado;
  // The vacation start whose values were last filled as the user left it: leaving it unchanged fills nothing again.
  std::string start_configured_;
  TDataSet cReciboFerias01;
  TDataSet curPeriodoCalculo;
  TDataSet curPeriodoCalculoAnt;
  TDataSet cPeriodoAquis;
  TDataSet cPeriodoAquisExcluir;
  TAutoExecBlockCommand FBlock;  // the writes that a routine groups, run together
  TnClientDataSet* linked_grid_ = nullptr;
  TnClientDataSet::Event FDiasDesconPost, FDiasDesconEdit, FDiasDesconDelete;  // the grid's own handlers
};
