// Puts text on the character grid: padding, cells, fills, bold and paragraphs. It knows nothing of sources.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standalone/layout/parser.h"
#include "standalone/layout/section_layout.h"

namespace standalone {

// A text's first line as a paragraph `width` columns wide would print it, and what follows that line.
struct FirstLine {
  std::string head;
  std::string tail;
};
FirstLine WrapFirstLine(std::string_view text, int width);

// A fill or a centring that waits for the end of its cell.
struct GridGap {
  std::string_view character;
  bool centers = false;
  int column = 0;
  // How much text, and how many bold marks and images, stand before it.
  std::size_t offset = 0;
  std::size_t marks = 0;
  std::size_t images = 0;
  int width = 0;
};

// What a writer grows as it works, lent to it by a layout that is written again and again, so that it is allocated
// once rather than for every section printed.
struct GridScratch {
  std::vector<GridGap> gaps;
  std::vector<std::size_t> bold_marks;
  std::string cleaned;
  bool lent = false;
};

class GridWriter {
 public:
  // Empties `out`. Line breaks in values are kept inside paragraphs, and everywhere with `keep_breaks`. The writer
  // borrows `scratch`, unless it is lent already.
  GridWriter(RenderedSection& out, int columns, bool keep_breaks, GridScratch* scratch = nullptr);
  ~GridWriter();
  GridWriter(const GridWriter&) = delete;
  GridWriter& operator=(const GridWriter&) = delete;

  // Text of the definition, `width` characters long.
  void Literal(std::string_view text, int width) {
    WriteBlanks();
    out_.text += text;
    column_ += width;
  }
  // `count` blanks, which may also be written as a literal.
  void Blanks(int count) {
    blanks_ += count;
    column_ += count;
  }
  // Any bytes at all, padded to `width` unless that is 0. Text too long is cut only if `may_cut`.
  void Value(std::string_view text, int width, Alignment alignment, bool may_cut) {
    // Blank, as many values of a form are: padding that gives nothing back pads the same whatever the alignment.
    if (text.empty() && overflow_ == 0) return Blanks(width);
    WriteValue(text, width, alignment, may_cut);
  }
  void Picture(std::shared_ptr<const Image> image, int columns, int lines);

  void MarkHalfLine() { out_.is_half_line = true; }

  // Whether the text is valid UTF-8 without control characters, as most values are; then `length` is its characters.
  // Most values are short, and of printable ASCII alone: those of up to two words are known without a call.
  static bool IsClean(std::string_view text, int& length) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::size_t size = text.size();
    const bool ascii = size < kWord ? AllPrintableAscii(ShortWord(text))
                                    : size <= 2 * kWord && AllPrintableAscii(WordAt(text.data())) &&
                                          AllPrintableAscii(WordAt(text.data() + size - kWord));
    if (!ascii) return IsCleanWhole(text, length);
    length = static_cast<int>(size);
    return true;
  }
  // Whether the eight bytes of `word` are all printable ASCII, tested at once: none below a blank, none above '~'.
  static bool AllPrintableAscii(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const std::uint64_t below_blank = (word - kOnes * ' ') & ~word & kHighBits;
    const std::uint64_t above_tilde = ((word + kOnes * (0x7f - '~')) | word) & kHighBits;
    return (below_blank | above_tilde) == 0;
  }

  bool IsBold() const { return bold_marks_.size() % 2 == 1; }
  void SetBold(bool bold) {
    if (bold == IsBold()) return;
    WriteBlanks();
    bold_marks_.push_back(out_.text.size());
  }

  // A gap takes its share of the cell's spare room when the cell ends. `character` must outlive the line.
  void Gap(std::string_view character, bool centers);
  // A fill that `following` columns of text of the definition alone follow up to the end of its cell, at column
  // `cell_end` or, when that is -1, at the end of the line; `joins_word` when that text starts with a letter or digit.
  // It takes the room that Gap would give it, at once.
  void FillBeforeText(std::string_view character, int following, int cell_end, bool joins_word);
  void EndCell(int column) {
    // The commonest: a cell that waits for no fill and does not reach its stop.
    if (gaps_.empty() && column_ <= column) {
      Blanks(column - column_);
      cell_start_ = column;
      overflow_ = 0;
      return;
    }
    EndFilledCell(column);
  }
  // Draws "│" in that column, unless text runs across it.
  void EndCellWithRule(int column);
  void BeginParagraph(int indent, std::string_view frame_side);
  void EndLine();

