#pragma once

#include <span>
#include <string_view>

#include "tools/bake/paint/canvas.h"
#include "tools/bake/paint/library.h"
#include "tools/bake/paint/lighting.h"
#include "tools/bake/paint/noise.h"

namespace ashenveil::bake {

// What the strokes of one picture share.
struct Easel {
  const Library& library;
  Canvas& canvas;
  std::vector<Lamp> lamps = {};    // for `dusk`
  Rgba air = Hex(0x6d6a9c);        // what `haze` fades to; `sky` sets it
  Source material = {};            // of strokes that name none
  std::vector<Source> swaps = {};  // materials that the enclosing strokes replace
  int depth = 0;
  RoomLight* survey = nullptr;  // when set, `dusk` only notes its light here and paints nothing
};

// One use of a brush: its keys, its random numbers and the canvas, already moved to `at`.
class Stroke {
 public:
  Stroke(Easel& on, const Source& keys, uint64_t seed)
      : easel(on), canvas(on.canvas), dice(seed), keys_(keys) {}

  const Source& keys() const { return keys_; }
  Source operator[](std::string_view key) const { return keys_[key]; }

  // A size or a spacing, which must be above nought.
  double Length(std::string_view key, double fallback) const;
  int Count(std::string_view key, int fallback) const;
  // One of the words; the first is the default.
  std::string Choice(std::string_view key, const std::vector<std::string_view>& words) const;

  Material MaterialOf(const Source& value) const;
  Material Named(const char* name) const { return MaterialOf(keys_.MakeScalar(name)); }
  Material MaterialAt(std::string_view key, const char* fallback) const;
  // From `material` and `color` together.
  Material Stuff(const char* fallback) const;
  Rgba ColorAt(std::string_view key, Rgba fallback) const;
  std::vector<Rgba> Colors(std::vector<Rgba> fallback) const;

  Path Region() const;
  Path Region(Rect fallback) const;
  // From `points`, through a curve unless `smooth` says otherwise.
  Points Course(bool smooth = true) const;

  // Lets `dusk` know of a light, and of the halo of `halo` units that is painted round it.
  void AddLamp(Vec at, double radius, Rgba color, double halo = 0);

  Easel& easel;
  Canvas& canvas;
  Dice dice;

 private:
  Source keys_;
};

struct Brush {
  std::string_view name;
  // Its own keys, parted by blanks. REGION and STUFF stand for the keys of Region() and Stuff().
  std::string_view keys;
  void (*paint)(Stroke&);
};

// Checks that a stroke names a brush and only keys that it takes.
const Brush& BrushOf(const Source& stroke);
void PaintArt(Easel& easel, const Source& art);
// A drawing is a list of strokes, or one stroke alone.
std::vector<Source> StrokesOf(const Source& art);

Points ReadPoints(const Source& list);
Path ReadSvgPath(const Source& text);
bool HasRegion(const Source& keys);
Path ReadRegion(const Source& keys);
// A map that holds a region and no other keys but `others`.
Path ReadBareRegion(const Source& keys, std::string_view others = "");

}  // namespace ashenveil::bake
