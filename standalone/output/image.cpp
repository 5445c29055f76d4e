/*
 * Turns the bytes of a PNG or JPEG file into rows of 32-bit ARGB pixels. DecodeImage picks the
 * decoder by the leading bytes; each decoder takes the size from the header, has Allocate check it
 * before any pixel is decoded, and then writes straight into the image's own buffer. A decoder
 * answers false when it fails, and DecodeImage turns that into an exception.
 */
#include "standalone/output/image.h"

// jpeglib.h needs <cstdio> before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstring>

#include "host/rtl/errors.h"
#include "standalone/output/cairo_ptr.h"

namespace standalone {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
// A few bytes of header can claim any size.
constexpr std::uint64_t kMostPixels = 25'000'000;
constexpr std::uint32_t kOpaque = 0xFF000000;

// The limit is 5000 x 5000 pixels. Both sides come from 32-bit header fields, so their 64-bit
// product cannot overflow, and a size that passes fits an int.
bool Allocate(Image& image, std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0 || width * height > kMostPixels) return false;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.resize(width * height);
  return true;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
  return number;
}

// Moves the caller's view forward, so that the next call goes on where this one stopped. Asking
// past the end is an error, which is how a PNG cut short fails.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
  std::string_view& rest = *static_cast<std::string_view*>(closure);
  if (length > rest.size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

bool DecodePng(Image& image) {
  constexpr std::size_t kWidthOffset = 16;
  constexpr std::size_t kHeightOffset = 20;
  std::string_view rest = image.file;
  if (rest.size() <= kHeightOffset) return false;
  if (!Allocate(image, BigEndianAt(rest, kWidthOffset), BigEndianAt(rest, kHeightOffset))) return false;
  const CairoPtr<cairo_surface_t> png(cairo_image_surface_create_from_png_stream(ReadBytes, &rest));
  const CairoPtr<cairo_surface_t> target(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * 4));
  const CairoPtr<cairo_t> context(cairo_create(target.get()));
  cairo_set_source_surface(context.get(), png.get(), 0, 0);
  cairo_paint(context.get());
  // A failed read gives cairo a surface in an error state, which the context takes over with its
  // source; this one check covers decoding and painting.
  return cairo_status(context.get()) == CAIRO_STATUS_SUCCESS;
}

// Print shops deliver logos in CMYK, which the file stores inverted.
std::uint32_t FromInvertedCmyk(std::uint32_t pixel) {
  unsigned char ink[4];
  std::memcpy(ink, &pixel, sizeof ink);
  // Inverted, 255 means no ink: 128 under a black of 255 stays 128, and under a black of 0 becomes
  // 0.
  const auto light = [&](int i) { return static_cast<std::uint32_t>(ink[i] * ink[3] / 255); };
  return kOpaque | light(0) << 16 | light(1) << 8 | light(2);
}

// libjpeg reports a failure through a handler that must not return, so nothing here may need a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::jmp_buf& on_failure, Image& image) {
  // The first pass gets 0; error_exit jumps back here with 1. The jump is valid only while this
  // function runs.
  if (setjmp(on_failure)) return false;
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(image.file.data()), image.file.size());
  jpeg_read_header(&jpeg, TRUE);
  if (!Allocate(image, jpeg.image_width, jpeg.image_height)) return false;
  // Either format takes four bytes a pixel, so a row fits its pixels. BGRA in little-endian memory
  // is already the ARGB word; CMYK is converted in place afterwards.
  if (jpeg.out_color_space != JCS_CMYK) jpeg.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(&image.pixels[std::size_t{jpeg.output_scanline} * jpeg.output_width]);
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  if (jpeg.out_color_space == JCS_CMYK) {
    for (std::uint32_t& pixel : image.pixels) pixel = FromInvertedCmyk(pixel);
  }
  return true;
}

bool DecodeJpeg(Image& image) {
  std::jmp_buf on_failure;
  jpeg_error_mgr errors{};
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  // Creating the decompressor clears the struct but keeps err and client_data, so a failure during
  // creation finds its way back too.
  jpeg.client_data = &on_failure;
  errors.error_exit = [](j_common_ptr info) { std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1); };
  // A file cut short is only a warning to libjpeg, which would paint the rest grey.
  errors.emit_message = [](j_common_ptr info, int) {
    if (info->err->msg_code == JWRN_JPEG_EOF) info->err->error_exit(info);
  };
  const bool decoded = ReadJpeg(jpeg, on_failure, image);
  jpeg_destroy_decompress(&jpeg);
  return decoded;
}

}  // namespace

std::shared_ptr<const Image> DecodeImage(std::string_view file) {
  thread_local std::shared_ptr<const Image> latest;
  if (latest && latest->file == file) return latest;
  auto image = std::make_shared<Image>();
  // Set before decoding, because both decoders read from this copy.
  image->file = file;
  const bool decoded =
      file.starts_with(kPngSignature) ? DecodePng(*image) : file.starts_with(kJpegSignature) && DecodeJpeg(*image);
  if (!decoded) throw Exception("A imagem não é um arquivo JPEG ou PNG válido.");
  // Reached only after success, so a damaged file leaves the thread's previous picture in place.
  latest = image;
  return latest;
}

}  // namespace standalone
