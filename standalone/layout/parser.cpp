/*
 * Turns a section's text into one flat list of instructions for each line and one table of sources
 * that all its lines share, to which instructions refer by index. ParseSection gives each line to
 * a LineParser of its own, which gathers plain text until a brace, emits it, then reads what the
 * braces hold as a placeholder or a directive. Conditions become forward jumps, patched once their
 * end is known. Three passes then rework the finished line; names for recording come last, as they
 * depend on every source. An error gains the braces and then the line number.
 */
#include "standalone/layout/parser.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

using Kind = Instruction::Kind;
constexpr auto kNowhere = std::string_view::npos;
constexpr int kMostSteps = 99;
constexpr int kWidestPlaceholder = 999;

// Bytes from 0x80 up pass, so letters in UTF-8 need no decoding. A leading digit passes too.
bool IsName(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; });
}

Source ParseBuiltIn(const std::string& name) {
  static constexpr std::pair<std::string_view, Source::Kind> kBuiltIns[] = {{"page", Source::Kind::kPage},
                                                                            {"today", Source::Kind::kToday},
                                                                            {"time", Source::Kind::kTime},
                                                                            {"title", Source::Kind::kTitle}};
  for (const auto& [known, kind] : kBuiltIns) {
    if (SameText(name, known)) return {.kind = kind, .name = name};
  }
  throw Exception("expected #page, #today, #time or #title");
}

// "Step_2" alone is a valid name and so becomes a field; "Step_2.Total" fails that test because of
// its dot and becomes the column "Total" with step 1, as steps are stored from 0.
Source ParseSource(std::string_view untrimmed) {
  constexpr std::string_view kStep = "Step_";
  const std::string text = Trim(untrimmed);
  if (text.size() > 1 && text[0] == '@') return {.kind = Source::Kind::kLabel, .name = text.substr(1)};
  if (text.starts_with('#')) return ParseBuiltIn(text.substr(1));
  if (IsName(text)) return {.kind = Source::Kind::kField, .name = text};
  if (text.ends_with("()") && IsName(text.substr(0, text.size() - 2))) {
    return {.kind = Source::Kind::kOperation, .name = text.substr(0, text.size() - 2)};
  }
  const std::size_t dot = text.find('.');
  if (dot != kNowhere && SameText(text.substr(0, kStep.size()), kStep) && IsName(text.substr(dot + 1))) {
    const int step = ParseCount(text.substr(kStep.size(), dot - kStep.size()), 1, kMostSteps);
    return {.kind = Source::Kind::kColumn, .name = text.substr(dot + 1), .step = step - 1};
  }
  throw Exception("\"" + text + "\" is not a field, Step_N.Column, @label or Operation()");
}

// Splits at each separator that stands outside parentheses.
std::vector<std::string_view> SplitOutsideParentheses(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '(') - (text[i] == ')');
    if (text[i] == separator && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (depth != 0) throw Exception("unbalanced parentheses");
  // An empty text still gives one empty part, so callers read parts[0] without a check.
  parts.push_back(text.substr(start));
  return parts;
}

Alignment ParseAlignment(std::string_view width) {
  if (width.starts_with('<')) return Alignment::kLeft;
  if (width.starts_with('^')) return Alignment::kCenter;
  if (width.starts_with('>')) return Alignment::kRight;
  throw Exception("a width is written :<40, :>14 or :^20");
}

// A label gives way to a field of the same name: with both a field and a label "Total", the label
// is recorded as "@Total". Columns of the first step go by their bare name, those of the second as
// "Step_2.Total".
std::string RecordName(const Source& source, const std::vector<Source>& all) {
  const auto is_namesake = [&](const Source& other) {
    return other.kind == Source::Kind::kField && SameText(other.name, source.name);
  };
  switch (source.kind) {
    case Source::Kind::kField:
    case Source::Kind::kOperation:
    case Source::Kind::kImage: return source.name;
    case Source::Kind::kLabel: return std::ranges::any_of(all, is_namesake) ? "@" + source.name : source.name;
    case Source::Kind::kColumn:
      return source.step == 0 ? source.name : "Step_" + std::to_string(source.step + 1) + "." + source.name;
    default: return "";
  }
}

