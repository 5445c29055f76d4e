/*
 * Checks what the text, PDF and trace outputs write, and how the image decoder treats whole and
 * damaged files. The helpers build sections from plain lines and encode tiny pictures in memory,
 * so the tests need no picture files. Text and trace are compared byte for byte; a PDF is searched
 * as text, and its streams are inflated first where the page's drawing or the character maps
 * matter. Failing writes are provoked with a stream buffer of limited room and with a stream that
 * has no buffer.
 */
#include "standalone/output/output.h"

#include <gtest/gtest.h>

// jpeglib.h needs <cstdio> before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "host/rtl/errors.h"
#include "standalone/output/cairo_ptr.h"
#include "standalone/output/pdf_font.h"

namespace standalone {
namespace {

// A line's range leaves out its '\n': {"um", ""} gives the text "um\n\n" with the ranges 0 to 2
// and 3 to 3.
RenderedSection Lines(std::initializer_list<std::string> lines) {
  RenderedSection section;
  for (const std::string& line : lines) {
    section.lines.push_back({section.text.size(), section.text.size() + line.size()});
    section.text += line + "\n";
  }
  return section;
}

// Both pictures are red, and 2 pixels high. One that is `translucent` is half transparent.
std::string Png(int width, bool translucent = false) {
  const CairoPtr<cairo_surface_t> surface(
      cairo_image_surface_create(translucent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, 2));
  const CairoPtr<cairo_t> context(cairo_create(surface.get()));
  cairo_set_source_rgba(context.get(), 1, 0, 0, translucent ? 0.5 : 1);
  cairo_paint(context.get());
  std::string file;
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.get(), append, &file);
  return file;
}

std::string Jpeg() {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // Given no buffer, libjpeg allocates one with malloc and leaves it to the caller, hence the free
  // below, after the bytes are copied.
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = 1;
  jpeg.image_height = 2;
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  unsigned char red[] = {255, 0, 0};
  // Both rows point at the same single pixel, which makes the picture 1 wide and 2 high.
  JSAMPROW rows[] = {red, red};
  jpeg_write_scanlines(&jpeg, rows, 2);
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string file(bytes, bytes + size);
  std::free(bytes);
  return file;
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  // Moves on by one byte after a hit, so overlapping ones count too: "aa" occurs twice in "aaa".
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(TextOutput, SplitsASectionOverPagesWithAFormFeedBetweenThem) {
  std::ostringstream stream;
  const auto output = MakeTextOutput(stream);
  const RenderedSection section = Lines({"um", "", "três"});
  output->BeginPage(Paper::Portrait());
  output->AddSection(Lines({}));
  output->AddLines(section, 0, 2, false);
  output->EndPage();
  output->BeginPage(Paper::Portrait());
  output->AddLines(section, 2, 1, true);
  // The second page is still open here, so this also checks that Finish ends it and that no form
  // feed follows the last page.
  output->Finish();
  EXPECT_EQ(stream.str(), "um\n\n\ftrês\n");
}

TEST(TextOutput, PutsTheSmallFaceBetweenThePrintersSwitchesToCondensedPrintAndBack) {
  std::ostringstream stream;
  const auto output = MakeTextOutput(stream);
  RenderedSection section = Lines({"Carimbo: Alfa Ltda.", "Rua Um"});
  // The ranges count bytes of the whole text, not of a line. "Alfa Ltda" is 9 to 18; the second
  // line starts at 20, after 19 bytes and a '\n', so "Rua" is 20 to 23.
  section.small = {{9, 18}, {20, 23}};
  output->BeginPage(Paper::Portrait());
  // The second line goes first, alone, so the range that belongs to the first line has to be
  // passed over.
  output->AddLines(section, 1, 1, false);
  output->AddSection(section);
  output->Finish();
  // The literal is split after \x0f because a hex escape takes in every hex digit that follows,
  // and the A of "Alfa" is one.
  EXPECT_EQ(stream.str(),
            "\x0fRua\x12 Um\nCarimbo: \x0f"
            "Alfa Ltda\x12.\n\x0fRua\x12 Um\n");
}

TEST(TraceOutput, WritesOneObjectPerLineWhateverTheText) {
  std::ostringstream stream;
  const auto output = MakeTraceOutput(stream);
  // The byte E3 followed by an "o" is not valid UTF-8; the trace is expected to hold a replacement
  // character there, and to escape the quotes.
  output->AddRecord({.report = "rptA", .section = 8, .page = 1, .values = {{"pNome", "Jo\xE3o \"J\""}}});
  output->AddMessage(1, "um\ndois");
  output->Finish();
  EXPECT_EQ(stream.str(), R"({"report":"rptA","section":8,"page":1,"values":{"pNome":"Jo�o \"J\""},"row":{}}
{"message":"um\ndois","kind":1}
)");
}

