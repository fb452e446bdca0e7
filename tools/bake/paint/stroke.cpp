/*
 * Paints a drawing as a list of strokes, each one brush with its keys. PaintArt walks the list,
 * and PaintStroke checks a stroke through BrushOf, reads its effects and placement, then runs the
 * brush within both. The brush reads its keys through Stroke, whose readers turn them into paths,
 * materials, colors and counts. Strokes share the Easel, which holds the material swaps, the
 * inherited material, the lamps and the nesting depth. Wrong input ends in Fail, which does not
 * return, so the code after it may rely on the check.
 */
#include "tools/bake/paint/stroke.h"

#include "tools/bake/paint/brushes/brushes.h"

namespace ashenveil::bake {
namespace {

constexpr std::string_view kCommonKeys =
    "at turn scale skew toward cast flip opacity blur tint shade haze blend shadow contact glow "
    "seed";
// HasRegion tests exactly these words, so a new shape needs a branch in ReadOutline as well;
// otherwise HasRegion would say yes and ReadOutline would still fail.
constexpr std::string_view kShapeKeys = "box circle ellipse poly blob d";
constexpr int kDeepestNesting = 32;
constexpr int kLargestCount = 20000;

// Splits at single blanks; a doubled blank would add an empty key. REGION and STUFF are expanded
// by recursion, so "STUFF size" gives material, color, size. The views point into the given text,
// which must outlive the list.
void AddKeys(std::vector<std::string_view>& keys, std::string_view words) {
  while (!words.empty()) {
    const std::string_view word = words.substr(0, words.find(' '));
    words.remove_prefix(std::min(word.size() + 1, words.size()));
    if (word == "REGION") {
      AddKeys(keys, kShapeKeys);
      AddKeys(keys, "round arched rough hole");
    } else if (word == "STUFF") {
      AddKeys(keys, "material color");
    } else {
      keys.push_back(word);
    }
  }
}

std::vector<std::string_view> Keys(std::string_view words, std::string_view more = "") {
  std::vector<std::string_view> keys;
  AddKeys(keys, words);
  AddKeys(keys, more);
  return keys;
}

bool IsFlag(const Source& value) {
  return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

// Digits and points only: "0.4" is a number, while "-1" and "red" are not, and ReadGlow takes
// those for materials.
bool IsNumber(const Source& value) {
  return value.IsScalar() && value.Text().find_first_not_of("0123456789.") == std::string::npos;
}

// The first shape found in this order wins when several are given, and an arched box ignores
// `round`. Callers that can do without a region ask HasRegion first, since this fails when there
// is none.
Path ReadOutline(const Source& keys) {
  if (keys["box"] && keys["arched"].Flag(false)) return ArchPath(keys["box"].Box());
  if (keys["box"]) return BoxPath(keys["box"].Box(), keys["round"].Number(0));
  if (const Source circle = keys["circle"]) {
    const auto& numbers = circle.Items();
    if (numbers.size() != 3) circle.Fail("expected [x, y, radius]");
    return Circle({numbers[0].Number(), numbers[1].Number()}, numbers[2].Number());
  }
  if (keys["ellipse"]) {
    const Rect numbers = keys["ellipse"].Box();
    return Ellipse({numbers.x, numbers.y}, numbers.Size());
  }
  if (keys["poly"]) return Polygon(ReadPoints(keys["poly"]));
  if (keys["blob"]) return Blob(ReadPoints(keys["blob"]));
  if (keys["d"]) return {ReadSvgPath(keys["d"]).contours, true};
  keys.Fail("a region is missing: one of " + std::string(kShapeKeys));
}

// A stroke placed by `at` turns about that point, any other about the middle of its own outline.
Transform PlacementOf(const Source& keys) {
  Vec scale = keys["scale"].Size({1, 1});
  if (keys["flip"].Flag(false)) scale.x = -scale.x;
  const double turn = Radians(keys["turn"].Number(0));
  const Vec skew = keys["skew"].Point({});
  // Skew is given in degrees and becomes a slope: 45 gives a slope of -1.
  const Transform lean{.yx = -std::tan(Radians(skew.y)), .xy = -std::tan(Radians(skew.x))};
  if (keys["at"]) return Transform::Of(keys["at"].Point(), turn, scale) * lean;
  Vec pivot;
  // The plain outline is used, without `rough` and `hole`, so that roughening an edge does not
  // shift the pivot. When a stroke has both a region and points, the points decide.
  if (HasRegion(keys)) pivot = ReadOutline(keys).Bounds().Centre();
  if (keys["points"]) pivot = Polyline(ReadPoints(keys["points"])).Bounds().Centre();
  // The shift by -pivot brings the middle to the origin, where turn, scale and skew act, and
  // Transform::Of then puts it back. With `at` there is no such shift, because those shapes are
  // drawn around the origin.
  return Transform::Of(pivot, turn, scale) * lean * Transform{.dx = -pivot.x, .dy = -pivot.y};
}

// Takes an offset, a flag, a length or a strength. A number above 1 is a length: 10 gives the
// offset (5.5, 8.5) at strength 0.6. A number up to 1 is the strength itself and leaves the offset
// alone.
void ReadShadow(const Source& shadow, Effects& effects) {
  constexpr double kUsual = 0.6;
  if (shadow.IsList()) {
    effects.shadow = kUsual;
    effects.shadow_offset = shadow.Point();
  } else if (IsFlag(shadow)) {
    effects.shadow = shadow.Flag() ? kUsual : 0;
  } else if (const double number = shadow.Number(0); number > 1) {
    effects.shadow = kUsual;
    effects.shadow_offset = Vec{0.55, 0.85} * number;
  } else {
    effects.shadow = number;
  }
}

// A number above 1 is a size and one up to 1 is the alpha of the lamplight color: 12 sets the
// size, 0.5 the alpha. Any other word that is not a flag names a material whose color is used. The
// flag test has to precede the last branch, or "true" would be looked up as a material.
void ReadGlow(const Stroke& stroke, Effects& effects) {
  const Source glow = stroke["glow"];
  if (!glow || (IsFlag(glow) && !glow.Flag())) return;
  effects.glow = kLamplight;
  if (glow.IsMap()) {
    glow.AllowOnly({"color", "size"});
    if (glow["color"]) effects.glow = stroke.MaterialOf(glow["color"]).color;
    effects.glow_size = glow["size"].Number(effects.glow_size);
  } else if (IsNumber(glow) && glow.Number() > 1) {
    effects.glow_size = glow.Number();
  } else if (IsNumber(glow)) {
    effects.glow.a = glow.Number();
  } else if (!IsFlag(glow)) {
    effects.glow = stroke.MaterialOf(glow).color;
  }
}

Effects EffectsOf(const Stroke& stroke) {
  static const Library::Shelf<Blend> kBlends{{"over", Blend::kOver},
                                             {"add", Blend::kAdd},
                                             {"multiply", Blend::kMultiply},
                                             {"erase", Blend::kErase},
                                             {"atop", Blend::kAtop}};
  Effects effects;
  effects.opacity = stroke["opacity"].Number(1);
  effects.blur = stroke["blur"].Number(0);
  effects.tint = stroke.ColorAt("tint", effects.tint);
  effects.shade = stroke["shade"].Number(0);
  effects.haze = stroke.easel.air.Faded(stroke["haze"].Number(0));
  // Choice lets through just the words listed here, so the lookup finds each of them as long as
  // this list and kBlends agree. A new blend belongs in both.
  effects.blend = kBlends.at(stroke.Choice("blend", {"over", "add", "multiply", "erase", "atop"}));
  if (stroke["cast"]) effects.cast = stroke.MaterialOf(stroke["cast"]);
  if (stroke["toward"]) effects.toward = stroke["toward"].Point();
  ReadShadow(stroke["shadow"], effects);
  const Source contact = stroke["contact"];
  if (contact) effects.contact = IsFlag(contact) ? (contact.Flag() ? 0.85 : 0) : contact.Number();
  ReadGlow(stroke, effects);
  return effects;
}

void PaintStroke(Easel& easel, const Source& source) {
  const Brush& brush = BrushOf(source);
  const Source& keys = source.Entries().front().second;
  // Without a `seed` the whole text of the keys is hashed, so equal strokes get equal random
  // numbers and a change to any key reshuffles them. Giving `seed` keeps the pattern while other
  // keys are edited.
  const uint64_t seed = HashOf((keys["seed"] ? keys["seed"] : keys).Canonical());
  const auto paint = [&] {
    // Made afresh on each call, so the dice start from the seed whenever the stroke is painted.
    Stroke stroke(easel, keys, seed);
    easel.canvas.Transformed(PlacementOf(keys), [&] {
      if (brush.name == "figure" || brush.name == "portrait") {
        easel.canvas.Modelled(kPersonModelling, [&] { brush.paint(stroke); });
      } else {
        brush.paint(stroke);
      }
    });
  };
  const Effects effects = EffectsOf(Stroke(easel, keys, seed));
  // A stroke without effects goes straight onto the canvas; `alone` asks for a layer of its own
  // even then.
  if (effects.Any() || keys["alone"].Flag(false)) {
    easel.canvas.Layered(effects, paint);
  } else {
    paint();
  }
}

}  // namespace

// Returns a reference into the brush tables, not a copy. The checks here must come before
// PaintStroke takes the first entry, since they make sure that there is exactly one.
const Brush& BrushOf(const Source& stroke) {
  if (!stroke.IsMap() || stroke.Entries().size() != 1) {
    stroke.Fail("a stroke is one brush with its keys: - brush: {key: value}");
  }
  const auto& [name, keys] = stroke.Entries().front();
  for (const std::span<const Brush> family : AllBrushes()) {
    const auto brush = std::ranges::find(family, name, &Brush::name);
    if (brush == family.end()) continue;
    keys.AllowOnly(Keys(brush->keys, kCommonKeys));
    return *brush;
  }
  stroke.Fail("unknown brush '" + name + "'");
}

std::vector<Source> StrokesOf(const Source& art) {
  return art.IsMap() ? std::vector{art} : art.Items();
}

void PaintArt(Easel& easel, const Source& art) {
  // Depth counts the PaintArt calls that are still open, so a drawing that places itself fails at
  // the 33rd level instead of recursing until the stack runs out.
  if (++easel.depth > kDeepestNesting) art.Fail("this drawing uses itself");
  for (const Source& stroke : StrokesOf(art)) PaintStroke(easel, stroke);
  --easel.depth;
}

Points ReadPoints(const Source& list) {
  const auto& numbers = list.Items();
  // At least two points, in pairs: five numbers fail, and so do two.
  if (numbers.size() < 4 || numbers.size() % 2 != 0)
    list.Fail("expected points: [x, y, x, y, ...]");
  Points points;
  for (size_t i = 0; i < numbers.size(); i += 2) {
    points.push_back({numbers[i].Number(), numbers[i + 1].Number()});
  }
  return points;
}

Path ReadSvgPath(const Source& text) {
  const std::optional<Path> path = ParseSvgPath(text.Text());
  if (!path) text.Fail("this is not an SVG path");
  return *path;
}

bool HasRegion(const Source& keys) {
  return std::ranges::any_of(Keys(kShapeKeys), [&](auto key) { return bool{keys[key]}; });
}

Path ReadRegion(const Source& keys) {
  Path region = ReadOutline(keys);
  if (const double rough = keys["rough"].Number(0); rough > 0) {
    // The second argument grows with the first: a roughness of 2 gives 8 + 12 = 20.
    region = region.Roughened(rough, 8 + rough * 6);
  }
  // The hole is cut after roughening, so its edge stays as drawn unless the hole has a `rough` of
  // its own. A hole is read as a region and may hold a further hole.
  return keys["hole"] ? region.Without(ReadBareRegion(keys["hole"])) : region;
}

Path ReadBareRegion(const Source& keys, std::string_view others) {
  keys.AllowOnly(Keys("REGION", others));
  return ReadRegion(keys);
}

double Stroke::Length(std::string_view key, double fallback) const {
  const double length = keys_[key].Number(fallback);
  if (length <= 0) keys_.Fail("'" + std::string(key) + "' must be above 0");
  return length;
}

int Stroke::Count(std::string_view key, int fallback) const {
  // A computed fallback is clamped into range, while a written value out of range is refused
  // below. Fractions are cut off, so 2.7 counts as 2.
  const double count = keys_[key].Number(std::clamp(fallback, 0, kLargestCount));
  if (count < 0 || count > kLargestCount) keys_.Fail("'" + std::string(key) + "' is out of range");
  return static_cast<int>(count);
}

std::string Stroke::Choice(std::string_view key, const std::vector<std::string_view>& words) const {
  // `words` must not be empty, as its first entry is the default.
  const std::string word = keys_[key].Text(words.front());
  if (std::ranges::find(words, word) != words.end()) return word;
  std::string known;
  for (const std::string_view other : words) known.append(" ").append(other);
  keys_[key].Fail("unknown " + std::string(key) + " '" + word + "'; known here:" + known);
}

Material Stroke::MaterialOf(const Source& value) const {
  // The first swap in the list that holds the name wins. Its replacement goes straight to the
  // library and is not swapped again, so exchanging two materials for each other cannot loop.
  for (const Source& swap : easel.swaps) {
    if (value.IsScalar() && swap[value.Text()]) return easel.library.MaterialOf(swap[value.Text()]);
  }
  return easel.library.MaterialOf(value);
}

Material Stroke::MaterialAt(std::string_view key, const char* fallback) const {
  return keys_[key] ? MaterialOf(keys_[key]) : Named(fallback);
}

Material Stroke::Stuff(const char* fallback) const {
  // The stroke's own material comes first, then the easel's, then the brush's fallback. `color`
  // dyes whichever was chosen; without it the material is dyed with its own color.
  const bool inherits = !keys_["material"] && easel.material;
  const Material material =
      inherits ? MaterialOf(easel.material) : MaterialAt("material", fallback);
  return material.Dyed(ColorAt("color", material.color));
}

Rgba Stroke::ColorAt(std::string_view key, Rgba fallback) const {
  return keys_[key] ? MaterialOf(keys_[key]).color : fallback;
}

std::vector<Rgba> Stroke::Colors(std::vector<Rgba> fallback) const {
  const Source list = keys_["colors"];
  std::vector<Rgba> colors;
  for (const Source& color : list.Items()) colors.push_back(MaterialOf(color).color);
  return colors.empty() ? fallback : colors;
}

Path Stroke::Region() const { return ReadRegion(keys_); }
// `rough` and `hole` have no effect on the fallback box, since they are read only along with a
// shape.
Path Stroke::Region(Rect fallback) const { return HasRegion(keys_) ? Region() : BoxPath(fallback); }

Points Stroke::Course(bool smooth) const {
  const Points points = ReadPoints(keys_["points"]);
  return keys_["smooth"].Flag(smooth) ? Curve(points) : points;
}

void Stroke::AddLamp(Vec at, double radius, Rgba color, double halo) {
  if (canvas.measuring()) return;
  // Lamps stay on the easel after the stroke's transform is gone, so place and lengths are stored
  // in pixels here, while the transform still holds.
  const double scale = canvas.PixelsPerUnit();
  easel.lamps.push_back({canvas.to_pixels()(at), radius * scale, color, halo * scale});
}

}  // namespace ashenveil::bake