class LineParser {
 public:
  // `lines_left` counts this line and those below it.
  LineParser(ParsedSection& section, int lines_left) : section_(section), lines_left_(lines_left) {}

  ParsedLine Parse(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // Without the cast, UTF-8 bytes would be negative where char is signed, and would be refused
      // as control characters.
      if (static_cast<unsigned char>(c) < ' ') throw Exception("a tab or control character has no place on the grid");
      if (c != '{' && c != '}') {
        literal_ += c;
      } else if (i + 1 < text.size() && text[i + 1] == c) {
        literal_ += text[i++];
      } else {
        const std::size_t close = text.find_first_of("{}", i + 1);
        if (c == '}') throw Exception("a \"}\" closes nothing; a literal one is written \"}}\"");
        if (close == kNowhere || text[close] != '}') {
          throw Exception(std::string(text.substr(i, close - i)) + ": the \"}\" is missing");
        }
        ParseBraces(text.substr(i + 1, close - i - 1));
        i = close;
      }
    }
    // After .right in a paragraph the pending text closes each printed line of it, so it goes to
    // frame_side; the exchange leaves nothing for FlushLiteral to emit a second time.
    if (in_frame_side_) line_.frame_side = std::exchange(literal_, "");
    FlushLiteral();
    CloseConditions();
    return std::move(line_);
  }

 private:
  // The reference holds only until the next Add, which may move the vector's storage. For the same
  // reason open_ must keep indices and not pointers.
  Instruction& Add(Instruction instruction) { return line_.instructions.emplace_back(std::move(instruction)); }

  // Adds nothing when no text is pending. For blanks, bytes equal columns; other text is measured
  // by Length, as size() would count each byte of a UTF-8 character.
  void FlushLiteral() {
    if (literal_.find_first_not_of(' ') == kNowhere) {
      if (!literal_.empty()) Add({.kind = Kind::kBlanks, .width = static_cast<int>(literal_.size())});
    } else {
      Add({.kind = Kind::kLiteral, .text = literal_, .width = Length(literal_)});
    }
    literal_.clear();
  }

  int AddSource(const Source& source) {
    auto& sources = section_.sources;
    const auto found = std::ranges::find_if(sources, [&](const Source& other) {
      return other.kind == source.kind && other.step == source.step && SameText(other.name, source.name);
    });
    // For a new source this is the old size, the place push_back then gives it. It is taken first
    // because push_back invalidates `found`.
    const int index = static_cast<int>(found - sources.begin());
    if (found == sources.end()) sources.push_back(source);
    return index;
  }

  void ParseBraces(std::string_view inside) {
    try {
      if (in_frame_side_) throw Exception("only plain text may follow the .right of a paragraph");
      // Text before the braces must become an instruction first: besides the order of printing,
      // .else and .end take the current number of instructions as a jump's target.
      FlushLiteral();
      if (inside.starts_with('.')) {
        const std::size_t blank = std::min(inside.find(' '), inside.size());
        ParseDirective(inside.substr(1, blank - 1), Trim(inside.substr(blank)));
      } else {
        ParsePlaceholder(inside);
      }
    } catch (const Exception& error) {
      throw Exception("{" + std::string(inside) + "}: " + error.what());
    }
  }

  void ParsePlaceholder(std::string_view inside) {
    // With "pNome|tail(40):<20" the halves are "pNome|tail(40)" and "<20", which gives left
    // alignment, width 20 and one format. Without a width it stays 0, which the grid writer takes
    // as no padding.
    Instruction& instruction = Add({.kind = Kind::kPlaceholder});
    Placeholder& placeholder = instruction.placeholder;
    const auto halves = SplitOutsideParentheses(inside, ':');
    if (halves.size() > 2) throw Exception("more than one width");
    if (halves.size() == 2) {
      placeholder.alignment = ParseAlignment(halves[1]);
      instruction.width = ParseCount(halves[1].substr(1), 1, kWidestPlaceholder);
    }
    const auto parts = SplitOutsideParentheses(halves[0], '|');
    instruction.source = AddSource(ParseSource(parts[0]));
    Source& source = section_.sources[instruction.source];
    if (source.kind == Source::Kind::kLabel) placeholder.reading = Placeholder::Reading::kLabel;
    for (std::size_t i = 1; i < parts.size(); ++i) AddFormat(ValueFormat(parts[i]), source, instruction);
  }

  static void AddFormat(ValueFormat format, Source& source, Instruction& instruction) {
    using Role = ValueFormat::Role;
    Placeholder& placeholder = instruction.placeholder;
    if (format.role() == Role::kChoice) {
      if (source.kind != Source::Kind::kField || instruction.HasFormats()) {
        throw Exception("\"choice\" comes straight after a parameter");
      }
      source.needs_choices = true;
      placeholder.reading = Placeholder::Reading::kChoice;
    }
    const bool typed = format.role() == Role::kFigure || format.role() == Role::kValue;
    if (typed && placeholder.reading == Placeholder::Reading::kText) placeholder.reading = Placeholder::Reading::kValue;
    placeholder.is_figure |= format.role() == Role::kFigure;
    instruction.Detail().formats.push_back(std::move(format));
  }

  // Directives that take an argument return early; the others fall through to the check that there
  // is none. "right" has two meanings: after .wrap it starts the paragraph's frame side, elsewhere
  // it is a fill of blanks.
  void ParseDirective(std::string_view name, const std::string& argument) {
    if (name == "if" || name == "unless") return ParseCondition(argument, name == "unless");
    if (name == "fill") return AddGap(Kind::kFill, argument.empty() ? " " : argument);
    if (name == "col") return ParseStop(Kind::kColumn, argument);
    if (name == "rule") return ParseStop(Kind::kRule, argument);
    if (name == "wrap") return ParseWrap(argument);
    if (name == "image") return ParseImage(argument);
    if (name == "bold" || name == "plain") {
      Add({.kind = name == "bold" ? Kind::kBold : Kind::kPlain});
    } else if (name == "right" && line_.wraps) {
      in_frame_side_ = true;
    } else if (name == "right" || name == "center") {
      AddGap(name == "right" ? Kind::kFill : Kind::kCenter, " ");
    } else if (name == "half") {
      Add({.kind = Kind::kHalf});
    } else if (name == "else") {
      ParseElse();
    } else if (name == "end") {
      CloseCondition();
    } else {
      throw Exception("unknown directive");
    }
    if (!argument.empty()) throw Exception("it takes no argument");
  }

  void RefuseInParagraph() const {
    if (line_.wraps) throw Exception("it cannot stand inside a wrapped paragraph");
  }

  void AddGap(Kind kind, const std::string& character) {
    RefuseInParagraph();
    if (Length(character) != 1) throw Exception("it fills with one character");
    Add({.kind = kind, .text = character});
    cell_has_gap_ = true;
  }

  void ParseStop(Kind kind, const std::string& argument) {
    RefuseInParagraph();
    // Stops are written from 1 and stored from 0. One past the last column is allowed, to end a
    // cell at the right edge: in 80 columns, 81 is stored as 80.
    Add({.kind = kind, .width = ParseCount(argument, 1, section_.columns + 1) - 1});
    cell_has_gap_ = false;
  }

  void ParseWrap(const std::string& argument) {
    RefuseInParagraph();
    if (cell_has_gap_) throw Exception("a paragraph cannot be centred, right-aligned or follow a fill");
    Add({.kind = Kind::kWrap, .width = argument.empty() ? 0 : ParseCount(argument, 0, section_.columns - 1)});
    line_.wraps = true;
  }

  void ParseImage(const std::string& argument) {
    RefuseInParagraph();
    // The last blank parts the name from the size, so a name may hold blanks. Searching for the
    // "x" from there skips one in the name, as in "Tax Box 12x3". Without a blank the search
    // starts at npos and ends in the error below.
    const std::size_t blank = argument.rfind(' ');
    const std::size_t times = argument.find('x', blank);
    if (times == kNowhere) throw Exception("an image is written {.image Name 12x3}");
    const Instruction& image =
        Add({.kind = Kind::kImage,
             .width = ParseCount(argument.substr(blank + 1, times - blank - 1), 1, section_.columns),
             .height = ParseCount(argument.substr(times + 1), 1, kWidestPlaceholder),
             .source = AddSource({.kind = Source::Kind::kImage, .name = Trim(argument.substr(0, blank))})});
    if (image.height > lines_left_) throw Exception("the image reaches below the section's last line");
  }

  void ParseCondition(std::string_view text, bool negated) {
    constexpr std::string_view kHas = " has ";
    Condition condition{.negated = negated};
    std::string_view source = text;
    std::string_view values;
    // A format's argument may hold "=", as map(1=Mensal) does.
    if (const auto sides = SplitOutsideParentheses(text, '='); sides.size() > 1) {
      condition.test = Condition::Test::kEquals;
      source = sides[0];
      // Cut from `text` and not taken from sides[1], so that further equals signs stay in the
      // values: "a = x=y" leaves " x=y".
      values = text.substr(sides[0].size() + 1);
    } else if (const std::size_t has = text.find(kHas); has != kNowhere) {
      condition.test = Condition::Test::kHas;
      source = text.substr(0, has);
      values = text.substr(has + kHas.size());
    }
    for (const std::string& value : StrToStrArray(values, ";")) condition.values.push_back(ComparedText(value));
    if (values.empty()) condition.values.emplace_back();
    // The value tested may go through formats first, as a placeholder's does: {.if pNome|tail(40)}.
    const auto parts = SplitOutsideParentheses(source, '|');
    open_.push_back(line_.instructions.size());
    Instruction& test = Add({.kind = Kind::kIf, .source = AddSource(ParseSource(parts[0]))});
    test.Detail().condition = std::move(condition);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      ValueFormat format(parts[i]);
      if (format.role() == ValueFormat::Role::kChoice) throw Exception("\"choice\" shows a value, which .if tests");
      test.Detail().formats.push_back(std::move(format));
    }
  }

  // For {.if a}X{.else}Y{.end} the steps are 0 if, 1 X, 2 jump, 3 Y. CloseCondition sends the
  // failed condition to 3, then the jump waits in its place for .end and gets 4. As a jump now
  // tops open_, a second .else is refused.
  void ParseElse() {
    if (open_.empty() || line_.instructions[open_.back()].kind != Kind::kIf) throw Exception("no .if is open");
    Add({.kind = Kind::kJump});
    CloseCondition();
    open_.push_back(line_.instructions.size() - 1);
  }

  void CloseCondition() {
    if (open_.empty()) throw Exception("no .if is open on this line");
    line_.instructions[open_.back()].jump = static_cast<std::uint32_t>(line_.instructions.size());
    open_.pop_back();
  }

  // The conditions that the line starts with and leaves open decide whether it prints.
  void CloseConditions() {
    // Counted before the loop below empties open_. A guard's index equals its place in open_, so
    // nothing stands before it but other guards: "{.if a}{.if b}X" has two, "Y{.if a}X" none.
    std::size_t& guards = line_.guards;
    while (guards < open_.size() && open_[guards] == guards && line_.instructions[guards].kind == Kind::kIf) ++guards;
    while (!open_.empty()) CloseCondition();
  }

  ParsedSection& section_;
  const int lines_left_;
  ParsedLine line_;
  std::string literal_;
  std::vector<std::size_t> open_;  // the conditions and jumps that wait for their .end
  // Whether a fill or centring stands in the current cell; a stop or rule clears it, and only
  // ParseWrap asks.
  bool cell_has_gap_ = false;
  bool in_frame_side_ = false;
};

