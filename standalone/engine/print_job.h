// One print of one report, from the parameter screen to the last page.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/rtl/datetime.h"
#include "standalone/engine/catalog.h"

namespace standalone {

class Output;

struct PrintJob {
  // Typed into the parameters' editors, in this order.
  std::vector<std::pair<std::string, std::string>> values;
  // The parameters whose separator is switched on: the report prints once per combination of their values.
  std::vector<std::string> separators;
  // The clock's date during the print; the machine's when absent.
  std::optional<TDateTime> today;
  // Application variables ("gCodigoEmpresa") and the host's modes and settings ("EhWeb" = "1").
  std::map<std::string, std::string> environment;
  // Where the files that a report writes beside its pages go, such as a log or a return; empty: the current folder.
  std::filesystem::path files_folder;
  // Why no file may be written beside the pages, when they go to a device, which stands in no folder of the user's.
  std::string files_refused;
  // Told of each progress report; answers true to cancel.
  std::function<bool(long done, long total)> on_progress;
  // Asked before each section. True ends the print there, as cancelled: many reports do not heed a progress report's
  // answer, and others would go on to print the totals of only some rows.
  std::function<bool()> is_interrupted;

  // What only tests need.
  // Stored after the screen has run, unchecked: values that no editor would accept.
  std::vector<std::pair<std::string, std::string>> forced_values;
  // SQL that replaces the definition's, by step index from 0.
  std::map<int, std::string> step_sql;
  // Asked before each section; true makes the engine answer that it did not print it.
  std::function<bool(int section)> refuse_section;
  // Stops after the parameter screen.
  bool screen_only = false;
};

struct EditorState {
  std::string value;
  bool enabled = true;
  bool required = false;
  bool visible = true;
  std::vector<std::string> enabled_items;  // the codes that a combo or check list offers
};

struct PrintMessage {
  int kind = 0;  // 0 error, 1 warning, 2 notice, 4 note; a dialog counts as a warning
  std::string text;
};

struct PrintResult {
  // What ended the screen or the print early, with type and text unchanged; none for the silent abort.
  std::exception_ptr error;
  // The list holds a message of kind 0, and the definition does not call its messages informative.
  bool reported_error = false;
  // How many of the host's payroll calculations could not be done: the report may have shown why and printed on, but
  // the print has failed.
  long failed_calculations = 0;
  // A progress report was answered with "cancel".
  bool cancelled = false;
  int pages = 0;
  // Sections printed other than the page header.
  long body_sections = 0;
  std::vector<PrintMessage> messages;
  // The editors as the screen left them, by parameter name.
  std::map<std::string, EditorState> editors;
  // The lines of explanation that the plug-in added to the screen.
  std::vector<std::string> screen_notices;
  // Fields and captions that the plug-in wrote and that the definition neither shows nor lists as unshown.
  std::vector<std::string> unshown_fields;
};

// Runs the screen and prints on the open connection. Never raises: what printed before a failure stays in `output`,
// which gets the messages and is finished in every case.
PrintResult Print(const ReportEntry& report, const PrintJob& job, Output& output);

}  // namespace standalone
