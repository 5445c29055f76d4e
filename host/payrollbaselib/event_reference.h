// The reference column of an event line: the hours, days, rate or count from which the amount was calculated.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/payrollbaselib/event_codes.h"

// A company's way of writing hours: its columns HoraCent and ArrendCentHora.
struct TnFormatoHora {
  bool centesimal = false;  // Hundredths of an hour in place of minutes: 7:20 is "7:33".
  bool rounded = false;     // Hundredths are rounded, not cut.
};

// Minutes as hours: "220:00", "7:20".
std::string GetValueFormatted(double minutes, TnFormatoHora format);

// A reference by its kind, without unit: hours as above, any other kind, known or not, as "30,00".
std::string GetReferEvent(double reference, int kind, TnFormatoHora format);

// The same for a caller that has only codes. It reads the events and the companies' settings once, when it is made.
class TpyxOMascEvento {
 public:
  TpyxOMascEvento();

  std::string GetReferEventEx(int company, int event, double reference) const;

  // Whether the event's reference is hours.
  bool IsInHours(int event) const;
  // The event's CodigoEstrut; empty for an unknown event.
  std::string_view Structure(int event) const;

 private:
  struct Event {
    int kind = 0;
    std::string structure;
  };

  std::map<int, Event> events_;
  std::map<int, TnFormatoHora> formats_;
};
