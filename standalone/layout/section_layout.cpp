/*
 * Walks the instruction list of each parsed line, asks the resolver for current values and hands
 * the resulting text, blanks and pictures to a grid writer, which places them. Rendering,
 * measuring and expanding share this walk and differ in the buffer they fill, in whether line
 * breaks inside values are kept and in whether a record is passed. Although the parsed section is
 * const, it carries state between prints: the finished form of fixed lines, the last result of a
 * formatted placeholder and the buffer used for measuring.
 */
#include "standalone/layout/section_layout.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "host/rtl/text.h"
#include "standalone/layout/grid_writer.h"
#include "standalone/layout/parser.h"

namespace standalone {
namespace {

// Runs the instructions of a section's lines with the resolver's current values.
class Renderer {
 public:
  Renderer(const ParsedSection& section, Resolver& resolver, GridWriter& grid, SectionRecord* record)
      : section_(section), resolver_(resolver), grid_(grid), record_(record) {}

  void RenderSection() {
    for (const ParsedLine& line : section_.lines) {
      const auto first = line.instructions.begin();
      const auto holds = [this](const Instruction& guard) { return Holds(guard); };
      // The first `guards` instructions are conditions that must all hold. When one fails, the
      // line is left out altogether, with no empty line in its place; a line with no guards
      // passes, since all_of is true for an empty range.
      if (std::all_of(first, first + static_cast<std::ptrdiff_t>(line.guards), holds)) RenderLine(line);
    }
  }

  // Renders the line whatever its guards say.
  void RenderLine(const ParsedLine& line) {
    // The caller has settled the guards before this point, so a stored line is repeated only where
    // it should print.
    if (line.rendered) return grid_.RepeatLine(*line.rendered);
    RenderContent(line);
    // LastLine is what RenderContent has just closed with EndLine, so the order of these two steps
    // matters.
    if (line.is_fixed) line.rendered = grid_.LastLine();
  }

 private:
  void RenderContent(const ParsedLine& line) {
    using Kind = Instruction::Kind;
    // Starts after the guards, which RenderSection has tested and Height ignores. `next` moves on
    // before the switch, so that a jump can simply overwrite it; a jump to the size of the list
    // ends the line.
    for (std::size_t next = line.guards; next < line.instructions.size();) {
      const Instruction& instruction = line.instructions[next++];
      switch (instruction.kind) {
        case Kind::kLiteral: grid_.Literal(instruction.text, instruction.width); break;
        case Kind::kBlanks: grid_.Blanks(instruction.width); break;
        case Kind::kPlaceholder:
          ShowPlaceholder(instruction);
          // For a placeholder, `height` holds the number of blanks that follow its value.
          grid_.Blanks(instruction.height);
          break;
        case Kind::kBold: grid_.SetBold(true); break;
        case Kind::kPlain: grid_.SetBold(false); break;
        case Kind::kFill: grid_.Gap(instruction.text, false); break;
        case Kind::kFillBeforeText:
          // Here `source` serves as a flag, not as an index into the sources.
          grid_.FillBeforeText(instruction.text, instruction.width, instruction.height, instruction.source != 0);
          break;
        case Kind::kCenter: grid_.Gap(instruction.text, true); break;
        case Kind::kColumn: grid_.EndCell(instruction.width); break;
        case Kind::kRule: grid_.EndCellWithRule(instruction.width); break;
        case Kind::kWrap: grid_.BeginParagraph(instruction.width, line.frame_side); break;
        case Kind::kImage: ShowImage(instruction); break;
        case Kind::kHalf: grid_.MarkHalfLine(); break;
        case Kind::kIf: next = Holds(instruction) ? next : instruction.jump; break;
        case Kind::kJump: next = instruction.jump; break;
      }
    }
    // Runs even if conditions inside the line skipped all its content, so such a line still prints
    // empty, unlike one stopped by a guard.
    grid_.EndLine();
  }

  // A hidden label gives a null value, so that a plain condition on it is false whatever its
  // caption says.
  Variant TestedValue(int source) {
    if (section_.sources[source].kind != Source::Kind::kLabel) return resolver_.Value(source);
    const LabelState label = resolver_.Label(source);
    return label.visible ? Variant(label.caption) : Variant();
  }

