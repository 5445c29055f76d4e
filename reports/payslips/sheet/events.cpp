/*
 * Turns the calculated rows of a payslip into events and adds those up into totals and tax bases.
 * EventReader completes each row from a table of events held in memory. AddUp then goes through
 * the list once and sends total events, bases and hidden vacation pay to their helpers; the
 * structure code alone decides which base an event counts towards. KeepBasesOf and
 * KeepMonthTaxBasesOnly cut down a finished result, so they belong after AddUp.
 */
#include "reports/payslips/sheet/events.h"

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace payslip {
namespace {

// Several events may repeat one base, so of those only the greatest counts.
struct RepeatedBases {
  double inss = 0;
  double irrf = 0;
  double irrf_vacation = 0;
};

// The greatest values start at 0, so a negative one never counts.
void KeepGreatest(double& greatest, double value) { greatest = std::max(greatest, value); }

void AddTotalEvent(Totals& totals, const Event& event) {
  switch (event.code) {
    case kTotalEarningsEvent:
    case kTotalAdvantagesEvent: totals.earnings += event.value; break;
    case kTotalDeductionsEvent: totals.deductions += event.value; break;
    case kNetPayEvent:
      totals.net += event.value;
      // The net pay event carries the number of dependants in its base.
      totals.dependants = static_cast<int>(Trunc(event.base));
      break;
  }
}

void TakeOutOfTotals(Totals& totals, const Event& event) {
  // Only earnings and deductions change; the net stays as the net pay event gave it.
  if (event.type == kEarningType || event.type == kAdvantageType) totals.earnings -= event.value;
  if (event.type == kDeductionType) totals.deductions -= event.value;
}

void AddIncomeTaxBase(Totals& totals, RepeatedBases& repeated, const Event& event) {
  const std::string& structure = event.structure;
  if (structure == "98.03.01") {
    KeepGreatest(repeated.irrf, event.whole_base);
  } else if (IsVacationIncomeTax(structure)) {
    KeepGreatest(repeated.irrf_vacation, event.whole_base);
  } else if (structure == "98.03.03") {
    KeepGreatest(totals.irrf_base_13th, event.whole_base);
    KeepGreatest(totals.irrf_rate_13th, event.reference);
    // Returning here keeps the rate of the 13th salary out of irrf_rate, which is for the month
    // and its vacation.
    return;
  } else {
    if (InStrArray(structure, {"98.03.06", "98.03.08"})) totals.profit_sharing_base += event.whole_base;
    return;
  }
  KeepGreatest(totals.irrf_rate, event.reference);
}

void AddBase(Totals& totals, RepeatedBases& repeated, const Event& event) {
  const std::string& structure = event.structure;
  if (InStrArray(structure, {"98.02.01", "98.02.03"})) {
    // With 3000 on 98.02.01, 3000 on 98.02.03 and 500 on 98.02.02, the first two count once, and
    // the base is 3500 after AddUp.
    KeepGreatest(repeated.inss, event.base);
  } else if (structure == "98.02.02") {
    totals.inss_base += event.base;
  } else if (InStrArray(structure, {"98.02.04", "98.02.05", "98.02.06"})) {
    totals.inss_base_13th += event.base;
  } else if (InStrArray(structure, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) {
    totals.fgts_base += event.base;
  } else if (InStrArray(structure, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13",
                                    "98.01.14"})) {
    totals.fgts_base_13th += event.base;
  } else {
    AddIncomeTaxBase(totals, repeated, event);
  }
}

}  // namespace

EventReader::EventReader(TDataSet& rows) : rows_(rows) {
  TDataSet table = ExecutarSQL("select CodigoEvento, TipoEvento, ReferEvento, DescrEvento, CodigoEstrut from Evento");
  for (auto& event : table.Rows()) {
    kinds_.emplace(event["CodigoEvento"].AsInteger(),
                   Kind{event["TipoEvento"].AsInteger(), event["ReferEvento"].AsInteger(),
                        event["DescrEvento"].AsString(), event["CodigoEstrut"].AsString()});
  }
}

Events EventReader::Read() const {
  Events events;
  events.reserve(rows_.RecordCount());
  // Each call goes back to the first row of the range, so one reader serves payslip after payslip
  // as the range is moved.
  for (rows_.First(); !rows_.Eof(); rows_.Next()) {
    const int code = code_.AsInteger();
    const auto kind = kinds_.find(code);
    if (kind == kinds_.end()) continue;
    const double base = base_.AsFloat();
    events.push_back({.code = code,
                      .type = kind->second.type,
                      .reference_kind = kind->second.reference_kind,
                      .description = kind->second.description,
                      .structure = kind->second.structure,
                      .value = value_.AsFloat(),
                      .base = base,
                      .reference = reference_.AsFloat(),
                      .whole_base = base});
  }
  return events;
}

const Event* FindNetPay(const Events& events) {
  const auto found = std::ranges::find(events, kNetPayEvent, &Event::code);
  // The pointer leads into the caller's vector and must not be used once that is changed or gone.
  return found == events.end() ? nullptr : &*found;
}

bool Totals::HasBothBases() const {
  return (inss_base != 0 && inss_base_13th != 0) || (irrf_base != 0 && irrf_base_13th != 0);
}

void Totals::KeepBasesOf(int calculation_type) {
  // This relies on the types of the 13th salary having consecutive numbers between these two.
  const bool pays_13th = calculation_type >= kThirteenthAdvance && calculation_type <= kThirteenthFirstAdjustment;
  // The conditional picks the field to clear: a calculation of the 13th salary with 3000 for the
  // month and 1500 for the 13th loses the 3000. A base that stands alone is kept, whichever it is.
  if (inss_base != 0 && inss_base_13th != 0) (pays_13th ? inss_base : inss_base_13th) = 0;
  if (irrf_base != 0 && irrf_base_13th != 0) {
    (pays_13th ? irrf_base : irrf_base_13th) = 0;
    (pays_13th ? irrf_rate : irrf_rate_13th) = 0;
  }
}

void Totals::KeepMonthTaxBasesOnly() {
  inss_base_13th = irrf_base_13th = 0;
  irrf_rate_13th = 0;
}

Totals AddUp(const Events& events, bool with_vacation) {
  Totals totals;
  RepeatedBases repeated;
  for (const Event& event : events) {
    if (IsTotalEvent(event.code)) {
      AddTotalEvent(totals, event);
      continue;
    }
    if (event.structure.starts_with("98.")) AddBase(totals, repeated, event);
    if (event.hidden_vacation) TakeOutOfTotals(totals, event);
  }
  // The greatest bases are known only after the last event, so they join the totals here.
  totals.inss_base += repeated.inss;
  totals.irrf_base = repeated.irrf + (with_vacation ? repeated.irrf_vacation : 0);
  return totals;
}

// The references are minutes, hence the factor of 60. With 600 paid for 1200 minutes and 450 for
// 600, the mean is 1050 / 1800 * 60 = 35, the lowest 30 and the highest 45. For the last two,
// value and minutes hold the best event so far, and the first with a reference is taken
// unconditionally.
double LessonHourValue(const Events& events, TeacherSalary choice) {
  double value = 0;
  double minutes = 0;
  for (const Event& event : events) {
    if (IsTotalEvent(event.code) || !InStrArray(event.structure, {"01.01.04.01", "01.01.05.01"})) continue;
    if (choice == TeacherSalary::kMean) {
      value += event.value;
      minutes += event.reference;
    } else if (event.reference != 0) {
      const double excess = event.value / event.reference - Dividir(value, minutes);
      const bool lower = choice == TeacherSalary::kLowest && (minutes == 0 || excess < 0);
      const bool higher = choice == TeacherSalary::kHighest && (minutes == 0 || excess > 0);
      if (lower || higher) std::tie(value, minutes) = std::tie(event.value, event.reference);
    }
  }
  return minutes > 0 ? value / minutes * 60 : 0;
}

}  // namespace payslip
