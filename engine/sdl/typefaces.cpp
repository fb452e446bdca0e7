/*
 * Measures and draws text with SDL_ttf. FaceOf loads a font when it is first asked for and keeps
 * it, even if it failed to open. Width measures at one large size, remembers the result and scales
 * it. Render draws the glyphs at their real size, takes their alpha as coverage, and paints up to
 * three layers from back to front: shadow, outline, text. The first two are made by Spread, which
 * lays shifted copies of the ink over each other.
 */
#include "engine/sdl/typefaces.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/sdl/handle.h"

namespace ashenveil {
namespace {

using TtfFont = Handle<TTF_Font, TTF_CloseFont>;

constexpr const char* kFontFiles[] = {"assets/fonts/regular.ttf", "assets/fonts/bold.ttf",
                                      "assets/fonts/italic.ttf"};

// Texts are measured large and the result is scaled, so lines break alike in every window.
constexpr int kMeasuringSize = 256;
constexpr size_t kMostRememberedWidths = 4096;

// Point sizes are whole numbers; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

// These are parts of the text's size.
constexpr double kBaselineBelowMiddle = 0.3;
constexpr double kShadowDrop = 0.07;
constexpr double kShadowSoftness = 0.09;

constexpr double kShadowAlpha = 0.75;
constexpr double kWidestOutline = 16;  // pixels

TtfFont OpenFont(const std::string& file) {
  // SDL reads these bytes in place, without a copy, so the string must stay unchanged for as long
  // as the font is open. SDL_TRUE leaves closing the reader to SDL_ttf.
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  TtfFont font(bytes ? TTF_OpenFontRW(bytes, SDL_TRUE, kMeasuringSize) : nullptr);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  return font;
}

Coverage CoverageOf(const SDL_Surface& glyphs, const Bitmap& bitmap, int margin) {
  Coverage coverage(bitmap.pixels.size());
  for (int y = 0; y < glyphs.h; ++y) {
    // The pitch is in bytes and may be more than the row's pixels take.
    const auto* row = static_cast<const Pixel*>(glyphs.pixels) + y * glyphs.pitch / sizeof(Pixel);
    std::transform(row, row + glyphs.w, &coverage[(y + margin) * bitmap.width + margin],
                   [](Pixel pixel) { return pixel >> 24; });
  }
  return coverage;
}

// Lays ink, each byte times `share` / 256, over `spread` wherever it is darker.
void Darken(uint8_t* spread, const uint8_t* ink, int count, int share) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i shares = _mm_set1_epi16(static_cast<int16_t>(share));
  for (; i + 16 <= count; i += 16) {
    __m128i laid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + i));
    if (share != 256) {
      // Bytes are widened to 16 bits to be multiplied. The largest product, 255 * 256 = 65280,
      // still fits as an unsigned number, hence the shift that brings in zeros.
      const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(laid, zero), shares), 8);
      const __m128i high =
          _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(laid, zero), shares), 8);
      laid = _mm_packus_epi16(low, high);
    }
    auto* into = reinterpret_cast<__m128i*>(spread + i);
    _mm_storeu_si128(into, _mm_max_epu8(_mm_loadu_si128(into), laid));
  }
#endif
  // Takes the last bytes, fewer than 16, or all of them without SSE2. Ink of 200 at a share of 128
  // gives 100.
  for (; i < count; ++i) spread[i] = std::max(spread[i], static_cast<uint8_t>(ink[i] * share >> 8));
}

}  // namespace

Coverage Spread(const Coverage& ink, int width, double radius, double softness, int drop) {
  Coverage spread(ink.size());
  const int reach = static_cast<int>(radius + softness);
  const int count = static_cast<int>(ink.size());
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full strength up to `radius`, then a straight fall to 0. With radius 2 and softness 1, the
      // offset (2, 1) is 2.236 away and gets 0.764, a share of 195. Softness must be over 0, as it
      // divides.
      const double strength = std::min((radius + softness - std::hypot(dx, dy)) / softness, 1.0);
      if (strength <= 0) continue;
      const int share = static_cast<int>(strength * 256);
      // The whole bitmap moves as one flat array, so without enough margin ink would run over into
      // a neighbouring row. At a width of 10, dy = -1 and dx = 2 shift by -8: ink from index 8 on
      // lands at 0, and the last 8 places get none.
      const int shift = (dy + drop) * width + dx + drop;
      const int from = std::max(shift, 0);
      const int to = count + std::min(shift, 0);
      if (to > from) Darken(&spread[from], &ink[from - shift], to - from, share);
    }
  }
  return spread;
}

