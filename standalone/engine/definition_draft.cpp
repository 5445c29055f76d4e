/*
 * Reads a report's TOML file and its includes into one DefinitionDraft. DraftReader handles the
 * includes before a file's own keys, so a file can replace, extend or omit what it includes. Node
 * wraps a TOML value with its key and file, which lets the reading functions report a wrong type
 * or an unknown key by place. Texts are not pasted and SQL is not checked here, as a later file
 * may still change them; the definition's builder does both once the draft is complete.
 */
#include "standalone/engine/definition_draft.h"

#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <utility>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestCount = 10000;  // of columns, lines, sections or names in a range

// A value of a file, under the key that an error about it names.
class Node {
 public:
  Node(const toml::node& node, std::string key, const fs::path& file)
      : node_(&node), key_(std::move(key)), file_(&file) {}

  const std::string& Key() const { return key_; }
  const fs::path& File() const { return *file_; }
  bool IsTable() const { return node_->is_table(); }

  // Gives the line where the value starts. Being noreturn, it can end a function that must return
  // a value, as in FindInclude.
  [[noreturn]] void Fail(const std::string& fault) const {
    throw DefinitionError(*file_, "line " + std::to_string(node_->source().begin.line) + ", " + key_ + ": " + fault);
  }
  [[noreturn]] void FailUnknown() const { Fail("unknown key"); }

  std::string String() const { return Exact<std::string>("a text"); }
  DraftText Text() const { return {String(), *file_}; }
  bool Boolean() const { return Exact<bool>("true or false"); }

  int Count() const {
    const std::int64_t count = Exact<std::int64_t>("an integer");
    // Zero is refused, so a setting whose default is 0 is left at it by omitting the key. The
    // range is tested before the value is narrowed to int.
    if (count < 1 || count > kLargestCount) Fail("out of range");
    return static_cast<int>(count);
  }

  double Number() const {
    // Accepts integers as well as floats; value<double> converts either.
    if (!node_->is_number()) Fail("expected a number");
    return *node_->value<double>();
  }

  // Any single value, as a user would type it.
  std::string Typed() const {
    // Numbers, booleans and dates become text here, so `default = 3` and `default = "3"` can both
    // be written. Anything else has to be a text, and a list or a table raises in String.
    if (node_->is_number()) return FloatToStr(Number());
    if (node_->is_boolean()) return Boolean() ? "1" : "0";
    if (const auto date = node_->value_exact<toml::date>()) {
      return DateToStr(EncodeDate(date->year, date->month, date->day));
    }
    return String();
  }

  std::vector<Node> Items() const {
    if (!node_->is_array()) Fail("expected a list");
    std::vector<Node> items;
    // The items of a list have no key, so they carry the list's key for their errors.
    for (const toml::node& item : *node_->as_array()) items.emplace_back(item, key_, *file_);
    return items;
  }

  std::vector<std::string> Strings() const {
    std::vector<std::string> strings;
    for (const Node& item : Items()) strings.push_back(item.String());
    return strings;
  }

  // A table's entries, in the order in which they are written.
  std::vector<Node> Entries() const {
    if (!IsTable()) Fail("expected a table");
    std::vector<Node> entries;
    for (const auto& [key, value] : *node_->as_table()) entries.emplace_back(value, std::string(key.str()), *file_);
    // A toml::table iterates in the order of its keys, not of the file. Sorting by position
    // restores the written order, which decides the parameters' order on the screen and which of
    // two conflicting keys comes last.
    std::ranges::sort(entries,
                      [](const Node& a, const Node& b) { return a.node_->source().begin < b.node_->source().begin; });
    return entries;
  }

 private:
  template <class T>
  T Exact(const std::string& expected) const {
    // value_exact does not convert, so 1 is no boolean and 5 is no text.
    const std::optional<T> value = node_->value_exact<T>();
    if (!value) Fail("expected " + expected);
    return *value;
  }

  // Points into the table that DraftReader::Read holds, as `file_` points to that call's path, so
  // a Node must not outlive the call.
  const toml::node* node_;
  std::string key_;
  const fs::path* file_;
};

// "R7" as ("R", 7); the number is negative when there is none.
std::pair<std::string, int> SplitNumbered(const std::string& name) {
  // In "R7" the last non-digit is at 0, so the prefix is 1 long. For a name of digits only, npos +
  // 1 wraps to 0 and the prefix is empty.
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  return {name.substr(0, digits), StrToIntDef(name.substr(digits), -1)};
}

