// Both decoders write straight into the bitmap. A surface in between would double the memory that a
// backdrop needs, and touching fresh memory takes longer than the decoding itself.

#include "engine/sdl/picture_file.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>

// It needs <cstdio> first.
#include <jpeglib.h>

namespace ashenveil {
namespace {

constexpr bool kBlueFirst = std::endian::native == std::endian::little;
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr unsigned kLongestSide = 16384;

bool IsSoundSize(unsigned width, unsigned height) {
  return width <= kLongestSide && height <= kLongestSide;
}

// The library reports an error by a long jump, so all that needs cleaning up is a member.
class JpegReader {
 public:
  JpegReader() {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = &on_error_;
    errors_.output_message = [](j_common_ptr) {};
    errors_.error_exit = [](j_common_ptr jpeg) {
      std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
    };
  }
  JpegReader(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

  std::optional<Bitmap> Read(std::string_view bytes) {
    if (setjmp(on_error_) != 0) return std::nullopt;
    jpeg_create_decompress(&jpeg_);
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg_, TRUE);
    if (!IsSoundSize(jpeg_.image_width, jpeg_.image_height)) return std::nullopt;
    jpeg_.out_color_space = kBlueFirst ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&jpeg_);
    bitmap_ = Bitmap(static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height));
    for (int y = 0; y < bitmap_.height; ++y) {
      auto* row = reinterpret_cast<JSAMPLE*>(bitmap_.Row(y));
      jpeg_read_scanlines(&jpeg_, &row, 1);
    }
    // The library makes up what a short or garbled file lacks, and only warns: the rest of such a
    // picture would be grey.
    if (errors_.num_warnings > 0) return std::nullopt;
    return std::move(bitmap_);
  }

 private:
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf on_error_{};
  Bitmap bitmap_;
};

std::optional<Bitmap> ReadPng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (!IsSoundSize(png.width, png.height)) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = kBlueFirst ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  for (Pixel& pixel : bitmap.pixels) {
    const uint32_t alpha = pixel >> 24;
    if (alpha != 0xFF) pixel = Scaled(pixel | 0xFF000000, alpha + 1);
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> ReadPicture(std::string_view bytes) {
  return bytes.starts_with(kJpegSignature) ? JpegReader().Read(bytes) : ReadPng(bytes);
}

}  // namespace ashenveil
