/*
 * Moves pictures between files and the premultiplied pixels of an Image by way of a GdkPixbuf,
 * which holds each channel as a byte of its own. Saving unpacks every pixel and rounds its
 * channels to bytes; loading packs the bytes again and attaches the bounds the caller gives, which
 * are not read from the file. When the pixbuf cannot be made, read or written, Fail throws.
 */
#include "tools/bake/paint/image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>
#include <stdexcept>

#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {
namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
  // The message is copied first, because g_clear_error frees it.
  const std::string what = file.string() + ": " + (error ? error->message : "not a picture");
  g_clear_error(&error);
  throw std::runtime_error(what);
}

// Rows may be padded, so a row's start comes from the rowstride, not from width times channels.
guchar* BytesAt(const Pixbuf& pixbuf, int x, int y) {
  return gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get()) +
         x * gdk_pixbuf_get_n_channels(pixbuf.get());
}

}  // namespace

bool Image::Opaque() const {
  return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

void SaveImage(const Image& image, const std::filesystem::path& file) {
  const bool jpeg = file.extension() == ".jpg";
  const Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, !jpeg, 8, image.width, image.height),
                      g_object_unref);
  if (!pixbuf) Fail(file, nullptr);
  for (int y = 0; y < image.height; ++y) {
    guchar* bytes = BytesAt(pixbuf, 0, y);
    for (int x = 0; x < image.width; ++x) {
      const auto [r, g, b, a] = Unpack(image.pixels[y * image.width + x]);
      // Storing to a byte truncates, so 0.5 is added to round: a channel of 0.5 gives 127.5 + 0.5
      // = 128.
      for (const double channel : {r, g, b}) *bytes++ = Unit(channel) * 255 + 0.5;
      if (!jpeg) *bytes++ = a * 255 + 0.5;
    }
  }
  GError* error = nullptr;
  if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), jpeg ? "jpeg" : "png", &error,
                       jpeg ? "quality" : "compression", jpeg ? "90" : "3", nullptr)) {
    Fail(file, error);
  }
}

Image LoadImage(const std::filesystem::path& file, Rect bounds) {
  GError* error = nullptr;
  const Pixbuf pixbuf(gdk_pixbuf_new_from_file(file.c_str(), &error), g_object_unref);
  if (!pixbuf) Fail(file, error);
  const bool has_alpha = gdk_pixbuf_get_has_alpha(pixbuf.get());
  Image image{gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()), {}, bounds};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const guchar* bytes = BytesAt(pixbuf, x, y);
      const uint32_t rgb = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
      // Without alpha a pixel has three bytes, and bytes[3] would belong to its neighbour.
      image.pixels.push_back(Pack(Hex(rgb, has_alpha ? bytes[3] / 255.0 : 1)));
    }
  }
  return image;
}

}  // namespace ashenveil::bake
