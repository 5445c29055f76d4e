// The employer's INSS of a company that pays it on its revenue rather than on its payroll (size classes 10 and 11),
// and of one in the simplified regime with activities of its Annex IV (size class 8). docs/revenue-inss.md tells the
// rules.
//
// The revenue comes from ReceitaEmpresa, one row per company and month: the revenue on which the company pays instead
// of the payroll (ReceitaBase), its whole revenue (ReceitaTotal) and the revenue of Annex IV activities. The share of
// the payroll that still bears the employer's part is the factor 1 - ReceitaBase / ReceitaTotal. A month in which the
// company pays on revenue and that has no row raises an Exception that names the company and the month: there is no
// factor to assume.
//
// Set the members, then SetCompet, SetCompetOpcao and Configurar; the figures of the last call stay readable.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/rtl/datetime.h"

// A month's code of a 13th salary's twelfths, by month from January of the competence's year: 0 none, 1 a normal
// twelfth, 2 and 3 the other two kinds.
using TAvosNaCompet = std::vector<std::int16_t>;

// The twelfths that a proportional 13th salary's base encodes: the n-th decimal digit from the right is the code of
// the n-th month of the year (January the first). A base that is no whole number of 0 to 12 digits gives no months.
TAvosNaCompet ConverterDoubleParaAvosNaCompet(double base);
// The base that encodes the codes, the first month in the last digit; 12 months at most.
double ConverterAvosNaCompetParaDouble(const TAvosNaCompet& codes);

// The codes of a month: no twelfth, a twelfth worked, and one that an indemnified notice adds.
constexpr std::int16_t kNoTwelfth = 0;
constexpr std::int16_t kNormalTwelfth = 1;
constexpr std::int16_t kTwelfthOfNotice = 2;

class TnPyxOCalculoINSSReceita {
 public:
  // Set before Configurar. A size class or option date left at 0 is read from the company's options.
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  int PorteEmp = 0;
  int CodigoOutEmp = 0;  // the service taker whose GPS table applies; 0 none
  int CodigoTerc = 0;    // the self-employed worker paid, when a payment is weighed
  int CodigoFuncContr = 0;
  TDateTime DataDem;  // 0 when the contract has not ended
  std::string ClassifOrgan;
  int CategESocial = 0;
  int CodigoTipoCalc = 0;
  TDateTime MesHomologacao;     // the month of a court settlement's homologation; 0 none
  bool DecimoTerceiro = false;  // the amounts weighed are of a 13th salary
  // CalcPorOpcaoEmpresaPropPorMes counts only the months between the admission and the dismissal.
  bool SomenteMesesDoContrato = true;

  void SetCompet(TDateTime competence) { competence_ = StartOfTheMonth(competence); }
  void SetCompetOpcao(TDateTime option_date) { option_date_ = option_date; }
  TDateTime GetCompet() const { return competence_; }
  TDateTime GetCompetOpcao() const { return option_date_; }

  // Reads what was left at 0 (size class, option date) for the company and competence, and the revenue of the month
  // when the company pays on revenue.
  void Configurar();

  // The employer's share in per cent at the date, by the GPS table of the service taker given (0: the calculator's
  // own), unit or establishment; 0 for a size class without it.
  double GetPercParteEmpresa(int other_company, TDateTime date) const;

  // The month's figures: the revenue subject to the revenue-based payment, the whole revenue and the factor. A month
  // in which the company does not pay on revenue has 0, 0 and 1. Answers the factor.
  double GetReceitaBaseINSS(TDateTime month);
  double ReceitaBase = 0;
  double ReceitaTotal = 0;
  double Fator = 1;

  // The same over the months of the competence's year up to the competence in which the company paid on revenue.
  double PegarFatorAcumulado();
  double ReceitaBaseAcum = 0;
  double ReceitaTotalAcum = 0;
  double FatorAcum = 1;

  // The share of Annex IV activities in the revenue of the months from `start` to `end`: their revenue, the whole
  // revenue, the share in per cent, and the last month of the period that had revenue (0 none). Answers the share.
  double PegarPercAnexoIV(TDateTime start, TDateTime end);
  double ReceitaAnexoIV = 0;
  double ReceitaTotalAnexoIV = 0;
  double PercAnexoIV = 0;
  TDateTime DataAnexoIV;

  // Whether the company, of size class 8 at the month, had revenue both of Annex IV activities and of others in it.
  bool TemAtividadeConcomitantes(TDateTime month);
  // Whether the company paid on revenue earlier in the competence's year and no longer does at the competence.
  bool PerdeuDesoneracao() const;
  // Whether the company was in the simplified regime earlier in the competence's year and no longer is at the
  // competence.
  bool DesenquatramentoSimples() const;
  // Whether, with that size class, the month is one of paying on revenue: the company had revenue subject to it. The
  // service taker does not change the answer: revenue is kept per company.
  bool Desonerada(int other_company, int size_class, TDateTime month);

  // The employer's share of an amount by the option in force at the competence: the amount times the month's factor
  // when the company pays on revenue, times the Annex IV share for size class 8, 0 for a size class without an
  // employer's share, and the amount itself otherwise.
  double CalcPorOpcaoEmpresa(double amount);
  // The share of an amount that belongs to the month of a 13th salary's twelfths: 0 when the month has no twelfth
  // (an empty list counts every month), else the amount times the month's factor. Updates the month's figures.
  double CalcularPropCompetencia(double amount, TDateTime month, const TAvosNaCompet& codes);
  // Whether a 13th salary's twelfth of the month falls under the rule of the revenue-based 13th salary: the month is on
  // or after DataLei12715 and the company paid on revenue in it.
  bool CalcularPelaLei12715(TDateTime month);
  // The 13th salary's base that still bears the employer's share: each month's twelfth (base / twelfths) once for
  // every month with a code, times `factor` in the months in which the company paid on revenue.
  double CalcPorOpcaoEmpresaPropPorMes(int twelfths, double base, double factor, TDateTime admission,
                                       TDateTime dismissal, const TAvosNaCompet& codes, bool only_contract_months);
  // The first competence of the revenue-based 13th salary's rule.
  static TDateTime DataLei12715();

 private:
  struct Revenue {
    double base = 0;
    double total = 0;
    double annex_iv = 0;
  };
  int SizeAt(TDateTime month) const;
  // The month's revenue; a month without a row raises when `required`, else reads as none.
  const Revenue* RevenueOf(TDateTime month, bool required);
  void LoadRevenue();
  // Whether a size class of `predicate` held earlier in the competence's year than the option in force at it.
  bool HeldEarlierInYear(bool (*predicate)(int)) const;

  TDateTime competence_;
  TDateTime option_date_;
  int loaded_company_ = -1;
  std::map<double, Revenue> revenue_;  // by the month's first day
};

// The share of Annex IV activities, in per cent, in the company's revenue from `start` to `end`.
double PegarPercentAnexoIV(int company, TDateTime start, TDateTime end);