// A fill followed by text of the definition alone, up to the end of its cell, can take its room as soon as it comes,
// as most right-aligned frame sides do. A line with conditions of its own is left as it is, since they may skip text.
void MarkFillsBeforeText(ParsedLine& line) {
  std::vector<Instruction>& instructions = line.instructions;
  const auto first = instructions.begin() + static_cast<std::ptrdiff_t>(line.guards);
  const auto is_condition = [](const Instruction& i) { return i.kind == Kind::kIf || i.kind == Kind::kJump; };
  if (std::any_of(first, instructions.end(), is_condition)) return;
  for (auto fill = first; fill != instructions.end(); ++fill) {
    if (fill->kind != Kind::kFill) continue;
    int following = 0;
    auto next = fill + 1;
    for (; next != instructions.end() && (next->kind == Kind::kLiteral || next->kind == Kind::kBlanks); ++next) {
      following += next->width;
    }
    const bool at_stop = next != instructions.end() && (next->kind == Kind::kColumn || next->kind == Kind::kRule);
    // Anything else in between, such as a placeholder or a bold mark, leaves it a plain fill. With
    // "{.right}AB{.col 81}" `following` is 2 and the cell ends at column 80; without the stop the
    // end is given as -1.
    if (next != instructions.end() && !at_stop) continue;
    const bool starts_word = fill + 1 != next && (fill + 1)->kind == Kind::kLiteral &&
                             std::isalnum(static_cast<unsigned char>((fill + 1)->text.front()));
    fill->kind = Kind::kFillBeforeText;
    fill->width = following;
    fill->height = at_stop ? next->width : -1;
    // From here on this is a flag and no index into the section's sources.
    fill->source = starts_word ? 1 : 0;
  }
}

