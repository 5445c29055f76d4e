// The objects of a PDF file, written one after the other to a stream, and the table that finds them.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace standalone {

// Appends `value` with at most `decimals` decimals and no trailing zeros, as PDF reads numbers.
void AppendNumber(std::string& out, double value, int decimals = 6);
// Appends `value` with six significant digits, enough for a point on the page.
void AppendShortNumber(std::string& out, double value);

class PdfWriter {
 public:
  explicit PdfWriter(std::ostream& stream);
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;
  ~PdfWriter();

  // A number for an object that is written later, so that others can refer to it first.
  int Reserve();

  // Writes object `number`, whose body is `body`.
  void WriteObject(int number, std::string_view body);
  // Writes object `number` as a stream of `data`, compressed; `dictionary` holds the other entries, if any.
  void WriteStream(int number, std::string_view data, std::string_view dictionary = {});

  // Writes the table of objects and the trailer. Every reserved object must have been written.
  void Finish(int catalog);

 private:
  void Write(std::string_view bytes);
  void BeginObject(int number);

  std::ostream& stream_;
  std::uint64_t written_ = 0;
  std::vector<std::uint64_t> offsets_{0};  // by object number; object 0 heads the free list
  std::unique_ptr<z_stream> deflater_;
  std::string compressed_;
  std::string scratch_;
};

}  // namespace standalone
