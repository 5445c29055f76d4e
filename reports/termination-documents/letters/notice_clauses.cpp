/*
 * Builds the texts of notice letters from fixed clauses, filling in dates, day counts and names.
 * Some functions return a clause for the caller to place, while others write straight into the
 * letter's values. EmployerNoticeClauses chooses the pair of clauses by the kind of notice and
 * draws on the date helpers for the start and length of the count. Missing dates and times come
 * out as blanks to be filled in, so a letter can be printed before everything is known.
 */
#include "reports/termination-documents/letters/notice_clauses.h"

#include <string>

#include "host/payrollbaselib/masks.h"

namespace notice {

namespace {

// Each option has a form with blanks, to be completed by hand, and a form with placeholders. The
// numbers in the placeholders are the positions of Format's arguments, so a changed clause must
// keep them in step with its function.
constexpr char kFirstOptionBlank[] =
    "(   ) 1 Opção:  Declaro-me ciente, optando pela redução de 2 (duas) horas diárias.";
constexpr char kFirstOption[] =
    "(   ) 1 Opção:  Declaro-me ciente, optando pela redução de 2 (duas) horas diárias, último dia trabalhado em %0:s.";
constexpr char kSecondOptionBlank[] =
    "(   ) 2 Opção:  Declaro-me ciente, optando pela ausência no trabalho de ____________ (__________________) dias "
    "corridos.";
constexpr char kSecondOption[] =
    "(   ) 2 Opção:  Declaro-me ciente, optando pela ausência no trabalho de %0:s (%1:s) dias corridos, último dia "
    "trabalhado em %2:s.";

constexpr char kIndemnifiedClause[] =
    "Pelo presente o(a) notificamos que não mais serão utilizados os seus serviços pela nossa empresa, a partir de %s, "
    "por isso vimos avisá-lo nos termos e para os efeitos do disposto no Artigo 487, Item II, Cap. VI, Título IV do "
    "Decreto Lei nº 5452 de 01/05/1943 (CLT).";
constexpr char kIndemnifiedSecondClause[] =
    "Em consonância com regras trabalhistas vigentes, notificamos que o presente aviso prévio de %0:s dias, será "
    "(%1:s).";
constexpr char kPartlyWorkedClause[] =
    "Pelo presente o(a) notificamos que a %0:s dias (Sendo %1:s dias trabalhados e %2:s dias indenizados), não mais "
    "serão utilizados os seus serviços pela nossa empresa, por isso vimos avisá-lo nos termos e para os efeitos do "
    "disposto no Artigo 487, Item II, Cap. VI, Título IV do Decreto Lei nº 5452 de 01/05/1943 (CLT).";
constexpr char kWorkedClause[] =
    "Pelo presente o(a) notificamos que a %0:s dias (Trabalhado), não mais serão utilizados os seus serviços pela "
    "nossa "
    "empresa, por isso vimos avisá-lo nos termos e para os efeitos do disposto no Artigo 487, Item II, Cap. VI, Título "
    "IV do Decreto Lei nº 5452 de 01/05/1943 (CLT).";
constexpr char kCountingClause[] =
    "Em consonância com regras trabalhistas vigentes, notificamos que a contagem dos dias do presente aviso prévio "
    "iniciar-se-á  a partir de %0:s, terminando em %1:s.";

constexpr char kResignationClause[] =
    "De acordo  com inciso XXI do art. 7º da Constituição da República, a partir de %0:s da  data de entrega deste "
    "aviso,  deixarei  os  serviços  desta  Empresa  por  livre  e espontânea vontade.  Notifico ainda que a contagem "
    "dos dias do presente aviso prévio iniciar-se-á a partir de %1:s terminando em %2:s.";
constexpr char kNonComplianceClause[] =
    "Deixo claro que não cumprirei o aviso prévio de %s, estando ciente que a empresa poderá descontá-lo das minhas "
    "verbas rescisórias, assumindo na íntegra art. 487, § 2º da CLT";
constexpr char kNonComplianceWithoutDeduction[] =
    "Deixo claro que não cumprirei o aviso prévio de %s, outrossim, solicito a empresa que o valor do mesmo, não seja "
    "descontado das minhas verbas rescisórias, cfe. prevê o art. 487, § 2º da CLT.";

}  // namespace

// A default TDateTime stands for no date throughout these functions.
std::string DateOrBlank(TDateTime date) { return date == TDateTime() ? kBlankDate : DateToStr(date); }

void PreparaNomeFuncionario(const TkolBaseDll& letter) {
  letter.SetValues("pNomeFuncionario", letter.Column("NOMEFUNC").AsString());
  // The social name replaces the registered one when the dataset has that column and it is not
  // blank. The registered name is written first, so the value is set in either case.
  if (const TField social = letter.DataSet().FindField("NOMESOCIAL"); social && !Trim(social.AsString()).empty()) {
    letter.SetValues("pNomeFuncionario", social.AsString());
  }
}

DaysOff ReadDaysOff(const TkolBaseDll& letter) {
  DaysOff days_off;
  // Text that is no number counts as 0 days, and a fraction is rounded. The words are made from
  // the rounded number, so figure and words agree.
  days_off.days = static_cast<int>(Round(StrToFloatDef(letter.RepParam("pDiasOpcao2"), 0)));
  days_off.words = Trim(ValorPorExtenso(days_off.days, " ", " "));
  return days_off;
}

void SetOptionLines(const TkolBaseDll& letter, bool offers_options, bool always_blank, TDateTime termination,
                    const DaysOff& days_off) {
  // A letter without this parameter is left as it is, its two labels included.
  if (letter.ParamUnCheck("pListarUltimoDiaTrab") == nullptr) return;
  // The blank forms go in first and the chosen options overwrite them below, so an option not
  // chosen keeps its blanks. With always_blank alone both stay blank.
  if (always_blank || offers_options) {
    letter.SetValues("R3", kFirstOptionBlank);
    letter.SetValues("R4", kSecondOptionBlank);
  }
  if (offers_options) {
    const std::string choice = letter.RepParam("pListarUltimoDiaTrab");
    // Choice 3 fills in both options; any value other than 1, 2 or 3 fills in neither.
    const bool first = choice == "1" || choice == "3";
    const bool second = choice == "2" || choice == "3";
    if (second) {
      // Without a termination day there is no last day to name.
      const TDateTime last_day = termination == TDateTime() ? TDateTime() : IncDay(termination, -days_off.days);
      // The days off are taken from the end of the notice: with a termination on the 30th and 7
      // days, the last day worked is the 23rd.
      letter.SetValues("R4",
                       Format(kSecondOption, std::to_string(days_off.days), days_off.words, DateOrBlank(last_day)));
    }
    // The first option shortens the hours and not the days, so its last day worked is the
    // termination day itself.
    if (first) letter.SetValues("R3", Format(kFirstOption, DateOrBlank(termination)));
  }
  letter.LabelByName("Etiqueta30").SetEnabled(offers_options);
  letter.LabelByName("Etiqueta31").SetEnabled(offers_options);
}

std::string IndemnifiedClause(std::string_view notice_date) {
  return Format(kIndemnifiedClause, std::string(notice_date));
}

std::string IndemnifiedSecondClause(std::string_view days, std::string_view kind_name) {
  return Format(kIndemnifiedSecondClause, std::string(days), std::string(kind_name));
}

// The total is passed in and not added up here; the caller must keep it equal to the sum of the
// two parts, such as 30 for 10 worked and 20 indemnified.
std::string PartlyWorkedClause(int total, std::string_view worked, std::string_view indemnified) {
  return Format(kPartlyWorkedClause, std::to_string(total), std::string(worked), std::string(indemnified));
}

std::string WorkedClause(std::string_view days) { return Format(kWorkedClause, std::string(days)); }

std::string CountingClause(std::string_view start, std::string_view end) {
  return Format(kCountingClause, std::string(start), std::string(end));
}

// The first day of a worked notice: the day after the notice for kFromNextDay, the day of the
// notice for any other value.
TDateTime WorkedStart(TDateTime notice, int counting) {
  if (notice == TDateTime()) return TDateTime();
  return counting == kFromNextDay ? IncDay(notice) : notice;
}

TDateTime PartlyWorkedStart(TDateTime notice, int counting) {
  // Here counting is used as a number: 1 starts on the day of the notice and 2 on the day after. A
  // value of 0 would give the day before it.
  return notice == TDateTime() ? TDateTime() : IncDay(notice, counting - 1);
}

std::string WorkedDayCount(TDateTime notice, int counting, TDateTime termination) {
  if (notice == TDateTime() || termination == TDateTime()) return "";
  // Both ends count, hence the 1 added. A notice on 1 June counted from the next day, with
  // termination on 30 June, runs from 2 June: 28 days between, so 29. Without either date the
  // count is left empty.
  return std::to_string(DaysBetween(WorkedStart(notice, counting), termination) + 1);
}

// The two indemnified arguments are used for an indemnified notice alone; the other kinds take
// their days from the letter's columns.
EmployerClauses EmployerNoticeClauses(const TkolBaseDll& letter, std::string_view indemnified_days,
                                      std::string_view indemnified_kind) {
  const TDateTime termination = letter.Column("DataResc").AsDateTime();
  const TDateTime notice_date = letter.Column("DataAvPrevio").AsDateTime();
  const int counting = letter.Column("InicioContagem").AsInteger();
  const std::string end = DateOrBlank(termination);
  switch (letter.Column("AvisoPrevio").AsInteger()) {
    case kIndemnified:
      return {IndemnifiedClause(DateOrBlank(notice_date)), IndemnifiedSecondClause(indemnified_days, indemnified_kind)};
    case kPartlyWorked: {
      const TField worked = letter.Column("DiasAvisoTrab");
      const TField indemnified = letter.Column("DiasAvInden");
      return {
          PartlyWorkedClause(worked.AsInteger() + indemnified.AsInteger(), worked.AsString(), indemnified.AsString()),
          CountingClause(DateOrBlank(PartlyWorkedStart(notice_date, counting)), end)};
    }
    // Every other value of AvisoPrevio is worded as a worked notice. Its day count and its
    // starting date both rest on WorkedStart, so the two clauses agree.
    default:
      return {WorkedClause(WorkedDayCount(notice_date, counting, termination)),
              CountingClause(DateOrBlank(WorkedStart(notice_date, counting)), end)};
  }
}

// Gives "1 Dia" or "30 Dias", or the same in small letters with lower. No days give an empty text
// without a unit. The test ignores spaces around the number, but the text keeps them.
std::string DaysText(std::string_view days, bool lower) {
  if (Trim(days).empty()) return "";
  const bool one = Trim(days) == "1";
  return std::string(days) + (lower ? (one ? " dia" : " dias") : (one ? " Dia" : " Dias"));
}

std::string DaysText(int days, bool lower) { return DaysText(std::to_string(days), lower); }

// The clause has no word for days of its own: DaysText adds it, so days must come as a bare
// number.
std::string ResignationClause(std::string_view days, std::string_view start, std::string_view end) {
  return Format(kResignationClause, DaysText(days, false), std::string(start), std::string(end));
}

std::string ResignationClause(int days, std::string_view start, std::string_view end) {
  return ResignationClause(std::to_string(days), start, end);
}

namespace {

// Without days, a clause names none.
std::string WithDays(std::string clause, std::string_view days) {
  if (days.empty()) return clause.erase(clause.find(" de %s"), std::string_view(" de %s").size());
  return Format(clause, std::string(days));
}

}  // namespace

// Unlike ResignationClause, this adds no unit, so days must bring its own, as in "30 dias". An
// empty text takes out the " de " as well, and the sentence reads on after "aviso prévio".
std::string NonComplianceClause(std::string_view days) { return WithDays(kNonComplianceClause, days); }

std::string NonComplianceWithoutDeduction(std::string_view days) {
  return WithDays(kNonComplianceWithoutDeduction, days);
}

void SetPaymentDate(const TkolBaseDll& letter) {
  // A date already typed stays as it is; the blank is written when there is none.
  if (Trim(letter.RepParam("pDataPgto")).empty()) letter.SetValues("pDataPgto", kBlankDate);
}

std::string PaymentTimeShort(int minutes) {
  const std::string time = FormatTime(minutes, "0", "00");
  // A time of 00:00 is taken as not given, so a payment at midnight cannot be printed.
  return time == "00:00" ? kBlankTime : time;
}

std::string PaymentTimeMasked(std::string_view mask, std::string_view typed) {
  const std::string text = Trim(typed);
  // The same rule as in PaymentTimeShort, applied to typed text: nothing, 0 and 00:00 all mean
  // that no time was given.
  if (text.empty() || text == "0" || text == "00:00") return kBlankTime;
  return nFormatStr(mask, StrToIntDef(text, 0));
}

}  // namespace notice
