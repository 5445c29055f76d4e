// The summary of the vacation amounts that a month's payroll deducts: for each contract, or each of a teacher's lesson
// types, the whole vacation value, what this payroll deducts, the advance of the 13th salary paid with the vacation
// and what is left for later payrolls, with totals by company, establishment and unit.
#pragma once

#include <array>
#include <string>

#include "host/host.h"

// The amounts of a line, and their sums.
struct DeductionAmounts {
  double posterior = 0;  // left for later payrolls: total - current - advance
  double advance = 0;    // the 13th salary's advance paid with the vacation
  double current = 0;    // what this payroll deducts, less the advance
  double total = 0;      // the vacation's whole value

  DeductionAmounts& operator+=(const DeductionAmounts& line);
};

// A query of each line, run again only when its values change, since equal values give equal rows.
struct PerLineQuery {
  TDataSet rows;
  VariantArray values;

  void Load(std::string_view sql, const VariantArray& new_values, std::string_view index);
  void Forget() { values.clear(); }
};

class TrptVacationDeductionSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void DoParamChange(TkevParamItem& /*item*/) override {}
  void DoParamEnter(TkevParamItem& /*item*/) override {}
  void DoParamExit(TkevParamItem& /*item*/) override {}

  void ImprimirInterno() override;

 private:
  enum class TnQuebras { tnqNenhuma, tnqEmpresa, tnqFilial, tnqOrganograma };
  enum class TnOrdena { tnoCodigo, tnoNome };
  enum class TnDetalharProfessor { tnNaoDetalhar, tnDetalharFuncionario, tnDetalharTipoAula };
  static constexpr int kLevels = 4;

  // --- The print, its side data and its breaks
  void LerParametros();
  void CarregarTabelas();
  void MontarQuebras();
  void InicializarEstado();
  void ImprimirSemDetalhar();
  void ImprimirDetalhe() const;
  void ImprimirCabecalhoQuebra(const std::string& text) const;
  void ImprimirTotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals);
  void GravarTotaisQuebra();
  void LimparTotaisQuebra();
  void DestacarObjeto(std::string_view label, bool bold) const;
  void TemParcelamento();
  void ImprimirParcelamento() const;
  void ReportProgress() const;
  // The companies and contracts of the selection, as conditions on those columns that begin with "and".
  std::string CompanyFilter(std::string_view column) const;
  std::string ContractFilter(std::string_view column) const;
  std::string KeysOfRows() const;

  // --- The amounts of a line
  void CalcularValores();
  double ValorAdiantamento13();
  double ValorAtual() const;
  bool HasTermination();
  double ValorTotalFerias();
  double ReceiptsValue();
  double TeacherReceiptsValue();
  double BookedDeductions();
  double HealthPlanOfPreviousMonth();

  // --- The teacher modes
  void ImprimirProfessores();
  void ImprimirTiposAula();
  void IniciarBlocoProfessor();
  void ImprimirSemProfessor();
  void ImprimirLinhasProfessor();
  void ImprimirFuncionario(int contract, const std::string& name) const;
  void ImprimirSemTipoAula();
  void ImprimirLinhaTipoAula();
  void FecharTipoAula();
  void ImprimirTotalTipoAula();
  void ImprimirTitulo(const std::string& text) const;
  void ImprimirSubtotal(const std::string& caption);
  void LimparSubtotal() { FValorFotalQuebra = {}; }
  // Writes a level line: the caption, then the total, the current amount, the advance and the posterior amount.
  void SetAmounts(const std::string& caption, const DeductionAmounts& amounts) const;
  bool TemCalculoProf();
  bool TemCalculoProfTipoAula();

  DeductionAmounts FValoresDetalhe;
  std::array<DeductionAmounts, kLevels> FTotalQuebra;  // The own totals of each break level.
  DeductionAmounts FValorFotalQuebra;                  // The subtotals of the teacher modes.
  std::array<std::string, 2> FValorDesc;               // The code and the description of the line.

  bool FImprimirCabecalho = true;
  bool FTotalizarTipoAula = false;
  bool FImprimindoProfessores = false;
  bool FTotalizaFuncionario = false;

  std::string FpCodigoGrupoProc, FpCodigoEmpresa, FpCodigoEstab, FpCodigoFuncContr, FpCompet;
  int FpQuebra = 0, FpQuebraPagina = 0, FpOrdenar = 0;
  TnQuebras FQuebra = TnQuebras::tnqNenhuma;
  TnQuebras FQuebraPagina = TnQuebras::tnqNenhuma;
  TnOrdena FOrdenar = TnOrdena::tnoCodigo;
  TnDetalharProfessor FpDetalharProfessor = TnDetalharProfessor::tnNaoDetalhar;
  TnQuebra Quebra;

  int FCodigoEmpresa = 0;  // With FCodigoFuncContr, the teacher whose header line printed last.
  int FCodigoFuncContr = 0;
  int FCodigoProfTipoAula = 0;  // The lesson type of the line; 0 for none.
  int FRegistro = 0;
  int FTotalRegistro = 0;

  TDataSet FCurTipoAula, FCurCalculoProf2, FCurRescisao, FCurAdiantamento13, FCurParcela;
  PerLineQuery curFeriasEvento, curFeriasEventoprof, curCalculoEvento, curFeriasPlanoSaude;
};
