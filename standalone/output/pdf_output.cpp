#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "host/rtl/text.h"
#include "standalone/output/output.h"
#include "standalone/output/pdf_font.h"
#include "standalone/output/pdf_frames.h"
#include "standalone/output/pdf_writer.h"
#include "standalone/output/utf8.h"

namespace standalone {
namespace {

// Lengths are in points.
constexpr double kA4Short = 595.276;
constexpr double kA4Long = 841.89;
constexpr double kMargin = 28;
constexpr double kLeastLineSpacing = 1.1;  // times the font's size
constexpr double kBaselineDrop = 0.35;     // below the middle of the line, times the font's size
constexpr double kStripeGrey = 0.93;
// The small face, a text-mode printer's condensed print: 17 characters in the room of 10, and lower.
constexpr double kSmallWidth = 10.0 / 17;
constexpr double kSmallHeight = 0.8;

// Where a paper's grid lies on its sheet.
struct Geometry {
  explicit Geometry(const Paper& paper)
      : columns(paper.columns),
        sheet_width(paper.landscape ? kA4Long : kA4Short),
        sheet_height(paper.landscape ? kA4Short : kA4Long),
        line_height((sheet_height - 2 * kMargin) / paper.lines),
        font_size(std::min((sheet_width - 2 * kMargin) / columns / PdfFont::kAdvance, line_height / kLeastLineSpacing)),
        column_width(font_size * PdfFont::kAdvance),
        left((sheet_width - columns * column_width) / 2) {}

  double Top(int line) const { return kMargin + line * line_height; }

  int columns;
  double sheet_width;
  double sheet_height;
  double line_height;
  double font_size;
  double column_width;
  double left;
};

// A byte of a PDF string, escaped where the string's syntax needs it.
void AppendCode(std::string& out, char byte) {
  switch (byte) {
    case '(': out += "\\("; break;
    case ')': out += "\\)"; break;
    case '\\': out += "\\\\"; break;
    case '\r': out += "\\r"; break;  // a reader would take a bare one for the end of a line
    case '\n': out += "\\n"; break;
    default: out += byte;
  }
}

// What a reader makes of a number written with AppendNumber's six decimals.
double AsWritten(double value) { return std::round(value * 1e6) / 1e6; }

class PdfOutput final : public Output {
 public:
  explicit PdfOutput(std::ostream& stream)
      : writer_(stream),
        fonts_{{PdfFont(FC_WEIGHT_REGULAR), PdfFont(FC_WEIGHT_BOLD)}},
        pages_object_(writer_.Reserve()) {}

  void BeginPage(const Paper& paper) override {
    geometry_ = Geometry(paper);
    line_ = 0;
    page_open_ = true;
    stripes_.clear();
    text_.clear();
    text_font_ = {-1, -1};
    text_width_ = text_height_ = 0;
    page_fonts_.clear();
  }

  void AddLines(const RenderedSection& section, int first, int count, bool striped) override {
    if (striped && count > 0) AddStripe(count, section.Line(first).starts_with("│"));
    for (RenderedSection::PlacedImage placed : section.images) {
      if (placed.line < first || placed.line >= first + count) continue;
      placed.line += line_ - first;
      page_images_.push_back(std::move(placed));
    }
    for (int i = first; i < first + count; ++i, ++line_) AddLine(section, i);
  }

