#include "tools/bake/paint/material.h"

#include "tools/bake/paint/noise.h"

namespace ashenveil::bake {
namespace {

// 1 along the lines where the noise passes nought, 0 away from them.
double Vein(double noise, double width) { return 1 - Ease(0, width, std::abs(noise)); }

// Flat patches with soft edges, like dabs of a loaded brush.
double Dabs(double noise) { return Ease(0.1, 0.22, noise) - Ease(0.12, 0.26, -noise); }

double Facets(Vec at) {
  const auto cell = [](double along) { return static_cast<uint64_t>(along / 17 + 1e6); };
  return Dice(cell(at.x + at.y * 0.5) * 7919 + cell(at.y * 0.9 - at.x * 0.7) * 104729 +
              cell(at.y + at.x * 0.1))
      .Spread(0.3);
}

}  // namespace

double TextureTone(Texture texture, Vec at) {
  const auto [x, y] = at;
  switch (texture) {
    case Texture::kPaint:
      return 0.06 * Dabs(Clouds(x / 30, y / 17)) + 0.05 * Noise(x / 5, y / 1.6) +
             0.035 * Clouds(x / 11, y / 9);
    case Texture::kGrain: {
      const double flow = y + 7 * Noise(x / 90, y / 34);
      return 0.17 * Clouds(x / 150, flow / 12) + 0.08 * Noise(x / 30, flow / 1.4) -
             0.2 * Vein(Noise(x / 190, flow / 9), 0.09);
    }
    case Texture::kBark: {
      const double ridges = Clouds(x / 70, (y + 6 * Noise(x / 40, y / 30)) / 13);
      return 0.16 * Dabs(ridges) - 0.36 * Vein(ridges, 0.12) + 0.1 * Noise(x / 9, y / 2) + 0.06;
    }
    case Texture::kStone: {
      const double patches = Clouds(x / 34, y / 26);
      return 0.08 * Dabs(patches) + 0.12 * patches + 0.11 * Clouds(x / 7, y / 6) -
             0.24 * Ease(0.6, 0.8, Noise(x / 3.1, y / 2.7)) -
             0.12 * Ease(0.55, 0.75, Noise(x / 9, y / 8));
    }
    case Texture::kMarble:
      return 0.08 * Clouds(x / 50, y / 40) - 0.2 * Vein(Clouds((x + y) / 150, (y - x) / 70), 0.06);
    case Texture::kMetal: return 0.11 * Clouds(x / 17, y / 14) + 0.04 * Noise(x / 12, y / 0.9);
    case Texture::kGem: return Facets(at);
    case Texture::kPaper: return 0.06 * Clouds(x / 70, y / 60) + 0.035 * Clouds(x / 6, y / 4);
    case Texture::kWeave:
      return 0.13 * Noise(x / 70, y / 16) + 0.08 * (Noise(x / 7, y) + Noise(x, y / 7)) +
             0.05 * Clouds(x / 25, y / 20);
    case Texture::kTwist:
      return 0.25 - 0.7 * Vein(std::sin((x + y * 0.8) * 0.55), 0.7) + 0.1 * Noise(x, y / 3);
    case Texture::kFur:
      return 0.2 * Noise(x / 10, (y + 4 * Noise(x / 20, y / 20)) / 1.5) +
             0.14 * Clouds(x / 22, y / 12);
    case Texture::kHair: {
      const double strands = Noise(x / 55, (y + 5 * Noise(x / 26, y / 40)) / 2.6);
      return 0.13 * strands - 0.16 * Vein(strands, 0.14);
    }
    case Texture::kRipple:
      return 0.14 * Clouds(x / 40, y / 12) + 0.25 * Vein(Noise(x / 34, y / 10), 0.08);
    case Texture::kFlame: return 0.25 * Clouds(x / 30, y / 12);
    case Texture::kSmooth: return 0;
  }
  return 0;
}

Rgba ColorAt(const Material& material, const SurfacePoint& point, const Modelling& modelling) {
  const double texture = TextureTone(material.texture, point.at);
  if (material.texture == Texture::kFlame) {
    return Tone(material.color, point.depth * 1.7 - 0.25 + texture);
  }
  const Vec facing = point.facing;
  const double lit = -(facing.x * 0.62 + facing.y * 0.78);
  const double steep = facing.x * facing.x + facing.y * facing.y;
  // The key light falls across the whole thing as well as on its edges: the side turned from it
  // sinks into shade, so that no two things stand side by side equally lit.
  double tone = texture + modelling.across * point.sweep + 0.56 * lit - 0.14 * steep;
  if (material.texture == Texture::kMetal) {
    tone += material.shine * (0.27 * std::sin(point.sweep * 4.5 + lit * 4) + 0.2 * lit);
  }
  // Light that has passed through a clear thing gathers on its far side.
  const bool clear = material.texture == Texture::kGem || material.color.a < 1;
  if (clear) tone += 0.9 * Ease(0.2, 0.8, -lit);
  const Vec off = facing - Vec{-0.36, -0.45};
  const double glint = material.shine * Ease(0.075, 0.0, off.x * off.x + off.y * off.y);
  Rgba color = Mix(Tone(material.color, tone), kGleam, glint * 0.7);
  // The edge that catches the light warms, as under a lamp.
  const double edge_lit = Ease(0.12, 0.7, lit) * (1 - 0.5 * Unit(point.depth));
  color = Mix(color, Rgba{color.r * 1.1 + 0.05, color.g * 1.02 + 0.02, color.b * 0.86, color.a},
              modelling.warm_edge * edge_lit);
  color.a = Mix(color.a, 1, Unit(steep * 0.7));
  return color;
}

}  // namespace ashenveil::bake
