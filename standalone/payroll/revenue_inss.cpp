/*
 * Works out how much of the employer's INSS stays on the payroll when a company pays on its
 * revenue or has Annex IV activities. The caller sets the company and the competence, then calls
 * Configurar, which completes the size class and option date that the other methods read. Revenue
 * is loaded once per company into a map by month, and the factors and percentages come from it.
 * Many methods also leave their sums in fields, so a call for another month replaces what the one
 * before left there.
 */
#include "host/payrollcalclib/revenue_inss.h"

#include <cmath>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace {

constexpr int kMonthsInYear = 12;

// The month's place in the list of twelfths, which starts in January of the competence's year; -1 outside it.
int MonthIndex(TDateTime competence, TDateTime month) {
  // For a competence in 2024, February 2024 gives 1 and December 2023 gives -1. January 2025 gives
  // 12, which HasTwelfth turns down by the length of the list.
  const int index = (YearOf(month) - YearOf(competence)) * kMonthsInYear + MonthOf(month) - 1;
  return index >= 0 ? index : -1;
}

// An empty list sets no limit, so every month passes; otherwise any code but 0 counts as a
// twelfth.
bool HasTwelfth(const TAvosNaCompet& codes, int index) {
  if (codes.empty()) return true;
  return index >= 0 && index < static_cast<int>(codes.size()) && codes[index] != 0;
}

}  // namespace

// The units digit is January and each higher digit the next month, so 321 becomes 1, 2, 3 and nine
// zeros.
TAvosNaCompet ConverterDoubleParaAvosNaCompet(double base) {
  constexpr double kLargestCode = 333333333333.0;
  TAvosNaCompet codes;
  // Written as a negation so that NaN fails too. The limit has twelve digits, as many as the loop
  // takes off; a refused number gives an empty list.
  if (!(base >= 0) || base > kLargestCode || base != std::floor(base)) return codes;
  auto digits = static_cast<long long>(base);
  for (int month = 0; month < kMonthsInYear; ++month, digits /= 10) codes.push_back(digits % 10);
  return codes;
}

double ConverterAvosNaCompetParaDouble(const TAvosNaCompet& codes) {
  double base = 0;
  // Starting from the last month leaves January in the units: 0, 1, 1, 2 builds up 2, 21, 211,
  // 2110. Codes after the twelfth are dropped.
  for (int month = std::min(static_cast<int>(codes.size()), kMonthsInYear) - 1; month >= 0; --month) {
    base = base * 10 + codes[month];
  }
  return base;
}

void TnPyxOCalculoINSSReceita::Configurar() {
  // A size class or option date set beforehand is kept; 0 and the zero date mean that it must be
  // looked up.
  if (PorteEmp == 0) PorteEmp = PegarPorteEmp(CodigoEmpresa, EndOfTheMonth(competence_));
  if (option_date_.IsZero()) option_date_ = PegarDataOpcaoEmpresa(CodigoEmpresa, EndOfTheMonth(competence_));
  ReceitaBase = ReceitaTotal = 0;
  Fator = 1;
  // A revenue-based company without revenue for the competence therefore fails here, before any
  // amount is calculated.
  if (PorteDesonerado(PorteEmp)) GetReceitaBaseINSS(competence_);
}

double TnPyxOCalculoINSSReceita::GetPercParteEmpresa(int other_company, TDateTime date) const {
  // A taker passed by the caller goes before the object's own CodigoOutEmp; 0 means that none was
  // passed.
  return PegarPercParteEmpresa(CodigoEmpresa, CodigoEstab, date, other_company != 0 ? other_company : CodigoOutEmp,
                               PorteEmp, ClassifOrgan, false);
}

int TnPyxOCalculoINSSReceita::SizeAt(TDateTime month) const {
  // A class set by the caller holds for the competence alone; other months are looked up. The
  // comparison needs competence_ to be the first day of its month.
  if (StartOfTheMonth(month) == competence_ && PorteEmp != 0) return PorteEmp;
  return PegarPorteEmp(CodigoEmpresa, EndOfTheMonth(month));
}