  // Stripes lie beneath pictures, and both beneath the text and the frames.
  void EndPage() override {
    if (!std::exchange(page_open_, false)) return;
    content_ = "1 0 0 -1 0 ";
    AppendNumber(content_, geometry_.sheet_height);
    content_ += " cm\n";  // from the top left corner down, as the grid is laid out
    content_ += stripes_;
    std::set<int> images;
    for (const auto& placed : page_images_) images.insert(DrawImage(placed));
    page_images_.clear();
    if (!text_.empty()) ((content_ += "0 g\nBT\n") += text_) += "ET\n";
    frames_.Draw(content_);

    const int contents = writer_.Reserve();
    const int page = writer_.Reserve();
    writer_.WriteStream(contents, std::move(content_));
    std::string body = "<< /Type /Page /Parent " + std::to_string(pages_object_) + " 0 R /MediaBox [ 0 0 ";
    AppendNumber(body, geometry_.sheet_width);
    body += ' ';
    AppendNumber(body, geometry_.sheet_height);
    body += " ] /Contents " + std::to_string(contents) + " 0 R /Resources << /Font <<";
    for (const auto& [weight, part] : page_fonts_) {
      body += ' ' + FontName(weight, part) + ' ' + std::to_string(part_objects_[weight][part]) + " 0 R";
    }
    body += " >>";
    if (!images.empty()) {
      body += " /XObject <<";
      for (const int image : images) body += " /I" + std::to_string(image) + " " + std::to_string(image) + " 0 R";
      body += " >>";
    }
    body += " >> >>";
    writer_.WriteObject(page, std::move(body));
    page_numbers_.push_back(page);
  }

  // A document that printed nothing is one blank page, which every reader opens.
  void Finish() override {
    EndPage();
    if (page_numbers_.empty()) {
      BeginPage(Paper::Portrait());
      EndPage();
    }
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      if (!part_objects_[i].empty()) fonts_[i].Embed(writer_, part_objects_[i]);
    }
    std::string kids;
    for (const int page : page_numbers_) kids += std::to_string(page) + " 0 R ";
    writer_.WriteObject(pages_object_,
                        "<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(page_numbers_.size()) + " >>");
    const int catalog = writer_.Reserve();
    writer_.WriteObject(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages_object_) + " 0 R >>");
    writer_.Finish(catalog);
  }

 private:
  enum Weight { kRegular, kBold };

  // A line longer than the grid is drawn in a narrower font.
  void AddLine(const RenderedSection& section, int index) {
    const std::string_view line = section.Line(index);
    const int length = static_cast<int>(line.size()) <= geometry_.columns ? 0 : Length(line);
    const double squeeze = length <= geometry_.columns ? 1 : static_cast<double>(geometry_.columns) / length;
    AddCharacters(section, section.lines[index], squeeze);
  }

  // Each line is one run of glyphs from its first, and one more for each stretch in the small face, which starts in
  // its column and draws its glyphs closer together: blanks that only pad, and frames, are steps over columns.
  void AddCharacters(const RenderedSection& section, RenderedSection::Range line, double squeeze) {
    const std::string_view text = section.text;
    const double top = geometry_.Top(line_);
    const double baseline = top + geometry_.line_height / 2 + geometry_.font_size * kBaselineDrop;
    const double width = geometry_.column_width * squeeze;
    auto bold = std::ranges::upper_bound(section.bold, line.begin, {}, &RenderedSection::Range::end);
    const auto weight_at = [&](std::size_t byte) {
      while (bold != section.bold.end() && bold->end <= byte) ++bold;
      return bold != section.bold.end() && bold->begin <= byte ? kBold : kRegular;
    };
    auto small = std::ranges::upper_bound(section.small, line.begin, {}, &RenderedSection::Range::end);
    const auto is_small = [&](std::size_t byte) {
      while (small != section.small.end() && small->end <= byte) ++small;
      return small != section.small.end() && small->begin <= byte;
    };
    bool after_word = false;
    Run run{.squeeze = squeeze, .baseline = baseline};
    // The glyph at `byte` goes on the run, which a change of face ends.
    const auto add = [&](std::size_t byte, int column, char32_t character) {
      const Weight weight = weight_at(byte);
      if (const bool in_small = is_small(byte); in_small != run.small) {
        EndRun(run);
        run = {.squeeze = squeeze, .baseline = baseline, .small = in_small};
      }
      AddGlyph(run, weight, column, fonts_[weight].CodeOf(character));
    };
    int column = 0;
    for (std::size_t next = line.begin; next < line.end; ++column) {
      const std::size_t start = next;
      if (text[next] == ' ') {  // The blank between two words is drawn, so that copied text keeps it; padding is not.
        while (++next < line.end && text[next] == ' ') {
        }
        if (std::exchange(after_word, false) && next - start == 1) add(start, column, U' ');
        column += static_cast<int>(next - start) - 1;
        continue;
      }
      const char32_t character = NextCharacter(text, next);
      after_word = !(character >= U'─' &&
                     frames_.Add(character, {geometry_.left + column * width, top, width, geometry_.line_height}));
      if (after_word) add(start, column, character);
    }
    EndRun(run);
  }

