// The termination contract term (TRCT): one form per termination, with the employer, the employee and the contract
// from the main query, the termination's amounts in the form's numbered fields, totals and net, and the signatures.
// One design for the plug-ins that print it:
//
//   kRecorded           rptTRCTContractTerm: the recorded terminations, checked against their stored net, each
//                       followed on request by its ratification term or its discharge term.
//   kStoredSimulation   rptTRCTProcessSimulation: the simulations that the simulation tables keep, each followed by
//                       the simulated summary of the selection.
//   kProcessSimulation  rptTRCTSimulation: the termination that the simulation process has just recorded inside its
//                       own transaction, followed by its analytic summary; no checks after the form.
//   kDissolution        rptContractDissolutionTerm: the contracts dissolved by the parties (Resilicao, by Seq in place
//                       of the complement and DataResilicao in place of DataResc), in the same form with fewer
//                       options: no presentation levels, filler lines or chained reports, and amounts unrounded.
//
// The fields come from the catalogue of HomologNet codes (EventoHomolognet: field = code - 30000): earnings 50 to 98,
// field 99 apart, deductions 100 to 150. For each copy of a termination the run builds one TRubricaItem per field
// (rubrics.cpp), prints them three to a line with totals and net (layout.cpp), and checks and logs it (checks.cpp).
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/baselib/data_module.h"
#include "host/host.h"
#include "host/payrollcalclib/termination_rubric.h"

namespace trct {

// The totals of a calculation (net, earnings, deductions, ...) have codes from here on.
inline constexpr int kFirstTotalEvent = 5000;

enum class Kind { kRecorded, kStoredSimulation, kProcessSimulation, kDissolution };

// The catalogue's codes of the form's fields: the field is the code less kHomolognetBase.
inline constexpr int kHomolognetBase = kBaseCodigoHomolognet;
inline constexpr int kFirstEarningsCode = kPrimeiroCodigoRubrica;
inline constexpr int kLastEarningsCode = 30098;
inline constexpr int kAdjustmentCode = 30099;  // field 99, printed beside the gross total
inline constexpr int kFirstDeductionsCode = 30100;
inline constexpr int kLastDeductionsCode = 30150;

class TrctForm : public TkolBaseDll {
 public:
  TrctForm(TkolReport& report, Kind kind);
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }
  void ImprimirInterno() override;
  // The simulation TRCTs keep their screen's options consistent; the recorded one does nothing.
  void DepoisConfigurar() override { ApplyChangeRules({"pExibir", "pRelatorios"}); }
  void DoParamChange(TkevParamItem& item) override;

  // Writes line `index` of a rubric into the current cell of the line, and prints the line once it is full.
  void GravaRubrica(const TRubricaItem& rubrica, int index);

 private:
  using RubricList = std::vector<TRubricaItem>;

  bool Recorded() const { return kind_ == Kind::kRecorded; }
  bool Simulation() const { return kind_ == Kind::kStoredSimulation || kind_ == Kind::kProcessSimulation; }
  bool Dissolution() const { return kind_ == Kind::kDissolution; }

  // --- The run (trct_form.cpp)
  void Executar();
  void LerOpcoes();
  void CriarTermos();
  void CriarDemonstrativo();
  void AbrirDados();
  void PercorrerRescisoes();
  void ImprimirRescisao(bool last_copy);
  void PrepararRescisao();
  void LerRescisao();
  void ImprimirCabecalho();
  void ImprimirAssinatura();
  bool ComAssinaturas() const;
  void ImprimirTermos();
  void ImprimirDemonstrativo();
  bool ExigeHomologacao();
  void CortarCursores();
  void DescortarCursores();

  // --- The rubrics (rubrics.cpp)
  RubricList MontarListaRubricas(int first, int last);
  // Answers false when the field is dropped from the form.
  bool MontarRubrica(int code, TRubricaItem& rubrica);
  void MontarRubricaDissidio(int code, RubricList& list);
  int CampoDoEvento(int homolognet, int field) const;
  std::string TextoLinha(int field);
  double ReferenciaLinha(int field, double& memory);
  bool CampoObrigatorio(int field) const;
  int AvosPeriodoAquisitivo();
  void Armazenar(TRubricaItem& rubrica, const std::string& text, double reference, double value, int sign,
                 double logged_value);

