// Pictures that a section can show, such as the company's logo.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace standalone {

struct Image {
  std::string file;  // the bytes that it was decoded from, which are also its identity
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row, as premultiplied ARGB
};

// Decodes a PNG or JPEG file. Raises when the bytes are neither, or are damaged. Asking again for the same bytes, as
// a report does on each payslip, costs only their comparison.
std::shared_ptr<const Image> DecodeImage(std::string_view file);

}  // namespace standalone