  // The line that EndLine ended last, as long as it holds neither the small face nor a picture; else null.
  std::shared_ptr<const RenderedLine> LastLine() const;
  // Puts a whole line again as LastLine gave it, in place of its content and EndLine.
  void RepeatLine(const RenderedLine& line);

 private:
  using OpenGap = GridGap;
  struct Paragraph {
    bool open = false;
    int column = 0;
    int indent = 0;
    std::size_t offset = 0;
    std::size_t marks = 0;
    std::string_view frame_side;
  };

  static std::uint64_t WordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  // The bytes of a text shorter than a word, read as two overlapping halves or quarters, and blanks for the rest.
  static std::uint64_t ShortWord(std::string_view text) {
    const std::size_t size = text.size();
    const char* bytes = text.data();
    std::uint64_t word = 0x2020202020202020;
    if (size >= 4) {
      std::uint32_t low = 0;
      std::uint32_t high = 0;
      std::memcpy(&low, bytes, sizeof low);
      std::memcpy(&high, bytes + size - sizeof high, sizeof high);
      word = low | std::uint64_t{high} << 32;
    } else if (size >= 2) {
      std::uint16_t low = 0;
      std::uint16_t high = 0;
      std::memcpy(&low, bytes, sizeof low);
      std::memcpy(&high, bytes + size - sizeof high, sizeof high);
      word = (word & ~std::uint64_t{0xFFFFFFFF}) | low | std::uint64_t{high} << 16;
    } else if (size == 1) {
      word = (word & ~std::uint64_t{0xFF}) | static_cast<unsigned char>(bytes[0]);
    }
    return word;
  }
  static bool IsCleanWhole(std::string_view text, int& length);
  std::string_view Clean(std::string_view text, int& length) {
    return IsClean(text, length) ? text : Cleaned(text, length);
  }
  std::string_view Cleaned(std::string_view text, int& length);
  void Cut(std::string_view text, int width);
  void PushFigure(std::string_view text, int length, int width, bool after_blank);
  void AddSmallMark(char mark);
  void TakeSmallMarks(std::size_t first_line);
  void WriteValue(std::string_view text, int width, Alignment alignment, bool may_cut);
  void Pad(int count) {
    if (overflow_ == 0) return Blanks(count);
    if (count != 0) PadGivingBack(count);
  }
  void PadGivingBack(int count);
  // Blanks are held back and written in one go before whatever follows them, or dropped at the end of the line.
  void WriteBlanks() {
    if (blanks_ == 0) return;
    out_.text.append(blanks_, ' ');
    blanks_ = 0;
  }
  void SizeGaps(int cell_end);
  void FillGaps(int cell_end);
  void EndFilledCell(int column);
  void WrapParagraph();
  void CommitLine();

  RenderedSection& out_;
  GridScratch own_;  // when the layout's is lent already
  GridScratch& scratch_;
  std::vector<OpenGap>& gaps_ = scratch_.gaps;
  std::vector<std::size_t>& bold_marks_ = scratch_.bold_marks;  // offsets at which bold goes on and off, in turn
  std::string& cleaned_ = scratch_.cleaned;
  const int columns_;
  const bool keep_breaks_;
  std::size_t line_start_ = 0;
  int column_ = 0;
  int cell_start_ = 0;
  int overflow_ = 0;  // columns that uncut figures took, and that padding has yet to give back
  int blanks_ = 0;    // held back, after the text; the column counts them
  Paragraph paragraph_;
  bool has_small_marks_ = false;  // the lines since first_line_ hold marks of the small face
  std::size_t first_line_ = 0;    // of the lines that the last EndLine has not yet ended
};

}  // namespace standalone
