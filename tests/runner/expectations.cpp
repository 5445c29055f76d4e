/*
 * Compares a recorded print with the keys of a case and adds a fault for each difference it
 * reports. CheckExpectations is the entry: it first reports the errors and side effects that the
 * case did not allow for, then hands each key of the case to its function in kExpectations. The
 * functions share the list of faults and leave the print as it is. A mismatch becomes a fault, but
 * a key that could check nothing raises at its place in the case file, which ends the whole check.
 */
#include "tests/runner/expectations.h"

#include <algorithm>
#include <set>

#include "host/reportlib/report.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace tests {
namespace {

using standalone::SectionRecord;

constexpr int kMostShownCharacters = 3000;

int SectionOf(const toml::node& entry) { return IntegerOf(Required(TableOf(entry), "section")); }

// Gives, for example, `section 8, page 1: NomeFunc="Ana"`, with the values before the columns of
// the row.
std::string Describe(const SectionRecord& record) {
  std::string text = Format("section %d, page %d:", record.section, record.page);
  for (const auto* entries : {&record.values, &record.row}) {
    for (const auto& [name, value] : *entries) text += Format(" %s=\"%s\"", name, value);
  }
  return text;
}

// Each description starts on a new line, so the result can be appended to a fault as it is; it is
// empty when the section was never printed.
std::string DescribeAll(const RecordedPrint& print, int section) {
  std::string text;
  for (const SectionRecord& record : print.sections) {
    if (record.section == section) text += "\n" + Describe(record);
  }
  return LeftStr(text, kMostShownCharacters);
}

// How a printed section differs from an expected one; empty when it does not.
std::string Difference(const toml::node& entry, const SectionRecord& record) {
  // Against another section the fields would differ for no useful reason, so this one difference
  // is the whole answer.
  if (SectionOf(entry) != record.section)
    return Format("expected section %d, got %s", SectionOf(entry), Describe(record));
  std::vector<std::string> differences;
  for (const auto& [name, expected] : PairsOf(entry)) {
    if (name == "section") continue;
    // The page comes from the record itself, and `section` was compared above, so a shown field
    // with either name cannot be checked by an entry.
    const auto shown = name == "page" ? std::to_string(record.page) : Shown(record, name);
    if (!shown) {
      // A name that is not shown differs even from an expected empty text, so a misspelt field
      // cannot pass.
      differences.push_back(name + " is not shown by " + Describe(record));
    } else if (*shown != expected) {
      differences.push_back(Format("%s is \"%s\", expected \"%s\"", name, *shown, expected));
    }
  }
  return Join(differences, "; ");
}

// Only builds the text of a fault; unlike RaiseAt, it lets the check go on.
std::string AtLine(const toml::node& node, const std::string& fault) {
  return Format("line %d: %s", static_cast<int>(node.source().begin.line), fault);
}

void RefuseEmpty(const toml::node& node) {
  // A value that is neither a table nor an array passes here; blank texts are refused by PieceOf.
  if (node.is_table() ? TableOf(node).empty() : node.is_array() && ArrayOf(node).empty()) {
    RaiseAt(node, "left empty, this checks nothing");
  }
}

// Holds the printed sections to the entries one by one, but only those sections that some entry
// names. With entries for 8 and 8, a print of 2, 8, 5, 8 compares its two 8s and ignores 2 and 5,
// while a third 8 would be a fault.
void CheckExpect(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  const toml::array& entries = ArrayOf(node);
  std::set<int> named;
  for (const toml::node& entry : entries) named.insert(SectionOf(entry));

  std::size_t next = 0;
  for (const SectionRecord& record : print.sections) {
    if (!named.contains(record.section)) continue;
    if (next == entries.size()) return faults.push_back("printed beyond what is expected: " + Describe(record));
    const toml::node& entry = entries[next++];
    const std::string difference = Difference(entry, record);
    if (!difference.empty()) faults.push_back(AtLine(entry, difference));
    // After a wrong section the entries and the records are out of step, and the later faults
    // would only mislead. A wrong value keeps them in step, so the loop goes on after it.
    if (SectionOf(entry) != record.section) return;
  }
  // Reports the first missing entry only; those after it are missing as well.
  if (next < entries.size()) faults.push_back(AtLine(entries[next], "this section was not printed"));
}

// Looks for the entries in their order, with other records allowed between them. Taking the
// earliest match leaves the most records for the entries that follow.
void CheckIncludes(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  auto next = print.sections.begin();
  for (const toml::node& entry : ArrayOf(node)) {
    next =
        std::find_if(next, print.sections.end(), [&](const auto& record) { return Difference(entry, record).empty(); });
    if (next == print.sections.end()) {
      return faults.push_back(
          AtLine(entry, "not printed, or not in this order" + DescribeAll(print, SectionOf(entry))));
    }
    // A record serves one entry only, so two equal entries need two printed sections.
    ++next;
  }
}

// Compares the whole order of the sections, without the page headers. `sections = []` therefore
// says that nothing but page headers may be printed.
void CheckSections(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  std::vector<std::string> printed;
  for (const SectionRecord& record : print.sections) {
    if (record.section != kPageHeaderSection) printed.push_back(std::to_string(record.section));
  }
  if (printed != TextsOf(node)) faults.push_back(AtLine(node, "the sections are [" + Join(printed, ", ") + "]"));
}

// The keys are section numbers, and `{ 8 = 0 }` demands that section 8 is never printed. Page
// headers can be counted here, though `sections` leaves them out.
void CheckCounts(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  for (const auto& [section, expected] : PairsOf(node)) {
    const int count = static_cast<int>(std::ranges::count(print.sections, StrToInt(section), &SectionRecord::section));
    if (count != StrToInt(expected))
      faults.push_back(AtLine(node, Format("section %s printed %d times", section, count)));
  }
}

void CheckPages(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  if (print.result.pages != IntegerOf(node)) faults.push_back(AtLine(node, Format("%d pages", print.result.pages)));
}

// Only `fits = true` can be checked; the fault quotes the first line that is too wide.
void CheckFits(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  if (!BooleanOf(node)) RaiseAt(node, "`fits = false` checks nothing");
  if (!print.overwide_lines.empty()) {
    faults.push_back(AtLine(node, "wider than the page:\n" + print.overwide_lines.front()));
  }
}

// Turns each run of blanks and control characters into one space, so that "Ana \n  1200" becomes
// "Ana 1200". The cast matters where char is signed: bytes above 127, as in accented letters,
// would be negative there and count as blanks.
std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  for (const char character : text) {
    if (static_cast<unsigned char>(character) > ' ') {
      collapsed += character;
    } else if (!collapsed.ends_with(' ')) {
      collapsed += ' ';
    }
  }
  return collapsed;
}

