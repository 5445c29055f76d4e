// The choices that the regular and the intermittent payslip have in common.
#pragma once

#include <string>

#include "host/reportlib/params.h"
#include "reports/common/reference_in_days.h"

namespace payslip {

// pPlanoSaude; any value below kByOperator prints the event alone.
enum class PlanDetail { kByOperator = 2, kByHolderAndDependants = 3, kByBeneficiary = 4 };

// pProfessor
enum class TeacherDetail { kNone = 0, kBaseSalary = 1, kByLessonType = 2 };

// pCalcMediaSal: which of a teacher's hourly values stands as the salary.
enum class TeacherSalary { kContract = 0, kMean = 1, kLowest = 2, kHighest = 3 };

struct Options {
  int copies = 1;
  int lines_per_sheet = 15;
  bool two_columns = false;
  bool separate_notes = false;
  bool one_per_page = false;
  bool lists_zero_net = true;
  bool lists_sick_pay = true;
  bool lists_bank = true;
  bool greets_birthday = true;
  std::string message;

  ReferenceUnit reference_unit = ReferenceUnit::kHours;
  int currency = 0;
  int rate_day = 0;

  PlanDetail plan = {};
  bool employer_share_is_deduction = false;
  bool details_pension = false;
  bool details_inss = false;
  TeacherDetail teacher = TeacherDetail::kNone;
  bool shows_weekly_index = false;

  bool DetailsPlan() const { return plan >= PlanDetail::kByOperator; }
  bool DetailsTeachers() const { return teacher > TeacherDetail::kNone; }
};

// Reads all but two_columns and separate_notes. `absent_is_on` is what pImprAuxDoenca and pExibirFelicitacao mean in a
// definition that lacks them.
Options ReadOptions(TkevPrismParam& params, bool absent_is_on);

// A parameter's integer, or the fallback when it is absent or holds none.
int IntegerOption(const TkevPrismParam& params, const char* name, int fallback);
// Whether a parameter reads "1"; `absent` when the definition lacks it.
bool Switch(TkevPrismParam& params, const char* name, bool absent = false);

// On the screen, the order of the allocations matters only while the first choice of pQuebraRateio, "yes", is made.
void EnableAllocationOrder(TkevPrismParam& params);

}  // namespace payslip
