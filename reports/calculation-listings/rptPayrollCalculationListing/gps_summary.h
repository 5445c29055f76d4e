// "Resumo GPS": the social-security guides of the node in focus.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

class GpsSummary {
 public:
  explicit GpsSummary(Listing& listing);

  // Every guide of the company, added up.
  void PrintCompany();
  // The guides within a group, added up.
  void PrintGroup();
  // The guides that were issued for the unit itself.
  void PrintOwnOfUnit();

 private:
  using Guides = std::span<const TotalsGuide>;

  // What the section's labels cannot add up themselves.
  struct Sums {
    double employer = 0;
    double other_entities = 0;
    double due = 0;
  };

  void ImprimirResumoGPS(Guides in_scope, Guides printed);
  bool CoversSelectedUnits(Guides guides) const;
  Sums AddUp(Guides guides);
  void WriteRates(std::string_view fap_unit, std::string_view directors) const;
  void PrintSums(const Sums& sums, double parts_shown_apart) const;
  void ImprimirGPSGeral(Guides guides);
  void ImprimirGPSDiretor(Guides guides);

  Listing& listing_;
  std::vector<std::string> selected_units_;
};
