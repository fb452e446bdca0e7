/*
 * Measures how well hidden-object scenes hide their listed things, and turns the figures into a
 * verdict and a report. `MeasureScenes` runs one `Measure` for each scene, in parallel, which
 * reduces layers and backdrop strokes to the grid cells under their solid pixels and compares
 * these sets of cells. From them come the neighbours over a listed thing's box and the part of it
 * that later layers hide. Props are compared across scenes only after all are measured, so
 * `Passes` needs the finished `Crowding`.
 */
#include "tools/bake/scene/crowding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "tools/bake/scene/pictures.h"

namespace ashenveil::bake {
namespace {

// The field in cells of this many units, which is fine enough for props of 30 units and more.
constexpr double kCell = 3;
constexpr Rect kGrid = kWideField;
// Rounded up, so that a partial cell at the far edge still has a place.
const int kColumns = static_cast<int>(std::ceil(kGrid.w / kCell));
const int kRows = static_cast<int>(std::ceil(kGrid.h / kCell));
constexpr double kSolid = 0.5;            // less opaque is a shadow, a glow or a haze
constexpr double kMeasureDensity = 0.35;  // pixels a unit for the strokes painted one by one
// Of a listed thing's box, what another's ink must fill to count as lying over it.
constexpr double kLeastShare = 0.04;
// The floor for small boxes, where the share alone would ask for fewer cells.
constexpr int kLeastCells = 3;

// What a backdrop paints that is room, light or furniture rather than a thing.
const std::set<std::string, std::less<>> kScenery{
    "room",    "wall",   "masonry", "shingles", "wallpaper", "planks",   "floor",    "sky",
    "hills",   "forest", "fog",     "ground",   "path",      "cobbles",  "water",    "cliff",
    "house",   "window", "door",    "arch",     "stairs",    "column",   "beam",     "fence",
    "cabinet", "shelf",  "table",   "block",    "fireplace", "rug",      "drape",    "panel",
    "dusk",    "light",  "rays",    "shadow",   "fill",      "vignette", "sparkles", "cracks",
    "cobweb",  "tree",   "foliage", "grass",    "leaves",    "bush",     "fern"};

// Hooks and other fittings that any room may have, not props.
const std::set<std::string, std::less<>> kFittings{"nail_and_string"};

// The cells that a thing's ink covers, in order.
struct Ink {
  // A cell's number is its row times `kColumns` plus its column. The numbers ascend without
  // duplicates, which the set operations below rely on.
  std::vector<int> cells;
  Rect box;  // around them, in field units

  bool Empty() const { return cells.empty(); }
};

Vec CellCentre(int cell) {
  // Cell 0 has its centre 1.5 units right of the field's corner and 1.5 below it.
  return {kGrid.x + (cell % kColumns + 0.5) * kCell, kGrid.y + (cell / kColumns + 0.5) * kCell};
}

Ink InkOf(const Image& image, const Transform& transform, double alpha,
          const std::optional<Rect>& clip) {
  Ink ink;
  const Rect bounds = image.bounds;
  if (image.pixels.empty() || bounds.Empty() || std::abs(transform.Determinant()) < 1e-9)
    return ink;
  // Works backwards from the field: the centre of each cell in reach is mapped into the picture
  // and looks up one pixel there, so an enlarged or turned picture leaves no gaps between cells.
  // What lies outside the field is left out.
  const Transform back = transform.Inverse();
  const Rect reach = BoxAround(bounds, transform);
  const int first_column = std::max(0, static_cast<int>((reach.x - kGrid.x) / kCell));
  const int last_column =
      std::min(kColumns - 1, static_cast<int>((reach.x + reach.w - kGrid.x) / kCell));
  const int first_row = std::max(0, static_cast<int>((reach.y - kGrid.y) / kCell));
  const int last_row = std::min(kRows - 1, static_cast<int>((reach.y + reach.h - kGrid.y) / kCell));
  // The layer's alpha is worked into the threshold: at alpha 1 a pixel needs 128 of 255, at 0.5
  // the full 255, and below that none passes. The lower limit avoids a division by zero at alpha
  // 0.
  const double least = kSolid * 255 / std::max(alpha, 1e-6);
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) {
      const int cell = row * kColumns + column;
      const Vec centre = CellCentre(cell);
      if (clip && !clip->Contains(centre)) continue;
      const Vec at = back(centre);
      if (!bounds.Contains(at)) continue;
      // A point on the far edge would give `image.width`, one past the row, hence the clamp. In
      // bounds 100 wide with 50 pixels, a point 30 units in reads pixel 15.
      const int x = std::clamp(static_cast<int>((at.x - bounds.x) / bounds.w * image.width), 0,
                               image.width - 1);
      const int y = std::clamp(static_cast<int>((at.y - bounds.y) / bounds.h * image.height), 0,
                               image.height - 1);
      if ((image.pixels[static_cast<size_t>(y) * image.width + x] >> 24) < least) continue;
      ink.cells.push_back(cell);
    }
  }
  if (!ink.cells.empty()) {
    std::ranges::sort(ink.cells);
    std::vector<Vec> corners;
    // Cells are numbered row by row, so the first and last give the top and bottom; left and right
    // need a look at all of them.
    for (const int cell : {ink.cells.front(), ink.cells.back()})
      corners.push_back(CellCentre(cell));
    for (const int cell : ink.cells) {
      const Vec centre = CellCentre(cell);
      corners[0].x = std::min(corners[0].x, centre.x);
      corners[1].x = std::max(corners[1].x, centre.x);
    }
    ink.box = BoxAround(corners);
    // Grows the box from the cells' centres to their edges: a single cell gets 3 by 3 units.
    ink.box =
        Rect{ink.box.x - kCell / 2, ink.box.y - kCell / 2, ink.box.w + kCell, ink.box.h + kCell};
  }
  return ink;
}