namespace {

void Paint(Bitmap& bitmap, const Coverage& coverage, Pixel paint) {
  for (size_t i = 0; i < coverage.size(); ++i) {
    bitmap.pixels[i] = Over(Scaled(paint, coverage[i] + 1), bitmap.pixels[i]);
  }
}

}  // namespace

struct Typefaces::Face {
  // The open fonts read from this string, so it is declared first and destroyed last.
  std::string file;
  TtfFont measuring;
  // Kept apart from `measuring` because Render changes its size, while the remembered widths need
  // a fixed one.
  TtfFont drawing;
  std::unordered_map<std::string, int> widths;  // at the measuring size
};

Typefaces::Typefaces(const Files& files, Trace& trace) : files_(files), trace_(trace) {
  TTF_Init();
}

Typefaces::~Typefaces() {
  // The fonts must be closed before SDL_ttf shuts down.
  faces_ = {};
  TTF_Quit();
}

Typefaces::Face& Typefaces::FaceOf(Font font) {
  const size_t index = std::min(static_cast<size_t>(font), faces_.size() - 1);
  std::unique_ptr<Face>& face = faces_[index];
  if (face) return *face;
  face = std::make_unique<Face>();
  face->file = files_.Read(kFontFiles[index]).value_or("");
  face->measuring = OpenFont(face->file);
  face->drawing = OpenFont(face->file);
  if (!face->drawing) {
    trace_.Error(std::string("the font ") + kFontFiles[index] + " is missing or damaged");
  }
  return *face;
}

double Typefaces::Width(std::string_view text, Font font, double size) {
  Face& face = FaceOf(font);
  // Without a font, a byte counts as half the size: four bytes at size 20 are 40 wide.
  if (!face.measuring) return static_cast<double>(text.size()) * size / 2;
  if (face.widths.size() >= kMostRememberedWidths) face.widths.clear();
  const auto [entry, is_new] = face.widths.try_emplace(std::string(text), 0);
  // The text given may lack a closing zero; the key made from it has one.
  if (is_new) TTF_SizeUTF8(face.measuring.get(), entry->first.c_str(), &entry->second, nullptr);
  return entry->second * size / kMeasuringSize;
}

Lettering Typefaces::Render(const std::string& text, const TextStyle& style, double scale) {
  TTF_Font* font = FaceOf(style.font).drawing.get();
  const double size = style.size * scale;
  // A size of 20.3 pixels becomes 162 points, which is 20.25 pixels.
  const auto points = static_cast<int>(std::lround(size * kPointsPerPixel));
  if (!font || size < 1 || TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch) != 0) {
    return {};
  }
  const Handle<SDL_Surface, SDL_FreeSurface> glyphs(
      TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (!glyphs) return {};

  const double outline = std::clamp(style.outline * scale, 0.0, kWidestOutline);
  const double softness = style.shadow ? 1 + size * kShadowSoftness : 1;
  const int drop = style.shadow ? static_cast<int>(std::ceil(size * kShadowDrop)) : 0;
  // At size 40 with a shadow and an outline of 2, softness is 4.6 and drop 3, so the margin is 7 +
  // 3 = 10 on each side.
  const int margin = static_cast<int>(std::ceil(outline + softness)) + drop;
  Bitmap bitmap(glyphs->w + 2 * margin, glyphs->h + 2 * margin);
  const Coverage ink = CoverageOf(*glyphs, bitmap, margin);
  if (style.shadow) {
    Paint(bitmap, Spread(ink, bitmap.width, outline, softness, drop),
          Premultiplied({0, 0, 0}, kShadowAlpha));
  }
  if (outline > 0) {
    Paint(bitmap, Spread(ink, bitmap.width, outline, 1, 0), Premultiplied(style.outline_color, 1));
  }
  Paint(bitmap, ink, Premultiplied(style.color, 1));
  return {std::move(bitmap), {margin, margin + TTF_FontAscent(font) - size * kBaselineBelowMiddle}};
}

}  // namespace ashenveil
