// A report's definition, with its includes merged and its texts pasted and checked. See docs/definitions.md.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/rtl/errors.h"
#include "standalone/engine/names.h"
#include "standalone/engine/parameter_def.h"
#include "standalone/layout/section_layout.h"
#include "standalone/output/output.h"

namespace standalone {

// A fault of a definition. The message starts with the file.
class DefinitionError : public Exception {
 public:
  DefinitionError(const std::filesystem::path& file, const std::string& fault);
};

struct QueryStep {
  std::string sql;
  std::string index;
};

enum class PageBreak { kNone, kBefore, kAfter };

// A section's text, or a label's initial caption.
struct Template {
  std::string text;
  SectionLayout layout;
  std::filesystem::path file;
};

// The sections that the engine prints around each run of a section's prints whose main rows agree in a column.
struct SectionGroup {
  std::string column;  // empty: there is no grouping
  int header = 0;      // 0: none
  int footer = 0;
};

struct SectionDef {
  Template content;
  PageBreak page_break = PageBreak::kNone;
  bool enabled = true;
  SectionGroup group;
  int lines_below = 0;
};

// How `RepPrintLabel` lays labels out: `columns` side by side in equal parts of the page's width, and rows of them down
// the page, `rows` a page at most (0: as many as fit).
inline constexpr int kNarrowestLabel = 10;

struct LabelSheet {
  int columns = 1;
  int rows = 0;
};

struct Definition {
  std::filesystem::path file;
  std::string title;
  Paper paper;
  bool informative_messages = false;
  int readers = 0;          // the connections that only read, opened beside the print's own as it starts
  std::string calculation;  // the host's, run before the plug-in prints; empty for none
  int label_section = 0;
  LabelSheet label_sheet;
  std::vector<std::string> creates;
  std::vector<ParameterDef> parameters;  // in the order of the screen
  std::vector<std::string> fields;       // declared by `fields`; placeholders declare the others
  NameSet unshown;
  std::vector<QueryStep> steps;
  std::map<int, SectionDef> sections;
  NameMap<Template> labels;

  // The width of one label of the sheet.
  int LabelColumns() const { return paper.columns / label_sheet.columns; }
  // The name of the plug-in, which is that of the definition's folder.
  std::string ReportName() const { return file.parent_path().filename().string(); }
};

// Reads a definition that lies at reports/<family>/<report>/. Raises DefinitionError.
std::shared_ptr<const Definition> ReadDefinition(const std::filesystem::path& file);

// The same, reading each file only once in the life of the process.
std::shared_ptr<const Definition> LoadDefinition(const std::filesystem::path& file);

}  // namespace standalone
