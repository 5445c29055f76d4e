/*
 * Turns payroll references kept in minutes into days, by the contract's daily workload on a date.
 * The free functions decide whether a payroll counts in days or hours and add up absences.
 * TnHorasParaDia formats a single event's reference, choosing by the event's structure code
 * whether to convert it, and keeps the last contract terms it read for the next call.
 */
#include "host/payrollbaselib/hours_to_days.h"

#include <algorithm>
#include <cmath>

#include "host/baselib/sql.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/numbers.h"

namespace {

constexpr char kTermsSql[] =
    "select CargaHorDiaria, TipoSalario from VFuncionarioNaData "
    "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataRef = :pData";

// The group must end at a dot or at the end of the code: "02.05" covers "02.05.01" but not
// "02.051".
bool LiesUnder(std::string_view structure, std::string_view group) {
  return structure.starts_with(group) && (structure.size() == group.size() || structure[group.size()] == '.');
}

bool IsPaidByTheHour(int salary_type) {
  return SalaryType{salary_type} == SalaryType::kHourly || SalaryType{salary_type} == SalaryType::kLesson;
}

// Whether every day of the month of `date` was paid, give or take half a day of rounding. A hire, a dismissal or a
// vacation leaves days out.
bool IsWhole(TnHorasMes month, TDateTime date) {
  constexpr int kContractedDays = 30;
  const double days = std::min(DaysInMonth(date), kContractedDays) - 0.5;
  // With 13200 contracted minutes a day is 440, so a month of 30 or 31 days is whole from 29.5
  // days, 12980 minutes, and a February of 28 from 27.5 days, 12100.
  return month.contracted > 0 && month.worked >= month.contracted / kContractedDays * days;
}

}  // namespace

bool EstruturaDeFalta(std::string_view structure) { return LiesUnder(structure, "02.05"); }

int PegarFolhaHoraDia(int folha_hora_dia, int tipo_salario) {
  // Daily pay is in days and hourly or lesson pay in hours whatever the setting; folha_hora_dia
  // decides only for the other salary types.
  const bool in_days = SalaryType{tipo_salario} == SalaryType::kDaily ||
                       (folha_hora_dia == kFolhaEmDias && !IsPaidByTheHour(tipo_salario));
  return in_days ? kFolhaEmDias : kFolhaEmHoras;
}

double PegarDiasFaltas(TDataSet& events, int folha_hora_dia, int daily_minutes) {
  const TPositionGuard kept(events);
  double references = 0;
  for (auto& row : events.Rows()) {
    if (EstruturaDeFalta(row["CodigoEstrut"].AsString())) references += row["ReferEvento"].AsFloat();
  }
  // In a payroll by days the references are days already; otherwise they are minutes, so 1760 at
  // 440 a day gives 4.
  return folha_hora_dia == kFolhaEmDias ? references : Dividir(references, daily_minutes);
}

int PegarCargaHoraDiaria(int company, int contract, TDateTime date) {
  return ExecutarSQL(kTermsSql, {company, contract, DateOf(date)})["CargaHorDiaria"].AsInteger();
}

void TnHorasParaDia::SetFuncionario(int company, int contract) {
  company_ = company;
  contract_ = contract;
}

bool TnHorasParaDia::ConverteParaDias(std::string_view structure) {
  constexpr std::string_view kDaysPaid[] = {"01.01.01", "01.01.02", "02", "05.01.01", "05.01.02"};
  // Absences are ruled out first because "02.05" also lies under "02".
  return !EstruturaDeFalta(structure) &&
         std::ranges::any_of(kDaysPaid, [&](std::string_view group) { return LiesUnder(structure, group); });
}

bool TnHorasParaDia::GetFuncHorista() { return IsPaidByTheHour(Terms(date_)["TipoSalario"].AsInteger()); }

double TnHorasParaDia::ConverterEmDia(double minutes) { return std::trunc(Dividir(minutes, PegaCargaDiaria(date_))); }

double TnHorasParaDia::PegaCargaDiaria(TDateTime date) { return Terms(date)["CargaHorDiaria"].AsFloat(); }

std::string TnHorasParaDia::GetReferEventMask(int company, int contract, int event, TDateTime date, double reference,
                                              TnHorasMes month) {
  // The contract stays set after the call, so later calls on this object read its terms.
  SetFuncionario(company, contract);
  const std::string_view structure = formatter_.Structure(event);
  const bool pays_days = ConverteParaDias(structure);
  const bool converts = formatter_.IsInHours(event) && (pays_days || EstruturaDeFalta(structure));
  const double day = converts ? PegaCargaDiaria(date) : 0;
  // Zero covers both an event that is not converted and a contract without a daily workload, and
  // keeps the division below from a zero divisor.
  if (day <= 0) return formatter_.GetReferEventEx(company, event, reference);
  // A whole month is stretched to the contracted time: 12320 minutes worked in a February of 28
  // days become 13200, shown as 30 days and not 28. Absences are not stretched.
  if (pays_days && IsWhole(month, date)) reference *= month.contracted / month.worked;
  return FormatAmount(reference / day);
}

const TDataSet& TnHorasParaDia::Terms(TDateTime date) {
  VariantArray key{company_, contract_, DateOf(date)};
  if (key != terms_key_) {
    CarregarSQL(terms_, kTermsSql, key);
    // The key is stored after the load, so a load that throws does not mark the new terms as read.
    // The returned dataset is shared and changes when another contract or date is asked for.
    terms_key_ = std::move(key);
  }
  return terms_;
}
