// The summarised INSS statement of a competence: a line per contract with its INSS bases and amounts, totals by the
// levels chosen, and under each company and kind of calculation the guide's amount net of its compensations. For a
// company that pays on revenue the page header shows the month's revenue, and a 13th salary paid on termination gets
// its month-by-month detail.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/host.h"
#include "host/payrollcalclib/revenue_inss.h"

namespace inss_statement_summary {

inline constexpr int kRevenueHeader = 8;
inline constexpr int kColumnHeadings = 9;
inline constexpr int kThirteenthBeforeTitle = 10;
inline constexpr int kBreakHeader = 11;
inline constexpr int kEmployeeLine = 12;
inline constexpr int kBreakTotal = 13;
inline constexpr int kThirteenthBeforeLine = 14;
inline constexpr int kThirteenthBeforeTotal = 15;
inline constexpr int kSeparator = 16;
inline constexpr int kDetailFooter = 17;
inline constexpr int kGuideBlock = 18;
inline constexpr int kThirteenthTitle = 19;
inline constexpr int kThirteenthLine = 20;
inline constexpr int kThirteenthTotal = 21;
inline constexpr int kThirteenthRevenue = 22;

// "pQuebra" and "pQuebraPagina".
enum class TnQuebras {
  tnqEmpresa = 0,
  tnqFilial = 1,
  tnqPossuiGPS = 2,
  tnqOutraEmpresa = 3,
  tnqOrganograma = 4,
  tnqTipoContrado = 5,
  TnqCategoriaeSocial = 6
};

// The sums of one employee line.
struct TnMapDetalhe {
  double BaseInssEmp = 0, BaseInssFunc = 0, ValorInss = 0, APIInssNormal = 0, BaseInss13emp = 0, DecTercPercInss = 0,
         ValorInss13 = 0, DecTercAPI = 0, DecTercProp = 0, RatFap = 0, SalFamilia = 0, AuxilioMaternidade = 0,
         InssParteTerc = 0, InssParteEmp = 0, BaseInssCVA = 0, InssEntFinanc = 0;
};

class TrptInssStatementSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;
  void DoParamChange(TkevParamItem& item) override;

 private:
  // The frame (rptInssStatementSummary.cpp).
  void Walk();
  void AcumularDetalhe();
  bool FimDoFuncionario();
  void ImprimirDetalhe();
  void ImprimirSecaoNaPagina(int section);
  void ImprimirSeparador();
  std::string CompanySelection() const;
  TDateTime PegarCompetPeriodo() const;
  int PegarTipoCalculoPeriodo() const;
  int PegarTipoDocumentoCompl() const;

  // Levels, totals and the guide (breaks.cpp).
  void ConfigurarQuebras();
  void DoCabecalhoQuebra(const std::string& text);
  void DoTotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals);
  void ImprimirResumoGPS(double amount, bool grouped_takers);
  struct Debits {
    double compensation = 0, labour_compensation = 0, agreement = 0;
  };
  Debits PegarDebitosGPS(bool grouped_takers);
  bool ExisteDecimoTerceiroForaDezembro();
  std::string TextoTipoCalculo() const;

  // Company options and revenue (revenue.cpp).
  void CarregarOpcoesEmpresa(TDateTime date);
  TDateTime PegarDataOpcaoVigente(int company, TDateTime date);
  bool MudouPorteNoAno();
  double PegarPercEmpresa(int other_company, int size_class, std::string_view unit, TDateTime date);
  TDateTime PegarDataHomologacao();
  std::pair<TDateTime, TDateTime> PegarPeriodoAnexoIV(const TnPyxOCalculoINSSReceita& calculator, bool yearly);
  bool IsRevenueBased(int company);
  void ConfigureCalculator(TnPyxOCalculoINSSReceita& calculator, TDateTime competence, TDateTime option_date,
                           int size_class);
  void ImprimirCabecalhoReceita();
  void ImprimirAnexoIV(TnPyxOCalculoINSSReceita& calculator);
  void RecalcularLinhaReceita();
  void VerificarEvento5043();

  // The 13th salary's detail (thirteenth.cpp).
  bool CarregarDetalheRescisao();
  void ImprimirTituloDecimoTerceiro(int section);
  void ImprimirRodapeDetalhe();
  void ImprimirDecimoTerceiroAntesLei();
  void ImprimirDecimoTerceiroDesonerado();

  std::optional<TnQuebra> Quebra;
  TnQuebras FQuebraPagina = TnQuebras::tnqEmpresa;
  TnQuebras FQuebra = TnQuebras::tnqEmpresa;
  int FOrdenar = 0;
  std::optional<TDataSet> curCFGEmpresaDesonerada, FcdsCfgOpcaoEmpresa, FcdsDetalheRescisao;
  std::optional<TnAviso> FAvisos;
  std::unique_ptr<TnPyxOCalculoINSSReceita> FCalcINSSReceita;
  TDateTime FCompet;
  int FPorteEmp = 0;
  TnMapDetalhe FMapDetalhe;
  int FCodigoTipoCalc = 0;
  int FTipoDocumentoCompl = 0;
  int FCodigoFuncContr = 0, FCodigoEmpresa = 0, FCodigoTipoContr = 0, FCategesocial = 0;
  TDateTime FCompetAgrupador;
  int FCodigoOutEmp = 0;
};

}  // namespace inss_statement_summary
