// What everything in one print shares: its job, its pages, its messages and its environment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standalone/engine/names.h"
#include "standalone/engine/pager.h"
#include "standalone/engine/print_job.h"
#include "standalone/engine/scoped_value.h"

namespace standalone {

// While it lives it is the current run, to which messages, application variables and created reports belong.
class PrintRun {
 public:
  PrintRun(const PrintJob& print_job, Output& print_output);
  ~PrintRun();

  // None outside a print.
  static PrintRun* Current() { return current_; }

  // Answers whether the user has asked to cancel, now or before.
  bool ReportProgress(std::int64_t done, std::int64_t total);
  // Raises EAbort once the job is interrupted.
  void StopIfInterrupted();

  struct Message {
    PrintMessage content;
    bool is_dialog = false;  // It was seen at once, so emptying the list does not take it back.
  };

  const PrintJob& job;
  Output& output;
  Pager pager;
  std::vector<Message> messages;
  NameMap<std::string> environment;  // what the job sets, and the defaults that have been worked out
  NameSet creatable_reports;         // the `creates` of the definitions in use
  NameSet unshown_fields;
  long body_sections = 0;
  // What a print may do besides its pages: a print that did either cannot be done again from its pages alone.
  long files_saved = 0;
  long message_clears = 0;
  long failed_calculations = 0;  // of the host's payroll calculations: each fails the print
  bool cancelled = false;

 private:
  static PrintRun* current_;
  ScopedValue<PrintRun*> as_current_{current_, this};
};

}  // namespace standalone
