// The blocks that a termination report prints beside its event lines, and the side data that they read: the averages
// behind the averages events, with the options that the calculation used and discarded (averages.cpp); the teachers'
// and the companies' side cursors (side_cursors.cpp); the alimony and health-plan beneficiaries under their event's
// line (benefits.cpp); the vacation periods, overdue vacation and absences (vacation_periods.cpp); and the statement's
// collective-agreement differences (differences.cpp). The report calls them at the points that termination_report.h
// names; each reads the report's current termination and row.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "host/baselib/break_engine.h"
#include "host/host.h"
#include "host/payrollcalclib/averages.h"

namespace termination {

class TerminationReport;

// The totals of one averaging option, which options of an equal key share.
class TnMedia {
 public:
  double ValorOriginal = 0;
  double ValorCorrigido = 0;
  double ValorCorrigidoDividido = 0;  // kept for the averages reports; not used here
};

// The key of an option's totals.
struct TRecMedia {
  int DataPerAquis = 0;  // the accrual start, as a day number
  int Divisor = 0;
  int Evento = 0;  // the averaged event
  int CodigoProfTipoAula = 0;
  auto operator<=>(const TRecMedia&) const = default;
};

// Cancels a dataset's range when it goes out of scope.
class TRangeGuard {
 public:
  explicit TRangeGuard(TDataSet& rows) : rows_(rows) {}
  TRangeGuard(const TRangeGuard&) = delete;
  TRangeGuard& operator=(const TRangeGuard&) = delete;
  ~TRangeGuard() { rows_.CancelRange(); }

 private:
  TDataSet& rows_;
};

class TerminationBlocks {
 public:
  explicit TerminationBlocks(TerminationReport& report) : r_(report) {}

  // --- Averages (averages.cpp)
  void AbrirExcecoesMedia();
  void AbrirRecibosFeriasAteMomento();
  void ImprimirMedias();
  void AtribuirSalarioBase();
  void ImprimirSalarioBaseProfessor();

  // --- Side cursors (side_cursors.cpp)
  void AbrirTiposAula();
  void AbrirCursoresProfessor();
  void CarregarEventosEmpresa();
  void AbrirMemoriaCalculo();

  // --- Alimony and health plan (benefits.cpp)
  void ImprimirPensaoJudicial();
  void ImprimirPlanoSaude();

  // --- Vacation (vacation_periods.cpp)
  void AbrirFeriasVencidas();
  void PegarFaltasRescisao();
  void ImprimirInfPeriodosFerias();
  void AbrirPeriodosAquisitivos();
  int PeriodCount() const { return cPerAq.Active() ? cPerAq.RecordCount() : 0; }

  // --- Collective-agreement differences (differences.cpp)
  void AbrirDiferencasConvencao();
  void ImprimirDiferencasConvencao();
  void ImprimirGrupoDiferencas();
  std::string TextoTipoInstrumento() const;
  bool EventoDiferencaListavel() const;
  void MontarRubricaDiferenca(int code);

 private:
  void ImprimirIdentificacaoDiferencas();
  // Averages
  void AbrirEventosMedia();
  void BuscarMedias();
  const TListaMediaCalculo* ListaDoEvento(int event) const;
  bool LocalizarMediaCalculo(int lesson_type);
  bool LocalizarMediaCalculoEvento(int lesson_type, int event);
  void CarregarValoresMedia();
  void ObterMediaAtual();
  void LimparTotalMedia();
  void ZerarTotaisMedia();
  void SomarTotalGeralMedia();
  // Whether the fetched averages of the termination hold any option of a lesson type.
  bool TemMediasPorTipoAula() const;
  void ImprimirMediasTipoAula(int lesson_type);
  void ImprimirEventosMedia(int lesson_type, bool used, bool discarded, bool with_calculation, int months);
  void ImprimirMediasUtilizadas(int event, int lesson_type, bool used, bool discarded, bool with_calculation,
                                int months);
  void ImprimirMediasDescartadas(int lesson_type, bool with_calculation, int months);
  void ImprimirResumoDoTipoAula(int lesson_type);
  void LimparColunasMedia();
  void ImprimirCabecalhoEventoMedia();
  void ImprimirTituloDescartadas(int months);
  void ImprimirCabecalhoOpcaoMedia();
  void ImprimirPeriodoMedia();
  void MontarMesesMedia();
  void ImprimirTabelaMeses();
  void ImprimirTotalEventoMedia();
  void ImprimirResumoMedia();
  void AtribuirEventoDescartado(int event);
  std::string TotalHoras(double minutes, bool original) const;
  std::string TotalGeral(double amount, bool value) const;
  void ImprimirLinhasTotalEvento(double original, double corrected, bool value);
  bool ModoComQuebra() const;
  bool ModoPorEvento() const;

  // Side cursors
  VariantArray JanelaRescisoes();
  std::string Empresas() const;

  // Benefits
  void AbrirPensaoJudicial();
  void AbrirPlanoSaude();
  void PreencherLinhaPlanoSaude(const std::string& text, std::string_view prefix, double total);
  void LimparColunas();

  // Vacation
  void ImprimirFaltasPeriodo(int company, int contract, TDateTime start, TDateTime end);
  int ListarAfastamentos(int company, int contract, TDateTime start, TDateTime end);
  double ListarFaltas(int mode, int company, int contract, TDateTime start, TDateTime end);

  // Differences
  bool RestringirDiferencas(bool totalled);
  void ImprimirLinhaDiferenca(bool with_month);

  TerminationReport& r_;

  // Averages
  TDataSet curExcecoes;
  TDataSet curEventosMedia;
  TDataSet curEventosMediaProf;
  TResultadosMedia FEventoMediaCalculo;
  const TListaMediaCalculo* FListaMedias = nullptr;
  const TnMediaCalculo* FMediaCalculo = nullptr;
  std::map<TRecMedia, std::unique_ptr<TnMedia>> FTotalMedia;
  TnMedia* FMediaAtual = nullptr;
  double FTotalGeralOriginal = 0;
  double FTotalGeralCorrigido = 0;
  // An event whose options average both hours and amounts totals each kind apart: minutes and reais do not add up.
  struct KindTotals {
    double original = 0;
    double corrected = 0;
    bool any = false;
  };
  KindTotals hours_totals_;
  KindTotals value_totals_;
  // The used months of the option being laid out, which the event's grand totals add once.
  double option_original_ = 0;
  double option_corrected_ = 0;
  bool FMediaValor = false;
  std::array<std::array<std::string, 13>, 5> FCampos;
  bool FImprimiuMedias = false;
  bool FImprimiuCabEvento = false;
  bool FImprimiuTituloEvento = false;
  bool AImprimiuSubTituloNaoUtilizada = false;
  bool FImprimiuCabNaoUtilizadas = false;
  int FDetalharEventosProfessores = 0;  // the block's own mode: 2 for a teacher's lesson-type averages
  int FCodFunc = 0, FCodEmp = 0, FCodEvento = 0;

  // Benefits
  TDataSet FcurPensaoJudicial;
  TDataSet FcurPlanoSaude;

  // Vacation
  TDataSet cPerAq;
};

}  // namespace termination
