#include "standalone/layout/grid_writer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/rtl/text.h"
#include "standalone/output/utf8.h"

namespace standalone {
namespace {

// However far right a paragraph starts, it gets this much room.
constexpr int kNarrowestParagraph = 10;

// The marks of the small face in a line being written: a printer's SI and DC2, which take no column.
constexpr char kSmallOn = 0x0f;
constexpr char kSmallOff = 0x12;

bool IsSmallMark(char byte) { return byte == kSmallOn || byte == kSmallOff; }

// The position `count` columns after `position`, past the marks that stand there, or the end of the text.
std::size_t SkipColumns(std::string_view text, std::size_t position, int count) {
  while (position < text.size() && (count > 0 || IsSmallMark(text[position]))) {
    if (!IsSmallMark(text[position])) --count;
    NextCharacter(text, position);
  }
  return position;
}

int Columns(std::string_view text) { return Length(text) - static_cast<int>(std::ranges::count_if(text, IsSmallMark)); }

bool IsPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

// Whether the eight bytes from `bytes` are all printable ASCII.
constexpr std::size_t kWordBytes = 8;
bool IsPrintableAsciiWord(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return GridWriter::AllPrintableAscii(word);
}
bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

// An amount, date or code that a plug-in has formatted by itself.
bool LooksLikeFigure(std::string_view text) {
  return text.find_first_not_of("0123456789.,-+/:%R$() ") == std::string_view::npos &&
         text.find_first_of("0123456789") != std::string_view::npos;
}

std::string_view WithoutTrailingBlanks(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// What stands left of a paragraph's further lines: the frame's sides, and blanks for the rest.
std::string MarginUnder(std::string_view first_line) {
  std::string margin;
  for (std::size_t i = 0; i < first_line.size();) {
    if (IsSmallMark(first_line[i])) {
      ++i;
      continue;
    }
    margin += NextCharacter(first_line, i) == U'│' ? "│" : " ";
  }
  return margin;
}

struct LineBreak {
  std::size_t end;   // of the line's text
  std::size_t next;  // where the following line starts
  bool hard;         // the text itself breaks here
};

constexpr std::string_view kCurrencySigns[] = {"R$", "US$", "$", "€", "£"};
// What may follow a number, which the line keeps with it.
constexpr std::string_view kUnits[] = {"%",    "h",      "hora",    "horas",    "minuto", "minutos", "dia",
                                       "dias", "semana", "semanas", "mês",      "meses",  "ano",     "anos",
                                       "real", "reais",  "centavo", "centavos", "vez",    "vezes"};

bool IsNumber(std::string_view word) {
  return !word.empty() && word.find_first_not_of("0123456789.,:") == std::string_view::npos &&
         std::isdigit(static_cast<unsigned char>(word.front()));
}

// A month or a day as figures, "11/2026" or "19/11/2026".
bool IsMonthOrDay(std::string_view word) {
  return word.find('/') != std::string_view::npos && word.find_first_not_of("0123456789/") == std::string_view::npos &&
         std::isdigit(static_cast<unsigned char>(word.front())) &&
         std::isdigit(static_cast<unsigned char>(word.back()));
}

// Whether a line must not end at the blank at `blank`: after a currency sign or a dash that stands alone, between a
// label and the figure that it names ("Conta: 41002-2"), between a month or day and the amount that it dates
// ("11/2026 1.620,00"), or between a number and its unit or the words that spell it out.
bool JoinsWords(std::string_view text, std::size_t blank) {
  const std::size_t previous_blank = text.rfind(' ', blank - 1);
  const std::size_t before_start = previous_blank == std::string_view::npos ? 0 : previous_blank + 1;
  const std::string_view before = text.substr(before_start, blank - before_start);
  const std::size_t after_start = text.find_first_not_of(' ', blank);
  if (before.empty() || after_start == std::string_view::npos) return false;
  if (std::ranges::find(kCurrencySigns, before) != std::end(kCurrencySigns) || before == "-") return true;
  std::string_view after = text.substr(after_start, text.find(' ', after_start) - after_start);
  if (before.size() > 1 && before.back() == ':' && std::isdigit(static_cast<unsigned char>(after.front()))) return true;
  if (IsMonthOrDay(before)) return IsNumber(after.substr(0, after.find_last_not_of(".,;:)") + 1));
  if (!IsNumber(before)) return false;
  if (after.starts_with('(')) return true;
  after = after.substr(0, after.find_last_not_of(".,;:)") + 1);
  return std::ranges::find(kUnits, after) != std::end(kUnits);
}

// Ends the line that starts at `start` at a blank, or inside a word that is wider than the line. A currency sign, a
// number and its unit stay on one line where the line can hold them.
LineBreak FindLineBreak(std::string_view text, std::size_t start, int width) {
  const std::size_t stop = std::min(text.find('\n', start), text.size());
  const std::string_view rest = WithoutTrailingBlanks(text.substr(start, stop - start));
  // A character takes a byte or more and a column at most: a line of no more bytes than columns fits uncounted.
  const std::size_t limit = std::cmp_less_equal(rest.size(), width) ? rest.size() : SkipColumns(rest, 0, width);
  if (limit == rest.size()) return {start + limit, stop + 1, true};
  const std::size_t first_word = rest.find_first_not_of(' ');
  std::size_t blank = rest.rfind(' ', limit);
  for (std::size_t candidate = blank; candidate != std::string_view::npos && candidate > first_word;) {
    if (!JoinsWords(rest, candidate)) {
      blank = candidate;
      break;
    }
    const std::size_t word_end = rest.find_last_not_of(' ', candidate);
    candidate = word_end == std::string_view::npos ? word_end : rest.rfind(' ', word_end);
  }
  const bool has_word = blank != std::string_view::npos && first_word < blank;
  const std::size_t end = has_word ? WithoutTrailingBlanks(rest.substr(0, blank)).size() : limit;
  return {start + end, start + rest.find_first_not_of(' ', end), false};
}

}  // namespace

FirstLine WrapFirstLine(std::string_view text, int width) {
  const LineBreak line = FindLineBreak(text, 0, width);
  const std::string_view tail = line.next < text.size() ? text.substr(line.next) : std::string_view();
  return {.head = std::string(text.substr(0, line.end)), .tail = std::string(tail)};
}

GridWriter::GridWriter(RenderedSection& out, int columns, bool keep_breaks, GridScratch* scratch)
    : out_(out), scratch_(scratch && !scratch->lent ? *scratch : own_), columns_(columns), keep_breaks_(keep_breaks) {
  scratch_.lent = true;
  out_.text.clear();
  out_.lines.clear();
  out_.bold.clear();
  out_.small.clear();
  out_.images.clear();
  out_.pushed_lines.clear();
  out_.is_half_line = false;
}

GridWriter::~GridWriter() {
  gaps_.clear();
  bold_marks_.clear();
  scratch_.lent = false;
}

namespace {

// SI and DC2, which switch a text-mode printer to condensed print and back. Clean keeps them in the line as marks of
// the small face, which take no column, and EndLine takes them out again.
constexpr char32_t kShiftIn = 0x0f;
constexpr char32_t kDeviceControl2 = 0x12;
constexpr char kEscape = 0x1b;
// The pitch, in characters per inch, of a text-mode printer's ordinary print: a command that sets a greater one
// starts condensed print.
constexpr double kOrdinaryPitch = 10;

// The length of the printer's escape sequence at the start of `text`, which begins with ESC: a parameterised one such
// as "ESC(s16.67H" (marks from '!' to '/', a lower-case group letter, a value, and a final letter from '@' to '^'),
// else ESC and the one character after it.
std::size_t EscapeSequenceLength(std::string_view text) {
  std::size_t i = 1;
  while (i < text.size() && text[i] >= '!' && text[i] <= '/') ++i;
  if (i > 1 && i < text.size() && text[i] >= '`' && text[i] <= '~') ++i;
  while (i < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  if (i > 1 && i < text.size() && text[i] >= '@' && text[i] <= '^') return i + 1;
  return std::min<std::size_t>(2, text.size());
}

// The small-face mark of a printer's command that sets its pitch, as "ESC(s16.67H" does; 0 for any other command.
char SmallMarkOf(std::string_view command) {
  if (!command.starts_with("\x1b(s") || !command.ends_with('H') || command.size() < 5) return 0;
  const std::string_view pitch = command.substr(3, command.size() - 4);
  double value = 0;
  const auto [end, error] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), value);
  if (error != std::errc() || end != pitch.data() + pitch.size()) return 0;
  return value > kOrdinaryPitch ? kSmallOn : kSmallOff;
}

}  // namespace

// IsClean for a text of any length, which it leaves to this when it is not short printable ASCII. A text of printable
// ASCII alone, the commonest, is known by its words of eight bytes, the last of which may overlap the one before.
// Otherwise runs of printable ASCII go eight bytes at a time, and the bytes of a short run one by one up to the next
// character of more than one byte.
bool GridWriter::IsCleanWhole(std::string_view text, int& length) {
  const std::size_t size = text.size();
  std::size_t i = 0;
  if (size >= kWordBytes) {
    while (i + kWordBytes <= size && IsPrintableAsciiWord(text.data() + i)) i += kWordBytes;
    if (i == size || (i + kWordBytes > size && IsPrintableAsciiWord(text.data() + size - kWordBytes))) {
      length = static_cast<int>(size);
      return true;
    }
  }
  length = static_cast<int>(i);
  while (i < size) {
    while (i + kWordBytes <= size && IsPrintableAsciiWord(text.data() + i)) {
      i += kWordBytes;
      length += kWordBytes;
    }
    const std::size_t stop = std::min(size, i + kWordBytes);
    while (i < stop && IsPrintableAscii(text[i])) {
      ++i;
      ++length;
    }
    if (i == stop) continue;
    const char32_t character = NextCharacter(text, i);
    if (character < 0x80 || IsControl(character) || character == kReplacementCharacter) return false;
    ++length;
  }
  return true;
}

// A text that is not clean made valid UTF-8 in which every character takes one column, with its length. A printer's
// switches to condensed print and back stay in it as marks of the small face, which the length does not count.
std::string_view GridWriter::Cleaned(std::string_view text, int& length) {
  cleaned_.clear();
  length = 0;
  for (std::size_t i = 0; i < text.size(); ++length) {
    if (text.substr(i, 2) == "\r\n") ++i;
    if (text[i] == kEscape) {  // A printer's command, which a page does not show.
      const std::size_t command = EscapeSequenceLength(text.substr(i));
      if (const char mark = SmallMarkOf(text.substr(i, command)); mark != 0) AddSmallMark(mark);
      i += command;
      --length;
      continue;
    }
    const std::size_t start = i;
    const char32_t character = NextCharacter(text, i);
    if (character == kShiftIn || character == kDeviceControl2) {
      AddSmallMark(character == kShiftIn ? kSmallOn : kSmallOff);
      --length;
    } else if (IsControl(character)) {
      const bool is_break = character == U'\n' || character == U'\r';
      cleaned_ += is_break && (paragraph_.open || keep_breaks_) ? '\n' : ' ';
    } else {
      cleaned_ += character == kReplacementCharacter ? "\uFFFD" : text.substr(start, i - start);
    }
  }
  return cleaned_;
}

void GridWriter::WriteValue(std::string_view text, int width, Alignment alignment, bool may_cut) {
  WriteBlanks();
  int length = 0;
  text = Clean(text, length);
  if (width == 0) return Literal(text, length);
  // Blanks that a plug-in padded the value with must not push the line.
  for (; length > width && text.ends_with(' '); --length) text.remove_suffix(1);
  for (; length > width && alignment == Alignment::kRight && text.starts_with(' '); --length) text.remove_prefix(1);
  const bool touches_previous = column_ > 0 && std::isalnum(static_cast<unsigned char>(out_.text.back()));
  if (length <= width) {
    const int spare = width - length;
    const int before = alignment == Alignment::kRight ? spare : alignment == Alignment::kCenter ? spare / 2 : 0;
    // A figure that fills its width would read as one with what it follows.
    if (before == 0 && touches_previous && alignment == Alignment::kRight && LooksLikeFigure(text)) {
      return PushFigure(text, length, width, true);
    }
    Pad(before);
    Literal(text, length);
    Pad(spare - before);
  } else if (may_cut && !LooksLikeFigure(text)) {
    Cut(text, width);
  } else {
    PushFigure(text, length, width, touches_previous);
  }
}

// A figure is never cut: it takes the room that it needs, after a blank where it would touch what it follows, and
// pushes the rest of the line.
void GridWriter::PushFigure(std::string_view text, int length, int width, bool after_blank) {
  Blanks(after_blank);
  Literal(text, length);
  overflow_ += length + after_blank - width;
  out_.pushed_lines.push_back(out_.LineCount());
}

// The text's first `width` characters. The marks of the small face take no room, and those of the part cut off are
// kept, so that the small face ends where the text said.
void GridWriter::Cut(std::string_view text, int width) {
  const std::size_t end = SkipColumns(text, 0, width);
  Literal(text.substr(0, end), width);
  if (!has_small_marks_) return;
  for (const char byte : text.substr(end)) {
    if (IsSmallMark(byte)) out_.text += byte;
  }
}

void GridWriter::AddSmallMark(char mark) {
  cleaned_ += mark;
  has_small_marks_ = true;
}

// Takes the marks of the small face out of the lines from `first_line` on, and records the bytes between them. Where
// a line ends, or its text does, the small face ends too.
void GridWriter::TakeSmallMarks(std::size_t first_line) {
  has_small_marks_ = false;
  const std::size_t from = out_.lines[first_line].begin;
  std::vector<std::size_t> removed;  // where each mark stood
  std::size_t write = from;
  for (std::size_t line = first_line; line < out_.lines.size(); ++line) {
    RenderedSection::Range& range = out_.lines[line];
    const std::size_t end = range.end;
    range.begin -= removed.size();
    constexpr std::size_t kNone = std::string::npos;
    std::size_t small_start = kNone;
    for (std::size_t read = range.begin + removed.size(); read < end; ++read) {
      const char byte = out_.text[read];
      if (byte == kSmallOn && small_start == kNone) small_start = write;
      if (byte == kSmallOff && small_start != kNone) {
        if (small_start < write) out_.small.push_back({small_start, write});
        small_start = kNone;
      }
      if (IsSmallMark(byte)) {
        removed.push_back(read);
        continue;
      }
      out_.text[write++] = byte;
    }
    if (small_start != kNone && small_start < write) out_.small.push_back({small_start, write});
    range.end = write;
    out_.text[write++] = '\n';
  }
  out_.text.resize(write);
  line_start_ = write;
  if (removed.empty()) return;
  const auto moved = [&removed](std::size_t offset) {
    return offset - (std::ranges::lower_bound(removed, offset) - removed.begin());
  };
  for (RenderedSection::Range& bold : out_.bold) {
    if (bold.end <= from) continue;
    bold = {moved(bold.begin), moved(bold.end)};
  }
}

// Padding gives back what overflowed, but keeps one blank so that two figures never read as one.
void GridWriter::PadGivingBack(int count) {
  WriteBlanks();
  const int least = column_ > 0 && out_.text.back() == ' ' ? 0 : 1;
  const int given_back = std::min(overflow_, count - least);
  overflow_ -= given_back;
  Blanks(count - given_back);
}

void GridWriter::Picture(std::shared_ptr<const Image> image, int columns, int lines) {
  if (image) out_.images.push_back({std::move(image), out_.LineCount(), column_, columns, lines});
  Blanks(columns);
}

void GridWriter::Gap(std::string_view character, bool centers) {
  WriteBlanks();
  gaps_.push_back({character, centers, column_, out_.text.size(), bold_marks_.size(), out_.images.size()});
}

// As the gap's share when the cell ends, where it is the cell's only one; and a gap between two words keeps them apart.
void GridWriter::FillBeforeText(std::string_view character, int following, int cell_end, bool joins_word) {
  if (!gaps_.empty()) return Gap(character, false);
  int width = std::max((cell_end < 0 ? columns_ : cell_end) - column_ - following, 0);
  // Blanks held back stand before the gap, which then follows no word.
  if (width == 0 && joins_word && blanks_ == 0 && out_.text.size() > line_start_ &&
      std::isalnum(static_cast<unsigned char>(out_.text.back()))) {
    width = 1;
  }
  if (character == " ") return Blanks(width);
  WriteBlanks();
  for (int i = 0; i < width; ++i) out_.text += character;
  column_ += width;
}

// Centring comes first, and the fills share what it leaves.
void GridWriter::SizeGaps(int cell_end) {
  int spare = std::max(cell_end - column_, 0);
  auto fills = std::ranges::count(gaps_, false, &OpenGap::centers);
  int shift = 0;
  for (std::size_t i = 0; i < gaps_.size(); ++i) {
    OpenGap& gap = gaps_[i];
    if (gap.centers) {
      const int length = (i + 1 < gaps_.size() ? gaps_[i + 1].column : column_) - gap.column;
      gap.width = std::clamp((cell_start_ + cell_end - length) / 2 - gap.column - shift, 0, spare);
    } else {
      gap.width = static_cast<int>(spare / fills--);
    }
    spare -= gap.width;
    shift += gap.width;
    const auto is_word = [&](std::size_t at) { return std::isalnum(static_cast<unsigned char>(out_.text[at])); };
    if (gap.width == 0 && gap.offset > line_start_ && is_word(gap.offset - 1) && is_word(gap.offset)) gap.width = 1;
  }
}

void GridWriter::FillGaps(int cell_end) {
  if (gaps_.empty()) return;
  WriteBlanks();
  SizeGaps(cell_end);
  for (auto gap = gaps_.rbegin(); gap != gaps_.rend(); ++gap) {
    const std::size_t step = gap->character.size();
    const std::size_t bytes = gap->width * step;
    out_.text.insert(gap->offset, bytes, gap->character[0]);
    if (step > 1 && bytes > 0) {
      // The character once, then the filled part doubled until the gap is full.
      char* const fill = &out_.text[gap->offset];
      std::memcpy(fill, gap->character.data(), step);
      for (std::size_t done = step; done < bytes; done *= 2)
        std::memcpy(fill + done, fill, std::min(done, bytes - done));
    }
    for (std::size_t i = gap->marks; i < bold_marks_.size(); ++i) bold_marks_[i] += bytes;
    for (std::size_t i = gap->images; i < out_.images.size(); ++i) out_.images[i].column += gap->width;
    column_ += gap->width;
  }
  gaps_.clear();
}

void GridWriter::EndFilledCell(int column) {
  FillGaps(column);
  bool overran = false;
  if (column_ > column) {
    WriteBlanks();
    while (column_ > column && out_.text.ends_with("  ")) {
      out_.text.pop_back();
      --column_;
    }
    for (std::size_t& mark : bold_marks_) mark = std::min(mark, out_.text.size());
    overran = column_ > column && out_.text.back() != ' ';
  }
  Blanks(overran ? 1 : std::max(column - column_, 0));
  cell_start_ = column;
  overflow_ = column_ - column;
}

void GridWriter::EndCellWithRule(int column) {
  EndCell(column);
  WriteBlanks();
  if (column_ > column && out_.text.ends_with(' ')) {
    out_.text.pop_back();
    --column_;
    for (std::size_t& mark : bold_marks_) mark = std::min(mark, out_.text.size());
  }
  if (column_ == column) Literal("│", 1);
  overflow_ = 0;
}

void GridWriter::BeginParagraph(int indent, std::string_view frame_side) {
  WriteBlanks();
  paragraph_ = {true, column_, indent, out_.text.size(), bold_marks_.size(), frame_side};
}

// Takes the paragraph back from the output and writes it again in lines, moving its bold marks along.
void GridWriter::WrapParagraph() {
  std::string text = out_.text.substr(paragraph_.offset);
  text.erase(text.find_last_not_of(" \n") + 1);
  out_.text.resize(paragraph_.offset);
  const std::string margin = MarginUnder(std::string_view(out_.text).substr(line_start_));
  const int room = columns_ - paragraph_.column - Length(paragraph_.frame_side);

  std::size_t mark = paragraph_.marks;
  LineBreak previous{.end = 0, .next = 0, .hard = true};
  while (true) {
    const std::size_t start = previous.next;
    const int indent = previous.hard ? paragraph_.indent : 0;
    previous = FindLineBreak(text, start, std::max(room - indent, kNarrowestParagraph));
    const bool is_last = previous.next > text.size();
    const std::string_view line = std::string_view(text).substr(start, previous.end - start);

    Blanks(indent);
    WriteBlanks();
    for (; mark < bold_marks_.size() && (is_last || bold_marks_[mark] - paragraph_.offset <= previous.end); ++mark) {
      const std::size_t in_text = std::clamp(bold_marks_[mark] - paragraph_.offset, start, previous.end);
      bold_marks_[mark] = out_.text.size() + in_text - start;
    }
    out_.text += line;
    if (!paragraph_.frame_side.empty()) {
      Blanks(std::max(room - indent - (has_small_marks_ ? Columns(line) : Length(line)), 0));
      WriteBlanks();
      out_.text += paragraph_.frame_side;
    }
    if (is_last) return;
    CommitLine();
    // A mark at the end of an empty line went with its trailing blanks.
    for (std::size_t i = 0; i < mark; ++i) bold_marks_[i] = std::min(bold_marks_[i], out_.text.size());
    out_.text += margin;
  }
}

void GridWriter::CommitLine() {
  blanks_ = 0;  // They would end the line, which keeps no trailing blank.
  // Held back, blanks are seldom written at the end of a line: only then is it searched for them.
  if (out_.text.size() > line_start_ && out_.text.back() == ' ') {
    out_.text.resize(line_start_ + WithoutTrailingBlanks(std::string_view(out_.text).substr(line_start_)).size());
  }
  out_.lines.push_back({line_start_, out_.text.size()});
  out_.text += '\n';
  line_start_ = out_.text.size();
}

void GridWriter::EndLine() {
  if (paragraph_.open) {
    WriteBlanks();
    SetBold(false);
    WrapParagraph();
  } else {
    FillGaps(columns_);
    SetBold(false);
  }
  CommitLine();
  for (std::size_t i = 0; i < bold_marks_.size(); i += 2) {
    const std::size_t end = std::min(bold_marks_[i + 1], out_.lines.back().end);
    if (bold_marks_[i] < end) out_.bold.push_back({bold_marks_[i], end});
  }
  bold_marks_.clear();
  // A writer that keeps breaks expands a template into a value that is laid out again: it keeps the marks as they are.
  if (has_small_marks_ && !keep_breaks_) TakeSmallMarks(first_line_);
  first_line_ = out_.lines.size();
  paragraph_ = {};
  column_ = cell_start_ = overflow_ = 0;
}

std::shared_ptr<const RenderedLine> GridWriter::LastLine() const {
  if (out_.lines.empty() || !out_.images.empty()) return nullptr;
  const RenderedSection::Range& range = out_.lines.back();
  if (!out_.small.empty() && out_.small.back().end > range.begin) return nullptr;
  auto line = std::make_shared<RenderedLine>();
  line->text = out_.text.substr(range.begin, range.end - range.begin);
  for (auto bold = out_.bold.rbegin(); bold != out_.bold.rend() && bold->begin >= range.begin; ++bold) {
    line->bold.insert(line->bold.begin(), {bold->begin - range.begin, bold->end - range.begin});
  }
  return line;
}

void GridWriter::RepeatLine(const RenderedLine& line) {
  const std::size_t start = out_.text.size();
  out_.text += line.text;
  out_.lines.push_back({start, out_.text.size()});
  out_.text += '\n';
  for (const auto& [begin, end] : line.bold) out_.bold.push_back({start + begin, start + end});
  line_start_ = out_.text.size();
  first_line_ = out_.lines.size();
}

}  // namespace standalone