void TnPyxOCalculoINSSReceita::LoadRevenue() {
  // Revenue stored after the first load is not seen until CodigoEmpresa changes. The company is
  // marked as loaded last, so a failed query is tried again.
  if (loaded_company_ == CodigoEmpresa) return;
  revenue_.clear();
  TDataSet rows = ExecutarSQL(
      "select Compet, ReceitaBase, ReceitaTotal, ReceitaAnexoIV from ReceitaEmpresa where CodigoEmpresa = :pEmpresa",
      {CodigoEmpresa});
  for (auto& row : rows.Rows()) {
    revenue_[StartOfTheMonth(row["Compet"].AsDateTime()).Days()] = {
        row["ReceitaBase"].AsFloat(), row["ReceitaTotal"].AsFloat(), row["ReceitaAnexoIV"].AsFloat()};
  }
  loaded_company_ = CodigoEmpresa;
}

// The pointer leads into revenue_ and is good only until another company is loaded. For a missing
// month, required chooses between an exception and null.
const TnPyxOCalculoINSSReceita::Revenue* TnPyxOCalculoINSSReceita::RevenueOf(TDateTime month, bool required) {
  LoadRevenue();
  const auto found = revenue_.find(StartOfTheMonth(month).Days());
  if (found != revenue_.end()) return &found->second;
  if (required)
    throw Exception(Format("A empresa %d não tem a receita bruta de %s, sobre a qual calcula o INSS patronal.",
                           CodigoEmpresa, FormatDateTime("mm/yyyy", month)));
  return nullptr;
}

double TnPyxOCalculoINSSReceita::GetReceitaBaseINSS(TDateTime month) {
  ReceitaBase = ReceitaTotal = 0;
  Fator = 1;
  // The fields are already reset, so a month on the payroll returns 1 and leaves no revenue of an
  // earlier call behind.
  if (!PorteDesonerado(SizeAt(month))) return Fator;
  const Revenue* revenue = RevenueOf(month, true);
  ReceitaBase = revenue->base;
  ReceitaTotal = revenue->total;
  Fator = 1 - Dividir(ReceitaBase, ReceitaTotal);
  return Fator;
}

double TnPyxOCalculoINSSReceita::PegarFatorAcumulado() {
  ReceitaBaseAcum = ReceitaTotalAcum = 0;
  for (TDateTime month = StartOfTheYear(competence_); month <= competence_; month = IncMonth(month)) {
    if (!PorteDesonerado(SizeAt(month))) continue;
    const Revenue* revenue = RevenueOf(month, true);
    ReceitaBaseAcum += revenue->base;
    ReceitaTotalAcum += revenue->total;
  }
  // Dividing the sums weighs months by revenue: 600 of 1000 and 300 of 3000 give 1 - 900 / 4000 =
  // 0.775, not the mean of 0.4 and 0.9.
  FatorAcum = 1 - Dividir(ReceitaBaseAcum, ReceitaTotalAcum);
  return FatorAcum;
}

double TnPyxOCalculoINSSReceita::PegarPercAnexoIV(TDateTime start, TDateTime end) {
  ReceitaAnexoIV = ReceitaTotalAnexoIV = 0;
  DataAnexoIV = TDateTime();
  for (TDateTime month = StartOfTheMonth(start); month <= end; month = IncMonth(month)) {
    const int size = SizeAt(month);
    // Revenue is demanded only in Annex IV and revenue-based months. In other months a stored row
    // still counts and a missing one is skipped, so DataAnexoIV ends as the last month with a row.
    const Revenue* revenue = RevenueOf(month, size == kPorteAnexoIV || PorteDesonerado(size));
    if (revenue == nullptr) continue;
    ReceitaAnexoIV += revenue->annex_iv;
    ReceitaTotalAnexoIV += revenue->total;
    DataAnexoIV = month;
  }
  PercAnexoIV = Dividir(ReceitaAnexoIV, ReceitaTotalAnexoIV) * 100;
  return PercAnexoIV;
}

bool TnPyxOCalculoINSSReceita::TemAtividadeConcomitantes(TDateTime month) {
  if (SizeAt(month) != kPorteAnexoIV) return false;
  const Revenue* revenue = RevenueOf(month, true);
  // Both bounds are strict: 1500 of 2000 is a mix of activities, 0 or the full 2000 is not.
  return revenue->annex_iv > 0 && revenue->annex_iv < revenue->total;
}