// A cell that both cover is kept once. Both lists must ascend, and so does the result.
Ink Joined(const Ink& a, const Ink& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  Ink both;
  std::ranges::set_union(a.cells, b.cells, std::back_inserter(both.cells));
  both.box = Union(a.box, b.box);
  return both;
}

// What is larger either way is not counted as a neighbour, though it can still cover a listed
// thing.
bool IsSmall(const Ink& ink) { return ink.box.w <= kLargestThing && ink.box.h <= kLargestThing; }

int CellsWithin(const Ink& ink, Rect box) {
  return static_cast<int>(
      std::ranges::count_if(ink.cells, [&](int cell) { return box.Contains(CellCentre(cell)); }));
}

// "spr_bearho_ccc" for the scene "ho_bearho".
bool IsListed(const std::string& name, const std::string& scene) {
  // Cuts off the "ho_", so the scene's name must have at least three characters; `MeasureScenes`
  // picks only names with that prefix.
  const std::string prefix = "spr_" + scene.substr(3) + "_";
  if (!name.starts_with(prefix) || name.size() != prefix.size() + 3) return false;
  const std::string key = name.substr(prefix.size());
  return key[0] >= 'a' && key[0] <= 'z' && key[1] == key[0] && key[2] == key[0];
}

// Whatever bears a listed thing's key in its name ("anm_bearho_anim_ddd", "spr_bearho_ddd_int") is
// part of that find: its cover, its silhouette, its pieces.
bool BelongsToAFind(const std::string& name) {
  for (size_t at = 0; at < name.size();) {
    // After the last underscore `find` gives `npos`, which becomes the name's end here; `at` then
    // steps past it and the loop stops.
    const size_t end = std::min(name.find('_', at), name.size());
    const std::string_view part(name.data() + at, end - at);
    if (part.size() == 3 && part[0] >= 'a' && part[0] <= 'z' && part[1] == part[0] &&
        part[2] == part[0])
      return true;
    at = end + 1;
  }
  return false;
}

// A stroke is expected to be a map whose one key is the brush. Anything else gives an empty name,
// which is not in `kScenery`, so such a stroke is measured as a thing.
std::string BrushOf(const Source& stroke) {
  return stroke.IsMap() && stroke.Entries().size() == 1 ? stroke.Entries().front().first : "";
}

// Every prop, item and shared drawing that the sources name, and those of the drawings of scene
// folders that they use.
void CollectProps(const Source& source, const std::function<Source(const std::string&)>& drawing,
                  std::set<std::string>& props, int depth = 0) {
  // Limits how many drawings are followed one into another; nesting within a source does not
  // count.
  constexpr int kDeepest = 8;
  if (depth > kDeepest) return;
  const auto add = [&](const std::string& name) {
    // A name already in the set is not followed again, so drawings that use each other in a circle
    // come to an end.
    if (!props.insert(name).second) return;
    if (const Source strokes = drawing(name)) CollectProps(strokes, drawing, props, depth + 1);
  };
  if (source.IsMap()) {
    for (const auto& [key, value] : source.Entries()) {
      // The name may stand directly under the key, as in `use: lamp`, or in a map, as in `use:
      // {name: lamp}`.
      const bool names = key == "icon" || key == "item" || key == "use";
      if (names && value.IsScalar()) add(value.Text());
      if (names && value.IsMap() && value["name"].IsScalar()) add(value["name"].Text());
      if (key == "prop" && value.IsMap() && value["icon"].IsScalar()) add(value["icon"].Text());
      CollectProps(value, drawing, props, depth);
    }
  } else if (source.IsList()) {
    for (const Source& item : source.Items()) CollectProps(item, drawing, props, depth);
  }
}

