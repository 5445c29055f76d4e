// The termination statement and the analytic summaries of a termination's events: one design, three plug-ins.
//
// The main query has a row per event of each termination (company, contract, complementary number). The run orders
// it by termination and then by the grouping that oStep_1 chooses, and walks it termination by termination, in one of
// two walks:
//
//   by classification (oStep_1 0 or 1)   ImprimirPorClassificacao: each row goes to ProcessarEventoClassificacao, which
//                                        lists it under its group (ClassifRescisao or CampoRescisao), with a subtotal
//                                        for each group;
//   by HomologNet code (oStep_1 2)       ImprimirPorHomolognet: the first row of a termination runs
//                                        ProcessarFuncionarioHomolognet, which builds and prints the earnings and the
//                                        deductions rubrics of the HomologNet form; each row then goes to
//                                        ProcessarEventoHomolognet, which lists the events that the form has not.
//
// At the end of each termination (FinalizarTermino) come, in this order: the teachers' base salary, the totals and the
// net (section 11, with the simulated FGTS block), the averages, the vacation periods and the collective-agreement
// differences; then the termination repeats for each further copy.
//
// The blocks that stand in files of their own are called at these points, each with the main dataset on the row said:
//
//   AbrirExcecoesMedia, AbrirTiposAula,           once, before the walk (the union's averages exceptions, the
//   AbrirRecibosFeriasAteMomento (statement),     lesson types, later-paid vacation receipts, teachers' cursors,
//   AbrirCursoresProfessor, CarregarEventosEmpresa,  the companies' event settings, the INSS memory and the
//   AbrirMemoriaCalculo, AbrirDiferencasConvencao (statement)   agreements' differences)
//   ImprimirLinhasPlanoSaude, ImprimirLinhasPensao  for each listed event in teacher mode 0, on its row
//   AbrirFeriasVencidas                           at a termination's first row in the HomologNet walk: the overdue
//                                                 vacation events and their accrual periods (cur_ferias_evento_venc_,
//                                                 cur_periodo_aquis_), which rubric 66 reads
//   PegarFaltasRescisao                           likewise, with the main dataset filtered to the termination: the
//                                                 absence days (faltas_)
//   MontarRubricaDiferenca (statement)            after each HomologNet rubric, with its code
//   ImprimirSalarioBaseProfessor (statement), ImprimirMedias, ImprimirInfPeriodosFerias,
//   ImprimirGrupoDiferencas (statement)           before the totals of the walk by classification
//   ImprimirDiferencasConvencao (statement)       at the end of a termination, on its last row
//   LiberarBlocos                                 at the end of the run, also after an error
//
// A print instance never ran the parameter screen, so everything that the print needs is read at its start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollcalclib/termination_rubric.h"
#include "host/payrollpacklib/company_events.h"

namespace termination {

enum class Deliverable {
  kStatement,         // rptTerminationStatement: prints the event lines, subtotals and totals.
  kAnalyticSummary,   // rptTerminationAnalyticSummary.
  kSimulatedSummary,  // rptSimulatedTerminationSummary, as the simulated termination prints it.
};

// oStep_1.
enum class Ordenacao { kClassificacao = 0, kCampoRescisao = 1, kHomolognet = 2 };

// pDetalharEventosProfessores, and how the current employee's events are walked.
enum class DetalheProfessor { kNenhum = 0, kPorEvento = 1, kPorTipoAula = 2 };

// pMediasNaoUtilizadas.
enum class TMediasNaoUtilizadas {
  mnuNenhuma = 0,
  mnuMediaSemCalculo = 1,
  mnuMediaSemCalculoComQuebra = 2,
  mnuMediaComCalculo = 3,
  mnuMediaComCalculoComQuebra = 4,
};

class TerminationBlocks;

class TerminationReport : public TkolBaseDll {
 public:
  TerminationReport(TkolReport& report, Deliverable deliverable);
  ~TerminationReport() override;
  std::string Versao() const override { return "[versao: 1.1.2.0]"; }
  void ImprimirInterno() override;
  void DepoisConfigurar() override;
  void DoParamChange(TkevParamItem& item) override;
  void DoDepoisCriarFiltro(std::string& filter) const;

  bool Statement() const { return deliverable_ == Deliverable::kStatement; }

 protected:
  // --- The run (run.cpp)
  void LerParametros();
  void DefinirModo();
  void DefinirIndiceCursor();
  void CarregarCotacao();
  TDateTime DataConversao() const;
  void LerPrimeiraRescisao();
  void ImprimirPorClassificacao();
  void ImprimirPorHomolognet();
  void ImprimirRescisoes(bool homolognet, const std::function<void()>& print_copy);
  // A termination's rows, from its first; answers whether rows remain after it.
  void ImprimirRescisaoClassificacao();
  void ImprimirRescisaoHomolognet();
  void ImprimirRescisaoTipoAula(bool homolognet);
  // Starts a termination's totals, or a lesson type's pass over them.
  void AbrirRescisao();
  // The stored total that the current row carries (salary base, net, earnings, deductions), once per termination.
  void SomarTotalRescisao();
  // How the current termination's teacher is walked: by the parameter, when it has lines by lesson type.
  DetalheProfessor ModoProfessorRescisao();
  void FinalizarTermino(bool homolognet);
  bool MesmaRescisao() const;
  bool GrupoMudou() const;
  void LiberarRecursos();
  void ListarMensagens(const std::string& erro);
  void OnAfterSection(int section);
  void ImprimirLinhaSalario();

