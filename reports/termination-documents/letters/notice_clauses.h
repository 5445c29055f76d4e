// What the letters of a notice of dismissal share: the employer's notice clauses, the employee's resignation clauses,
// the two options of a worked notice, and the blanks left for the date and time of payment.
//
// Clause builders take their dates as text, so that a letter chooses between a date and a blank line. The layouts
// print the texts that the letters write into their fields.
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

namespace notice {

inline constexpr char kBlankDate[] = "____/____/_______";
inline constexpr char kBlankTime[] = "____:____";

// The kinds of notice of a termination's or a notice record's AvisoPrevio.
inline constexpr int kIndemnified = 2;
inline constexpr int kPartlyWorked = 4;
// A worked or partly worked notice lets the employee choose between shorter days and days off.
inline bool OffersOptions(int kind) { return kind == 1 || kind == kPartlyWorked; }

// The counting code: the notice's days count from the day that it is given (1) or from the next (2).
inline constexpr int kFromNextDay = 2;

// "dd/mm/yyyy", or the blank date for the zero date.
std::string DateOrBlank(TDateTime date);

// The employee's name for the letter: the social name when the row has one that is not blank.
void PreparaNomeFuncionario(const TkolBaseDll& letter);

// The days off of the second option, from `pDiasOpcao2`, rounded half to even; 0 when it is no number.
struct DaysOff {
  int days = 0;
  std::string words;
};
DaysOff ReadDaysOff(const TkolBaseDll& letter);

// Writes the option lines R3 and R4 and enables their labels, when the definition offers `pListarUltimoDiaTrab`.
// `always_blank` clears both lines first even when the notice offers no options.
void SetOptionLines(const TkolBaseDll& letter, bool offers_options, bool always_blank, TDateTime termination,
                    const DaysOff& days_off);

// The employer's clauses.
std::string IndemnifiedClause(std::string_view notice_date);
std::string IndemnifiedSecondClause(std::string_view days, std::string_view kind_name);
std::string PartlyWorkedClause(int total, std::string_view worked, std::string_view indemnified);
std::string WorkedClause(std::string_view days);
std::string CountingClause(std::string_view start, std::string_view end);

// The dates and counts of a notice record. A zero notice date has no start and no count.
TDateTime WorkedStart(TDateTime notice, int counting);
TDateTime PartlyWorkedStart(TDateTime notice, int counting);
// The days from the start of a worked notice to the termination, both included; "" without either date.
std::string WorkedDayCount(TDateTime notice, int counting, TDateTime termination);

// The employer's two clauses of the row's notice (AvisoPrevio, DataAvPrevio, InicioContagem, DataResc, DiasAvisoTrab
// and DiasAvInden): how it is given, then from when to when it counts. An indemnified notice's second clause says how
// its `indemnified_days` are paid, under the name `indemnified_kind`.
struct EmployerClauses {
  std::string first, second;
};
EmployerClauses EmployerNoticeClauses(const TkolBaseDll& letter, std::string_view indemnified_days,
                                      std::string_view indemnified_kind);

// The employee's clauses. `days` carries its unit.
std::string ResignationClause(int days, std::string_view start, std::string_view end);
// A count of "" names no number of days.
std::string ResignationClause(std::string_view days, std::string_view start, std::string_view end);
std::string NonComplianceClause(std::string_view days);
std::string NonComplianceWithoutDeduction(std::string_view days);
// "1 Dia", "30 Dias"; with `lower`, "1 dia", "30 dias".
std::string DaysText(int days, bool lower);
std::string DaysText(std::string_view days, bool lower);

// The payment date as typed, or the blank date when none was.
void SetPaymentDate(const TkolBaseDll& letter);
// The payment time in minutes, as hours, or the blank time for midnight.
std::string PaymentTimeShort(int minutes);
// The same by a time mask; blank when the typed text is "0", "00:00" or nothing.
std::string PaymentTimeMasked(std::string_view mask, std::string_view typed);

}  // namespace notice
