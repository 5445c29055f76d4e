/*
 * Holds the clock at the job's date for the length of a print, and turns the job's callbacks into
 * one cancelled flag.
 */
#include "standalone/engine/print_run.h"

#include "host/rtl/errors.h"
#include "standalone/values/clock.h"

namespace standalone {

PrintRun* PrintRun::current_ = nullptr;

PrintRun::PrintRun(const PrintJob& print_job, Output& print_output)
    : job(print_job), output(print_output), pager(output), environment(job.environment.begin(), job.environment.end()) {
  if (job.today) SetClock(job.today);
}

PrintRun::~PrintRun() {
  if (job.today) SetClock(std::nullopt);
}

bool PrintRun::ReportProgress(std::int64_t done, std::int64_t total) {
  // Nothing here resets the flag, so one yes keeps later answers true.
  if (job.on_progress && job.on_progress(done, total)) cancelled = true;
  return cancelled;
}

void PrintRun::StopIfInterrupted() {
  if (!job.is_interrupted || !job.is_interrupted()) return;
  // Set before the throw, since a swallowed EAbort leaves no other trace in the result.
  cancelled = true;
  throw EAbort();
}

}  // namespace standalone