// A piece of a text, which any text would hold if it were blank.
std::string PieceOf(const toml::node& node) {
  if (IsBlank(TextOf(node))) RaiseAt(node, "a blank text checks nothing");
  return TextOf(node);
}

// Finds the pieces in their order, without regard to line breaks and spacing. In "Ana 1200 Bia"
// the pieces 'Ana', 'Bia' are found, but 'Bia', 'Ana' fail, because the search for 'Ana' starts
// after 'Bia'.
void CheckText(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  const std::string text = CollapseBlanks(print.text);
  std::size_t position = 0;
  for (const toml::node& written : ArrayOf(node)) {
    const std::string piece = CollapseBlanks(PieceOf(written));
    position = text.find(piece, position);
    if (position == std::string::npos) {
      return faults.push_back(AtLine(node, Format("\"%s\" is not printed, or not in this order\n%s", piece,
                                                  LeftStr(print.text, kMostShownCharacters))));
    }
    position += piece.size();
  }
}

// The printed lines without their trailing blanks, so that a case can hold columns to their places.
std::vector<std::string> PrintedLines(std::string_view text) {
  std::vector<std::string> lines;
  // With `<=` the text after the last line break is a line too, even when empty: "a\n" gives "a"
  // and "", and an empty text gives one empty line.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line{text.substr(start, end - start)};
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Compares whole lines, leading blanks included, which is what holds a column to its place. Other
// lines may stand between the expected ones, but each printed line serves only one of them.
void CheckLines(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  const std::vector<std::string> lines = PrintedLines(print.text);
  auto line = lines.begin();
  for (const toml::node& written : ArrayOf(node)) {
    std::string expected = PieceOf(written);
    while (!expected.empty() && static_cast<unsigned char>(expected.back()) <= ' ') expected.pop_back();
    line = std::find(line, lines.end(), expected);
    if (line == lines.end()) {
      return faults.push_back(AtLine(node, Format("the line \"%s\" is not printed, or not in this order\n%s", expected,
                                                  LeftStr(print.text, kMostShownCharacters))));
    }
    ++line;
  }
}

void CheckNoText(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  const std::string text = CollapseBlanks(print.text);
  // An empty print holds none of the texts, so without this fault the key would pass on a report
  // that printed nothing.
  if (IsBlank(text)) faults.push_back(AtLine(node, "nothing is printed; if that is meant, write `sections = []`"));
  for (const std::string& piece : TextsOf(node)) {
    // Both sides are collapsed, so a text that is broken over two lines is still found.
    if (Pos(CollapseBlanks(piece), text) > 0) faults.push_back(AtLine(node, "\"" + piece + "\" is printed"));
  }
}

// An expected message is either a text, which need only occur in the message, or a table that also
// fixes its kind; the table's text is then matched by a second call.
bool MessageMatches(const toml::node& expected, const standalone::PrintMessage& message) {
  if (!expected.is_table()) return message.text.find(PieceOf(expected)) != std::string::npos;
  const toml::table& table = TableOf(expected);
  RefuseOtherKeys(table, {"kind", "text"});
  return message.kind == IntegerOf(Required(table, "kind")) && MessageMatches(Required(table, "text"), message);
}

void CheckMessages(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  const toml::array& expected = ArrayOf(node);
  const auto& messages = print.result.messages;
  // Given both ends, std::equal also compares the lengths: a message too many or too few fails,
  // and an empty array demands that there are none.
  if (!std::equal(expected.begin(), expected.end(), messages.begin(), messages.end(), MessageMatches)) {
    faults.push_back(AtLine(node, "the messages are:" + ListMessages(print)));
  }
}

void CheckError(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  if (!print.result.error) {
    faults.push_back(AtLine(node, "there was no error"));
  } else if (Pos(TextOf(node), print.error) == 0) {
    faults.push_back(AtLine(node, "the error is: " + print.error));
  }
}

// Blanks around a value do not count. The items are the enabled ones, compared in order, and an
// unknown property raises so that a misspelling cannot pass.
bool EditorMatches(const standalone::EditorState& editor, std::string_view property, const toml::node& expected) {
  if (property == "value") return Trim(editor.value) == Trim(TextOf(expected));
  if (property == "enabled") return editor.enabled == BooleanOf(expected);
  if (property == "required") return editor.required == BooleanOf(expected);
  if (property == "visible") return editor.visible == BooleanOf(expected);
  if (property == "items") return editor.enabled_items == TextsOf(expected);
  RaiseAt(expected, "an editor has no " + std::string(property));
}

void CheckEditors(const toml::node& node, const RecordedPrint& print, Faults& faults) {
  for (const auto& [key, properties] : TableOf(node)) {
    const std::string name(key.str());
    const auto found =
        std::ranges::find_if(print.result.editors, [&](const auto& at) { return SameText(at.first, name); });
    if (found == print.result.editors.end()) RaiseAt(properties, "there is no editor " + name);
    // CheckExpectations refuses an empty `editors` table, but `{ pQuebra = {} }` is not empty
    // itself, so each editor's properties are tested here.
    RefuseEmpty(properties);
    const standalone::EditorState& editor = found->second;
    for (const auto& [property, expected] : TableOf(properties)) {
      if (EditorMatches(editor, property.str(), expected)) continue;
      faults.push_back(AtLine(expected, Format("%s: `%s` differs (its value is \"%s\", its items [%s])", name,
                                               property.str(), editor.value, Join(editor.enabled_items, ", "))));
    }
  }
}

struct Expectation {
  std::string_view key;
  void (*check)(const toml::node&, const RecordedPrint&, Faults&);
};

// Faults come in the order of this table, not in that of the case. ExpectationKeys reads the same
// rows, so a new row is both listed and checked.
constexpr Expectation kExpectations[] = {
    {"error", CheckError},       {"messages", CheckMessages}, {"expect", CheckExpect},   {"includes", CheckIncludes},
    {"sections", CheckSections}, {"counts", CheckCounts},     {"pages", CheckPages},     {"text", CheckText},
    {"lines", CheckLines},       {"no_text", CheckNoText},    {"editors", CheckEditors}, {"fits", CheckFits},
};

}  // namespace