// Adds a list of names, in which "R0..R3" stands for four.
void AddNames(const Node& list, std::vector<std::string>& names) {
  for (const std::string& item : list.Strings()) {
    const std::vector<std::string> ends = StrToStrArray(item, "..");
    // Anything that does not split into exactly two ends is taken as a plain name.
    if (ends.size() != 2) {
      names.push_back(item);
      continue;
    }
    const auto [prefix, first] = SplitNumbered(ends[0]);
    const auto [last_prefix, last] = SplitNumbered(ends[1]);
    // Refuses "R0..S3", "R3..R0" and an end without a number, which SplitNumbered gives as
    // negative. The upper limit bounds how many names one range can add.
    if (prefix != last_prefix || first < 0 || last < first || last > kLargestCount) list.Fail("bad range " + item);
    // The first end sets the number of digits: "R08..R10" gives 3 - 1 = 2, hence R08, R09, R10.
    const int width = Length(ends[0]) - Length(prefix);
    for (int n = first; n <= last; ++n) names.push_back(prefix + PreencherEsquerda(IntToStr(n), width, '0'));
  }
}

std::vector<Choice> ReadChoices(const Node& list) {
  std::vector<Choice> choices;
  for (const Node& item : list.Items()) {
    // Without a `value` key, a choice is stored as its position counted from 1, so inserting a
    // choice shifts the values of those after it.
    Choice choice{.value = std::to_string(choices.size() + 1)};
    for (const Node& entry : item.Entries()) {
      if (entry.Key() == "value") {
        choice.value = entry.Typed();
      } else if (entry.Key() == "label") {
        choice.label = entry.String();
      } else if (entry.Key() == "sql") {
        choice.sql = entry.String();
      } else {
        entry.FailUnknown();
      }
    }
    if (choice.label.empty()) item.Fail("a choice needs a label");
    choices.push_back(std::move(choice));
  }
  return choices;
}

void ReadSeparator(const Node& table, ParameterDef& def) {
  for (const Node& entry : table.Entries()) {
    if (entry.Key() == "column") {
      def.separator_column = entry.String();
    } else if (entry.Key() == "table") {
      def.separator_table = entry.String();
    } else {
      entry.FailUnknown();
    }
  }
  // Checked after the loop, since the keys may come in any order.
  if (def.separator_column.empty()) table.Fail("a separator needs a column");
}

// Touches only what the key names, so a parameter that an include declared keeps its other
// properties.
void ReadParameterKey(const Node& entry, DraftParameter& parameter) {
  ParameterDef& def = parameter.def;
  const std::string& key = entry.Key();
  if (key == "label") {
    def.label = entry.String();
  } else if (key == "type") {
    const std::optional<ParameterType> type = ParseParameterType(entry.String());
    if (!type) entry.Fail("unknown type \"" + entry.String() + "\"");
    def.type = *type;
    parameter.has_type = true;
  } else if (key == "default") {
    parameter.typed_default = entry.Typed();
    // A typed default and an SQL default exclude each other. Whichever is read last clears the
    // other, so a file can replace the kind of default that its include chose.
    def.default_sql.clear();
  } else if (key == "default_sql") {
    def.default_sql = entry.String();
    parameter.typed_default.reset();
  } else if (key == "choices") {
    // Replaces the whole list; choices from an include are not merged.
    def.choices = ReadChoices(entry);
  } else if (key == "required") {
    def.required = entry.Boolean();
  } else if (key == "hidden") {
    def.hidden = entry.Boolean();
  } else if (key == "min") {
    def.min = entry.Number();
  } else if (key == "max") {
    def.max = entry.Number();
  } else if (key == "stored_as") {
    const std::vector<std::string> texts = entry.Strings();
    // The text for true comes first, then the one for false.
    if (texts.size() != 2) entry.Fail("expected two texts");
    def.true_text = texts[0];
    def.false_text = texts[1];
  } else if (key == "lookup") {
    def.lookup = entry.String();
  } else if (key == "separator") {
    ReadSeparator(entry, def);
  } else {
    entry.FailUnknown();
  }
}

// Gives an iterator into the draft's vector, or its end for none. Adding or erasing a parameter
// invalidates it.
auto FindParameter(DefinitionDraft& draft, std::string_view name) {
  return std::ranges::find_if(draft.parameters, [&](const DraftParameter& p) { return SameText(p.def.name, name); });
}

