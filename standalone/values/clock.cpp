#include "standalone/values/clock.h"

#include <algorithm>
#include <ctime>

namespace {

std::optional<TDateTime> stoppedAt;

}  // namespace

void standalone::SetClock(std::optional<TDateTime> moment) { stoppedAt = moment; }

TDateTime Now() {
  if (stoppedAt) return *stoppedAt;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
}

TDateTime Date() { return DateOf(Now()); }
