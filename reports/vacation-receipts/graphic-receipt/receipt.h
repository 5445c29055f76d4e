// The graphic vacation receipt: a header with the periods and day counts, the event lines in an earnings and a
// deductions column with their pension, health-plan and lesson-type details, and a footer with the stored totals, the
// net in words, the declaration, the place and the date. Three plug-ins print it: the vacation's own receipt, the
// receipt of a third paid apart and the receipt of an instalment, each with the design of its kind.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "host/baselib/break_engine.h"
#include "host/host.h"
#include "host/payrollbaselib/event_reference.h"
#include "host/payrollbaselib/hours_to_days.h"
#include "host/payrollpacklib/company_events.h"

enum class ReceiptKind {
  kVacation,       // The vacation as calculated, sequence 1; an intern's is the receipt of a recess.
  kDeferredThird,  // The constitutional third paid apart, sequence 2.
  kInstalment,     // One instalment of a vacation paid in several.
};

// What the kinds of receipt do differently.
struct ReceiptDesign {
  ReceiptKind kind = ReceiptKind::kVacation;
  int sequence = 1;                // The receipt sequence of the teacher rows and of the days not counted.
  bool teacher_modes = true;       // pProfessor splits events, or walks receipts, by lesson type.
  bool sets_titles = true;         // The title, the employee caption and the period caption follow the contract type.
  bool pensions_per_event = true;  // Pensions are read for each event by the vacation's dates, else once per print.
  int stored_sequence_offset = 0;  // Added to SEQRECIBOFERIAS: the receipt that stores its pensions and charges.
  bool pension_code_97_02_10 = true;
  bool employer_share = true;  // An earning health-plan event shows the employer's share, and skips rows without one.
  std::string_view salary_base_statement = "FeriasEvento03";
  std::string_view signature_column = "Nome";
};

class VacationReceipt : public TkolBaseDll {
 public:
  VacationReceipt(TkolReport& report, const ReceiptDesign& design);
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  // --- Driver
  void CarregarPosicoesCampos();
  void AbrirConsultasRecibo();
  void AbrirPensaoJudicialUmaVez();
  void ImprimirRecibos();
  void ImprimirRecibosProfessor();
  // One receipt, rows `first` to `last` of the main dataset's view, in all its copies. Answers false when cancelled.
  bool ImprimirRecibo(int first, int last, bool split_by_lesson, bool salary_block);
  bool ImprimirReciboTipoAula(int first, int last);
  int UltimaLinhaDoRecibo(int first);
  void ImprimirLinha(bool split_by_lesson);
  void PrepararEvento();
  void FinalizarRecibo();
  void ImprimirContinuacao();
  void AplicarSimulacao();
  bool Simulacao() const;
  // An option's integer; anything else stops the print with a message that names it.
  int OpcaoInteira(std::string_view name, bool blank_is_zero) const;
  bool Cancelou();

  // --- Header
  void ImprimirCabecalhoRecibo();
  void LimparDiasCabecalho();
  double CalcularDiasDireito();
  void ImprimirPeriodos();
  void ImprimirDiasDesconsiderar();
  std::string FormatarSalarioBase(double amount) const;

  // --- Event lines
  void ImprimirEvento();
  void ImprimirEventoProfessor();
  void ImprimirTituloTipoAula(bool first_row);
  void ImprimirSalarioBaseProfessor();
  void ImprimirTotalTipoAula();
  bool TemCalculoProfessor() const;
  void FiltrarCalculoProf();
  std::string DescricaoTipoAula() const;
  std::string TextoReferencia(double reference);
  void ContarLinhaEvento();
  void ContarLinhaDetalhe();
  // A layout object's font style: "fsBold", or "" for the plain one.
  void DestacarObjeto(std::string_view name, std::string_view style);

  // --- Pension and health-plan lines
  bool EhPensaoJudicial(std::string_view structure) const;
  bool EhPlanoSaude(std::string_view structure) const;
  void ImprimirPensaoJudicial();
  void ImprimirPlanoSaude();
  void ImprimirLinhaPlanoSaude(bool earning, const std::string& text, const std::string& prefix, double amount);
  void LimparColunas();

  // --- Totals
  void GuardarTotalEvento(int event, double value);
  void SomarTotalEventoProfessor();
  void ImprimirTotaisRecibo();
  std::string Declaracao(const std::string& net, const std::string& words) const;

  TField Col(std::string_view name) const { return DataSet()[name]; }

  ReceiptDesign design_;
  TpyxOMascEvento masc_evento_;
  std::unique_ptr<TnHorasParaDia> horas_para_dia_;
  TnPyxEventoEmpUtil evento_emp_;

  // Options
  int quant_copia_ = 1;
  bool imprime_abono_ = false;
  int n_itens_ = 23;
  bool exibir_ref_dias_ = false;
  int professor_ = 0;
  int pensao_judicial_ = 0;
  int plano_saude_ = 0;
  bool detalhar_valor_hora_ = false;
  int ordenar_ = 0;
  bool dados_bancarios_ = false;
  int local_data_ = 0;
  std::string data_inicial_x_, data_inicial_ferias_x_, data_final_ferias_x_;
  std::string periodo_fer_;  // pPeriodoFer as the print found it.
  std::string condicao_;     // The companies and contracts, on the alias C.

  // The receipt being printed
  std::string grupo_;
  bool imprime_cabecalho_ = true;
  bool tem_desconto_ = false;
  bool proventos_ = false;
  bool descontos_ = false;
  int count_ = 0;
  int total_imprimir_ = 0;
  double tot_proventos1_ = 0, tot_proventos2_ = 0, tot_desconto_ = 0, tot_liquido_ = 0;
  double salario_base_ = 0;
  double soma_proventos_ = 0, soma_descontos_ = 0;  // Of an event, or of a lesson type's pass.
  std::string banco_;
  std::string nome_func_;
  bool cancelled_ = false;
  long rec_atual_ = 0;
  long total_rec_ = 0;

  // The labels that change on every line.
  TkevLabel* etq_simulacao_ = nullptr;
  TkevLabel* memorando_ = nullptr;
  TkevLabel* etiqueta38_ = nullptr;
  TkevLabel* referencia_ = nullptr;
  TkevLabel* proventos_label_ = nullptr;
  TkevLabel* desconto_label_ = nullptr;
  bool simulacao_ = false;
  std::string declaracao_key_;  // What the declaration last written was made of.

  // Side rows
  TDataSet dias_pagos_, salario_base_rows_, func_salario_;
  // The union conventions and kinds of contract read so far: (ContrPerAquis, DiasAvoFerias) by union and date, the
  // day-proportional switch by kind.
  std::map<std::pair<std::string, double>, std::pair<int, int>> convencoes_;
  std::map<int, bool> proporcional_por_dia_;
  TDataSet plano_saude_rows_, pensao_rows_;
  TDataSet calculo_prof_, func_contrato_prof_;
  std::set<std::tuple<int, int, double, double>> teacher_receipts_;
};