TEST(PdfOutput, SizesEachPageAndEmbedsEachImageOnce) {
  std::ostringstream stream;
  const auto output = MakePdfOutput(stream);
  RenderedSection section = Lines({"┌─┐ Conceição", std::string(200, 'x')});
  // The three frame characters take 3 bytes each and the space one, so the bold begins at byte 10
  // and covers "Conc". The line of 200 is wider than either paper.
  section.bold = {{10, 14}};
  for (int page = 0; page < 4; ++page) {
    // DecodeImage remembers only the latest picture, so alternating the two yields four separate
    // Image objects. Embedding each once therefore has to go by the contents, not by the pointer.
    section.images = {{.image = DecodeImage(page % 2 ? Png(3, true) : Jpeg()), .columns = 4, .lines = 2}};
    output->BeginPage(page == 0 ? Paper::Landscape() : Paper::Portrait());
    output->AddSection(section, true);
    output->EndPage();
  }
  output->Finish();
  const std::string pdf = stream.str();
  EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
  // A4 is about 595 by 842 points and the box gives its width before its height, so the start of
  // the box tells the orientation.
  EXPECT_EQ(Occurrences(pdf, "/MediaBox [ 0 0 841"), 1);
  EXPECT_EQ(Occurrences(pdf, "/MediaBox [ 0 0 595"), 3);
  EXPECT_EQ(Occurrences(pdf, "/Subtype /Image"), 3);  // the translucent one with its mask
  EXPECT_EQ(Occurrences(pdf, "/SMask"), 1);
  EXPECT_GT(Occurrences(pdf, "DejaVuSansMono-Bold"), 0);
}

// The characters from `first` to `last`, each two bytes in UTF-8.
std::string TwoByteCharacters(char32_t first, char32_t last) {
  std::string text;
  for (char32_t c = first; c <= last; ++c)
    text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  return text;
}

// The streams of a PDF, decompressed, in the order of the file.
std::vector<std::string> Streams(const std::string& pdf) {
  std::vector<std::string> streams;
  const std::regex head(R"(/Length (\d+) /Filter /FlateDecode[^>]*>>\nstream\n)");
  for (auto match = std::sregex_iterator(pdf.begin(), pdf.end(), head); match != std::sregex_iterator(); ++match) {
    // Cut by the stated length, since compressed bytes may happen to contain any end marker.
    const std::string packed = pdf.substr(match->position() + match->length(), std::stoul((*match)[1]));
    // Room for 1 MiB; a stream that inflates to more makes uncompress fail, and the expectation
    // reports it.
    std::string data(1 << 20, '\0');
    uLongf size = data.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
    streams.push_back(data.substr(0, size));
  }
  return streams;
}

// A font holds 256 glyphs to a part; text copied from the page still reads as printed, and a reader finds each
// object where the table at the end says.
TEST(PdfOutput, SplitsAFontOfManyGlyphsIntoPartsAndListsEveryObject) {
  // 223 Latin, 57 Greek and 64 Cyrillic characters make 344: too many for one part of 256, and few
  // enough for two.
  const std::string latin = TwoByteCharacters(U'¡', U'ſ');
  const std::string greek = TwoByteCharacters(U'Α', U'ω'), cyrillic = TwoByteCharacters(U'А', U'я');
  // 200 bytes are 100 whole characters, so the cut splits none. The brackets and the backslash
  // have a meaning of their own in a PDF string, and the last line repeats a character that
  // already has a code.
  RenderedSection section = Lines({"Ana (Bia) \\ " + latin.substr(0, 200), latin.substr(200), greek + cyrillic, "Ж"});
  section.bold = {{0, 3}};
  std::ostringstream stream;
  const auto output = MakePdfOutput(stream);
  for (int page = 0; page < 10; ++page) {  // more pages than wait to be compressed
    output->BeginPage(Paper::Landscape());
    output->AddSection(section);
    output->EndPage();
  }
  output->Finish();
  const std::string pdf = stream.str();

  EXPECT_EQ(Occurrences(pdf, "/Type /Page /Parent"), 10);
  EXPECT_EQ(Occurrences(pdf, "/Subtype /Type0 /BaseFont /"), 3);  // two parts of the regular weight, one of bold
  std::string copied;
  for (const std::string& data : Streams(pdf)) {
    if (data.find("/Ordering (UCS)") != std::string::npos) copied += data;
  }
  for (const char* character : {"<0416>", "<03A9>", "<017F>", "<0028>", "<005C>", "<0041>"}) {
    EXPECT_GT(Occurrences(copied, character), 0) << character;
  }

  // The number after the last "startxref" is the byte offset of the table; 10 is the length of
  // that word and its line break. Below, 5 skips "xref\n".
  const std::size_t table = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
  ASSERT_TRUE(pdf.substr(table).starts_with("xref\n0 "));
  std::istringstream entries(pdf.substr(table + 5));
  int first = 0, count = 0;
  entries >> first >> count;
  EXPECT_GT(count, 10);
  for (int number = 0; number < count; ++number) {
    std::string offset, generation, kind;
    entries >> offset >> generation >> kind;
    // Entry 0 heads the list of free numbers and points at no object.
    if (number == 0) continue;
    EXPECT_EQ(kind, "n");
    EXPECT_TRUE(pdf.substr(std::stoul(offset)).starts_with(std::to_string(number) + " 0 obj\n")) << number;
  }
}

