// Everything that one payslip says. It is worked out once, then laid out on sheets for each copy.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/corelib/dataset.h"
#include "reports/payslips/sheet/events.h"

namespace payslip {

// Whose payslip it is, and for which days.
struct Payee {
  int company = 0;
  int contract = 0;
  TDateTime compet;
  TDateTime first_day;
  TDateTime last_day;
  bool payroll_in_days = false;
  bool had_leave = false;
  TnHorasMes month;
};

enum class Side { kEarnings, kDeductions };

// An event, or a detail under it. What it does not have is one blank.
struct Line {
  std::string code = " ";
  std::string description = " ";
  std::string reference = " ";
  std::string amount = " ";
  Side side = Side::kEarnings;
  bool is_formula = false;
};

using Lines = std::vector<Line>;

struct LessonType {
  int code = 0;
  std::string description;
  double hour_value = 0;
  double weeks = 0;  // Weeks paid in a month, with those of the weekly rest.
};

// Lines that print together: in two columns, its earnings beside its deductions.
struct LineGroup {
  const LessonType* heading = nullptr;  // One of the payslip's lesson types.
  Lines lines;
};

// The four observation lines. What comes after they are full is dropped.
class Notes {
 public:
  void Add(std::string text);
  // Adds the greeting on the payroll that is paid in the month of the birthday.
  void AddBirthday(TDateTime compet, TDateTime birth);
  bool IsFull() const { return used_ == lines_.size(); }
  const std::array<std::string, 4>& Lines() const { return lines_; }

 private:
  std::array<std::string, 4> lines_;
  std::size_t used_ = 0;
};

// "Banco: 001 Banco Um -  Agência: 1234-5 Conta: 678-9" for a row paid by deposit into a bank, else empty; a branch
// or an account that the row lacks leaves its part out.
std::string BankText(const TDataSet& row, bool with_branch_digit);

struct Payslip {
  Payslip() = default;
  Payslip(Payslip&&) = default;  // Not copied: its groups point at its lesson types.

  std::vector<LessonType> lesson_types;
  std::vector<LineGroup> groups;
  std::string service_taker;  // The line that heads each sheet of a taker's payslip.
  Notes notes;
  std::string bank;

  Totals totals;
  double fgts = 0;
  std::string salary;  // Already formatted: a teacher may have no single figure.
  bool has_profit_sharing = false;
  TDateTime last_day;
};

}  // namespace payslip
