#include "tools/bake/paint/effects.h"

#include <algorithm>
#include <cmath>

namespace ashenveil::bake {
namespace {

constexpr double kContactReach = 22;  // units, with the shade that a loose thing casts all round

uint32_t Over(uint32_t front, uint32_t back) {
  const uint32_t rest = 255 - (front >> kAlphaShift);
  uint32_t pixel = front;
  for (int shift = 0; shift <= kAlphaShift; shift += 8) {
    pixel += (back >> shift & 255) * rest / 255 << shift;
  }
  return pixel;
}

void PaintBehind(Image& image, const Plane& mask, Vec offset, Rgba color) {
  const int dx = static_cast<int>(std::lround(offset.x));
  const int dy = static_cast<int>(std::lround(offset.y));
  for (int y = std::max(dy, 0); y < image.height + std::min(dy, 0); ++y) {
    for (int x = std::max(dx, 0); x < image.width + std::min(dx, 0); ++x) {
      const float cover = mask.At(x - dx, y - dy);
      uint32_t& pixel = image.pixels[y * image.width + x];
      if (cover > 0.002f && pixel >> kAlphaShift < 255)
        pixel = Over(pixel, Pack(color.Faded(cover)));
    }
  }
}

void Blur(Image& image, double radius) {
  std::vector<uint32_t> blurred(image.pixels.size());
  for (int shift = kAlphaShift; shift >= 0; shift -= 8) {
    const Plane channel = ChannelOf(image, shift).Blurred(radius);
    for (size_t i = 0; i < blurred.size(); ++i) {
      const auto value = static_cast<uint32_t>(Unit(channel.values[i]) * 255 + 0.5);
      blurred[i] |= std::min(value, shift == kAlphaShift ? 255 : blurred[i] >> kAlphaShift)
                    << shift;
    }
  }
  image.pixels = std::move(blurred);
}

void Recolor(Image& image, const Effects& effects) {
  const Rgba tint = Mix(Rgba{1, 1, 1}, effects.tint, effects.tint.a);
  for (uint32_t& pixel : image.pixels) {
    if (pixel == 0) continue;
    const Rgba old = Unpack(pixel);
    const Rgba tinted = Tone({old.r * tint.r, old.g * tint.g, old.b * tint.b}, -effects.shade);
    Rgba color = Mix(tinted, effects.haze, effects.haze.a);
    color.a = old.a;
    pixel = Pack(color);
  }
}

// A carving's grain runs at `carved` radians on the picture, and its rounding is cut by the knife
// into a few flat facets: the light steps from one to the next instead of sliding.
void Cast(Image& image, const Material& material, std::optional<double> carved,
          double pixels_per_unit) {
  const Vec along = carved ? Vec{std::cos(*carved), std::sin(*carved)} : Vec{1, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.pixels[y * image.width + x];
      if (pixel == 0) continue;
      const Rgba old = Unpack(pixel);
      double light = old.Brightness();
      if (carved) {
        constexpr double kFacets = 5;
        const double step = std::floor(light * kFacets) / kFacets;
        const double edge = Ease(0.55, 1.0, light * kFacets - std::floor(light * kFacets));
        light = 0.55 * light + 0.45 * (step + edge / kFacets);
      }
      const Vec at{x * along.x + y * along.y, y * along.x - x * along.y};
      const double tone = 0.85 * light - 0.52 - 0.35 * Ease(0.14, 0.06, old.Brightness()) +
                          0.7 * TextureTone(material.texture, at / pixels_per_unit);
      pixel = Pack(Tone(material.color, tone).Faded(old.a));
    }
  }
}

// Stone after its casting: the edge of each piece darkens into a line of its own shade, grime and
// old rain settle in a band inside that edge and in the shade, and the stone's grain shows in
// small dark pits there, while the lit middle keeps its clean face.
void Weather(Image& image, const Material& material, double pixels_per_unit) {
  const Plane cover = ChannelOf(image, kAlphaShift);
  const double edge_px = std::clamp(1.7 * pixels_per_unit, 2.2, 4.5);
  const Plane inner = cover.Spread(-edge_px);
  const Plane tight = cover.Spread(-std::max(1.0, edge_px * 0.5));
  const Plane near = cover.Blurred(std::clamp(3 * pixels_per_unit, 3.0, 9.0));
  const Rgba grime = Tone(Mix(material.color, Hex(0x4c4030), 0.55), -0.35);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.pixels[y * image.width + x];
      if (pixel == 0) continue;
      const Rgba old = Unpack(pixel);
      const float a = cover.At(x, y);
      // Of the pixels that the edge only partly covers too, so that no pale fringe is left.
      const double edge = 0.55 * Unit(1 - inner.At(x, y) / a) + 0.45 * Unit(1 - tight.At(x, y) / a);
      const double recess = Unit(1.3 * (a - near.At(x, y)));
      const double shade = Unit((material.color.Brightness() - old.Brightness()) * 2.5);
      const Vec at = Vec{static_cast<double>(x), static_cast<double>(y)} / pixels_per_unit;
      const double pits = Unit(-2.5 * TextureTone(material.texture, at * 1.7));
      const double blotch = Unit(0.5 + 1.6 * TextureTone(Texture::kStone, at * 0.23));
      Rgba color = Mix(old, grime, Unit((0.24 * recess + 0.16 * shade) * (0.45 + blotch)));
      color = Tone(color, -0.28 * pits * (0.35 * recess + 0.65 * shade));
      color = Mix(color, Tone(Mix(material.color, Hex(0x3a2c24), 0.45), -0.62), 0.9 * edge);
      color.a = old.a;
      pixel = Pack(color);
    }
  }
}

