#include "tools/bake/paint/lighting.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/paint/plane.h"

namespace ashenveil::bake {
namespace {

// How far in, in units, the lit rim and the deeper far side of a thing reach from its edge; less
// on a small thing, so that its shade does not swallow it.
constexpr double kRimWidth = 3;
constexpr double kFarWidth = 7;
constexpr double kMostOfSize =
    0.06;  // of the larger side, for the rim; twice that for the far side
constexpr double kRimStrength = 0.4;
constexpr double kFarDepth = 0.25;
// The light across a thing, from its far side to the side that faces the key.
constexpr double kAcross = 0.14;

double Sample(const Plane& plane, double x, double y) {
  const int column = static_cast<int>(std::lround(x));
  const int row = static_cast<int>(std::lround(y));
  if (column < 0 || row < 0 || column >= plane.width || row >= plane.height) return 0;
  return plane.At(column, row);
}

Vec Direction(Vec v, Vec fallback) {
  const double length = v.Length();
  return length < 1e-9 ? fallback : v / length;
}

}  // namespace

double KeyFalloff(Vec key, Rect picture, Vec at) {
  const double reach = std::hypot(picture.w, picture.h);
  return 1.1 - 0.3 * Ease(0.05, 0.95, (at - key).Length() / reach);
}

double Deepening(double timid, Vec key, Rect picture, Vec at, double pool) {
  if (timid <= 0 || picture.Empty()) return 0;
  const double far = Ease(0.15, 1, (at - key).Length() / std::hypot(picture.w, picture.h));
  const Vec off{2 * (at.x - picture.x) / picture.w - 1, 2 * (at.y - picture.y) / picture.h - 1};
  const double corner = Ease(0.4, 1.7, off.x * off.x + off.y * off.y * 0.85);
  return timid * (0.3 * far + 0.4 * corner) * (1 - Unit(pool * 1.5));
}

Rgba RoomLight::At(Vec at) const {
  Rgba pool{0, 0, 0};
  for (const Lamp& lamp : lamps) {
    const Vec off = (at - lamp.at) / lamp.radius;
    const double near = Unit(1 - off.x * off.x - off.y * off.y);
    const double part = lamp.color.a * near * near * near;
    pool = {pool.r + lamp.color.r * part, pool.g + lamp.color.g * part,
            pool.b + lamp.color.b * part};
  }
  const double falloff = KeyFalloff(key, picture, at);
  const double share = 1 / (0.75 + pool.Brightness());
  const double deeper = Deepening(timid, key, picture, at, pool.Brightness());
  return {(ambient.r * falloff + pool.r * share) * (1 - deeper),
          (ambient.g * falloff + pool.g * 0.9 * share) * (1 - deeper * kDeeperGreen),
          (ambient.b * falloff + pool.b * 0.6 * share) * (1 - deeper * kDeeperBlue)};
}

Rgba RoomLight::GlowAt(Vec at) const {
  Rgba glow{0, 0, 0};
  for (const Lamp& lamp : lamps) {
    if (lamp.halo <= 0) continue;
    const double rest = Ease(1, 0, (at - lamp.at).Length() / lamp.halo);
    const double part = kHalo * lamp.color.a * rest * rest;
    glow = {glow.r + lamp.color.r * part, glow.g + lamp.color.g * part,
            glow.b + lamp.color.b * part};
  }
  return glow;
}

double RoomLight::EdgeAt(Vec at) const {
  if (picture.Empty()) return 0;
  const Vec off{2 * (at.x - picture.x) / picture.w - 1, 2 * (at.y - picture.y) / picture.h - 1};
  return edges.a * Ease(0.25, 1.9, off.x * off.x + off.y * off.y * 0.85);
}

void LightThing(Image& image, const RoomLight& room, const Transform& to_room, double strength) {
  if (image.pixels.empty() || image.bounds.Empty() || strength <= 0) return;
  const Vec per_pixel{image.bounds.w / image.width, image.bounds.h / image.height};
  const auto local = [&](double x, double y) {
    return Vec{image.bounds.x + (x + 0.5) * per_pixel.x, image.bounds.y + (y + 0.5) * per_pixel.y};
  };
  const Vec centre = image.bounds.Centre();
  const Vec centre_in_room = to_room(centre);
  // The way to the key light, in the picture's own pixels: a thing may be turned or mirrored.
  const Vec to_key = Direction(room.key - centre_in_room, Vec{-1, -1} / std::sqrt(2.0));
  const Transform back = to_room.Inverse();
  const Vec toward = Direction(back(centre_in_room + to_key * 10) - centre, Vec{-1, -1});
  const Vec toward_pixels = Direction({toward.x / per_pixel.x, toward.y / per_pixel.y}, toward);
  const double half = std::max(image.bounds.w, image.bounds.h) / 2;

  Plane cover(image.width, image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    cover.values[i] = (image.pixels[i] >> 24) / 255.f;
  const double rim_pixels = std::min(kRimWidth, half * 2 * kMostOfSize) / per_pixel.x;
  const double far_pixels = std::min(kFarWidth, half * 4 * kMostOfSize) / per_pixel.x;
  const Plane soft = cover.Blurred(rim_pixels * 0.4);
  const Plane softer = cover.Blurred(far_pixels * 0.4);

  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.pixels[y * image.width + x];
      if (pixel >> 24 == 0) continue;
      const Rgba old = Unpack(pixel);
      const Vec at = local(x, y);
      const Vec in_room = to_room(at);
      const Rgba light = room.At(in_room);
      // What shines by itself, a flame or a gleam, keeps its light.
      const double shining = Ease(0.68, 0.95, old.Brightness());
      // A halo painted round a lamp lies over what stands before it too.
      const Rgba glow = room.GlowAt(in_room);
      const auto lit = [&](double paint, double factor, double halo) {
        return paint * Mix(1, Mix(factor, 1, shining), strength) + halo * strength;
      };
      Rgba relit{lit(old.r, light.r, glow.r), lit(old.g, light.g, glow.g),
                 lit(old.b, light.b, glow.b), old.a};
      relit = Mix(relit, Rgba{room.edges.r, room.edges.g, room.edges.b, old.a},
                  room.EdgeAt(in_room) * strength);

      // Rounded by the light: brighter on the side towards the key, deeper away from it.
      const Vec from_middle = (at - centre) / half;
      const double across =
          1 + kAcross * std::clamp(from_middle.x * toward.x + from_middle.y * toward.y, -1.0, 1.0);
      const double facing =
          1 - Sample(soft, x + toward_pixels.x * rim_pixels, y + toward_pixels.y * rim_pixels);
      const double turned =
          1 - Sample(softer, x - toward_pixels.x * far_pixels, y - toward_pixels.y * far_pixels);
      const double deep = across * (1 - kFarDepth * Unit(turned));
      // The rim fades with the distance from the key light, and in the dark.
      const double reach = 1 - 0.6 * Ease(0, 0.8,
                                          (room.key - in_room).Length() /
                                              std::hypot(room.picture.w, room.picture.h));
      const double rim = kRimStrength * reach * Unit(facing) * Unit(light.Brightness());
      const auto rimmed = [&](double value, double glow) {
        const double shaded = Unit(value * deep);
        return shaded + glow * rim * (1 - shaded);
      };
      pixel = Pack({rimmed(relit.r, room.key_color.r), rimmed(relit.g, room.key_color.g),
                    rimmed(relit.b, room.key_color.b), old.a});
    }
  }
}

}  // namespace ashenveil::bake
