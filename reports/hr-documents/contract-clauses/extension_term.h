// The term that extends a fixed-term contract: one section for each row, in as many copies as pCopias asks.
#pragma once

#include <functional>

#include "reports/hr-documents/contract-clauses/contract_report.h"

class ExtensionTerm : public ContractReport {
 public:
  using ContractReport::ContractReport;

 protected:
  // `prepare_row`, when given, readies the row in hand and answers whether it gets a term.
  void PrintTerms(const std::function<bool()>& prepare_row = {}) const;
};