std::vector<std::string_view> ExpectationKeys() {
  std::vector<std::string_view> keys;
  for (const Expectation& expectation : kExpectations) keys.push_back(expectation.key);
  return keys;
}

// Whatever the case did not announce is a fault: an error needs the key `error`, and reported
// error messages need `messages`. An unannounced error returns at once, since the checks of a
// broken-off print would only add noise.
void CheckExpectations(const toml::table& test_case, const RecordedPrint& print, Faults& faults) {
  if (print.result.error && !test_case.contains("error")) return faults.push_back("error: " + print.error);
  if (print.result.reported_error && !test_case.contains("messages")) {
    faults.push_back("error messages:" + ListMessages(print));
  }
  // A calculation that fails ends the print with its error, or tells the user in a message.
  if (print.result.failed_calculations > 0 && !test_case.contains("messages") && !test_case.contains("error")) {
    faults.push_back("a calculation failed:" + ListMessages(print));
  }
  if (test_case.contains("cancel_at") && !print.result.cancelled) {
    faults.emplace_back("the print ended before the progress report of `cancel_at`");
  }
  // Runs whatever the case expects, so even a print that ends with its expected error must leave
  // the database unchanged.
  CheckSideEffects(print, faults);

  bool expects_something = false;
  for (const Expectation& expectation : kExpectations) {
    const toml::node* node = test_case.get(expectation.key);
    if (node == nullptr) continue;
    // Empty `sections` and `messages` do check something, namely that there are none; any other
    // empty table or array would pass on every print.
    if (expectation.key != "sections" && expectation.key != "messages") RefuseEmpty(*node);
    expectation.check(*node, print, faults);
    expects_something = true;
  }
  // Keys such as `cancel_at` do not count as expectations, so a case with nothing else ends here.
  if (!expects_something) RaiseAt(test_case, "the case expects nothing");
}

}  // namespace tests
