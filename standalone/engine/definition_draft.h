// A definition's files merged key by key, before shared texts are pasted and anything is checked against the rest.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standalone/engine/definition.h"

namespace standalone {

// A text and the file that gave it, which is the one to blame for its faults.
struct DraftText {
  std::string text;
  std::filesystem::path file;
};

struct DraftParameter {
  ParameterDef def;
  bool has_type = false;
  std::optional<std::string> typed_default;
  std::filesystem::path file;  // the last one that changed it
};

struct DraftStep {
  DraftText sql;
  std::string index;
};

struct DraftSection {
  std::optional<DraftText> content;
  PageBreak page_break = PageBreak::kNone;
  bool enabled = true;
  SectionGroup group;
  int lines_below = 0;
};

struct DefinitionDraft {
  std::string title;
  bool landscape = false;
  std::optional<int> columns;
  std::optional<int> lines;
  bool informative_messages = false;
  int readers = 0;
  std::string calculation;
  int label_section = 8;
  LabelSheet label_sheet;
  std::vector<std::string> creates;
  std::vector<std::string> fields;
  std::vector<std::string> unshown;
  std::vector<DraftParameter> parameters;
  std::vector<DraftStep> steps;
  std::map<int, DraftSection> sections;
  NameMap<DraftText> texts;
  NameMap<DraftText> labels;
};

// Reads the file after those that it includes. Raises DefinitionError for bad TOML, keys and types.
DefinitionDraft ReadDraft(const std::filesystem::path& file);

}  // namespace standalone