// Made anew for each scene, so `images_` belongs to one task and needs no lock; the bakery is
// shared by all tasks.
class Measure {
 public:
  Measure(Bakery& bakery, const Stage::Actor& root) : bakery_(bakery), root_(root) {}

  SceneCrowding Take() {
    SceneCrowding result{.scene = root_.object->name};
    Staging staging;
    // The first arrangement only tells which listed things there are. The second gets all their
    // names in `show`, with no regard to whether their props have them visible or open to input at
    // first; `waits` records that below.
    for (const Spot& spot : bakery_.stage.Arrange(root_, {}).spots) {
      if (IsListed(spot.object->name, result.scene)) staging.show.insert(spot.object->name);
    }
    const Tableau tableau = bakery_.stage.Arrange(root_, staging);

    // Needs at least one spot, as the backdrop is placed by the transform of the first.
    std::vector<Ink> others = BackdropThings(tableau.spots.front().transform);
    std::map<std::string, Ink> owned;  // by object
    std::map<std::string, size_t> last_layer;
    for (size_t i = 0; i < tableau.layers.size(); ++i) {
      const Layer& layer = tableau.layers[i];
      if (!Counts(layer)) continue;
      // An object may own several layers: their ink is joined, and the index of the last one is
      // kept, since `CoveredPart` looks at what comes after it.
      owned[layer.owner] = Joined(owned[layer.owner], InkOfLayer(layer));
      last_layer[layer.owner] = i;
    }

    for (const auto& [name, ink] : owned) {
      if (!IsListed(name, result.scene) && IsSmall(ink) && !ink.Empty()) others.push_back(ink);
    }
    result.things = static_cast<int>(others.size());
    for (const Spot& spot : tableau.spots) {
      const std::string& name = spot.object->name;
      if (!IsListed(name, result.scene) || !owned.contains(name)) continue;
      const Ink& own = owned[name];
      if (own.Empty()) continue;
      const Props& props = spot.object->props;
      ListedThing thing{.name = name, .box = own.box, .waits = !props.visible || !props.input};
      // A box of 60 by 60 units has 400 cells, so another thing must fill 16 of them. One of 24 by
      // 24 has 64, where the share gives 2 and the floor raises it to 3.
      const int least = std::max(kLeastCells, static_cast<int>(kLeastShare * CellsIn(own.box)));
      for (const Ink& other : others) thing.neighbours += CellsWithin(other, own.box) >= least;
      for (const auto& [other, ink] : owned) {
        // Other listed things are neighbours too. It does not matter here which of the two is
        // drawn on top; that goes into `covered`.
        if (other != name && IsListed(other, result.scene) && IsSmall(ink)) {
          thing.neighbours += CellsWithin(ink, own.box) >= least;
        }
      }
      thing.covered = CoveredPart(tableau, own, name, last_layer[name]);
      result.listed.push_back(thing);
      ++result.things;
    }

    std::set<std::string> props;
    std::set<std::string> listed;
    const std::vector<ObjectData>& objects = root_.scene->data.objects;
    // `sources[i]` must be the source of `objects[i]`: the object's name decides which set its
    // props go into.
    for (size_t i = 0; i < objects.size(); ++i) {
      CollectProps(
          root_.scene->sources[i], [this](const std::string& name) { return DrawingNamed(name); },
          BelongsToAFind(objects[i].name) ? listed : props);
    }
    for (std::set<std::string>* names : {&props, &listed}) {
      // Drops the fittings, the names that begin with the scene's own, such as "bearho_" for
      // "ho_bearho", and those that start with `$`.
      std::erase_if(*names, [&](const std::string& prop) {
        return kFittings.contains(prop) || prop.starts_with(result.scene.substr(3) + "_") ||
               prop.starts_with("$");
      });
    }
    // A prop that both a find and the rest of the scene use is kept as listed only, so the two
    // lists share no name.
    std::ranges::set_difference(props, listed, std::back_inserter(result.props));
    result.listed_props.assign(listed.begin(), listed.end());
    return result;
  }