  // Each test is compared with `negated` by !=, which flips the result for a negated condition: a
  // true value gives true != true, so it does not hold.
  bool Holds(const Instruction& instruction) {
    const Condition& condition = instruction.details->condition;
    // A blank field, as most of a form's optional lines show, is false without a value made of it.
    const bool field = section_.sources[instruction.source].kind == Source::Kind::kField;
    // Formats rule this shortcut out, because one such as or(z) can turn a blank into a true
    // value. The result is `negated` because false != negated equals it.
    if (field && condition.test == Condition::Test::kTrue && !instruction.HasFormats() &&
        resolver_.Text(instruction.source).empty()) {
      return condition.negated;
    }
    Variant value = TestedValue(instruction.source);
    for (const ValueFormat& format : instruction.Formats()) format.Apply(value);
    const auto is_listed = [&](const Variant& item) {
      // Only the tested item goes through ComparedText here, so the listed values must already be
      // in that form.
      return std::ranges::find(condition.values, ComparedText(item)) != condition.values.end();
    };
    switch (condition.test) {
      case Condition::Test::kEquals: return is_listed(value) != condition.negated;
      case Condition::Test::kHas:
        // The value is itself a list, and one matching item is enough. Whole items are compared:
        // "1; 12" has 12 but not 2.
        return std::ranges::any_of(StrToStrArray(value.AsString(), ";"), is_listed) != condition.negated;
      default: return IsTrue(value) != condition.negated;
    }
  }

  void ShowPlaceholder(const Instruction& instruction) {
    const int source = instruction.source;
    const Alignment alignment = instruction.placeholder.alignment;
    // Most placeholders show a text as it stands.
    if (instruction.placeholder.reading == Placeholder::Reading::kText) {
      return ShowPlainText(instruction, resolver_.Text(source));
    }
    switch (instruction.placeholder.reading) {
      case Placeholder::Reading::kText: break;
      case Placeholder::Reading::kChoice: return ShowText(instruction, resolver_.ChoiceLabel(source), alignment);
      case Placeholder::Reading::kValue: return ShowFormatted(instruction, resolver_.Value(source), alignment);
      case Placeholder::Reading::kLabel: return ShowLabel(instruction);
    }
  }

  void ShowLabel(const Instruction& instruction) {
    const LabelState label = resolver_.Label(instruction.source);
    // A hidden label still takes up its width in blanks, and it is neither formatted nor recorded,
    // so or(x) does not show through.
    if (!label.visible) return Write(instruction, "", Alignment::kLeft);
    const bool was_bold = grid_.IsBold();
    // A label can add bold but not remove it: inside bold text a plain label stays bold. The
    // earlier state is put back afterwards so that the label's bold does not spread to what
    // follows.
    grid_.SetBold(was_bold || label.bold);
    ShowText(instruction, label.caption, label.alignment.value_or(instruction.placeholder.alignment));
    grid_.SetBold(was_bold);
  }

  void ShowText(const Instruction& instruction, std::string_view text, Alignment alignment) {
    // ShowFormatted does its own recording, so this must return before Record is called below.
    if (instruction.HasFormats()) return ShowFormatted(instruction, text, alignment);
    if (text == kZeroDateText) text = "";
    if (record_) Record(instruction.source, text);
    Write(instruction, text, alignment);
  }
  // The same for a text shown as it stands, as most are, without a call.
  [[gnu::always_inline]] void ShowPlainText(const Instruction& instruction, std::string_view text) {
    // Formats live in `details`; with neither details nor a record there is nothing to apply or
    // note, and the text can go straight to the grid.
    if (instruction.details || record_) return ShowText(instruction, text, instruction.placeholder.alignment);
    if (text.size() == kZeroDateText.size() && text == kZeroDateText) text = "";
    Write(instruction, text, instruction.placeholder.alignment);
  }