// Where a thing meets the surface it rests on: the lowest fifth of its outline, pressed into a flat
// soft band at its foot, as wide as the thing is there.
Plane Footprint(const Plane& cover, double pixels_per_unit) {
  constexpr float kInk = 0.3f;
  Plane print(cover.width, cover.height);
  int top = cover.height;
  int bottom = -1;
  for (int y = 0; y < cover.height; ++y) {
    for (int x = 0; x < cover.width; ++x) {
      if (cover.At(x, y) < kInk) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (bottom < 0) return print;
  const int foot = bottom - std::max(1, (bottom - top) / 5);
  std::vector<float> across(cover.width);
  int left = cover.width;
  int right = -1;
  for (int x = 0; x < cover.width; ++x) {
    for (int y = std::max(foot, 0); y <= bottom; ++y)
      across[x] = std::max(across[x], cover.At(x, y));
    if (across[x] >= kInk) left = std::min(left, x), right = std::max(right, x);
  }
  if (right < 0) return print;
  const double half_height =
      std::clamp((right - left) * 0.09, 2 * pixels_per_unit, 9 * pixels_per_unit);
  const double middle = bottom + half_height * 0.2;
  for (int x = 0; x < cover.width; ++x) {
    if (across[x] <= 0) continue;
    for (int y = std::max(0, static_cast<int>(middle - 3 * half_height));
         y < std::min(cover.height, static_cast<int>(middle + 3 * half_height)); ++y) {
      const double off = (y - middle) / half_height;
      print.At(x, y) = static_cast<float>(std::min(1.0, 1.6 * across[x]) * std::exp(-off * off));
    }
  }
  return print.Blurred(half_height * 0.9);
}

}  // namespace

bool Effects::Any() const {
  return opacity < 1 || blur > 0 || tint.a > 0 || shade != 0 || haze.a > 0 ||
         blend != Blend::kOver || shadow > 0 || contact > 0 || glow.a > 0 || toward || cast;
}

Plane ChannelOf(const Image& image, int shift) {
  Plane plane(image.width, image.height);
  for (size_t i = 0; i < plane.values.size(); ++i) {
    plane.values[i] = static_cast<float>(image.pixels[i] >> shift & 255) / 255;
  }
  return plane;
}

namespace {

// Whether a painted pixel is of about the colour `body` in light or in shade.
bool Alike(uint32_t pixel, Rgba body) {
  if (pixel >> kAlphaShift < 200) return false;
  const Rgba seen = Unpack(pixel);
  const double seen_sum = seen.r + seen.g + seen.b + 0.05;
  const double body_sum = body.r + body.g + body.b + 0.05;
  const double ratio = seen_sum / body_sum;
  if (ratio < 0.4 || ratio > 1.9) return false;
  const double hue = std::abs(seen.r / seen_sum - body.r / body_sum) +
                     std::abs(seen.g / seen_sum - body.g / body_sum) +
                     std::abs(seen.b / seen_sum - body.b / body_sum);
  return hue < 0.09;
}

}  // namespace

void AddOutline(Image& image, const Plane& mask, double pixels, Rgba body, const Image& below) {
  const Rgba ink = InkFor(body);
  const Plane near = mask.Spread(pixels * 0.8);
  // Which way the thing lies from each pixel of its outline: the line fades on its lit edge, at
  // the upper left, where a painter lets the light eat into it. Only over paint, though: a thing
  // painted alone, to be laid on a scene later, keeps the whole line that picks it out there.
  const Plane soft = mask.Blurred(std::max(pixels * 0.7, 1.0));
  Plane line = near;
  for (int y = 1; y < mask.height; ++y) {
    for (int x = 1; x < mask.width; ++x) {
      if (mask.At(x, y) >= 1) {
        line.At(x, y) = 0;
        continue;
      }
      const double heavier = near.At(x - 1, y - 1) * std::min(pixels * 0.4, 1.0);
      const Vec inward = soft.Slope(x, y);
      const double steep = inward.Length();
      const double lit = steep > 1e-4 ? (inward.x * 0.62 + inward.y * 0.78) / steep : 0;
      const uint32_t under = below.pixels[y * below.width + x];
      const double seam = Alike(under, body) ? 0.6 : 1;
      const double eaten = (under >> kAlphaShift) / 255.0 * 0.45 * Ease(0.2, 0.9, lit);
      line.At(x, y) =
          static_cast<float>(std::max<double>(near.At(x, y), heavier) * seam * (1 - eaten));
    }
  }
  PaintBehind(image, line, {}, {ink.r, ink.g, ink.b, std::sqrt(ink.a)});
}

void Recede(Image& image, Vec vanish, double near_x) {
  const Image flat = image;
  const double eye = vanish.y - image.bounds.y;
  for (int x = 0; x < image.width; ++x) {
    const double size = std::max((image.bounds.x + x - vanish.x) / (near_x - vanish.x), 0.05);
    const auto row = [&](int y) {
      return y < 0 || y >= flat.height ? 0 : flat.pixels[y * flat.width + x];
    };
    for (int y = 0; y < image.height; ++y) {
      const double from = eye + (y - eye) / size;
      const int above = static_cast<int>(std::floor(from));
      uint32_t pixel = 0;
      for (int shift = 0; shift <= kAlphaShift; shift += 8) {
        const double value =
            Mix(row(above) >> shift & 255, row(above + 1) >> shift & 255, from - above);
        pixel |= static_cast<uint32_t>(value + 0.5) << shift;
      }
      image.pixels[y * image.width + x] = pixel;
    }
  }
}

double ReachOf(const Effects& effects) {
  const double shadow = effects.shadow > 0 ? effects.shadow_offset.Length() * 2.2 + 4 : 0;
  const double contact = effects.contact > 0 ? kContactReach : 0;
  return effects.blur * 2 +
         std::max({shadow, contact, effects.glow.a > 0 ? effects.glow_size * 2 : 0}) + 1;
}

void ApplyEffects(Image& image, const Effects& effects, double pixels_per_unit) {
  if (effects.cast) Cast(image, *effects.cast, effects.carved, pixels_per_unit);
  if (effects.cast && effects.weathered) Weather(image, *effects.cast, pixels_per_unit);
  if (effects.tint.a > 0 || effects.shade != 0 || effects.haze.a > 0) Recolor(image, effects);
  if (effects.blur > 0) Blur(image, effects.blur * pixels_per_unit * 0.8);
  if (effects.shadow <= 0 && effects.contact <= 0 && effects.glow.a <= 0) return;
  const Plane cover = ChannelOf(image, kAlphaShift);
  if (effects.contact > 0) {
    PaintBehind(image, Footprint(cover, pixels_per_unit), {}, kShadow.Faded(effects.contact));
  }
  if (effects.shadow > 0) {
    const Vec offset = effects.shadow_offset * pixels_per_unit;
    PaintBehind(image, cover.Blurred(offset.Length() * 0.55 + 2), offset,
                kShadow.Faded(effects.shadow));
  }
  if (effects.glow.a > 0) {
    PaintBehind(image, cover.Blurred(effects.glow_size * pixels_per_unit * 0.9), {},
                effects.glow.Faded(1.5));
  }
}

}  // namespace ashenveil::bake
