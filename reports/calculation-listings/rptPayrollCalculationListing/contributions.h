// The summaries of taxes and contributions of the node in focus. One with nothing to show prints nothing.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// The INSS on payments, which the breakdown of the employer's part repeats.
struct PaymentContributions {
  double workers = 0;
  double other_companies = 0;
};

void ImprimirResumoINSS(const Listing& listing, const PaymentContributions& payments);
void ImprimirResumoFGTS(const Listing& listing);
void ImprimirResumoIRRF(const Listing& listing);
void ImprimirResumoPIS(const Listing& listing);
void ImprimirResumoImpostosSindicais(const Listing& listing);

// The financial-entity surcharge on the self-employed, which the employer's part on them includes.
inline constexpr std::string_view kWorkersSurcharge = "pyx(269)/100*pyx(455)";