  void ShowFormatted(const Instruction& instruction, Variant value, Alignment alignment) {
    const std::vector<ValueFormat>& formats = instruction.Formats();
    // The instruction must have `details` by the time it gets here, even if its list of formats is
    // empty.
    std::optional<Instruction::Formatted>& last_formatted = instruction.details->last_formatted;
    if (record_) {
      // The record gets the value without its wording formats, so the formats run on a copy first:
      // 5 through amount and before(R$ ) is recorded as "5,00" and shown as "R$ 5,00".
      Variant bare = value;
      for (const ValueFormat& format : formats) {
        if (format.role() != ValueFormat::Role::kWording) format.Apply(bare);
      }
      Record(instruction.source, ShownText(bare));
    } else if (last_formatted && IsSameValue(last_formatted->value, value)) {
      // Formats depend on nothing but the value, which a page header or a code shows again and again.
      return Write(instruction, last_formatted->text, alignment);
    }
    // The formats change `value` in place, so the untouched value is copied first, to be the key
    // of the stored result.
    Variant shown = record_ ? Variant() : value;
    for (const ValueFormat& format : formats) format.Apply(value);
    std::string text = ShownText(value);
    Write(instruction, text, alignment);
    // `text` is moved away only after Write has used it.
    if (!record_) last_formatted = Instruction::Formatted{std::move(shown), std::move(text)};
  }

  // Of the same type and the same bits: numbers that compare equal, such as 0 and -0, may still format apart.
  static bool IsSameValue(const Variant& a, const Variant& b) {
    // The type is compared first because 1, 1.0 and "1" may format differently.
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
      case VarType::Null: return true;
      case VarType::Boolean:
      case VarType::Integer: return a.AsInt64() == b.AsInt64();
      case VarType::Float:
        return std::bit_cast<std::uint64_t>(a.AsFloat()) == std::bit_cast<std::uint64_t>(b.AsFloat());
      case VarType::Date:
        return std::bit_cast<std::uint64_t>(a.AsDateTime().Days()) ==
               std::bit_cast<std::uint64_t>(b.AsDateTime().Days());
      case VarType::Text: return a.TextView() == b.TextView();
    }
    // A type not listed above counts as different, which only costs formatting it again.
    return false;
  }

  void Write(const Instruction& instruction, std::string_view text, Alignment alignment) {
    const Placeholder& placeholder = instruction.placeholder;
    // The last argument permits cutting the text to its width. Both alignments are checked because
    // a label may replace the placeholder's own: one written as right-aligned stays whole even
    // when its label asks to be centred.
    const bool right_aligned = alignment == Alignment::kRight || placeholder.alignment == Alignment::kRight;
    grid_.Value(text, instruction.width, alignment, !right_aligned && !placeholder.is_figure);
  }

  void ShowImage(const Instruction& instruction) {
    std::shared_ptr<const Image> image = resolver_.Picture(instruction.source);
    if (record_) {
      // Recorded as width and height, such as "4x2", or as an empty text without an image. This
      // has to come before the pointer is moved into the grid.
      Record(instruction.source, image ? std::to_string(image->width) + "x" + std::to_string(image->height) : "");
    }
    grid_.Picture(std::move(image), instruction.width, instruction.height);
  }

  void Record(int source, std::string_view text) {
    // `record_names` runs parallel to the sources; an empty name keeps a source out of the record.
    if (!record_ || section_.record_names[source].empty()) return;
    const std::string& name = section_.record_names[source];
    auto& entries = section_.sources[source].kind == Source::Kind::kColumn ? record_->row : record_->values;
    const auto has_name = [&](const auto& entry) { return SameText(entry.first, name); };
    // The first value under a name wins, and later ones are dropped.
    if (std::ranges::none_of(entries, has_name)) entries.emplace_back(name, text);
  }

  const ParsedSection& section_;
  Resolver& resolver_;
  GridWriter& grid_;
  // Null when nothing is recorded; only then are stored format results used or replaced.
  SectionRecord* record_;
};

}  // namespace

