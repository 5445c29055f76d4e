/*
 * Writes an event's reference as hours or as an amount. The class loads the events and each
 * company's hour format once, when constructed, and answers from memory, so later changes to those
 * tables are not seen.
 */
#include "host/payrollbaselib/event_reference.h"

#include <cmath>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"

std::string GetValueFormatted(double minutes, TnFormatoHora format) {
  // Rounding comes before the split into hours, so 119.6 minutes give 2:00 and not 1:60.
  const std::int64_t whole_minutes = Trunc(RoundValor(std::abs(minutes), 0));
  std::int64_t fraction = whole_minutes % 60;
  // 460 minutes leave 40: 4000 / 60 is cut to 66, or with the 30 added becomes 67. Even 59 gives
  // at most 98, so no carry into the hours arises.
  if (format.centesimal) fraction = (fraction * 100 + (format.rounded ? 30 : 0)) / 60;
  // What rounds to zero gets no minus sign.
  std::string text = minutes < 0 && whole_minutes > 0 ? "-" : "";
  text += std::to_string(whole_minutes / 60);
  text += fraction < 10 ? ":0" : ":";
  return text += std::to_string(fraction);
}

std::string GetReferEvent(double reference, int kind, TnFormatoHora format) {
  return kind == kReferenceInHours ? GetValueFormatted(reference, format) : FormatAmount(reference);
}

TpyxOMascEvento::TpyxOMascEvento() {
  TDataSet events = ExecutarSQL("select CodigoEvento, ReferEvento, CodigoEstrut from Evento");
  for (auto& row : events.Rows()) {
    events_[row.Fields(0).AsInteger()] = {row.Fields(1).AsInteger(), row.Fields(2).AsString()};
  }
  TDataSet companies = ExecutarSQL("select CodigoEmpresa, HoraCent, ArrendCentHora from CfgEmpresaPyx");
  for (auto& row : companies.Rows()) {
    formats_[row.Fields(0).AsInteger()] = {row.Fields(1).AsBoolean(), row.Fields(2).AsBoolean()};
  }
}

std::string TpyxOMascEvento::GetReferEventEx(int company, int event, double reference) const {
  // An event that was not loaded counts as not in hours.
  if (!IsInHours(event)) return FormatAmount(reference);
  const auto format = formats_.find(company);
  return GetValueFormatted(reference, format == formats_.end() ? TnFormatoHora{} : format->second);
}

bool TpyxOMascEvento::IsInHours(int event) const {
  const auto found = events_.find(event);
  return found != events_.end() && found->second.kind == kReferenceInHours;
}

// The view points into the loaded events, so it must not outlive this object.
std::string_view TpyxOMascEvento::Structure(int event) const {
  const auto found = events_.find(event);
  return found == events_.end() ? std::string_view() : found->second.structure;
}
