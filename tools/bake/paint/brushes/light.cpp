// Light and shade laid over what has been painted.

#include <algorithm>
#include <vector>

#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/brushes/touches.h"
#include "tools/bake/paint/effects.h"
#include "tools/bake/paint/lighting.h"

namespace ashenveil::bake {
namespace {

// Lays light and dark over a picture in two ways: Light, Shadow, Rays and Sparkles draw shapes on
// the canvas, while Vignette and Dusk rework pixels that are already painted. Light and Rays also
// register a lamp with AddLamp, and so does Dusk for its own `lights`. Dusk then reads the easel's
// lamps to build its pools of light, so a lamp has to be there before Dusk reworks the image.
// LightMap holds the pools and the bloom at half resolution, and Repaint applies them pixel by
// pixel.
void Light(Stroke& stroke) {
  const Vec radii = stroke["radius"].Size({200, 200});
  const Rgba color = stroke.ColorAt("color", kLamplight).Faded(stroke["strength"].Number(1));
  stroke.canvas.Soft({}, radii, color.Faded(0.42), Blend::kAdd);
  stroke.AddLamp({}, std::max(radii.x, radii.y) * 1.5, color, std::sqrt(radii.x * radii.y));
}

// With no region given this is a flat ellipse at the origin: width 120 gives radii of 78 by 16.8.
// With a region, its own outline is filled and blurred.
void Shadow(Stroke& stroke) {
  const double strength = stroke["strength"].Number(0.65);
  if (!HasRegion(stroke.keys())) {
    const double width = stroke.Length("width", 120);
    return stroke.canvas.Soft({}, {width * 0.65, width * 0.14}, kShadow.Faded(strength));
  }
  const Path region = stroke.Region();
  const Rect box = region.Bounds();
  // The blur follows the smaller side, up to 24: a box of 200 by 60 gives 12.
  const double soft = stroke["soft"].Number(std::min({box.w / 5, box.h / 5, 24.0}));
  stroke.canvas.Layered({.opacity = strength, .blur = soft},
                        [&] { stroke.canvas.Fill(region, kShadow); });
}

void Rays(Stroke& stroke) {
  const Vec from = stroke["from"].Point();
  const Vec to = stroke["to"].Point();
  const double width = stroke.Length("width", 260);
  // The shaft divides by this length, so it is kept at 1 or more even when both ends coincide.
  const double length = std::max((to - from).Length(), 1.0);
  const Rgba color = stroke.ColorAt("color", Hex(0xcfe0ff)).Faded(stroke["strength"].Number(1));
  const double phase = stroke.dice.Between(0, 30);
  // Works in the shaft's own space, x running from `from` to `to` and y across. The half width
  // grows from 30% to 100%: for width 260, from 39 to 130. The noise depends on `across` alone, so
  // each streak keeps its place in the fan and widens with it.
  const auto shaft = [=](Vec at) {
    const double along = at.x / length;
    const double across = at.y / (width / 2 * Mix(0.3, 1, along));
    const double streaks = 0.6 + 0.55 * Noise(across * 3.2 + phase, phase);
    return color.Faded(0.42 * streaks * Ease(1, 0.5, std::abs(across)) * Ease(0, 0.08, along) *
                       Ease(1, 0.2, along));
  };
  // The shaft is painted into a layer of its own, and the layer as a whole is added to the
  // picture.
  stroke.canvas.Transformed(Transform::Of(from, -AngleOf(to - from), {1, 1}), [&] {
    stroke.canvas.Layered({.blend = Blend::kAdd}, [&] {
      stroke.canvas.Shade(BoxPath({0, -width / 2, length, width}), shaft);
    });
  });
  stroke.AddLamp(Lerp(from, to, 0.65), width, color.Faded(0.6));
}

void Sparkles(Stroke& stroke) {
  const Rgba color = stroke.ColorAt("color", Hex(0xffe28a));
  // Size is rolled afresh for each sparkle: a size of 2 gives 0.8 to 2.4, with a glow of seven
  // times that round a small hard core.
  for (const Vec at : Scattered(stroke.Region(), stroke.Count("count", 20), stroke.dice)) {
    const double size = stroke.Length("size", 2) * stroke.dice.Between(0.4, 1.2);
    stroke.canvas.Soft(at, {size * 7, size * 7}, color.Faded(0.6), Blend::kAdd);
    stroke.canvas.Fill(Circle(at, size * 0.8), Tone(color, 1.3));
  }
}

// Calls `change` with every painted pixel's colour and place, in pixels.
template <class Change>
void Repaint(Image& image, const Change& change) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.pixels[y * image.width + x];
      // Zero is an empty pixel and stays empty. The places passed on count from the image's
      // corner, so callers that need canvas pixels add `bounds` themselves.
      if (pixel != 0) pixel = Pack(change(Unpack(pixel), x, y));
    }
  }
}