namespace {

// The source of a section of one line that is a single placeholder shown as its text, with no width, format or
// condition; -1 for any other section.
int BareSource(const ParsedSection& section) {
  if (section.lines.size() != 1) return -1;
  const ParsedLine& line = section.lines.front();
  if (line.guards != 0 || line.wraps || line.instructions.size() != 1) return -1;
  const Instruction& instruction = line.instructions.front();
  const Placeholder& placeholder = instruction.placeholder;
  // A nonzero `height` would mean blanks after the value, and a width padding or cutting, neither
  // of which ExpandBare applies.
  const bool bare = instruction.kind == Instruction::Kind::kPlaceholder &&
                    placeholder.reading == Placeholder::Reading::kText && !instruction.HasFormats() &&
                    instruction.width == 0 && instruction.height == 0;
  return bare ? instruction.source : -1;
}

}  // namespace

// `bare_source_` is computed from `*parsed_`, so `parsed_` must stay declared before it in the
// class.
SectionLayout::SectionLayout(std::string_view text, int columns)
    : parsed_(std::make_shared<const ParsedSection>(ParseSection(text, columns))),
      scratch_(std::make_shared<GridScratch>()),
      bare_source_(BareSource(*parsed_)) {}

const std::vector<Source>& SectionLayout::Sources() const { return parsed_->sources; }

// Counts one row per parsed line, then swaps each wrapped line for the rows it really fills. Two
// lines of which one wraps into two rows give 2 - 1 + 2 = 3.
int SectionLayout::Height(Resolver& resolver) const {
  int height = static_cast<int>(parsed_->lines.size());
  if (!parsed_->wraps) return std::max(height, 1);
  RenderedSection nested;
  // The first call on this layout takes the shared buffer. A call made from within it, through the
  // resolver, finds the flag set and uses its own `nested` buffer, so the rows being counted are
  // not overwritten.
  const bool outer = !std::exchange(parsed_->measuring, true);
  RenderedSection& paragraphs = outer ? parsed_->measured : nested;
  const struct Measured {
    const ParsedSection& section;
    bool outer;
    // A destructor clears the flag, so it is also cleared when the resolver throws; an inner call
    // leaves it to the outer one.
    ~Measured() {
      if (outer) section.measuring = false;
    }
  } done{*parsed_, outer};
  GridWriter grid(paragraphs, parsed_->columns, /*keep_breaks=*/false, scratch_.get());
  Renderer renderer(*parsed_, resolver, grid, nullptr);
  for (const ParsedLine& line : parsed_->lines) {
    if (!line.wraps) continue;
    renderer.RenderLine(line);
    --height;
  }
  return height + paragraphs.LineCount();
}

void SectionLayout::Render(Resolver& resolver, RenderedSection& out, SectionRecord* record) const {
  GridWriter grid(out, parsed_->columns, /*keep_breaks=*/false, scratch_.get());
  Renderer(*parsed_, resolver, grid, record).RenderSection();
}

// A bare placeholder whose text needs no cleaning expands to that text, as the grid would end its line.
std::optional<std::string_view> SectionLayout::ExpandBare(Resolver& resolver) const {
  if (bare_source_ < 0) return std::nullopt;
  const std::string_view text = resolver.Text(bare_source_);
  int length = 0;
  if (text == kZeroDateText) return std::string_view();
  // Text that the grid would change, such as one with a tab, goes back to the full path.
  if (!GridWriter::IsClean(text, length)) return std::nullopt;
  // Trailing blanks go, as at a line's end: "7:00  " gives "7:00". For blanks alone,
  // find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty view.
  return text.empty() || text.back() != ' ' ? text : text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string SectionLayout::Expand(Resolver& resolver, SectionRecord* record) const {
  // The short way notes nothing, so a call with a record has to take the full one.
  if (!record) {
    if (const std::optional<std::string_view> bare = ExpandBare(resolver)) return std::string(*bare);
  }
  RenderedSection out;
  GridWriter grid(out, parsed_->columns, /*keep_breaks=*/true, scratch_.get());
  Renderer(*parsed_, resolver, grid, record).RenderSection();
  // Each line in the buffer ends with a break, and the last one is not part of the string. A
  // section that printed no line leaves the buffer empty, where pop_back would be undefined.
  if (!out.text.empty()) out.text.pop_back();
  // A member of a local object is not moved implicitly on return, hence the explicit move.
  return std::move(out.text);
}

}  // namespace standalone