bool TnPyxOCalculoINSSReceita::HeldEarlierInYear(bool (*predicate)(int)) const {
  // The coalesce finds the option in force on 1 January, so a class chosen in an earlier year
  // counts as held in this one. Without such an option the search begins on 1 January itself.
  TDataSet options = ExecutarSQL(
      "select PorteEmp from CfgEmpresaPyxOpcao where CodigoEmpresa = :pEmpresa and DataOpcao <= :pFim "
      "and DataOpcao >= coalesce((select max(DataOpcao) from CfgEmpresaPyxOpcao where CodigoEmpresa = :pEmpresa "
      "and DataOpcao <= :pInicio), :pInicio)",
      TParams{
          {"pEmpresa", CodigoEmpresa}, {"pInicio", StartOfTheYear(competence_)}, {"pFim", EndOfTheMonth(competence_)}});
  for (auto& row : options.Rows()) {
    if (predicate(row["PorteEmp"].AsInteger())) return true;
  }
  return false;
}

bool TnPyxOCalculoINSSReceita::PerdeuDesoneracao() const {
  // The present class must be outside the revenue-based ones; only then are the options since
  // January searched.
  return !PorteDesonerado(PorteEmp) && HeldEarlierInYear(PorteDesonerado);
}

bool TnPyxOCalculoINSSReceita::DesenquatramentoSimples() const {
  return !PorteSimplesNacional(PorteEmp) && HeldEarlierInYear(PorteSimplesNacional);
}

bool TnPyxOCalculoINSSReceita::Desonerada(int /*other_company*/, int size_class, TDateTime month) {
  if (!PorteDesonerado(size_class)) return false;
  // The class comes from the caller and is not checked against the options; a month without a
  // revenue row throws.
  return RevenueOf(month, true)->base > 0;
}

double TnPyxOCalculoINSSReceita::CalcPorOpcaoEmpresa(double amount) {
  // Classes without an employer's share leave first and need no revenue. Of 1000, Annex IV at 1500
  // of 2000 keeps 750, and a revenue factor of 0.7 keeps 700.
  if (PorteSemParteEmpresa(PorteEmp)) return 0;
  if (PorteEmp == kPorteAnexoIV) return amount * PegarPercAnexoIV(competence_, EndOfTheMonth(competence_)) / 100;
  if (PorteDesonerado(PorteEmp)) return amount * GetReceitaBaseINSS(competence_);
  return amount;
}

double TnPyxOCalculoINSSReceita::CalcularPropCompetencia(double amount, TDateTime month, const TAvosNaCompet& codes) {
  // Called before the twelfth is checked, so Fator and the revenue fields describe this month even
  // when the result is 0.
  const double factor = GetReceitaBaseINSS(month);
  if (!HasTwelfth(codes, MonthIndex(competence_, month))) return 0;
  return amount * factor;
}

bool TnPyxOCalculoINSSReceita::CalcularPelaLei12715(TDateTime month) {
  return month >= DataLei12715() && PorteDesonerado(SizeAt(month));
}

double TnPyxOCalculoINSSReceita::CalcPorOpcaoEmpresaPropPorMes(int twelfths, double base, double factor,
                                                               TDateTime admission, TDateTime dismissal,
                                                               const TAvosNaCompet& codes, bool only_contract_months) {
  // The base is divided by the twelfths passed in, not by the codes in the list: 1200 over 12
  // gives 100 a month. An empty list adds nothing here, unlike in HasTwelfth.
  const double twelfth = Dividir(base, twelfths);
  if (twelfth == 0) return 0;
  double sum = 0;
  const TDateTime year = StartOfTheYear(competence_);
  for (int index = 0; index < static_cast<int>(codes.size()); ++index) {
    if (codes[index] == 0) continue;
    const TDateTime month = IncMonth(year, index);
    // Whole months are compared, so someone hired on 10 February keeps February. A zero dismissal
    // date sets no end.
    if (only_contract_months &&
        (month < StartOfTheMonth(admission) || (!dismissal.IsZero() && month > StartOfTheMonth(dismissal))))
      continue;
    // The month's own class decides whether the factor applies: January on the payroll and two
    // revenue months at 0.55 give 100 + 55 + 55 = 210.
    sum += PorteDesonerado(SizeAt(month)) ? twelfth * factor : twelfth;
  }
  return sum;
}

TDateTime TnPyxOCalculoINSSReceita::DataLei12715() { return EncodeDate(2012, 9, 1); }

double PegarPercentAnexoIV(int company, TDateTime start, TDateTime end) {
  TnPyxOCalculoINSSReceita calculator;
  calculator.CodigoEmpresa = company;
  calculator.SetCompet(start);
  // Configurar looks up the class for the competence, so SetCompet has to come first.
  calculator.Configurar();
  return calculator.PegarPercAnexoIV(start, end);
}
