/*
 * Turns the draft that ReadDraft merges into a checked Definition. Builder copies the settings
 * first, because the layouts need the paper's width, then adds all parameters before it checks
 * their SQL, and then the steps, which sections and labels may refer to. Shared texts are pasted
 * on the way, while the draft keeps the words as written so that an error can point to the text at
 * fault. Faults surface as DefinitionError with the file and usually the part. LoadDefinition
 * keeps each result for the life of the process.
 */
#include "standalone/engine/definition.h"

#include <algorithm>
#include <span>
#include <utility>

#include "host/rtl/text.h"
#include "standalone/engine/definition_draft.h"
#include "standalone/engine/definition_sql.h"
#include "standalone/engine/host_calculations.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

// Opens a reference to a shared text, as in "{.use name}"; the name runs to the next closing
// brace.
constexpr std::string_view kUse = "{.use ";
constexpr int kDeepestUse = 20;

// The path from the reports folder, as an author knows it.
std::string ShortPath(const fs::path& file) {
  // The last match counts, and the slash before it is dropped:
  // "/srv/reports/payslips/rptPayslip/definition.toml" becomes
  // "reports/payslips/rptPayslip/definition.toml".
  const std::string path = file.string();
  const std::size_t folder = path.rfind("/reports/");
  return folder == std::string::npos ? path : path.substr(folder + 1);
}

// Runs `work`, and blames what it raises on a part of a file.
auto Blaming(const fs::path& file, const std::string& part, const auto& work) {
  // Passes on what `work` returns. A DefinitionError is an Exception too and would get a second
  // file prefix here, so code that already knows the file throws outside this call.
  try {
    return work();
  } catch (const Exception& error) {
    throw DefinitionError(file, part + ": " + error.what());
  }
}

// Turns a draft into a definition.
class Builder {
 public:
  explicit Builder(const fs::path& file) : draft_(ReadDraft(file)) { definition_.file = file; }

  // Good for one call, since it moves the definition out. The order matters: steps are checked
  // against the parameters, and sections and labels against the number of steps.
  Definition Build() {
    TakeSettings();
    for (DraftParameter& parameter : draft_.parameters) {
      Blaming(parameter.file, parameter.def.name, [&] { AddParameter(parameter); });
    }
    // A second pass, because a lookup or a choice's SQL may name a parameter that comes later.
    // AddParameter appends exactly one entry per draft parameter, so index i means the same
    // parameter in both lists.
    for (std::size_t i = 0; i < draft_.parameters.size(); ++i) {
      Blaming(draft_.parameters[i].file, definition_.parameters[i].name, [&] { CheckParameterSql(i); });
    }
    for (const DraftStep& step : draft_.steps) AddStep(step);
    for (const auto& [number, section] : draft_.sections) AddSection(number, section);
    for (const auto& [name, caption] : draft_.labels) AddLabel(name, caption);
    return std::move(definition_);
  }

 private:
  void TakeSettings() {
    if (draft_.title.empty()) throw DefinitionError(definition_.file, "there is no title");
    definition_.title = draft_.title;
    Paper& paper = definition_.paper;
    // Sets the whole paper, so it has to precede the columns and lines that override parts of it.
    paper = draft_.landscape ? Paper::Landscape() : Paper::Portrait();
    paper.columns = draft_.columns.value_or(paper.columns);
    paper.lines = draft_.lines.value_or(paper.lines);
    definition_.informative_messages = draft_.informative_messages;
    definition_.readers = draft_.readers;
    if (!draft_.calculation.empty() && !IsHostCalculation(draft_.calculation)) {
      throw DefinitionError(definition_.file, "calculation: the host has none called \"" + draft_.calculation + "\"");
    }
    definition_.calculation = draft_.calculation;
    definition_.label_section = draft_.label_section;
    definition_.label_sheet = draft_.label_sheet;
    // LabelColumns divides the paper's columns by the sheet's, so both must be set by now. The
    // division drops the remainder: 80 columns hold 8 labels of 10, while 9 labels would get 8
    // each and are refused.
    if (definition_.LabelColumns() < kNarrowestLabel) {
      throw DefinitionError(definition_.file, "label_sheet: the labels would be narrower than " +
                                                  std::to_string(kNarrowestLabel) + " characters");
    }
    definition_.creates = draft_.creates;
    definition_.fields = draft_.fields;
    definition_.unshown.insert(draft_.unshown.begin(), draft_.unshown.end());
  }