  struct Run {
    double squeeze;
    double baseline;
    bool small = false;
    bool started = false;
    bool in_string = false;
    int next_column = 0;
  };

  void EndRun(Run& run) {
    if (std::exchange(run.started, false)) text_ += run.in_string ? ")] TJ\n" : "] TJ\n";
  }

  // Each page's first line, and one in another width or face, place their text afresh; the others move from the line
  // drawn before.
  void StartLine(const Run& run, double x, double y) {
    const double width = geometry_.font_size * run.squeeze * (run.small ? kSmallWidth : 1);
    const double height = geometry_.font_size * (run.small ? kSmallHeight : 1);
    if (width != text_width_ || height != text_height_) {
      text_width_ = width;
      text_height_ = height;
      for (const double number : {width, 0.0, 0.0, -height, x, y}) {
        AppendNumber(text_, number);
        text_ += ' ';
      }
      text_ += "Tm\n";
      text_x_ = AsWritten(x);
      text_y_ = AsWritten(y);
      return;
    }
    const double right = AsWritten((x - text_x_) / width);
    const double down = AsWritten((y - text_y_) / -height);
    AppendNumber(text_, right);
    text_ += ' ';
    AppendNumber(text_, down);
    text_ += " Td\n";
    text_x_ += right * width;
    text_y_ -= down * height;
  }

  void AddGlyph(Run& run, Weight weight, int column, PdfFont::Code code) {
    const std::pair<int, int> font{weight, code.part};
    if (!run.started) {
      StartLine(run, geometry_.left + column * geometry_.column_width * run.squeeze, run.baseline);
      if (font != text_font_) ((text_ += UseFont(weight, code.part)) += " 1 Tf\n");
      text_font_ = font;
      text_ += '[';
      run.started = true;
      run.next_column = column;
    }
    if (column != run.next_column) {  // in thousandths of the font's size, to the left
      if (std::exchange(run.in_string, false)) text_ += ')';
      text_ += ' ';
      AppendNumber(text_, -1000 * PdfFont::kAdvance * (column - run.next_column), 2);
      text_ += ' ';
    }
    if (font != text_font_) {
      if (std::exchange(run.in_string, false)) text_ += ')';
      ((text_ += "] TJ ") += UseFont(weight, code.part)) += " 1 Tf [";
      text_font_ = font;
    }
    if (!std::exchange(run.in_string, true)) text_ += '(';
    AppendCode(text_, code.byte);
    run.next_column = column + 1;
  }

  static std::string FontName(int weight, int part) { return (weight == kBold ? "/B" : "/R") + std::to_string(part); }

  // The font's name on the page, whose resources then hold it.
  std::string UseFont(int weight, int part) {
    std::vector<int>& objects = part_objects_[weight];
    while (static_cast<int>(objects.size()) <= part) objects.push_back(writer_.Reserve());
    page_fonts_.emplace(weight, part);
    return FontName(weight, part);
  }

  // A frame's sides run down the middle of the first and last columns, and the stripe stays within them.
  void AddStripe(int lines, bool framed) {
    const double inset = framed ? geometry_.column_width / 2 : 0;
    for (const double grey : {kStripeGrey, kStripeGrey, kStripeGrey}) {
      AppendNumber(stripes_, grey);
      stripes_ += ' ';
    }
    stripes_ += "rg ";
    for (const double number :
         {geometry_.left + inset, geometry_.Top(line_), geometry_.columns * geometry_.column_width - 2 * inset,
          lines * geometry_.line_height}) {
      AppendNumber(stripes_, number);
      stripes_ += ' ';
    }
    stripes_ += "re f\n";
  }