void ReadParameter(const Node& table, DefinitionDraft& draft) {
  auto parameter = FindParameter(draft, table.Key());
  // A known parameter is changed where it stands and keeps its place on the screen; a new one goes
  // to the end. emplace returns a fresh iterator, as the vector may have moved.
  if (parameter == draft.parameters.end()) parameter = draft.parameters.emplace(parameter);
  parameter->def.name = table.Key();
  // The last file that mentions the parameter is the one blamed for its faults.
  parameter->file = table.File();
  for (const Node& entry : table.Entries()) ReadParameterKey(entry, *parameter);
}

// Drops parameters read so far. One that is omitted and then declared again starts empty and moves
// to the end of the order.
void OmitParameters(const Node& list, DefinitionDraft& draft) {
  for (const std::string& name : list.Strings()) {
    const auto parameter = FindParameter(draft, name);
    if (parameter == draft.parameters.end()) list.Fail("no included file has the parameter " + name);
    draft.parameters.erase(parameter);
  }
}

void ReadSteps(const Node& list, DefinitionDraft& draft) {
  const std::vector<Node> steps = list.Items();
  // Steps merge by position and the list never shrinks: over three included steps, a file with one
  // changes the first and keeps the other two. An empty table skips a step.
  draft.steps.resize(std::max(draft.steps.size(), steps.size()));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const Node& entry : steps[i].Entries()) {
      if (entry.Key() == "sql") {
        draft.steps[i].sql = entry.Text();
      } else if (entry.Key() == "index") {
        draft.steps[i].index = entry.String();
      } else {
        entry.FailUnknown();
      }
    }
  }
}

PageBreak ReadPageBreak(const Node& node) {
  const std::string place = node.String();
  if (place == "before") return PageBreak::kBefore;
  if (place == "after") return PageBreak::kAfter;
  // "none" can be written out so that a file can cancel a break set by its include.
  if (place != "none") node.Fail("expected \"before\", \"after\" or \"none\"");
  return PageBreak::kNone;
}

// Starts from an empty group, so a file that gives one replaces the included group whole, header
// and footer too.
SectionGroup ReadSectionGroup(const Node& table) {
  SectionGroup group;
  for (const Node& entry : table.Entries()) {
    if (entry.Key() == "column") {
      group.column = entry.String();
    } else if (entry.Key() == "header") {
      group.header = entry.Count();
    } else if (entry.Key() == "footer") {
      group.footer = entry.Count();
    } else {
      entry.FailUnknown();
    }
  }
  if (group.column.empty()) table.Fail("a group needs a column");
  return group;
}

void ReadSection(const Node& node, DefinitionDraft& draft) {
  const int number = StrToIntDef(node.Key(), 0);
  // A key that is not a number becomes 0 and fails here as well.
  if (number < 1 || number > kLargestCount) node.Fail("a section's key is its number, from 1");
  DraftSection& section = draft.sections[number];
  // The short form, a text in place of a table, changes the content and leaves the options that an
  // include set.
  if (!node.IsTable()) {
    section.content = node.Text();
    return;
  }
  for (const Node& entry : node.Entries()) {
    if (entry.Key() == "text") {
      section.content = entry.Text();
    } else if (entry.Key() == "page_break") {
      section.page_break = ReadPageBreak(entry);
    } else if (entry.Key() == "enabled") {
      section.enabled = entry.Boolean();
    } else if (entry.Key() == "group") {
      section.group = ReadSectionGroup(entry);
    } else if (entry.Key() == "lines_below") {
      section.lines_below = entry.Count();
    } else {
      entry.FailUnknown();
    }
  }
}

LabelSheet ReadLabelSheet(const Node& table) {
  // Tested before Entries, whose own error would not show the expected form.
  if (!table.IsTable()) table.Fail("expected a table such as { columns = 2, rows = 8 }");
  LabelSheet sheet;
  for (const Node& entry : table.Entries()) {
    if (entry.Key() == "columns") {
      sheet.columns = entry.Count();
    } else if (entry.Key() == "rows") {
      sheet.rows = entry.Count();
    } else {
      entry.FailUnknown();
    }
  }
  return sheet;
}

bool ReadIsLandscape(const Node& node) {
  if (node.String() != "portrait" && node.String() != "landscape") node.Fail("expected \"portrait\" or \"landscape\"");
  return node.String() == "landscape";
}