 private:
  static bool Counts(const Layer& layer) {
    // `ShadowOf` makes its shadows as sprites coloured black, and the colour tells them apart
    // here.
    const bool shadow = layer.placement.color == Color{0, 0, 0};
    return !layer.picture.empty() && !layer.additive && !shadow;
  }

  static int CellsIn(Rect box) { return static_cast<int>(box.w * box.h / (kCell * kCell)); }

  Ink InkOfLayer(const Layer& layer) {
    const auto loaded = images_.find(layer.picture);
    // Each picture is loaded once for each scene, though its ink may be worked out many times: for
    // its owner and again for every listed thing drawn before it.
    if (loaded == images_.end()) {
      const CachedPicture cached = bakery_.pictures.Get(layer.picture);
      images_.emplace(layer.picture, LoadImage(cached.file, cached.bounds));
    }
    return InkOf(images_.at(layer.picture), layer.placement.transform, layer.placement.alpha,
                 layer.clip);
  }

  // A drawing that a backdrop uses as it stands, without moving it, counts stroke by stroke.
  void Unfold(const Source& strokes, std::vector<Source>& into) const {
    for (const Source& stroke : strokes.Items()) {
      const Source use = stroke["use"];
      // Any key besides `name`, such as a place or a turn, keeps the use together as one stroke,
      // because its parts would be measured where they do not lie.
      const bool whole = BrushOf(stroke) == "use" && use.IsMap() && use.Entries().size() == 1 &&
                         use["name"].IsScalar();
      const Source drawing = whole ? DrawingNamed(use["name"].Text()) : Source();
      if (drawing) {
        Unfold(drawing, into);
      } else {
        into.push_back(stroke);
      }
    }
  }

  Source DrawingNamed(const std::string& name) const {
    // With the same name in several scene files the first one found wins, in the order of the
    // folders.
    for (const Folder& folder : bakery_.project.folders) {
      for (const Source& file : folder.scene_files) {
        if (file["drawings"][name]) return file["drawings"][name];
      }
    }
    return {};
  }

  // Painted one by one, small, to find where each lies.
  std::vector<Ink> BackdropThings(const Transform& place) {
    std::vector<Ink> things;
    std::vector<Source> strokes;
    Unfold(root_.where["backdrop"], strokes);
    for (const Source& stroke : strokes) {
      if (kScenery.contains(BrushOf(stroke))) continue;
      // At this density a cell of 3 units is about one pixel wide, so a finer picture would add
      // little to a lookup of one pixel a cell.
      const Image image =
          bakery_.painter.Paint(stroke.MakeList({stroke}), std::nullopt, kMeasureDensity);
      const Ink ink = InkOf(image, place, 1, std::nullopt);
      if (!ink.Empty() && IsSmall(ink)) things.push_back(ink);
    }
    return things;
  }

  // What later layers of other objects hide of it.
  double CoveredPart(const Tableau& tableau, const Ink& own, const std::string& name, size_t last) {
    // A set, so that a cell under several layers counts once.
    std::set<int> hidden;
    for (size_t i = last + 1; i < tableau.layers.size(); ++i) {
      const Layer& layer = tableau.layers[i];
      if (layer.owner == name || !Counts(layer)) continue;
      const Ink over = InkOfLayer(layer);
      std::vector<int> both;
      std::ranges::set_intersection(own.cells, over.cells, std::back_inserter(both));
      hidden.insert(both.begin(), both.end());
    }
    // The caller has skipped empty ink, so this does not divide by zero. With 100 of 400 cells
    // hidden the result is 0.25.
    return static_cast<double>(hidden.size()) / static_cast<double>(own.cells.size());
  }

  Bakery& bakery_;
  const Stage::Actor& root_;
  std::map<std::string, Image> images_;
};

}  // namespace

int SceneCrowding::Crowded() const {
  return static_cast<int>(std::ranges::count_if(
      listed, [](const ListedThing& thing) { return thing.neighbours >= kLeastNeighbours; }));
}

int SceneCrowding::Covered() const {
  return static_cast<int>(std::ranges::count_if(listed, [](const ListedThing& thing) {
    // Both limits belong to the range, so a thing that is hidden too much does not count as partly
    // covered.
    return thing.covered >= kLeastCover && thing.covered <= kMostCover;
  }));
}