  // --- Shared operations (shared.cpp)
  void ImprimirSecaoComLinha(int section);
  void CalcularValorHoraFuncionario();
  void AtribuirEstiloFonte(std::string_view label, bool bold, bool italic);
  void GarantirCabecalhoClassificacao();
  void FecharGrupoClassificacao();
  void AdicionarEventoMedia(int event);
  bool ClassificacaoImprimivel() const;
  void ImprimirCabecalhoTipoAula();
  void CarregarEventoAtual();
  // The current row's share of the remuneration for thirty days.
  double ParcelaRemuneracao() const;
  std::string DescricaoEvento(int event);
  std::string LegendaTipoAula() const;

  // --- Event lines (lines.cpp)
  bool EhPensaoDestacada(std::string_view structure) const;
  bool EhPlanoSaudeDestacado(std::string_view structure) const;
  bool EhDetalhado(std::string_view structure) const {
    return EhPensaoDestacada(structure) || EhPlanoSaudeDestacado(structure);
  }
  bool EhProfessor() const;
  bool DetalhaProfPorEvento() const;
  bool DetalhaProfPorTipoAula() const;
  bool EhBaseMemoriaINSS(std::string_view structure) const;
  std::string ReferenciaTexto(double reference, int kind) const;
  void AplicarLinhaTipoAula();
  void ImprimirTiposAulaNaoListado();
  void ImprimirTiposAulaEvento();
  void ImprimirLinhaTipoAula();
  void ImprimirRubricaHomolognet(const TRubricaItem& rubrica);
  void LimparValoresLinha();
  void ImprimirCabecalhoPrincipal();
  std::string ValorProfessor(std::string_view column) const;

  // --- Blocks by classification (classification.cpp)
  void ProcessarEventoClassificacao();

  // --- HomologNet (homolognet.cpp)
  void AbrirEventosHomolognet();
  void ProcessarFuncionarioHomolognet();
  void ProcessarRubricasProventos();
  void ProcessarRubricasDescontos();
  void ProcessarRubricasHomolognet(int first, int last);
  void MontarRubricaHomolognet(int code);
  int FatorRubrica(const TDataSet& rows, int code, int rubrica) const;
  // The text of a rubric's line, of the main row's event or, `from_overdue`, of the overdue vacation row's.
  std::string TextoReferenciaRubrica(int rubrica, const TDataSet* overdue, bool from_overdue = false);
  double ReferenciaRubrica(int rubrica, const TDataSet& rows, double& memoria) const;
  double CalcularAvosPeriodo();
  TEventoUtilizado CriarEventoUtilizado(const TDataSet& rows, bool overdue) const;
  void RegistrarEventos(TRubricaItem& rubrica, int line, const TDataSet& rows, bool overdue, double value);
  void ProcessarEventoHomolognet();

  // --- Totals (totals.cpp)
  void ImprimirTotaisRescisao();
  void ImprimirTotaisHomolognet();
  void PreencherTotais(double earnings, double deductions);
  void ImprimirFGTSSimulado();
  std::string DescricaoRubrica(const TRubricaItem& rubrica, int item) const;
  void ImprimirMemoriaCalculo();

  // --- Blocks of their own files, called at the points that the head of this file names.
  void AbrirExcecoesMedia();
  void AbrirTiposAula();
  void AbrirRecibosFeriasAteMomento();
  void AbrirCursoresProfessor();
  void CarregarEventosEmpresa();
  void AbrirMemoriaCalculo();
  void AbrirDiferencasConvencao();
  void ImprimirLinhasPlanoSaude();
  void ImprimirLinhasPensao();
  void AbrirFeriasVencidas();
  void PegarFaltasRescisao();
  void MontarRubricaDiferenca(int code);
  void ImprimirSalarioBaseProfessor();
  void ImprimirMedias();
  void ImprimirInfPeriodosFerias();
  void ImprimirDiferencasConvencao();
  void ImprimirGrupoDiferencas();
  void AtribuirSalarioBase();
  std::string TextoTipoConvencao() const;
  void LiberarBlocos();
  // The state of those blocks (blocks.h), made at the first call.
  TerminationBlocks& Blocks();
  friend class TerminationBlocks;

