#include "reports/termination-documents/letters/notice_clauses.h"

#include <string>

#include "host/payrollbaselib/masks.h"

namespace notice {

namespace {

constexpr char kArticle487[] =
    "por isso vimos avisá-lo nos termos e para os efeitos do disposto no Artigo 487, Item II, Cap. VI, Título IV do "
    "Decreto Lei nº 5452 de 01/05/1943 (CLT).";
constexpr char kFirstOptionBlank[] =
    "(   ) 1 Opção:  Declaro-me ciente, optando pela redução de 2 (duas) horas diárias.";
constexpr char kSecondOptionBlank[] =
    "(   ) 2 Opção:  Declaro-me ciente, optando pela ausência no trabalho de ____________ (__________________) dias "
    "corridos.";

std::string FirstOption(std::string_view last_day) {
  return "(   ) 1 Opção:  Declaro-me ciente, optando pela redução de 2 (duas) horas diárias, último dia trabalhado em " +
         std::string(last_day) + ".";
}

std::string SecondOption(const DaysOff& days_off, std::string_view last_day) {
  return "(   ) 2 Opção:  Declaro-me ciente, optando pela ausência no trabalho de " + std::to_string(days_off.days) +
         " (" + days_off.words + ") dias corridos, último dia trabalhado em " + std::string(last_day) + ".";
}

}  // namespace

std::string DateOrBlank(TDateTime date) { return date == TDateTime() ? kBlankDate : DateToStr(date); }

void PreparaNomeFuncionario(const TkolBaseDll& letter) {
  letter.SetValues("pNomeFuncionario", letter.Column("NOMEFUNC").AsString());
  if (const TField social = letter.DataSet().FindField("NOMESOCIAL"); social && !Trim(social.AsString()).empty()) {
    letter.SetValues("pNomeFuncionario", social.AsString());
  }
}

DaysOff ReadDaysOff(const TkolBaseDll& letter) {
  DaysOff days_off;
  days_off.days = static_cast<int>(Round(StrToFloatDef(letter.RepParam("pDiasOpcao2"), 0)));
  days_off.words = Trim(ValorPorExtenso(days_off.days, " ", " "));
  return days_off;
}

void SetOptionLines(const TkolBaseDll& letter, bool offers_options, bool always_blank, TDateTime termination,
                    const DaysOff& days_off) {
  if (letter.ParamUnCheck("pListarUltimoDiaTrab") == nullptr) return;
  if (always_blank || offers_options) {
    letter.SetValues("R3", kFirstOptionBlank);
    letter.SetValues("R4", kSecondOptionBlank);
  }
  if (offers_options) {
    const std::string choice = letter.RepParam("pListarUltimoDiaTrab");
    const bool first = choice == "1" || choice == "3";
    const bool second = choice == "2" || choice == "3";
    if (second) letter.SetValues("R4", SecondOption(days_off, DateOrBlank(IncDay(termination, -days_off.days))));
    if (first) letter.SetValues("R3", FirstOption(DateOrBlank(termination)));
  }
  letter.LabelByName("Etiqueta30").SetEnabled(offers_options);
  letter.LabelByName("Etiqueta31").SetEnabled(offers_options);
}

std::string IndemnifiedClause(std::string_view notice_date) {
  return "Pelo presente o(a) notificamos que não mais serão utilizados os seus serviços pela nossa empresa, a partir "
         "de " +
         std::string(notice_date) + ", " + kArticle487;
}

std::string IndemnifiedSecondClause(std::string_view days, std::string_view kind_name) {
  return "Em consonância com regras trabalhistas vigentes, notificamos que o presente aviso prévio de " +
         std::string(days) + " dias, será (" + std::string(kind_name) + ").";
}

std::string PartlyWorkedClause(int total, std::string_view worked, std::string_view indemnified) {
  return "Pelo presente o(a) notificamos que a " + std::to_string(total) + " dias (Sendo " + std::string(worked) +
         " dias trabalhados e " + std::string(indemnified) +
         " dias indenizados), não mais serão utilizados os seus serviços pela nossa empresa, " + kArticle487;
}

std::string WorkedClause(std::string_view days) {
  return "Pelo presente o(a) notificamos que a " + std::string(days) +
         " dias (Trabalhado), não mais serão utilizados os seus serviços pela nossa empresa, " + kArticle487;
}

std::string CountingClause(std::string_view start, std::string_view end) {
  return "Em consonância com regras trabalhistas vigentes, notificamos que a contagem dos dias do presente aviso prévio "
         "iniciar-se-á  a partir de " +
         std::string(start) + ", terminando em " + std::string(end) + ".";
}

TDateTime WorkedStart(TDateTime notice, int counting) {
  if (notice == TDateTime()) return TDateTime();
  return counting == kFromNextDay ? IncDay(notice) : notice;
}

TDateTime PartlyWorkedStart(TDateTime notice, int counting) {
  return notice == TDateTime() ? TDateTime() : IncDay(notice, counting - 1);
}

std::string WorkedDayCount(TDateTime notice, int counting, TDateTime termination) {
  if (notice == TDateTime()) return "";
  return std::to_string(DaysBetween(WorkedStart(notice, counting), termination) + 1);
}

std::string DaysText(std::string_view days, bool lower) {
  const bool one = Trim(days) == "1";
  return std::string(days) + (lower ? (one ? " dia" : " dias") : (one ? " Dia" : " Dias"));
}

std::string DaysText(int days, bool lower) { return DaysText(std::to_string(days), lower); }

std::string ResignationClause(int days, std::string_view start, std::string_view end) {
  return "De acordo  com inciso XXI do art. 7º da Constituição da República, a partir de " + DaysText(days, false) +
         " da  data de entrega deste aviso,  deixarei  os  serviços  desta  Empresa  por  livre  e espontânea vontade. "
         " Notifico ainda que a contagem dos dias do presente aviso prévio iniciar-se-á a partir de " +
         std::string(start) + " terminando em " + std::string(end) + ".";
}

std::string NonComplianceClause(std::string_view days) {
  const std::string of_days = days.empty() ? "" : " de " + std::string(days);
  return "Deixo claro que não cumprirei o aviso prévio" + of_days +
         ", estando ciente que a empresa poderá descontá-lo das minhas verbas rescisórias, assumindo na íntegra art. "
         "487, § 2º da CLT";
}

std::string NonComplianceWithoutDeduction(std::string_view days) {
  return "Deixo claro que não cumprirei o aviso prévio de " + std::string(days) +
         ", outrossim, solicito a empresa que o valor do mesmo, não seja descontado das minhas verbas rescisórias, cfe. "
         "prevê o art. 487, § 2º da CLT.";
}

void SetPaymentDate(const TkolBaseDll& letter) {
  if (Trim(letter.RepParam("pDataPgto")).empty()) letter.SetValues("pDataPgto", kBlankDate);
}

std::string PaymentTimeShort(int minutes) {
  const std::string time = FormatTime(minutes, "0", "00");
  return time == "00:00" ? kBlankTime : time;
}

std::string PaymentTimeMasked(std::string_view mask, std::string_view typed) {
  const std::string text = Trim(typed);
  if (text.empty() || text == "0" || text == "00:00") return kBlankTime;
  return nFormatStr(mask, StrToIntDef(text, 0));
}

}  // namespace notice
