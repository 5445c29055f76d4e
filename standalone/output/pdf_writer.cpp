#include "standalone/output/pdf_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "host/rtl/errors.h"
#include "standalone/output/stream_check.h"

namespace standalone {
namespace {

// The fastest level: the default one makes files a tenth smaller, and takes twice as long.
constexpr int kCompression = 1;
// Binary bytes on the second line tell programs that move files that this one is not text.
constexpr char kHeader[] = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";

}  // namespace

void AppendNumber(std::string& out, double value, int decimals) {
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0"
  char digits[64];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) throw Exception("Não foi possível gerar o PDF: número fora de escala.");
  char* last = end;
  if (decimals > 0) {
    while (last[-1] == '0') --last;
    if (last[-1] == '.') --last;
  }
  out.append(digits, last);
}

void AppendShortNumber(std::string& out, double value) {
  constexpr int kDigits = 6;
  constexpr double kLeast = 1e-4, kMost = 1e5;  // outside, the shortest form would need an exponent
  if (std::abs(value) < kLeast || std::abs(value) >= kMost) return AppendNumber(out, value);
  char digits[32];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kDigits);
  if (error != std::errc()) return AppendNumber(out, value);
  out.append(digits, end);
}

PdfWriter::PdfWriter(std::ostream& stream) : stream_(stream), deflater_(std::make_unique<z_stream>()) {
  if (deflateInit(deflater_.get(), kCompression) != Z_OK) throw Exception("Não foi possível gerar o PDF.");
  Write(kHeader);
}

PdfWriter::~PdfWriter() { deflateEnd(deflater_.get()); }

int PdfWriter::Reserve() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size() - 1);
}

void PdfWriter::Write(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));  // the caller checks the stream
  written_ += bytes.size();
}

void PdfWriter::BeginObject(int number) {
  offsets_.at(number) = written_;
  Write(std::to_string(number) + " 0 obj\n");
}

void PdfWriter::WriteObject(int number, std::string_view body) {
  BeginObject(number);
  Write(body);
  Write("\nendobj\n");
}

void PdfWriter::WriteStream(int number, std::string_view data, std::string_view dictionary) {
  z_stream& z = *deflater_;
  deflateReset(&z);
  compressed_.resize(deflateBound(&z, data.size()));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(compressed_.data());
  z.avail_out = static_cast<uInt>(compressed_.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw Exception("Não foi possível gerar o PDF: falha ao comprimir.");
  compressed_.resize(z.total_out);

  BeginObject(number);
  scratch_ = "<< /Length " + std::to_string(compressed_.size()) + " /Filter /FlateDecode";
  if (!dictionary.empty()) (scratch_ += ' ') += dictionary;
  scratch_ += " >>\nstream\n";
  Write(scratch_);
  Write(compressed_);
  Write("\nendstream\nendobj\n");
}

void PdfWriter::Finish(int catalog) {
  const std::uint64_t table = written_;
  std::string out = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
  for (std::size_t number = 1; number < offsets_.size(); ++number) {
    if (offsets_[number] == 0) throw Exception("Não foi possível gerar o PDF: objeto " + std::to_string(number) + ".");
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[number]));
    out += entry;
  }
  out += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root " + std::to_string(catalog) +
         " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
  Write(out);
  stream_.flush();
  CheckWritten(stream_);
}

}  // namespace standalone