void DarkenEdges(Image& image, Rgba color) {
  Repaint(image, [&](Rgba old, int x, int y) {
    // Both axes run from -1 to 1 whatever the picture's shape, so the darkening is an oval fitted
    // to it. Vertical distance counts 0.85, which leaves the top and bottom a little lighter than
    // the sides.
    const Vec off{2.0 * x / image.width - 1, 2.0 * y / image.height - 1};
    const double cover = color.a * Ease(0.25, 1.9, off.x * off.x + off.y * off.y * 0.85);
    // The alpha of `color` acts as the strength of the cover; the pixel keeps its own alpha.
    return Mix(old, {color.r, color.g, color.b, old.a}, cover);
  });
}

void Vignette(Stroke& stroke) {
  const Rgba color = stroke.ColorAt("color", kShadow).Faded(stroke["strength"].Number(0.7));
  stroke.canvas.Rework([color](Image& image) { DarkenEdges(image, color); });
}

// Light changes slowly, so it is worked out on a coarse grid, a plane a channel.
class LightMap {
 public:
  explicit LightMap(const Image& image)
      : channels_(3, Plane(image.width / kCell + 2, image.height / kCell + 2)) {}

  // Sums light weighted by its alpha, so calls accumulate and overlapping lamps add up. The grid
  // reaches past the image (width 100 makes 52 cells, the last asked for x = 102), so `light_at`
  // must cope with places outside it.
  template <class Light>
  void Add(const Light& light_at) {
    for (int y = 0; y < channels_[0].height; ++y) {
      for (int x = 0; x < channels_[0].width; ++x) {
        const Rgba light = light_at(x * kCell, y * kCell);
        channels_[0].At(x, y) += light.r * light.a;
        channels_[1].At(x, y) += light.g * light.a;
        channels_[2].At(x, y) += light.b * light.a;
      }
    }
  }

  // The radius comes in pixels and the planes count cells, hence the division: 16 pixels are 8
  // cells.
  void Blur(double pixels) {
    for (Plane& channel : channels_) channel = channel.Blurred(pixels / kCell);
  }

  // Whole-number division picks the cell, so each block of 2 by 2 pixels shares one value.
  Rgba At(int x, int y) const {
    const auto read = [=](const Plane& plane) { return plane.At(x / kCell, y / kCell); };
    return {read(channels_[0]), read(channels_[1]), read(channels_[2])};
  }

 private:
  static constexpr int kCell = 2;
  std::vector<Plane> channels_;
};

LightMap PoolsOfLight(const Image& image, const std::vector<Lamp>& lamps) {
  LightMap pools(image);
  for (const Lamp& lamp : lamps) {
    pools.Add([&](int x, int y) {
      // Lamps are kept in canvas pixels, so the image's own corner is added before measuring.
      const Vec off = (Vec{image.bounds.x + x, image.bounds.y + y} - lamp.at) / lamp.radius;
      // Falls smoothly to nothing at the radius: halfway out `near` is 0.75, and its cube gives
      // 0.42 of the lamp.
      const double near = Unit(1 - off.x * off.x - off.y * off.y);
      return lamp.color.Faded(near * near * near);
    });
  }
  return pools;
}

// The glow that the brightest parts of the picture spill over their surroundings.
LightMap BloomOf(const Image& image, double pixels) {
  LightMap bloom(image);
  bloom.Add([&image](int x, int y) {
    // The clamps repeat the last row and column for grid cells that lie beyond the image.
    const Rgba color = Unpack(
        image.pixels[std::min(y, image.height - 1) * image.width + std::min(x, image.width - 1)]);
    // Only paint brighter than 0.5 spills, and at most 0.4 of its colour.
    return color.Faded(0.4 * Ease(0.5, 0.95, color.Brightness()));
  });
  bloom.Blur(pixels);
  return bloom;
}

// How timid the dusk of a picture is, from 0 to 1: how light its darkest tenth still is.
double Timidity(const Image& image) {
  // One pixel in sixteen is enough for the measure. Empty pixels are left out, since they would
  // count as darkness.
  constexpr int kStep = 4;
  std::vector<double> values;
  for (int y = 0; y < image.height; y += kStep) {
    for (int x = 0; x < image.width; x += kStep) {
      const uint32_t pixel = image.pixels[y * image.width + x];
      if (pixel >> 24 != 0) values.push_back(Unpack(pixel).Brightness());
    }
  }
  if (values.empty()) return 0;
  // Finds the value a tenth of the way up without a full sort: of 1000 values, the one at index
  // 100. The early return above keeps this from reading an empty list.
  const auto tenth = values.begin() + static_cast<long>(values.size() / 10);
  std::nth_element(values.begin(), tenth, values.end());
  return Ease(kDeepDark, kTimidDark, *tenth);
}

