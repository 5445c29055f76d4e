#include <cairo-pdf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "host/rtl/text.h"
#include "standalone/output/output.h"
#include "standalone/output/pdf_font.h"
#include "standalone/output/pdf_frames.h"
#include "standalone/output/stream_check.h"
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

// No exception may pass through cairo; the stream's state tells of the failure afterwards.
cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length) noexcept {
  try {
    if (static_cast<std::ostream*>(closure)->write(reinterpret_cast<const char*>(data), length)) {
      return CAIRO_STATUS_SUCCESS;
    }
  } catch (const std::exception&) {
  }
  return CAIRO_STATUS_WRITE_ERROR;
}

class PdfOutput final : public Output {
 public:
  explicit PdfOutput(std::ostream& stream)
      : stream_(stream),
        surface_(cairo_pdf_surface_create_for_stream(WriteBytes, &stream, kA4Short, kA4Long)),
        context_(cairo_create(surface_.get())),
        regular_(context_.get(), CAIRO_FONT_WEIGHT_NORMAL),
        bold_(context_.get(), CAIRO_FONT_WEIGHT_BOLD) {}

  void BeginPage(const Paper& paper) override {
    geometry_ = Geometry(paper);
    cairo_pdf_surface_set_size(surface_.get(), geometry_.sheet_width, geometry_.sheet_height);
    line_ = 0;
    page_open_ = true;
  }

  void AddLines(const RenderedSection& section, int first, int count, bool striped) override {
    if (striped && count > 0) DrawStripe(count, section.Line(first).starts_with("│"));
    for (RenderedSection::PlacedImage placed : section.images) {
      if (placed.line < first || placed.line >= first + count) continue;
      placed.line += line_ - first;
      page_images_.push_back(std::move(placed));
    }
    for (int i = first; i < first + count; ++i, ++line_) AddLine(section, i);
  }

  void EndPage() override {
    if (!std::exchange(page_open_, false)) return;
    for (const auto& placed : page_images_) DrawImage(placed);
    page_images_.clear();
    DrawText(1);
    frames_.Draw(context_.get());
    cairo_show_page(context_.get());
    Check();
  }

  void Finish() override {
    EndPage();
    cairo_surface_finish(surface_.get());
    stream_.flush();
    Check();
  }

 private:
  void Check() const {
    CheckWritten(stream_);
    for (const cairo_status_t status : {cairo_status(context_.get()), cairo_surface_status(surface_.get())}) {
      if (status == CAIRO_STATUS_SUCCESS) continue;
      throw Exception(std::string("Não foi possível gerar o PDF: ") + cairo_status_to_string(status));
    }
  }

  void DrawText(double squeeze) {
    regular_.Draw(geometry_.font_size, squeeze);
    bold_.Draw(geometry_.font_size, squeeze);
  }

  // A line longer than the grid is drawn by itself, in a narrower font.
  void AddLine(const RenderedSection& section, int index) {
    const int length = Length(section.Line(index));
    if (length <= geometry_.columns) return AddCharacters(section, section.lines[index], geometry_.column_width);
    const double squeeze = static_cast<double>(geometry_.columns) / length;
    DrawText(1);
    AddCharacters(section, section.lines[index], geometry_.column_width * squeeze);
    DrawText(squeeze);
  }

  void AddCharacters(const RenderedSection& section, RenderedSection::Range line, double width) {
    const std::string_view text = section.text;
    const double top = geometry_.Top(line_);
    const double baseline = top + geometry_.line_height / 2 + geometry_.font_size * kBaselineDrop;
    auto bold = std::ranges::upper_bound(section.bold, line.begin, {}, &RenderedSection::Range::end);
    bool after_word = false;
    int column = 0;
    for (std::size_t next = line.begin; next < line.end; ++column) {
      const std::size_t start = next;
      const char32_t character = NextCharacter(text, next);
      // The blank between two words is drawn, so that copied text keeps it; padding is skipped.
      if (character == U' ' && !(std::exchange(after_word, false) && text[next] != ' ')) continue;
      const double x = geometry_.left + column * width;
      if (character >= U'─' && frames_.Add(character, {x, top, width, geometry_.line_height})) {
        after_word = false;
        continue;
      }
      while (bold != section.bold.end() && bold->end <= start) ++bold;
      PdfFont& font = bold != section.bold.end() && bold->begin <= start ? bold_ : regular_;
      font.Add(character, text.substr(start, next - start), x, baseline);
      after_word = character != U' ';
    }
  }

  // A frame's sides run down the middle of the first and last columns, and the stripe stays within them.
  void DrawStripe(int lines, bool framed) {
    cairo_t* context = context_.get();
    const double inset = framed ? geometry_.column_width / 2 : 0;
    cairo_set_source_rgb(context, kStripeGrey, kStripeGrey, kStripeGrey);
    cairo_rectangle(context, geometry_.left + inset, geometry_.Top(line_),
                    geometry_.columns * geometry_.column_width - 2 * inset, lines * geometry_.line_height);
    cairo_fill(context);
    cairo_set_source_rgb(context, 0, 0, 0);
  }

  // The image keeps its proportions: it stands at the left of its box, halfway down.
  void DrawImage(const RenderedSection::PlacedImage& placed) {
    cairo_t* context = context_.get();
    const Image& image = *placed.image;
    const double box_height = placed.lines * geometry_.line_height;
    const double scale = std::min(placed.columns * geometry_.column_width / image.width, box_height / image.height);
    cairo_save(context);
    cairo_translate(context, geometry_.left + placed.column * geometry_.column_width,
                    geometry_.Top(placed.line) + (box_height - image.height * scale) / 2);
    cairo_scale(context, scale, scale);
    cairo_set_source_surface(context, SurfaceOf(placed.image), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
  }

  // Cairo embeds a surface once, however many pages show it.
  cairo_surface_t* SurfaceOf(const std::shared_ptr<const Image>& image) {
    const auto [entry, is_new] = embedded_.try_emplace(image->file);
    if (is_new) {
      // Cairo only reads the pixels of a source.
      auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image->pixels.data()));
      entry->second.image = image;
      entry->second.surface.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image->width,
                                                                      image->height, image->width * 4));
    }
    return entry->second.surface.get();
  }

  struct EmbeddedImage {
    std::shared_ptr<const Image> image;
    CairoPtr<cairo_surface_t> surface;
  };

  std::ostream& stream_;
  std::map<std::string_view, EmbeddedImage> embedded_;  // by file; declared first, so that it outlives the document
  CairoPtr<cairo_surface_t> surface_;
  CairoPtr<cairo_t> context_;
  PdfFont regular_;
  PdfFont bold_;
  PdfFrames frames_;
  std::vector<RenderedSection::PlacedImage> page_images_;
  Geometry geometry_{Paper::Portrait()};
  int line_ = 0;
  bool page_open_ = false;
};

}  // namespace

std::unique_ptr<Output> MakePdfOutput(std::ostream& stream) { return std::make_unique<PdfOutput>(stream); }

}  // namespace standalone