  // Replaces each reference by its shared text, after pasting the references inside that text.
  // Works on its own copy, so the draft stays as written.
  std::string PasteTexts(std::string text, int depth = 0) const {
    for (std::size_t at = text.find(kUse); at != std::string::npos; at = text.find(kUse, at)) {
      const std::size_t end = text.find('}', at);
      if (end == std::string::npos) throw Exception("{.use has no closing brace");
      const std::string name = Trim(text.substr(at + kUse.size(), end - at - kUse.size()));
      const auto shared = draft_.texts.find(name);
      if (shared == draft_.texts.end()) throw Exception("unknown text \"" + name + "\"");
      // Recursion is caught by depth alone: a reference met 20 levels down raises, whether the
      // texts form a circle or just a very long chain.
      if (depth == kDeepestUse) throw Exception("the text \"" + name + "\" uses itself");
      const std::string pasted = PasteTexts(shared->second.text, depth + 1);
      // Covers the closing brace as well: in "a {.use x} b", `at` is 2 and `end` is 9, so 8
      // characters go. The search then resumes behind the pasted words, which are already
      // complete.
      text.replace(at, end + 1 - at, pasted);
      at += pasted.size();
    }
    return text;
  }

  // A default typed in the file wins and is converted to the stored form. Otherwise a boolean
  // starts as false and a choice as its first entry, so a choice must have entries before this is
  // called.
  static std::string DefaultValue(const DraftParameter& parameter) {
    const ParameterDef& def = parameter.def;
    if (parameter.typed_default) return def.StoredText(*parameter.typed_default, def.EditorItems());
    if (def.type == ParameterType::kBoolean) return def.false_text;
    if (def.type == ParameterType::kChoice) return def.choices.front().value;
    return std::string(def.UnfilledText());
  }

  void AddParameter(const DraftParameter& parameter) {
    ParameterDef def = parameter.def;
    if (!parameter.has_type || def.label.empty()) throw Exception("a parameter needs a label and a type");
    const bool is_list = def.type == ParameterType::kChoice || def.type == ParameterType::kChecklist;
    // The two sides are equal in both bad cases: a list type without choices (true, true) and
    // another type with choices (false, false). DefaultValue relies on this check when it takes
    // the first choice.
    if (is_list == def.choices.empty()) throw Exception("a choice or a checklist has choices, and no other type does");
    def.default_value = DefaultValue(parameter);
    def.default_sql = PasteTexts(def.default_sql);
    def.lookup = PasteTexts(def.lookup);
    def.separator_table = PasteTexts(def.separator_table);
    for (Choice& choice : def.choices) choice.sql = PasteTexts(choice.sql);
    definition_.parameters.push_back(std::move(def));
  }

  void CheckParameterSql(std::size_t index) const {
    const std::span<const ParameterDef> all = definition_.parameters;
    const DraftParameter& draft = draft_.parameters[index];
    const ParameterDef& def = all[index];
    // A default sees only the parameters before it, so the first one sees none. Lookups and
    // choices see them all.
    CheckSqlOf(draft.def.default_sql, def.default_sql, all.first(index));
    CheckSqlOf(draft.def.lookup, def.lookup, all);
    for (std::size_t i = 0; i < def.choices.size(); ++i) {
      CheckSqlOf(draft.def.choices[i].sql, def.choices[i].sql, all);
    }
  }

  // Checks the SQL that `written` became once its texts were pasted, and blames an unknown parameter on the shared
  // text that names it, since that is where an author who omitted the parameter has to look.
  void CheckSqlOf(const std::string& written, const std::string& pasted, std::span<const ParameterDef> known) const {
    try {
      CheckSql(pasted, known);
    } catch (const EUnknownParameter& error) {
      std::string fault = error.what();
      const std::string text = TextNaming(written, error.Name());
      if (!text.empty()) fault += ", which the text \"" + text + "\" uses";
      const auto& all = definition_.parameters;
      // A name that is declared somewhere can be unknown only because `known` was cut short for a
      // default, hence the different hint.
      if (std::ranges::any_of(all, [&](const ParameterDef& p) { return SameText(p.name, error.Name()); })) {
        fault += " (a default can use only earlier parameters)";
      } else if (!text.empty()) {
        fault += ": declare it, or write the condition without that text";
      }
      throw Exception(fault);
    }
  }

