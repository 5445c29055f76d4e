// Turns a payslip's events into its lines: one for each event, with the details that the user asked for under it.
#pragma once

#include "host/payrollbaselib/hours_to_days.h"
#include "reports/payslips/sheet/details.h"
#include "reports/payslips/sheet/payslip.h"

namespace payslip {

// An amount in reais as it prints in the currency of that rate.
std::string Money(double reais, double rate);

// Where the two payslips differ in the events that they list and detail.
struct LineRules {
  bool lists_zero_fgts_pis = false;  // Whether the events of EstruturaFGTSPIS print with a value of 0.
  std::vector<std::string> pension_structures;
};

class LineWriter {
 public:
  LineWriter(const Options& options, LineRules rules, Details& details, double rate, TDateTime last_day)
      : options_(options), rules_(std::move(rules)), details_(details), rate_(rate), days_(last_day) {}

  // Fills the payslip's lesson types and groups. The payslip of a service taker has no details: they are not allocated.
  void Write(Payslip& payslip, const Payee& payee, const Events& events);

  TnHorasParaDia& Days() { return days_; }

 private:
  bool IsListed(const Event& event) const;
  bool ShowsInDays(const Event& event) const;
  std::string ReferenceText(const Event& event, double reference);
  Line PlainLine(const Event& event);

  void AddEvent(Lines& lines, const Event& event);
  void AddLessons(Lines& lines, const Event& event, const LessonType& type);
  // Each of these answers no line for an event that it does not explain.
  Lines PlanLines(const Event& event, const std::string& reference);
  Lines PensionLines(const Event& event);
  Lines InssLines(const Event& event);

  const Options& options_;
  const LineRules rules_;
  Details& details_;
  const double rate_;
  TnHorasParaDia days_;
  TpyxOMascEvento references_;
  Payee payee_;
};

}  // namespace payslip