  // --- Fields
  TField Col(std::string_view name) const { return DataSet()[name]; }
  double Conv(double amount) const { return Dividir(amount, valor_cotacao_); }

  const Deliverable deliverable_;
  THook after_section_hook_;
  THook batch_filter_hook_;
  THook before_open_hook_;

  // Modes and options
  bool simulado_ = false;      // FSimulado: the simulated terminations.
  bool reintegracao_ = false;  // FReintegracao: the terminations that a reinstatement undid.
  std::string tabela_;         // FTabela: "", "SIMUL" or "REINT", the suffix of the termination tables.
  Ordenacao ordenacao_ = Ordenacao::kClassificacao;
  DetalheProfessor detalhar_professores_ = DetalheProfessor::kNenhum;  // The parameter's mode.
  bool demonst_media_ = false;                                         // pDemonstMed
  bool detalhar_faltas_ = false;                                       // pDetalharFaltas
  bool separar_ev_64_66_67_ = false;                                   // pSepararEv64_66_67
  TMediasNaoUtilizadas medias_nao_utilizadas_ = TMediasNaoUtilizadas::mnuNenhuma;
  int controle_pensao_judicial_ = 0;  // pPensaoJudicial
  int controle_plano_saude_ = 0;      // pPlanoSaude
  bool detalhar_valor_hora_ = false;  // pDetalharValorHora, the statement's
  bool detalhar_faixa_inss_ = false;  // pDetalharMemoriaCalcINSS, the statement's
  int copias_ = 1;                    // FCopia
  std::string tipos_ = "1;2;3";       // FTipo: the event types listed
  double valor_cotacao_ = 1;          // FValorCotacao

  // The termination being printed
  int codigo_empresa_ = 0, codigo_func_contr_ = 0, complementar_ = 1;
  int classif_rescisao_ = 0, campo_rescisao_ = 0;
  TBookmark primeira_linha_;                                // FbookMark: the termination's first row.
  DetalheProfessor modo_prof_ = DetalheProfessor::kNenhum;  // How this employee's events are walked.
  int carga_hor_mensal_ = 0;
  std::string hora_cent_;
  bool arredonda_hora_cent_ = false;
  int dias_trab_ = 0;
  double sal_base_ = 0, total_pro_ = 0, total_des_ = 0, total_liq_ = 0;
  double rem_ = 0, remun_ = 0, saldo_fgts_ = 0;
  int avos_ = 0;
  double valor_sal_ = 0, valor_hora_func_ = 0;
  double val_evento_prof_ = 0, ref_evento_prof_ = 0;  // The lesson events of a teacher, for the base salary.
  double faltas_ = 0;                                 // FFaltas
  bool tem_evento_ = false;                           // FTemEvento
  bool tem_evento_medias_ = false;
  std::vector<int> eventos_media_;  // FEventosMedia

  // The group and line being printed
  bool print_total_ = true;  // FPrintTotal: a group's subtotal is due.
  bool imp_cab_classifica_ = false;
  bool imprimiu_cabecalho_principal_ = false;
  bool imprimiu_titulo_prof_ = false;
  bool print_inf_func_ = false;  // FPrintInfFunc: the termination printed something, and ends its page.
  double valor_provento_ = 0, valor_descont_ = 0;
  double total_geral_provento_ = 0, total_geral_descont_ = 0;
  // The total events that a teacher's termination has counted, in the HomologNet walk by lesson type, which passes
  // over the termination's rows once for each lesson type.
  std::set<int> totais_contados_;
  int codigo_evento_ = 0;
  double valor_evento_ = 0, refer_evento_ = 0, base_evento_ = 0;
  int codigo_proced_ = 0, tip_event_ = 0, ref_evento_1_ = 0;
  std::string codigo_estrut_;
  bool rubrica_deducoes_ = false;
  double valores_bruto_resc_ = 0, valores_liq_resc_ = 0, valores_eventos_fgts_ = 0;

  // Side data
  std::unique_ptr<TnAviso> avisos_;
  TnPyxEventoEmpUtil evento_emp_;
  TDataSet cur_evento_homolog_;  // The HomologNet codes.
  TDataSet c_descr_evento_;      // Evento10: an event's description.
  TDataSet cur_prof_;            // The teachers' contracts; keyed by company and contract.
  TDataSet cur_calculo_prof_;    // A teacher's events by lesson type.
  TDataSet cur_tipo_aula_;       // The lesson types of the companies.
  TDataSet cur_memoria_calc_;    // The statement's INSS memory, by company, contract and event.
  TDataSet cur_recibos_ferias_ate_momento_;
  TDataSet cur_ferias_evento_venc_;  // The overdue vacation events of the employee.
  TDataSet cur_periodo_aquis_;       // Their accrual periods.
  TDataSet cur_resc_evento_dissidio_;
  std::map<int, std::string> descricoes_classif_, descricoes_campo_;
  std::unique_ptr<TerminationBlocks> blocks_;
};

}  // namespace termination