  // The image keeps its proportions: it stands at the left of its box, halfway down. Answers its object.
  int DrawImage(const RenderedSection::PlacedImage& placed) {
    const Image& image = *placed.image;
    const double box_height = placed.lines * geometry_.line_height;
    const double scale = std::min(placed.columns * geometry_.column_width / image.width, box_height / image.height);
    const double top = geometry_.Top(placed.line) + (box_height - image.height * scale) / 2;
    const int object = ObjectOf(placed.image);
    content_ += "q ";
    for (const double number : {image.width * scale, 0.0, 0.0, -image.height * scale,
                                geometry_.left + placed.column * geometry_.column_width, top + image.height * scale}) {
      AppendNumber(content_, number);
      content_ += ' ';
    }
    content_ += "cm /I" + std::to_string(object) + " Do Q\n";
    return object;
  }

  // Each picture is embedded once, however many pages show it: its colours, and how opaque it is where it is not
  // wholly so.
  int ObjectOf(const std::shared_ptr<const Image>& image) {
    const auto [entry, is_new] = embedded_.try_emplace(image->file);
    if (!is_new) return entry->second.object;
    entry->second.image = image;
    entry->second.object = writer_.Reserve();
    std::string colours, alpha;
    bool opaque = true;
    for (const std::uint32_t pixel : image->pixels) {
      const std::uint32_t a = pixel >> 24;
      opaque = opaque && a == 0xFF;
      alpha += static_cast<char>(a);
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t premultiplied = pixel >> shift & 0xFF;
        colours += static_cast<char>(a == 0 ? 0 : a == 0xFF ? premultiplied : (premultiplied * 255 + a / 2) / a);
      }
    }
    const std::string size = " /Width " + std::to_string(image->width) + " /Height " + std::to_string(image->height);
    std::string dictionary = "/Type /XObject /Subtype /Image" + size +
                             " /ColorSpace /DeviceRGB /Interpolate true"
                             " /BitsPerComponent 8";
    if (!opaque) {
      const int mask = writer_.Reserve();
      writer_.WriteStream(mask, std::move(alpha),
                          "/Type /XObject /Subtype /Image" + size +
                              " /ColorSpace /DeviceGray /Interpolate true"
                              " /BitsPerComponent 8");
      dictionary += " /SMask " + std::to_string(mask) + " 0 R";
    }
    writer_.WriteStream(entry->second.object, std::move(colours), std::move(dictionary));
    return entry->second.object;
  }

  struct EmbeddedImage {
    std::shared_ptr<const Image> image;  // which holds the bytes that name it
    int object = 0;
  };

  PdfWriter writer_;
  std::array<PdfFont, 2> fonts_;
  std::array<std::vector<int>, 2> part_objects_;  // by weight and part
  int pages_object_;
  std::vector<int> page_numbers_;
  std::map<std::string_view, EmbeddedImage> embedded_;  // by file
  PdfFrames frames_;
  std::vector<RenderedSection::PlacedImage> page_images_;
  std::string stripes_;
  std::string text_;
  std::string content_;
  std::pair<int, int> text_font_;  // the weight and part of the text drawn last on the page
  double text_width_ = 0;          // the scale of the text matrix
  double text_height_ = 0;
  double text_x_ = 0;  // where the line of text drawn last began
  double text_y_ = 0;
  std::set<std::pair<int, int>> page_fonts_;
  Geometry geometry_{Paper::Portrait()};
  int line_ = 0;
  bool page_open_ = false;
};

}  // namespace

std::unique_ptr<Output> MakePdfOutput(std::ostream& stream) { return std::make_unique<PdfOutput>(stream); }

}  // namespace standalone