// Blanks that follow a placeholder, as between the columns of a table, are written with it, in one step fewer.
void FoldBlanksIntoPlaceholders(ParsedLine& line) {
  std::vector<Instruction>& instructions = line.instructions;
  const auto first = instructions.begin() + static_cast<std::ptrdiff_t>(line.guards);
  const auto is_condition = [](const Instruction& i) { return i.kind == Kind::kIf || i.kind == Kind::kJump; };
  // Erasing a step would shift the targets of jumps inside the line. Guards are exempt: they all
  // lead to its end and are set anew below.
  if (std::any_of(first, instructions.end(), is_condition)) return;
  for (auto placeholder = first; placeholder != instructions.end(); ++placeholder) {
    const auto next = placeholder + 1;
    if (placeholder->kind != Kind::kPlaceholder || next == instructions.end() || next->kind != Kind::kBlanks) continue;
    placeholder->height = next->width;
    // erase invalidates `next` and returns what followed it, so one back is the placeholder again
    // and the loop goes on after it. "{a:<5}  {b}" leaves two steps, the first with height 2.
    placeholder = instructions.erase(next) - 1;
  }
  for (std::size_t guard = 0; guard < line.guards; ++guard) {
    instructions[guard].jump = static_cast<std::uint32_t>(instructions.size());
  }
}

