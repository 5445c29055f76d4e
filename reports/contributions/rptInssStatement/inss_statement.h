// The INSS statement of a competence: for each social-security guide (a main row of DebitoGPS, or several rows that
// share its keys) the contributors behind it, chosen by its type, then its summary with retentions, compensations and
// the debits it gathers, and on request totals per establishment and company.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/payrollcalclib/revenue_inss.h"

namespace inss_statement {

// Sections of the definition.
inline constexpr int kCompanyHeader = 8;
inline constexpr int kEntityHeadings = 9;
inline constexpr int kLevelHeader = 10;
inline constexpr int kEmployeeLine = 11;
inline constexpr int kEntityLine = 12;
inline constexpr int kCompetenceLine = 13;
inline constexpr int kSeparator = 14;
inline constexpr int kPersonLine = 15;
inline constexpr int kBlankLine = 16;
inline constexpr int kSummaryKeys = 17;
inline constexpr int kSummaryAmounts = 18;
inline constexpr int kSummaryBases = 19;
inline constexpr int kPaymentLine = 20;
inline constexpr int kDebitLine = 21;
inline constexpr int kEmployeeHeadings = 22;
inline constexpr int kRetentionLine = 24;
inline constexpr int kTotalLine = 25;
inline constexpr int kAgreementLine = 26;
inline constexpr int kEmployeeTotal = 29;
inline constexpr int kCasualHeader = 30;
inline constexpr int kCasualSeparator = 32;
inline constexpr int kCasualLine = 33;

// "pTipo": a summary prints only the summary, retention, debit, total and agreement sections.
inline constexpr int kSummaryPrint = 1;
inline constexpr int kFullPrint = 2;

// "pImpConvenio": what prints of the shares of other entities that an agreement pays apart.
enum class TnImprimeConvenio {
  icNaoImprimeDetalheEhTotal = 0,
  icAmbos = 1,
  icSomenteAnalitico = 2,
  icSomenteTotal = 3
};

// One employee's line, or the sums of a block's lines.
struct TnDadosFuncionario {
  std::string code, name, cbo, job, unit;
  double base_emp = 0, base_cva = 0, base_func = 0, valor_inss = 0, base13_emp = 0, base13_func = 0, valor_inss13 = 0,
         isencao_filantropica = 0, employer = 0, ent_financ = 0, acres_sat = 0, parte_sat = 0, acres_fap = 0,
         other_entities = 0, sal_familia = 0, deducao = 0, isencao_convenios = 0;
  std::optional<std::vector<double>> entities;  // the 13 entities' shares, with agreement detail

  void Add(const TnDadosFuncionario& other);
};

struct Director {
  int code = 0;
  std::string name;
  double acres_sat = 0, valor_inss = 0, base_emp = 0, base_func = 0, inss_dir_auton = 0;
};

// The sums of guides for a total line.
struct TotalRecord {
  double insured = 0, employer = 0, entities = 0, deductions = 0, total = 0, labour_compensation = 0, compensation = 0,
         net = 0, employee_pay = 0, director_pay = 0, self_employed_pay = 0, balance = 0, exemption = 0;
};

// The sums of the main rows of one guide.
struct GuideSums {
  double insured = 0, employer = 0, entities = 0, deductions = 0, labour_compensation = 0, compensation = 0,
         exemption = 0, employee_pay = 0, director_pay = 0, self_employed_pay = 0, total = 0, net = 0;
};

class TrptInssStatement final : public TkolBaseDll {
 public:
  explicit TrptInssStatement(TkolReport& report);
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;
  void DoParamChange(TkevParamItem& item) override;
  void DepoisConfigurar() override;

 private:
  // The frame (rptInssStatement.cpp).
  void LerOpcoes();
  void Walk();
  void PrintGuideBlocks();
  void ImprimirSecao(int section) const;
  void PegarCompetencias();
  std::string PegarInscricaoFederal();
  double PegarPercentualGPS() const;
  void ImprimirCabecalhos();
  void ImprimirCabecalhoQuebra(int level);
  void RefreshRowFlags();
  void RefreshGuideBreak();
  bool ByUnit() const;
  void AjustarTiposGPS(TnFraControle& list);
  bool AgreementDetail() const;
  bool AgreementTotal() const;
  int CompanyCode() const;

  // Employees and directors (employees.cpp).
  void ImprimirFuncionarios();
  std::string MontarSQLFuncionarios();
  void ImprimirCompetencia(TDateTime competence);
  bool TipoGPSComDiretores() const;
  int PegarTipoCalcComplementar(int company, int period);
  TnDadosFuncionario CriarDadosFuncionario(const TDataSet& row);
  void ImprimirFuncionario(const TnDadosFuncionario* record, int section);
  void ImprimirDiretores();

  // Third parties (third_parties.cpp).
  void ImprimirTerceiros();
  std::string MontarSQLTerceiros();
  int GpsTableOfThirdParty(const TDataSet& row);
  double CalcularINSSReceita(double value, int other_company);

  // Other companies and invoices (payments.cpp).
  void ImprimirPagamentosOutrasEmpresas();
  void PrintOrdinaryPayments();
  void PrintCasualLabour();
  void ImprimirNotasRecebimento();

  // The guide's summary and the totals (gps_summary.cpp).
  void ImprimirResumoGPS();
  TDataSet RetentionOfGuide();
  void PrintDebits();
  void ImprimirTotalConvenio();
  void ImprimirTotalFilial();
  void ImprimirTotalEmpresa();
  void WriteTotals(const TotalRecord& record);
  void LimparTotais(bool company, bool branch);

  std::string FMask;
  int FQtdFunc = 0;
  TDateTime FCompet;
  int FQtdTotFunc = 0;
  TDateTime FCompetIni, FCompetFin;
  int FOrdenacao = 1;
  int FCodigoTipoCalc = 0;
  int FTipoImpressao = kFullPrint;
  TnImprimeConvenio FImprimeConvenio = TnImprimeConvenio::icNaoImprimeDetalheEhTotal;
  int FImprimirTotal = 0;
  std::unique_ptr<TnDadosFuncionario> FDadosFuncionarioTotal;
  std::unique_ptr<TnPyxOCalculoINSSReceita> FCalcINSSReceita;
  std::string FInscricaoFederal;

  // Run state of one print.
  GuideSums guide_;
  int terceiros_ = 0;
  TDateTime blocks_marker_;
  bool company_total_printed_ = false;
  int guide_break_ = 0;  // PegarQuebraGPS of the current company
  int guide_break_company_ = -1;
  bool row_has_unit_ = false;
  bool row_has_other_company_ = false;
  TotalRecord branch_total_, company_total_;
  std::vector<Director> directors_;
  int directors_of_guide_ = 0;
  Director director_totals_;
  // Kept statements, run again with the values of the next guide.
  std::optional<TDataSet> complementary_period_, taker_link_, unit_, gps_rates_, invoices_without_taker_,
      invoices_of_taker_;
  bool page_break_per_guide_ = false;
  THook before_section_;
  THook period_filter_;
};

}  // namespace inss_statement
