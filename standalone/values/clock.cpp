#include "standalone/values/clock.h"

#include <algorithm>
#include <ctime>

namespace {

std::optional<TDateTime> stoppedAt;

}  // namespace

void standalone::SetClock(std::optional<TDateTime> moment) { stoppedAt = moment; }

TDateTime Now() {
  if (stoppedAt) return *stoppedAt;
  // A page that prints the date asks for it again and again: the local time is worked out once a second.
  thread_local std::time_t last_second = -1;
  thread_local TDateTime last_moment;
  const std::time_t now = std::time(nullptr);
  if (now == last_second) return last_moment;
  std::tm local{};
  localtime_r(&now, &local);
  last_second = now;
  last_moment = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
  return last_moment;
}

TDateTime Date() { return DateOf(Now()); }