// The small face is drawn from its first column at 10/17 of the width and 4/5 of the height; the text after it goes
// back to the page's face in its own column.
TEST(PdfOutput, DrawsTheSmallFaceNarrowerAndLowerFromItsColumn) {
  RenderedSection section = Lines({"Carimbo: Alfa Ltda. Fim"});
  section.small = {{9, 18}};
  std::ostringstream stream;
  const auto output = MakePdfOutput(stream);
  output->BeginPage(Paper::Portrait());
  output->AddSection(section);
  output->Finish();
  std::string content;
  for (const std::string& data : Streams(stream.str())) {
    // Tm sets the text matrix, so the stream that has it is the page's drawing.
    if (data.find(" Tm\n") != std::string::npos) content = data;
  }
  const std::regex placement(R"(([\d.]+) 0 0 -([\d.]+) ([\d.]+) [\d.]+ Tm)");
  std::vector<std::array<double, 3>> matrices;
  for (auto match = std::sregex_iterator(content.begin(), content.end(), placement); match != std::sregex_iterator();
       ++match) {
    matrices.push_back({std::stod((*match)[1]), std::stod((*match)[2]), std::stod((*match)[3])});
  }
  // One matrix each for the text before the small face, the small face and the text after it.
  ASSERT_EQ(matrices.size(), 3u) << content;
  const auto [width, height, left] = matrices[0];
  const double column = width * PdfFont::kAdvance;
  EXPECT_NEAR(matrices[1][0], width * 10 / 17, 1e-4);
  EXPECT_NEAR(matrices[1][1], height * 0.8, 1e-4);
  EXPECT_NEAR(matrices[1][2], left + 9 * column, 1e-3);
  EXPECT_NEAR(matrices[2][0], width, 1e-4);
  // Nine small characters fill only 9 x 10/17, about 5.3, of their columns, yet the text after
  // them must start at column 18.
  EXPECT_NEAR(matrices[2][2], left + 18 * column, 1e-3);
}

// As on a disk that fills up: the print stops soon after, and does not go on to its end.
TEST(TextOutput, RaisesSoonAfterAWriteFails) {
  class FullAfter final : public std::streambuf {
   public:
    explicit FullAfter(std::streamsize room) : room_(room) {}

   private:
    // A single character goes through xsputn too, so it uses up the same room; the null pointer is
    // not read, as xsputn only counts.
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize count) override {
      const std::streamsize taken = std::min(count, room_);
      room_ -= taken;
      return taken;
    }
    std::streamsize room_;
  } full_after(100'000);
  std::ostream stream(&full_after);
  const auto output = MakeTextOutput(stream);
  // A page is about 1 KB, so the room ends near page 100. The bound of 10,000 leaves the output
  // space to buffer, yet lies far below the 100,000 pages asked for.
  const RenderedSection page = Lines({std::string(1000, 'x')});
  int pages = 0;
  const auto print = [&] {
    for (; pages < 100'000; ++pages) {
      output->BeginPage(Paper::Portrait());
      output->AddSection(page);
      output->EndPage();
    }
  };
  EXPECT_THROW(print(), Exception);
  EXPECT_LT(pages, 10'000);
}

TEST(PdfOutput, ADocumentThatPrintedNothingIsOneBlankPage) {
  std::ostringstream stream;
  MakePdfOutput(stream)->Finish();
  // The space after the 1 keeps a count such as 10 from matching.
  EXPECT_EQ(Occurrences(stream.str(), "/Count 1 "), 1);
}

TEST(Output, RaisesWhenTheStreamFails) {
  for (const auto make : {MakeTextOutput, MakePdfOutput, MakeTraceOutput}) {
    // A stream without a buffer is bad from the start. The calls before Finish stand outside the
    // expectation, so a raise from them would fail the test.
    std::ostream nowhere(nullptr);
    const auto output = make(nowhere);
    output->BeginPage(Paper::Portrait());
    output->AddSection(Lines({"um"}));
    EXPECT_THROW(output->Finish(), Exception);
  }
}

TEST(Image, DecodesPngAndJpegAndRefusesDamagedFiles) {
  for (const std::string& file : {Png(1), Jpeg()}) {
    const auto image = DecodeImage(file);
    EXPECT_EQ(std::pair(image->width, image->height), std::pair(1, 2));
    // JPEG is lossy, so the low four bits of each colour are ignored: 0xFFFE0000 passes as red.
    EXPECT_EQ(image->pixels.back() & 0xFFF0F0F0, 0xFFF00000);
    // From nothing, through a bare signature and half a file, to one that lacks only its last four
    // bytes, where both formats keep their end.
    for (const std::size_t size : {std::size_t{0}, std::size_t{4}, file.size() / 2, file.size() - 4}) {
      EXPECT_THROW(DecodeImage(file.substr(0, size)), Exception) << size;
    }
  }
}

}  // namespace
}  // namespace standalone
