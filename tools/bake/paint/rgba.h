#pragma once

#include <algorithm>
#include <cstdint>

namespace ashenveil::bake {

// A colour with its opacity, each channel from 0 to 1, not premultiplied.
struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  constexpr Rgba Faded(double opacity) const { return {r, g, b, a * opacity}; }
  constexpr double Brightness() const { return 0.3 * r + 0.55 * g + 0.15 * b; }
};

constexpr Rgba Hex(uint32_t rgb, double opacity = 1) {
  return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, opacity};
}

inline constexpr Rgba kInk = Hex(0x1a0f16);
inline constexpr Rgba kShadow = Hex(0x0c0818);
inline constexpr Rgba kLamplight = Hex(0xffbe62);
inline constexpr Rgba kGleam = Hex(0xfff6dc);

constexpr double Unit(double value) { return std::clamp(value, 0.0, 1.0); }
constexpr double Mix(double from, double to, double part) { return from + (to - from) * part; }

// Eases from 0 at `from` to 1 at `to`.
constexpr double Ease(double from, double to, double value) {
  const double part = Unit((value - from) / (to - from));
  return part * part * (3 - 2 * part);
}

constexpr Rgba Mix(Rgba from, Rgba to, double part) {
  return {Mix(from.r, to.r, part), Mix(from.g, to.g, part), Mix(from.b, to.b, part),
          Mix(from.a, to.a, part)};
}

// The colour in shade (-1) or in light (1). As in a painting, shade leans to violet and light to
// yellow; beyond 1 it burns out to white.
constexpr Rgba Tone(Rgba c, double tone) {
  if (tone < 0) {
    const Rgba deep{c.r * (0.1 + 0.14 * c.r), c.g * 0.13, c.b * 0.2 + 0.03, c.a};
    return Mix(c, deep, Unit(-tone));
  }
  const auto lift = [](double v, double rest) { return 1 - (1 - v) * (1 - v * 0.8) * rest; };
  const Rgba lit{lift(c.r, 0.77), lift(c.g, 0.82), lift(c.b, 0.87), c.a};
  return tone <= 1 ? Mix(c, lit, tone) : Mix(lit, {1, 1, 0.95, c.a}, Unit(tone - 1));
}

// An outline is a deep shade of the colour it rings, not black: it holds the thing's shape without
// cutting it out of the picture like a paper sticker.
constexpr Rgba InkFor(Rgba c) { return Mix(Tone(c, -0.8), kInk.Faded(c.a), 0.3); }

// To and from a premultiplied ARGB pixel.
constexpr uint32_t Pack(Rgba c) {
  const double alpha = Unit(c.a) * 255;
  const auto channel = [alpha](double v) { return static_cast<uint32_t>(Unit(v) * alpha + 0.5); };
  return channel(1) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

constexpr Rgba Unpack(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0) return {0, 0, 0, 0};
  const double scale = 1.0 / alpha;
  return {(pixel >> 16 & 255) * scale, (pixel >> 8 & 255) * scale, (pixel & 255) * scale,
          alpha / 255.0};
}

}  // namespace ashenveil::bake