// Applied over what the includes left: single settings replace, `creates`, `fields` and `unshown`
// grow, and parameters, steps and sections merge entry by entry.
void ReadTopLevelKey(const Node& node, DefinitionDraft& draft) {
  const std::string& key = node.Key();
  if (key == "title") {
    draft.title = node.String();
  } else if (key == "paper") {
    draft.landscape = ReadIsLandscape(node);
  } else if (key == "columns") {
    draft.columns = node.Count();
  } else if (key == "lines") {
    draft.lines = node.Count();
  } else if (key == "informative_messages") {
    draft.informative_messages = node.Boolean();
  } else if (key == "readers") {
    draft.readers = node.Count();
  } else if (key == "calculation") {
    draft.calculation = node.String();
  } else if (key == "label_section") {
    draft.label_section = node.Count();
  } else if (key == "label_sheet") {
    draft.label_sheet = ReadLabelSheet(node);
  } else if (key == "registered_as") {
    // Called for its check alone: anything but a list of texts raises.
    node.Strings();  // The catalogue reads this line by itself.
  } else if (key == "creates") {
    AddNames(node, draft.creates);
  } else if (key == "fields") {
    AddNames(node, draft.fields);
  } else if (key == "unshown") {
    AddNames(node, draft.unshown);
  } else if (key == "omit") {
    OmitParameters(node, draft);
  } else if (key == "steps") {
    ReadSteps(node, draft);
  } else if (key == "parameters") {
    for (const Node& entry : node.Entries()) ReadParameter(entry, draft);
  } else if (key == "sections") {
    for (const Node& entry : node.Entries()) ReadSection(entry, draft);
  } else if (key == "texts") {
    // Replaces an included text of the same name. Pasting comes later, so the SQL of an include
    // that uses the text gets the new words too.
    for (const Node& entry : node.Entries()) draft.texts[entry.Key()] = entry.Text();
  } else if (key == "labels") {
    for (const Node& entry : node.Entries()) draft.labels[entry.Key()] = entry.Text();
  } else if (key != "include") {
    // `include` passes without effect, because DraftReader::Read has followed it by now.
    node.FailUnknown();
  }
}

toml::table ParseFile(const fs::path& file) {
  try {
    // Syntax errors become DefinitionError, so callers meet the same type as for a wrong key.
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw DefinitionError(
        file, "line " + std::to_string(error.source().begin.line) + ": " + std::string(error.description()));
  }
}

class DraftReader {
 public:
  // Two levels up from reports/payslips/rptPayslip/definition.toml is reports/payslips. The folder
  // has to be known before Read, which searches it for includes.
  explicit DraftReader(const fs::path& definition) : family_folder_(definition.parent_path().parent_path()) {
    Read(definition);
  }

  // Moves the draft out, so it can be called only once.
  DefinitionDraft Take() { return std::move(draft_); }

 private:
  void Read(const fs::path& file) {
    // Marked before its includes are followed, so files that include each other end here, and one
    // included twice is applied once, at its first place.
    if (!files_.insert(file).second) return;
    const toml::table table = ParseFile(file);
    // Includes are read in the order listed and before the file's own keys, wherever `include`
    // stands, so the later file wins and this one wins over them all.
    if (const toml::node* includes = table.get("include")) {
      for (const Node& name : Node(*includes, "include", file).Items()) Read(FindInclude(name));
    }
    for (const Node& entry : Node(table, "", file).Entries()) ReadTopLevelKey(entry, draft_);
  }

  // A file never finds itself, so a family's file can extend the common one of the same name.
  fs::path FindInclude(const Node& name) const {
    // A directory_iterator gives no fixed order; the set sorts the entries so that the same file
    // is found each time. Plain files among them do no harm, as no file can lie below them.
    const std::set<fs::path> family(fs::directory_iterator(family_folder_), fs::directory_iterator{});
    // The including file's folder comes first, then the folders of the family, then the common
    // definitions. The first match ends the search.
    std::vector<fs::path> folders = {name.File().parent_path()};
    folders.insert(folders.end(), family.begin(), family.end());
    folders.push_back(family_folder_.parent_path() / "common" / "definitions");
    for (const fs::path& folder : folders) {
      const fs::path file = folder / (name.String() + ".toml");
      if (file != name.File() && fs::is_regular_file(file)) return file;
    }
    name.Fail("there is no " + name.String() + ".toml");
  }

  fs::path family_folder_;
  std::set<fs::path> files_;
  DefinitionDraft draft_;
};

}  // namespace

DefinitionDraft ReadDraft(const fs::path& file) { return DraftReader(file).Take(); }

}  // namespace standalone