  // The innermost shared text, pasted into `written`, whose own words name the parameter; empty for none.
  std::string TextNaming(const std::string& written, const std::string& parameter, int depth = 0) const {
    // Returns empty where PasteTexts would raise. It runs only to explain a fault in SQL that has
    // already been pasted, so bad references were reported before.
    if (depth == kDeepestUse) return "";
    for (std::size_t at = written.find(kUse); at != std::string::npos; at = written.find(kUse, at + 1)) {
      const std::size_t end = written.find('}', at);
      if (end == std::string::npos) return "";
      const auto shared = draft_.texts.find(Trim(written.substr(at + kUse.size(), end - at - kUse.size())));
      if (shared == draft_.texts.end()) continue;
      // Goes inwards first: if text A uses text B and only B's words name the parameter, the
      // answer is B.
      const std::string inner = TextNaming(shared->second.text, parameter, depth + 1);
      if (!inner.empty()) return inner;
      if (NamesParameter(shared->second.text, parameter)) return shared->first;
    }
    return "";
  }

  void AddStep(const DraftStep& step) {
    const std::string part = "Step_" + std::to_string(definition_.steps.size() + 1);
    // A step that gave only an index has no file recorded with its SQL, so the definition's own
    // file takes the blame.
    if (step.sql.text.empty()) throw DefinitionError(definition_.file, part + " has no sql");
    Blaming(step.sql.file, part, [&] {
      // Appended before the check, which reads the pasted SQL back from the list. A fault abandons
      // the whole build.
      definition_.steps.push_back({PasteTexts(step.sql.text), step.index});
      CheckSqlOf(step.sql.text, definition_.steps.back().sql, definition_.parameters);
    });
  }

  // Lays the pasted text out at `columns`, or at the paper's width when that is 0.
  Template MakeTemplate(const DraftText& source, const std::string& part, int columns = 0) const {
    return Blaming(source.file, part, [&] {
      const std::string text = PasteTexts(source.text);
      const SectionLayout layout(text, columns > 0 ? columns : definition_.paper.columns);
      for (const Source& named : layout.Sources()) {
        // `step` counts from 0 and the message from 1: with two steps, a column of step 2 is
        // reported as a missing Step_3.
        if (named.kind == Source::Kind::kColumn && std::cmp_greater_equal(named.step, definition_.steps.size())) {
          throw Exception("there is no Step_" + std::to_string(named.step + 1));
        }
      }
      return Template{text, layout, source.file};
    });
  }

  void AddSection(int number, const DraftSection& section) {
    const std::string part = "section " + std::to_string(number);
    // Happens when files set only options such as page_break for a number and none gives it a
    // text.
    if (!section.content) throw DefinitionError(definition_.file, part + " has no text");
    // A label takes its part of the sheet's width.
    const int columns = number == definition_.label_section ? definition_.LabelColumns() : 0;
    definition_.sections.emplace(number, SectionDef{MakeTemplate(*section.content, part, columns), section.page_break,
                                                    section.enabled, section.group, section.lines_below});
  }

  void AddLabel(const std::string& name, const DraftText& caption) {
    Template content = MakeTemplate(caption, "label " + name);
    for (const Source& named : content.layout.Sources()) {
      if (named.kind == Source::Kind::kLabel || named.kind == Source::Kind::kImage) {
        throw DefinitionError(caption.file, "label " + name + ": a caption cannot show a label or an image");
      }
    }
    definition_.labels.emplace(name, std::move(content));
  }

  DefinitionDraft draft_;
  Definition definition_;
};

}  // namespace

DefinitionError::DefinitionError(const fs::path& file, const std::string& fault)
    : Exception(ShortPath(file) + ": " + fault) {}

std::shared_ptr<const Definition> ReadDefinition(const fs::path& file) {
  return std::make_shared<const Definition>(Builder(file).Build());
}

std::shared_ptr<const Definition> LoadDefinition(const fs::path& file) {
  static std::map<fs::path, std::shared_ptr<const Definition>> loaded;
  // The entry is made before the file is read. If reading raises, it stays null and the next call
  // tries again. Keys are paths as spelled, so two spellings of one file are read separately.
  std::shared_ptr<const Definition>& definition = loaded[file];
  if (!definition) definition = ReadDefinition(file);
  return definition;
}

}  // namespace standalone