void MarkFixed(ParsedLine& line) {
  // Half lines are left out since a RenderedLine holds only text and bold, and could not bring
  // that mark back. Both kinds of fill are here because MarkFillsBeforeText has run by now.
  constexpr Instruction::Kind kFixed[] = {
      Instruction::Kind::kLiteral, Instruction::Kind::kBlanks, Instruction::Kind::kBold,
      Instruction::Kind::kPlain,   Instruction::Kind::kFill,   Instruction::Kind::kFillBeforeText,
      Instruction::Kind::kCenter,  Instruction::Kind::kColumn, Instruction::Kind::kRule};
  line.is_fixed =
      std::all_of(line.instructions.begin() + static_cast<std::ptrdiff_t>(line.guards), line.instructions.end(),
                  [&](const Instruction& instruction) { return std::ranges::count(kFixed, instruction.kind) > 0; });
}

}  // namespace

ParsedSection ParseSection(std::string_view text, int columns) {
  ParsedSection section{.columns = columns};
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      section.lines.push_back(LineParser(section, static_cast<int>(lines.size() - i)).Parse(lines[i]));
    } catch (const Exception& error) {
      throw Exception("line " + std::to_string(i + 1) + ", " + error.what());
    }
    section.wraps |= section.lines.back().wraps;
    MarkFillsBeforeText(section.lines.back());
    FoldBlanksIntoPlaceholders(section.lines.back());
    MarkFixed(section.lines.back());
  }
  // Done after all lines, since a field further down may turn a label's name into its "@" form.
  // The names stand in the order of the sources, so one index serves both.
  for (const Source& source : section.sources) section.record_names.push_back(RecordName(source, section.sources));
  return section;
}

}  // namespace standalone
