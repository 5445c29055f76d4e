// The graphic form of a fixed-term contract, whose clauses are numbered as they print.
#pragma once

#include <string_view>

#include "reports/hr-documents/contract-clauses/schedule_contract.h"

class ProbationForm : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  void DepoisConfigurar() override { ApplyChangeRules({"pListarHorarios"}); }
  void DoParamChange(TkevParamItem& item) override;

 protected:
  void PrintHead() override;

  // The clauses between those on the term and the one on data protection.
  virtual void PrintOwnClauses() = 0;
  virtual SectionRange DataProtectionSections() const = 0;

  // Prints a section with the next clause number in that field.
  void PrintClause(int section, std::string_view number_field = "R0");

  static constexpr int kDeductionsClause = 10;
  static constexpr int kWorkplaceClause = 11;

 private:
  void PrintScheduleClause();
  void PrintDay() override;
  void PrintEnd() override;

  int clause_ = 0;
};
