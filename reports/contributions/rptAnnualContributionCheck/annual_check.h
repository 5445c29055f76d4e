// The yearly check of a company in the simplified regime: for each company, or each establishment, the payments of
// other companies with their GPS figures, the payments to self-employed workers month by month, and the contribution
// salaries, INSS and FGTS of each competence that the simplified-regime analysis module sums.
#pragma once

#include <array>
#include <string>

#include "host/baselib/data_module.h"
#include "host/reportlib/base_dll.h"

// Sections of the definition.
inline constexpr int kOtherCompanyHeadings = 8;
inline constexpr int kOtherCompanyLine = 9;
inline constexpr int kSpecialRetirementHeadings = 10;
inline constexpr int kSpecialRetirementLine = 11;
inline constexpr int kEstablishmentLine = 13;
inline constexpr int kCompanyHeader = 14;
inline constexpr int kThirdPartyGrid = 15;
inline constexpr int kBlockTitle = 16;
inline constexpr int kSocialSecurityHeadings = 17;
inline constexpr int kSocialSecurityLine = 18;
inline constexpr int kSocialSecurityTotal = 19;
inline constexpr int kSeparator = 20;
inline constexpr int kSpacing = 21;

// pTotalizacao
inline constexpr int kPerCompany = 1;
inline constexpr int kPerEstablishment = 2;

// A third party's months, or the months of all of them: January to December, with the name and code of the one.
struct MonthGrid {
  std::array<double, 12> months{};
  std::string name;
  int code = 0;
};

class TrptAnnualContributionCheck final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void ReadParameters();
  void OpenThirdPartyPayments();
  void OpenOtherCompanyPayments();

  // Whether a block whose switch is `enabled` runs for the main row: once for each company, or for each row.
  bool BlockRuns(int enabled) const;
  // Narrows the block's rows to the main row's company, or establishment.
  void ApplyBlockRange(TDataSet& rows) const;
  bool Fits(int section, int times = 1) const { return EngineCanPrintSection({{section, times}}); }

  void VerificarQuebraPagina();
  void ImprimirCabEmpresa();

  // The payments of other companies (annual_check_other_companies.cpp).
  void ImprimirOutrasEmpresas();
  void ImprimirCabOutrasEmpresas();
  void ImprimirTotalOutrasEmpresas();

  // The payments to self-employed workers (annual_check_third_parties.cpp).
  void ImprimirTerceiros();
  void ImprimirCabTerceiros();
  void ImprimirLinhaTerceiro();
  void ImprimirTotalTerceiros();

  // The social-security and FGTS figures (annual_check_social_security.cpp).
  void ImprimirPrevidencia();
  void ImprimirCabPrevidencia(bool with_establishment);
  void ImprimirTotalPrevidencia();

  TCreated<TnDMPrismParam> ADM;
  TDataSet cdsClone;
  TDataSet curOutraEmpPgto;
  TDataSet curPagTerc;
  bool FImprimiuCabEmpEstab = false;

  MonthGrid FValores;
  MonthGrid FTotalPagTerc;

  double FTotalGeral = 0;
  double FTSalContrib = 0;
  double FTValorINSS = 0;
  double FTValorFGTS = 0;
  double FTValorTotal = 0;

  // The other companies' bases and values, in the order of the columns.
  enum OtherCompanyFigure { kBaseGps, kGpsValue, kBase15, kValue15, kBase20, kValue20, kBase25, kValue25 };
  std::array<double, 8> FTotaisOutrasEmpresas{};

  int FUltimaEmpresa = -1;
  int FpGerarServCooper = 1;
  int FpDemonAposentEsp = 1;
  int FpTipoPgtoOutEmp = 2;
  int FpGerarServPesFis = 1;
  int FpTipoGerarServPesFis = 2;
  int FpGerarDadosContPrevSocial = 1;
  int FpGerarDadosFGTS = 0;
  int FpTipoGerarDadosContPrevSocial = 2;
  int FpTotalizacao = kPerCompany;
  TDateTime FIniAnoBase;
  TDateTime FFimAnoBase;
  std::string FpCodigoEmpresa;
};
