/*
 * Prints a contract in three steps that the base class calls: the head, the days of the timetable
 * and the end. They share one running clause number, so a clause that is left out moves the later
 * ones up.
 */
#include "reports/hr-documents/contract-clauses/probation_form.h"

#include "host/host.h"

namespace {

constexpr int kOpening = 2;
constexpr int kDayLine = 8;
constexpr int kTermClause = 9;
constexpr int kSignatures = 13;
constexpr int kExtensionTerm = 14;
constexpr int kDayHeadings = 15;
constexpr int kScheduleText = 16;  // a week's title, or the summary
constexpr int kScheduleClause = 17;
constexpr CommissionSections kCommission = {18, 19, 20};
constexpr int kEarlyEndClause = 21;
constexpr int kWitnesses = 22;

constexpr int kClausesInOpening = 1;
constexpr char kDateToFillIn[] = "    /    /      ";

}  // namespace

void ProbationForm::DoParamChange(TkevParamItem&) {
  if (ParamUnCheck("pListarIntervalo")) OfferIntervalsWithSummary();
}

void ProbationForm::PrintHead() {
  // Restarted for each contract, as one object prints them all. The opening already holds clause
  // 1.
  clause_ = kClausesInOpening;
  SetProbationDates(kDateToFillIn);
  RepPrintSection(kOpening);
  PrintCommissionClause(kCommission);
  PrintScheduleClause();
}

void ProbationForm::PrintScheduleClause() {
  const ScheduleForm form = ChosenScheduleForm();
  if (form != ScheduleForm::kDayByDay && form != ScheduleForm::kSummary) return;
  // Counted only when the clause prints: the term clause is then number 3, otherwise 2.
  ++clause_;
  RepPrintSection(kScheduleClause);
  if (form == ScheduleForm::kDayByDay) {
    RepPrintSection(kDayHeadings);
  } else {
    const TkevParamItem* intervals = ParamUnCheck("pListarIntervalo");
    // Without the parameter pListarIntervalo the summary leaves the intervals out.
    PrintScheduleSummary(kScheduleText, intervals && intervals->GetAsBoolean());
  }
}

void ProbationForm::PrintDay() {
  // The summary was printed whole in the head, so its days add nothing here.
  if (ChosenScheduleForm() == ScheduleForm::kDayByDay) ImprimirHorariosEscala(kScheduleText, kDayLine);
}

void ProbationForm::PrintEnd() {
  PrintClause(kTermClause);
  PrintClause(kEarlyEndClause, "R1");
  PrintOwnClauses();
  if (WantsDataProtection()) {
    // One number covers the whole range of sections.
    SetValues("R0", ++clause_);
    PrintSections(DataProtectionSections());
  }
  RepPrintSection(kSignatures);
  PrintExtensionAndWitnesses(kExtensionTerm, kWitnesses, HasWitness());
}

void ProbationForm::PrintClause(int section, std::string_view number_field) {
  SetValues(number_field, ++clause_);
  RepPrintSection(section);
}
