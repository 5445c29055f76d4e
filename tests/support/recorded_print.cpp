/*
 * Runs a report's print into memory and gathers what a test may want to judge. The recorder stands
 * between the engine and the ordinary text output: it notes suspect lines and section records, and
 * passes pages and lines on, so the kept text is what that output renders. The database's version
 * is read before and after the print, to tell whether anything was written.
 */
#include "tests/support/recorded_print.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"

namespace tests {
namespace {

class Recorder final : public standalone::Output {
 public:
  explicit Recorder(RecordedPrint& print) : print_(print) {}

  void BeginPage(const standalone::Paper& paper) override {
    columns_ = paper.columns;
    text_output_->BeginPage(paper);
  }
  void AddLines(const standalone::RenderedSection& section, int first, int count, bool striped) override {
    for (int line = first; line < first + count; ++line) {
      if (Length(section.Line(line)) > columns_) print_.overwide_lines.emplace_back(section.Line(line));
    }
    for (const int line : section.pushed_lines) {
      if (line >= first && line < first + count) print_.pushed_lines.emplace_back(section.Line(line));
    }
    text_output_->AddLines(section, first, count, striped);
  }
  void EndPage() override { text_output_->EndPage(); }
  bool WantsRecords() const override { return true; }
  void AddRecord(const standalone::SectionRecord& record) override { print_.sections.push_back(record); }
  // The text is copied only here, so it stays empty for a print that never gets to finish.
  void Finish() override {
    text_output_->Finish();
    print_.text = text_.str();
  }

 private:
  RecordedPrint& print_;
  std::ostringstream text_;
  // Writes into `text_`, which must therefore be declared before it.
  std::unique_ptr<standalone::Output> text_output_ = standalone::MakeTextOutput(text_);
  int columns_ = 0;
};

// Grows with each committed change.
unsigned DataVersion(const standalone::Connection& connection) {
  unsigned version = 0;
  sqlite3_file_control(connection.Handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
  return version;
}

// `error` must not be null; what is not a std::exception passes on to the caller.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& raised) {
    return raised.what();
  }
}

// A folder of one print for the files that it writes beside its pages, unless the test gives its own: private to the
// user, and removed with what it holds when the print is over.
class PrintFolder {
 public:
  PrintFolder() {
    // mkdtemp puts the folder's real name over the X's, in the string itself.
    std::string name = (std::filesystem::temp_directory_path() / "payroll-print-files-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw Exception("mkdtemp: " + name);
    path_ = name;
  }
  PrintFolder(const PrintFolder&) = delete;
  PrintFolder& operator=(const PrintFolder&) = delete;
  ~PrintFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

RecordedPrint RecordPrint(const standalone::Connection& connection, std::string_view report,
                          const standalone::PrintJob& job) {
  RecordedPrint print;
  Recorder recorder(print);
  const unsigned version = DataVersion(connection);
  standalone::PrintJob with_folder = job;
  // Declared out here so that the folder outlives the print; it is removed when this function
  // returns.
  std::optional<PrintFolder> folder;
  if (with_folder.files_folder.empty() && with_folder.files_refused.empty()) {
    with_folder.files_folder = folder.emplace().Path();
  }
  print.result = standalone::Print(standalone::FindReport(report), with_folder, recorder);
  if (print.result.error) print.error = ErrorText(print.result.error);
  // An uncommitted change leaves the version as it was, so a transaction still open counts as a
  // change too.
  print.changed_database = DataVersion(connection) != version || !sqlite3_get_autocommit(connection.Handle());
  return print;
}

std::optional<std::string> Shown(const standalone::SectionRecord& section, std::string_view name) {
  for (const auto* entries : {&section.values, &section.row}) {
    for (const auto& [shown_name, text] : *entries) {
      if (SameText(shown_name, name)) return text;
    }
  }
  return std::nullopt;
}

}  // namespace tests
