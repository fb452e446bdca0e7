#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/sdl/bitmap.h"
#include "engine/text.h"
#include "engine/trace.h"

namespace ashenveil {

// How much of each pixel of a bitmap is inked, from 0 to 255.
using Coverage = std::vector<uint8_t>;

// Spreads the ink by `radius`, fading out over `softness` more, and moves it right and down by
// `drop`, for outlines and shadows. The bitmap's margin must have room for all three.
Coverage Spread(const Coverage& ink, int width, double radius, double softness, int drop);

// A run of text as pixels, with its outline and shadow.
struct Lettering {
  Bitmap bitmap;
  Vec origin;  // the left end of the run's middle height, within the bitmap
};

// The game's three fonts. One that is missing is traced once; its texts take room but stay blank.
class Typefaces : public Fonts {
 public:
  Typefaces(const Files& files, Trace& trace);
  ~Typefaces() override;

  double Width(std::string_view text, Font font, double size) override;
  // `scale` is pixels to a field unit.
  Lettering Render(const std::string& text, const TextStyle& style, double scale);

 private:
  struct Face;
  Face& FaceOf(Font font);

  const Files& files_;
  Trace& trace_;
  std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace ashenveil
