// The income tax withheld on payments outside the payroll, one line per payment of the main query, in its order:
//
//   class TrptThirdPartyIrrfListing final : public PayeeIrrfListing {
//    public:
//     explicit TrptThirdPartyIrrfListing(TkolReport& report) : PayeeIrrfListing(report, kThirdParties) {}
//   };
//
// The main query has CodigoEmpresa, Compet, DataPgto and the payee's code column; the definition has the labels of the
// payee's code and name, which show on the first line of each run of lines of one payee in a company.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"

struct Payees {
  const char* code_column;
  const char* code_label;
  const char* name_label;
};

inline constexpr Payees kThirdParties{"CodigoTerc", "Step_1.CodigoTerc", "Step_1.NomeTerc"};
inline constexpr Payees kOtherCompanies{"CodigoOutEmp", "Step_1.CodigoOutEmp", "Step_1.NomeOutEmp"};

class PayeeIrrfListing : public TkolBaseDll {
 public:
  PayeeIrrfListing(TkolReport& report, const Payees& payees) : TkolBaseDll(report), payees_(payees) {}
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  // Keeps the payments of the window of competences ("pFiltrar" 0) or of payment dates (any other value).
  void FilterTheWindow();
  void PrintCompanyHeading();

  Payees payees_;
  bool heading_pending_ = false;
};
