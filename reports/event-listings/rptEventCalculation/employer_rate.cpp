/*
 * Turns the company's size class and the revenue calculation into percentages of a payment's base
 * or INSS. The one calculator_ serves every method, so each runs Configure before reading from it.
 * StartSelfEmployed has to come before SelfEmployed, which would otherwise weigh a base rate of 0.
 */
#include "reports/event-listings/rptEventCalculation/employer_rate.h"

#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"

EmployerRate::EmployerRate(int company, TDateTime month)
    : company_(company), month_(month), size_(PegarPorteEmp(company, month)) {}

void EmployerRate::StartSelfEmployed(int first_establishment, int first_worker) {
  Configure(first_establishment, PegarPorteEmp(company_, EndOfTheMonth(month_)), first_worker, 0,
            PegarDataOpcaoEmpresa(company_, month_));
  // A sum of percentages: a share of 20 and a surcharge of 2.5 give 22.5.
  base_rate_ = calculator_.GetPercParteEmpresa(0, month_) + TDadosGPS(company_, month_).perc_ent_financ;
}

void EmployerRate::Configure(int establishment, int size, int worker, int other_company, TDateTime option_day) {
  calculator_.CodigoEmpresa = company_;
  calculator_.CodigoEstab = establishment;
  calculator_.PorteEmp = size;
  calculator_.CodigoTerc = worker;
  calculator_.CodigoOutEmp = other_company;
  calculator_.SetCompet(month_);
  calculator_.SetCompetOpcao(option_day);
  calculator_.Configurar();
}

double EmployerRate::SelfEmployed(int establishment, int worker, TDateTime paid) {
  if (size_ == kPorteSimples || size_ == kPorteIsento) return 0;
  Configure(establishment, size_, worker, 0, PegarDataOpcaoEmpresa(company_, paid));
  if (size_ == kPorteAnexoIV) return base_rate_ * PegarPercentAnexoIV(company_, month_, EndOfTheMonth(month_)) / 100;
  // The factor is a fraction: 22.5 with a factor of 0.4 gives 9 per cent.
  return base_rate_ * calculator_.GetReceitaBaseINSS(StartOfTheMonth(paid));
}

double EmployerRate::OtherCompany(int other_company) {
  if (size_ == kPorteIsento) return 0;
  if (size_ != kPorteReceitaObrigatoria) return 100;
  Configure(0, size_, 0, other_company, PegarDataOpcaoEmpresa(company_, month_));
  // Here the factor itself becomes the percentage, 0.4 giving 40.
  return calculator_.GetReceitaBaseINSS(month_) * 100;
}
