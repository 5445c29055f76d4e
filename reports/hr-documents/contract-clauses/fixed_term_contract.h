// The contracts that print once for each contract of the query and work out their own expiry dates.
#pragma once

#include "reports/hr-documents/contract-clauses/contract_report.h"

class FixedTermContract : public ContractReport {
 public:
  using ContractReport::ContractReport;
  // The user cannot cancel it.
  void ImprimirInterno() override;

 protected:
  // Finds the last day of probation in pDataVenc, and that of its extension in pDataVenc2.
  virtual void PrintContract() = 0;
  // Whether the days of DiaContrExp and DiaProrrogContrExp are those of a probation, which the law limits.
  virtual bool HasProbation() const { return true; }

 private:
  void SetExpiryDates() const;
};