void Dusk(Stroke& stroke) {
  const Source lights = stroke["lights"];
  std::optional<Vec> key;
  Rgba key_color = kLamplight;
  double key_weight = 0;
  for (const Source& light : lights.Items()) {
    light.AllowOnly({"at", "radius", "color", "strength"});
    const Rgba color = Stroke(stroke.easel, light, 0).ColorAt("color", kLamplight);
    const double strength = light["strength"].Number(1);
    const double radius = light["radius"].Number(300);
    stroke.AddLamp(light["at"].Point(), radius * 1.5, color.Faded(strength));
    // The key light is the one with the greatest strength times radius: 1 at 300 beats 0.5 at 500.
    // On a tie the first stays, and a light of weight 0 is never chosen.
    if (strength * radius > key_weight) {
      key_weight = strength * radius;
      key = stroke.canvas.to_pixels()(light["at"].Point());
      key_color = color;
    }
  }
  // Strength 0 leaves the ambient white, which dims nothing; strength 1 takes the full colour.
  const Rgba ambient =
      Mix(Rgba{1, 1, 1}, stroke.ColorAt("color", Hex(0x44508c)), stroke["strength"].Number(0.42));
  const Rgba edges = kShadow.Faded(stroke["vignette"].Number(0.55));
  const double scale = stroke.canvas.PixelsPerUnit();
  // The lambda borrows Dusk's locals by reference, so it must run before Dusk returns.
  stroke.canvas.Rework([&](Image& image) {
    const Rect picture = image.bounds;
    // With no key light, the picture's upper left corner stands in for one.
    const Vec key_at = key.value_or(Vec{picture.x, picture.y});
    const LightMap pools = PoolsOfLight(image, stroke.easel.lamps);
    // Taken before any repainting, so the glow comes from the picture's brightness before it is
    // dimmed.
    const LightMap bloom = BloomOf(image, 16 * scale);
    Repaint(image, [&](Rgba old, int x, int y) {
      const Rgba pool = pools.At(x, y);
      const Rgba spill = bloom.At(x, y);
      // Paint that is already very bright keeps its own light: from 0.95 upwards neither ambient
      // nor lamps change it.
      const double shining = Ease(0.68, 0.95, old.Brightness());
      // Dividing by the scale keeps the brushwork the same size in units at any resolution.
      const Vec slant = Vec{x + y * 0.6, y - x * 0.6} / scale;
      const double brushwork =
          1 + 0.08 * Clouds(slant.x / 46, slant.y / 15) + 0.05 * Noise(slant.x / 5, slant.y / 1.3);
      const double falloff = KeyFalloff(key_at, picture, {picture.x + x, picture.y + y});
      const auto lit = [&](double paint, double dark, double lamp, double glow) {
        // The divisor makes crowded lamps level off: a grey pool of 1 adds 0.57, one of 3 adds
        // 0.8.
        const double light = Mix(dark * falloff + lamp / (0.75 + pool.Brightness()), 1, shining);
        const double value = paint * light * brushwork;
        // Glow fills only the room left below full brightness: 0.8 with a glow of 0.3 becomes
        // 0.86.
        return value + glow * (1 - Unit(value));
      };
      return Rgba{lit(old.r, ambient.r, pool.r, spill.r),
                  lit(old.g, ambient.g, pool.g * 0.9, spill.g),
                  lit(old.b, ambient.b, pool.b * 0.6, spill.b), old.a};
    });
    DarkenEdges(image, edges);
    // A dusk whose darkest parts are still light reads flat: it goes deeper into the far side
    // and the corners, round the pools of its lamps.
    const double timid = Timidity(image);
    // Measured after the lamps and the edges have done their work. A picture that is dark enough
    // gives 0 and skips this pass.
    if (timid > 0) {
      Repaint(image, [&](Rgba old, int x, int y) {
        const Vec at{picture.x + x, picture.y + y};
        const double deeper = Deepening(timid, key_at, picture, at, pools.At(x, y).Brightness());
        return Rgba{old.r * (1 - deeper), old.g * (1 - deeper * kDeeperGreen),
                    old.b * (1 - deeper * kDeeperBlue), old.a};
      });
    }
    // A caller that set `survey` gets the room's light back in units, not pixels. The lamps are
    // every one on the easel, not just those listed in this dusk.
    if (RoomLight* survey = stroke.easel.survey) {
      const Transform to_units = stroke.canvas.to_pixels().Inverse();
      survey->found = true;
      survey->ambient = ambient;
      survey->edges = edges;
      survey->key = to_units(key_at);
      survey->key_color = key_color;
      survey->timid = timid;
      survey->lamps.clear();
      for (const Lamp& lamp : stroke.easel.lamps) {
        survey->lamps.push_back(
            {to_units(lamp.at), lamp.radius / scale, lamp.color, lamp.halo / scale});
      }
    }
  });
}

// Each row holds a brush's name, the keys it reads and its function. Keys inside the items of
// `lights` are checked by Dusk itself.
constexpr Brush kBrushes[] = {
    {"light", "radius color strength", Light},
    {"shadow", "REGION width soft strength", Shadow},
    {"rays", "from to width color strength", Rays},
    {"sparkles", "REGION count size color", Sparkles},
    {"vignette", "color strength", Vignette},
    {"dusk", "color strength vignette lights", Dusk},
};

}  // namespace

std::span<const Brush> LightBrushes() { return kBrushes; }

}  // namespace ashenveil::bake
