// The documents that end a probation contract. Each states, as pDataContr, the day on which the running term expires.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/baselib/messages.h"
#include "reports/hr-documents/letters/letter_report.h"

struct ProbationEndForm {
  std::string_view copies_parameter = "pCopias";
  std::string_view blank_date = "____/____/_______";  // Stated when both terms have already expired.
};

class ProbationEndDocument : public LetterReport {
 public:
  using LetterReport::LetterReport;

 protected:
  // Prints the term that ends each contract on `last_day`, which is asked with the main dataset on the contract's row.
  // Raises when the number of copies is no integer.
  void PrintTerms(const std::function<TDateTime()>& last_day, const ProbationEndForm& form = {}) const;
  // Prints the letter that gives each contract notice on pDataEmissao.
  void PrintLetters(const ProbationEndForm& form = {}) const;

 private:
  std::string EndOfRunningTerm(TDateTime day, std::string_view blank_date) const;
  // Lists a contract whose stored terms add up to more than the law allows.
  void WarnOfLongProbation(TnAviso& warnings) const;
};
