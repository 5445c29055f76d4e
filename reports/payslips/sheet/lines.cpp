/*
 * Turns the events of one payslip into groups of printable lines. Write stores the payee, leaves
 * out what IsListed refuses, sets the reversals of a two-column payslip apart, and hands the rest
 * to AddLessons, AddEvent or PlainLine. AddEvent puts the plan, pension or INSS details under the
 * event's own line. The line builders read payee_, so Write must have stored it before they run.
 * Amounts stay in reais until Money divides them by the rate.
 */
#include "reports/payslips/sheet/lines.h"

#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "reports/common/charges.h"

namespace payslip {
namespace {

// What a health-plan event charges.
struct PlanEvent {
  std::string_view structure;
  int expense_type;
  // True keeps only the charges that have a DataInicialFerias, false only those without one.
  bool of_vacation = false;
  bool employer_share = false;
  // Its details print as earnings in one column: always, or unless the definition has pNaoDetalharPlanoSaude.
  enum { kNever, kByDefault, kAlways } as_earning = kNever;
};

// PlanLines looks for an exact structure and takes the first match, so a structure may stand here
// once. An event that is not in the table gets no plan details.
constexpr PlanEvent kPlanEvents[] = {
    {"97.09.01", 1},
    {"97.09.02", 2},
    {"97.09.03", 3},
    {"97.09.04", 1, true},
    {"97.09.05", 2, true},
    {"97.09.06", 3, true},
    {"97.09.07", 1, false, true, PlanEvent::kByDefault},
    {"97.09.08", 2, false, true, PlanEvent::kByDefault},
    {"97.09.09", 3, false, true, PlanEvent::kByDefault},
    {"97.09.10", 1, true, true, PlanEvent::kByDefault},
    {"97.09.11", 2, true, true},
    {"97.09.12", 3, true, true},
    {"97.09.13", 4, false, false, PlanEvent::kAlways},
    {"97.09.14", 5, false, false, PlanEvent::kAlways},
};

// One beneficiary's charge before it becomes a line. Its amount is still in reais, and its
// operator_code is compared with the charge before it to place the operators' headings.
struct PlanCharge {
  int operator_code;
  std::string operator_name;
  std::string beneficiary;
  std::string reference;
  double amount;
};

std::vector<PlanCharge> ReadPlanCharges(Details& details, const Payee& payee, const PlanEvent& plan,
                                        const std::string& reference) {
  std::vector<PlanCharge> charges;
  for (auto& row : details.PlanCharges(payee, plan.expense_type).Rows()) {
    const double amount = row[plan.employer_share ? "ValorBenfEmp" : "Valor"].AsFloat();
    // IsNull equals of_vacation just when the row is of the wrong kind: an undated row for a
    // vacation event, or a dated one for any other.
    if (amount <= 0 || row["DataInicialFerias"].IsNull() == plan.of_vacation) continue;
    PlanCharge charge{row["CodigoOutEmp"].AsInteger(), row["NomeOutEmp"].AsString(), row["NomeBenef"].AsString(),
                      reference, amount};
    if (plan.of_vacation) {
      const Details::VacationShare share = details.ShareOfVacation(payee, row, amount);
      charge.amount = share.amount;
      // The days replace the event's own reference: 1 gives "1 Dia", 10 gives "10 Dias".
      charge.reference = FloatToStr(share.days) + (share.days <= 1 ? " Dia" : " Dias");
    }
    charges.push_back(std::move(charge));
  }
  return charges;
}

// Shares of a vacation are rounded one by one, so the last takes what they miss of the event.
void AddUpTo(std::vector<PlanCharge>& charges, double total) {
  double others = 0;
  for (std::size_t i = 0; i + 1 < charges.size(); ++i) others += charges[i].amount;
  // The list must not be empty, which PlanLines checks first. Three shares of 33.33 in an event of
  // 100.00 become 33.33, 33.33 and 33.34.
  charges.back().amount = total - others;
}

Side SideOf(const Event& event) { return event.IsEarning() ? Side::kEarnings : Side::kDeductions; }

}  // namespace

// The rate is in reais per unit of the currency and must not be 0: 100 reais at a rate of 5 print
// as 20.
std::string Money(double reais, double rate) { return FormatAmount(reais / rate); }

void LineWriter::Write(Payslip& payslip, const Payee& payee, const Events& events) {
  payee_ = payee;
  // The lesson types must be complete before any group is made, because the groups point into this
  // vector and a later growth would leave those pointers dangling.
  if (options_.DetailsTeachers()) payslip.lesson_types = details_.LessonTypes(payee);
  // The caller has to set service_taker before Write; an empty one means the payslip is not split
  // by takers.
  const bool is_whole = payslip.service_taker.empty();
  const bool heads_lessons = options_.teacher == TeacherDetail::kByLessonType && !payslip.lesson_types.empty();

  // In two columns, reversals follow the regular events of both columns.
  std::vector<const Event*> regular;
  Lines reversals;
  for (const Event& event : events) {
    if (!IsListed(event)) continue;
    if (options_.two_columns && event.value < 0 && !EstruturaFGTSPIS(event.structure)) {
      // A reversal set apart gets its plain line only, without plan, pension or INSS details.
      reversals.push_back(PlainLine(event));
    } else {
      regular.push_back(&event);
    }
  }

  if (heads_lessons && is_whole) {
    // The type is taken by reference because its address becomes the group's heading.
    for (const LessonType& type : payslip.lesson_types) {
      Lines& lines = payslip.groups.emplace_back(LineGroup{&type}).lines;
      for (const Event* event : regular) AddLessons(lines, *event, type);
    }
  } else {
    // The first lesson type can head this group only on a taker's payslip, as a whole one with
    // lesson types took the branch above.
    Lines& lines = payslip.groups.emplace_back(LineGroup{heads_lessons ? &payslip.lesson_types[0] : nullptr}).lines;
    lines.reserve(regular.size());
    for (const Event* event : regular) is_whole ? AddEvent(lines, *event) : lines.push_back(PlainLine(*event));
  }
  // A group always exists by now. The reversals repeat its heading, so PrintGroup sees no change
  // and prints no second heading, yet as a group of their own they start below both columns.
  if (!reversals.empty()) payslip.groups.push_back({payslip.groups.back().heading, std::move(reversals)});
}

// Only a value of exactly 0 is dropped, so reversals pass. FGTS and PIS events survive even at 0
// if the rules say so.
bool LineWriter::IsListed(const Event& event) const {
  return event.IsLine() && !event.hidden_vacation && (options_.lists_sick_pay || !event.IsSickPay()) &&
         (event.value != 0 || (rules_.lists_zero_fgts_pis && EstruturaFGTSPIS(event.structure)));
}

bool LineWriter::ShowsInDays(const Event& event) const {
  // The leading :: reaches the free function, which the member of the same name hides.
  return ::ShowsInDays(options_.reference_unit,
                       {event.reference_kind, event.structure, payee_.payroll_in_days, payee_.had_leave});
}

std::string LineWriter::ReferenceText(const Event& event, double reference) {
  if (!ShowsInDays(event)) return references_.GetReferEventEx(payee_.company, event.code, reference);
  return days_.GetReferEventMask(payee_.company, payee_.contract, event.code, EndOfTheMonth(payee_.compet), reference,
                                 payee_.month);
}

// A reference of 0 prints as a blank, but a value of 0 is still formatted as an amount.
Line LineWriter::PlainLine(const Event& event) {
  return {.code = IntToStr(event.code),
          .description = event.description,
          .reference = event.reference == 0 ? " " : ReferenceText(event, event.reference),
          .amount = Money(event.value, rate_),
          .side = SideOf(event)};
}

void LineWriter::AddEvent(Lines& lines, const Event& event) {
  Line line = PlainLine(event);
  Lines details;
  // With kBaseSalary, an event for which PermiteRateio answers false keeps its single line with
  // its reference and amount.
  const bool stays_whole = options_.teacher == TeacherDetail::kBaseSalary &&
                           !details_.company_events.PermiteRateio(payee_.company, event.code);
  if (!stays_whole) {
    if (options_.teacher == TeacherDetail::kNone || options_.teacher == TeacherDetail::kBaseSalary) {
      // The first kind of detail that yields lines wins: plan, then pension, then INSS. The plan
      // lines copy line.reference, so it may be blanked only after this call.
      details = PlanLines(event, line.reference);
      if (details.empty()) details = PensionLines(event);
    }
    // The beneficiaries' lines carry the amount; the steps of the INSS only explain it.
    if (!details.empty()) line.amount = " ";
    // This must follow the blanking of the amount. INSS steps have no amounts of their own, so the
    // event has to keep its own.
    if (details.empty()) details = InssLines(event);
  }
  if (!details.empty()) line.reference = " ";
  lines.push_back(std::move(line));
  for (Line& detail : details) {
    // In two columns the details must stand on the event's side, or PrintGroup would move them
    // into the other column, away from their event.
    if (options_.two_columns) detail.side = SideOf(event);
    lines.push_back(std::move(detail));
  }
}

// Writes a line for each row of LessonPay, so an event without pay for this lesson type leaves no
// line in its group.
void LineWriter::AddLessons(Lines& lines, const Event& event, const LessonType& type) {
  const bool in_weekly_hours =
      options_.shows_weekly_index && !ShowsInDays(event) && InStrArray(event.structure, {"01.01.01.01", "01.01.02.01"});
  // ReferEvento is in minutes for the month. In weekly hours, 2700 minutes over 4.5 weeks give 600
  // minutes, printed as 10 hours.
  for (auto& row : details_.LessonPay(payee_, event.code, type.code).Rows()) {
    const double minutes = row["ReferEvento"].AsFloat();
    lines.push_back({.code = IntToStr(event.code),
                     .description = event.description,
                     .reference = minutes <= 0      ? ""
                                  : in_weekly_hours ? FormatAmount(Dividir(minutes, type.weeks) / 60)
                                                    : ReferenceText(event, minutes),
                     .amount = Money(row["ValorEvento"].AsFloat(), rate_),
                     .side = SideOf(event)});
  }
}

Lines LineWriter::PlanLines(const Event& event, const std::string& reference) {
  if (!options_.DetailsPlan()) return {};
  const auto plan = std::ranges::find(kPlanEvents, event.structure, &PlanEvent::structure);
  if (plan == std::end(kPlanEvents)) return {};
  std::vector<PlanCharge> charges = ReadPlanCharges(details_, payee_, *plan, reference);
  if (plan->of_vacation && !charges.empty()) AddUpTo(charges, event.value);

  // A ByDefault plan stops printing as an earning once the definition has pNaoDetalharPlanoSaude,
  // whereas kAlways ignores that parameter.
  const bool as_earning = plan->as_earning == PlanEvent::kAlways ||
                          (plan->as_earning == PlanEvent::kByDefault && !options_.employer_share_is_deduction);
  Lines lines;
  for (std::size_t i = 0; i < charges.size(); ++i) {
    const PlanCharge& charge = charges[i];
    // Only neighbouring charges are compared, so an operator gets one heading as long as its rows
    // come together. The numbers of the beneficiaries run on from one operator to the next.
    const bool new_operator = i == 0 || charge.operator_code != charges[i - 1].operator_code;
    if (options_.plan == PlanDetail::kByBeneficiary && new_operator) {
      lines.push_back({.description = charge.operator_name});
    }
    std::string description = Format(" %d - %s", i + 1, charge.beneficiary);
    if (options_.plan == PlanDetail::kByHolderAndDependants) description += "/" + charge.operator_name;
    lines.push_back({.description = std::move(description),
                     .reference = charge.reference,
                     .amount = Money(charge.amount, rate_),
                     .side = as_earning ? Side::kEarnings : Side::kDeductions});
  }
  return lines;
}

Lines LineWriter::PensionLines(const Event& event) {
  if (!options_.details_pension || !InStrArray(event.structure, rules_.pension_structures)) return {};
  Lines lines;
  for (auto& row : details_.Pensions(payee_, event.structure).Rows()) {
    double amount = row["Valor"].AsFloat();
    // A vacation pension row holds an amount of which only the share that ShareOfVacation works
    // out belongs on this payslip.
    if (event.structure == kVacationPension) amount = details_.ShareOfVacation(payee_, row, amount).amount;
    // The number joins the event's code and the row's record number: record 2 of event 45 reads "
    // 45.2 - " and the name.
    lines.push_back({.description = Format(" %d.%d - %s", event.code, row.RecNo(), row["NomeBenef"].AsString()),
                     .reference = PensionRateText(row),
                     .amount = Money(amount, rate_),
                     .side = Side::kDeductions});
  }
  return lines;
}

Lines LineWriter::InssLines(const Event& event) {
  if (!options_.details_inss || !EstruturaFaixaINSS(event.structure)) return {};
  Lines lines;
  for (auto& row : details_.InssSteps(payee_, event.code).Rows()) {
    // The bars are stripped from the formula's text. Reference and amount stay blank, and
    // is_formula makes PrintCell change the font size for this line.
    lines.push_back({.description = Format(" %d - %s", row.RecNo(), Replace(row["DescFormula"].AsString(), "|", "")),
                     .is_formula = true});
  }
  return lines;
}

}  // namespace payslip