int SceneCrowding::Buried() const {
  return static_cast<int>(std::ranges::count_if(listed, &ListedThing::Buried));
}

bool SceneCrowding::Hides() const {
  const auto count = static_cast<int>(listed.size());
  // More than half must be crowded, at least a third partly covered and none buried; a scene
  // without listed things fails. Of 12 listed things that takes 7 crowded, as 6 are just half, and
  // 4 covered.
  return count > 0 && 2 * Crowded() > count && 3 * Covered() >= count && Buried() == 0;
}

// The pointer leads into `scenes` and holds only while that vector is unchanged; it is null for an
// unknown scene.
const SceneCrowding* Crowding::Find(const std::string& scene) const {
  const auto found = std::ranges::find(scenes, scene, &SceneCrowding::scene);
  return found == scenes.end() ? nullptr : &*found;
}

bool Crowding::Passes(const std::string& scene) const {
  const SceneCrowding* own = Find(scene);
  // `only_listed` speaks for all scenes together: if one of them uses an overused prop outside its
  // finds, every scene with that prop fails, even one where it is a find.
  return own && own->Hides() && std::ranges::none_of(shared, [&](const SharedProp& prop) {
           return !prop.only_listed && std::ranges::count(prop.scenes, scene) > 0;
         });
}

Crowding MeasureScenes(Bakery& bakery, int threads, Problems& problems) {
  std::vector<const Stage::Actor*> roots;
  for (const FolderScene& scene : bakery.stage.scenes()) {
    for (const ObjectData& object : scene.data.objects) {
      // Scenes in folders without a level, which hold what all levels share, are not measured.
      if (object.name.starts_with("ho_") && !scene.folder->Level().empty()) {
        roots.push_back(bakery.stage.Find(object.name, scene.folder->Level()));
      }
    }
  }
  Crowding crowding;
  // Sized beforehand, so that each task writes to its own slot and the vector never moves while
  // they run.
  crowding.scenes.resize(roots.size());
  InParallel(roots.size(), threads, problems,
             [&](size_t i) { crowding.scenes[i] = Measure(bakery, *roots[i]).Take(); });
  std::ranges::sort(crowding.scenes, {}, &SceneCrowding::scene);

  std::map<std::string, SharedProp> shared;
  for (const SceneCrowding& scene : crowding.scenes) {
    for (const auto* names : {&scene.listed_props, &scene.props}) {
      for (const std::string& prop : *names) {
        // Starts as listed only and loses that for good once a scene has the prop among its other
        // `props`. Since a scene's two lists share no name, it is entered once for each prop, and
        // the length of `scenes` is the number of scenes.
        SharedProp& entry = shared.try_emplace(prop, SharedProp{prop, {}, true}).first->second;
        entry.scenes.push_back(scene.scene);
        entry.only_listed = entry.only_listed && names == &scene.listed_props;
      }
    }
  }
  for (auto& [prop, entry] : shared) {
    if (entry.scenes.size() > kMostScenesPerProp) crowding.shared.push_back(std::move(entry));
  }
  return crowding;
}

std::string Report(const Crowding& crowding) {
  std::string text;
  for (const SceneCrowding& scene : crowding.scenes) {
    const auto count = scene.listed.size();
    text += fmt::format(
        "{}: {} things; {} listed, {} crowded (by {} or more), {} partly covered, {} buried: {}\n",
        scene.scene, scene.things, count, scene.Crowded(), kLeastNeighbours, scene.Covered(),
        scene.Buried(), crowding.Passes(scene.scene) ? "hides" : "HIDES TOO LITTLE");
    for (const ListedThing& thing : scene.listed) {
      text += fmt::format(
          "  {:<28} {:>2} over its box, {:>3.0f}% drawn over, at [{:.0f}, {:.0f}, {:.0f}, "
          "{:.0f}]{}\n",
          thing.name, thing.neighbours, thing.covered * 100, thing.box.x, thing.box.y, thing.box.w,
          thing.box.h, thing.waits ? " (not findable at first)" : "");
    }
  }
  for (const SharedProp& prop : crowding.shared) {
    text += fmt::format("'{}' is in {} scenes{}: {}\n", prop.prop, prop.scenes.size(),
                        prop.only_listed ? ", but only as a listed thing" : "",
                        fmt::join(prop.scenes, " "));
  }
  return text;
}

}  // namespace ashenveil::bake