  // --- The layout (layout.cpp)
  std::string TextoCampo(const TRubricaItem& rubrica, int index) const;
  void ImprimirLinhaRubricas();
  int DividirLegendas();
  std::string LinhaLegenda(int cell, int line) const;
  void ImprimirRestoLegendas(int more);
  void ImprimirLinhaTotal(const std::string& caption);
  void CalcularLinhasEmBranco();
  void ImprimirLista(const RubricList& list);
  int AlturaLista(const RubricList& list) const;
  void ImprimirVerbas();
  void ImprimirDeducoes();
  void ImprimirLiquido();
  void LimparCelulas();
  std::string Valor(double value) const;

  // --- Checks and log (checks.cpp)
  bool VerificarAntesImprimir();
  void VerificarLiquido();
  void VerificarLiquidoResilicao();
  void VerificarEventosForaDoFormulario();
  void ListarEventosHomolognet(int kind, const char* title);
  void LogCabecalho();
  void LogLinha(int field, int index, double value);
  void SalvarLog();

  // The main row's columns.
  TField Col(std::string_view name) const { return DataSet()[name]; }
  int Empresa() const { return Col("CODIGOEMPRESA").AsInteger(); }
  int Contrato() const { return Col("CodigoFuncContr").AsInteger(); }
  int Complementar() const { return Col("COMPLEMENTAR").AsInteger(); }
  // A recorded termination's later number, such as a collective agreement's supplement.
  bool Supplement() const { return Recorded() && Complementar() > 1; }
  TDateTime DataResc() const { return Col("DataResc").AsDateTime(); }
  // A stored simulation's rows also carry its dates of termination and payment, by which several simulations of one
  // contract stand apart.
  void AddSimulationDates(VariantArray& key) const {
    if (kind_ != Kind::kStoredSimulation) return;
    key.push_back(Col("DataResc"));
    key.push_back(Col("DataPgtoResc"));
  }
  // The event that the rubric being built reads: a termination event, an overdue vacation event or a difference.
  TField Ev(std::string_view name) const { return (*fld_source_)[name]; }

  const Kind kind_;
  std::string events_table_;  // RESCISAOEVENTO, or its simulated copy

  // Options
  bool em_branco_ = false;            // FEmBranco
  bool listar_zerados_ = false;       // FListarZerados
  bool gerar_log_ = false;            // FGerarLog
  int separar_ev_hora_extra_ = 0;     // FSepararEvHoraExtra
  bool separar_ev_64_66_67_ = false;  // FSepararEv64_66_67
  bool automatico_ = false, homologacao_ = false, quitacao_ = false;
  int exibir_ = 4;             // FExibir
  int copias_ = 1;             // FCopias
  int campo27_origem_ = 2;     // FCampo27Origem
  int imp_razao_social_ = -1;  // FImpRazaoSocial
  bool hora_centesimal_ = false;
  int referencia_95_115_ = 0;  // pListarReferenciaEventos95And115
  bool preencher_nome_func_ = false;
  std::string empresas_, contratos_, complementos_;  // the filters as SQL

  // The termination being printed
  RubricList rubricas_verbas_, rubricas_deducoes_;
  bool rubrica_deducoes_ = false;                // FRubricaDeducoes
  int linhas_verbas_ = 0, linhas_deducoes_ = 0;  // the printed lines of each list, captions' further lines included
  int qtde_linhas_verbas_ = 0, qtde_linhas_deducoes_ = 0;
  int coluna_ = 1;                                    // FColuna
  std::array<std::vector<std::string>, 3> legendas_;  // the lines of the captions of the line of cells
  double total_ = 0, total_verbas_ = 0;
  std::set<int> eventos_no_formulario_;  // the events of the termination that its rubrics have placed so far
  int ultima_rubrica_ = 0;               // FUltimaRubrica: lines of the rubric logged so far
  double faltas_ = 0;                    // FFaltas
  std::string percentual_insalubridade_, percentual_periculosidade_;
  double pensao_percentual_ = 0, pensao_fgts_ = 0;
  int linha_lida_ = 0;                    // the main row that LerRescisao read
  bool registro_completo_ = false;        // that row has all that the form requires
  const TDataSet* fld_source_ = nullptr;  // where the Fld* column references point
  bool tem_dissidio_ = false;             // the cut of the differences has rows

  // Side data
  TDataSet cur_evento_homolog_, cur_eventos_homolognet_, cur_liq_rescisao_, cur_rescisao_evento_,
      cur_eventos_sem_codigo_, cur_periodo_aquis_, cur_ferias_evento_venc_, cur_rescisao_evento_dissidio_,
      cur_sindicato_, cur_tipo_contrato_;
  TCreated<TnDMReport> dm_homologacao_, dm_quitacao_, dm_demonst_;
  std::unique_ptr<TnAviso> avisos_;
  std::vector<std::string> arquivo_log_;
  bool log_aberto_ = false;
};

}  // namespace trct
