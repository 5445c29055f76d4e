// The month's payments to self-employed workers and to other companies that enter a company's or an establishment's
// social-security guide, listed or added up at the close of that level.
#pragma once

#include <string>

#include "host/host.h"

enum class PaymentsMode {
  kListed,    // the title, the headings, each payment and a blank line
  kSummary,   // the title, the headings, one total line and a blank line
  kTotalOnly  // nothing printed
};

struct PaymentsUnit {
  int company = 0;
  TDateTime month;
  std::optional<int> establishment;  // None for the whole company.
};

// What the payments leave for the level's totals.
struct PaymentTotals {
  double other_entities = 0;        // the self-employed workers' contributions to other entities (row 5051)
  double other_companies_inss = 0;  // the INSS of the payments to other companies (row 5052)
  double employer_inss = 0;         // the employer's INSS on the self-employed payments (row 5053)
  double self_employed_inss = 0;    // the INSS of the self-employed payments (row 5054)
  double gps_base = 0;              // the self-employed bases on which the employer pays (origins 1, 3, 5 and 9)
};

class PaymentSummaries {
 public:
  // The establishment and unit selections of the print, which both queries follow.
  PaymentSummaries(const TkolBaseDll& report, std::string establishments, std::string units);

  PaymentTotals Print(const PaymentsUnit& unit, PaymentsMode mode) const;

 private:
  void SelfEmployed(const PaymentsUnit& unit, PaymentsMode mode, PaymentTotals& totals) const;
  void OtherCompanies(const PaymentsUnit& unit, PaymentsMode mode, PaymentTotals& totals) const;
  void PrintKept(int section) const;
  void PrintKeptWith(int section, int line_section, int lines) const;

  const TkolBaseDll& report_;
  std::string filter_;
};
