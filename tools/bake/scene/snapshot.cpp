/*
 * Composes a picture from the objects of a place, as Stage arranges them for a staging read from
 * the spec. SnapshotPlan returns two closures, one for the recipe text and one for the painting,
 * and each builds a Snapshot of its own when called. The constructor arranges the layers and
 * checks the names, so the stage must be set before either closure runs. Recipe writes down what
 * goes into the picture, and Paint draws the same layers and rings the marked objects.
 */
#include "tools/bake/scene/snapshot.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/scene/composer.h"

namespace ashenveil::bake {
namespace {

// Part of every snapshot's recipe: count it up when the composer draws differently.
constexpr int kComposerVersion = 2;

// The space at the end keeps neighbouring values apart when descriptions are joined; without it 1
// and 23 would read like 12 and 3.
std::string Describe(const Transform& t) {
  return fmt::format("{} {} {} {} {} {} ", t.xx, t.yx, t.xy, t.yy, t.dx, t.dy);
}

std::string Describe(Color color) { return fmt::format("{} {} {} ", color.r, color.g, color.b); }

std::string Describe(const TextStyle& style) {
  return fmt::format("{} {} {} {} {} {} {} ", static_cast<int>(style.font), style.size,
                     style.outline, style.width, static_cast<int>(style.align),
                     static_cast<int>(style.valign), style.line_spacing) +
         Describe(style.color) + Describe(style.outline_color);
}

// The middle of `box`, as large as the shape of `size` allows.
Rect CutToShape(Rect box, Vec size) {
  // For a box of 200 by 100 and a size of 100 by 100 the factor is the smaller of 2 and 1, which
  // leaves the middle 100 by 100. Both sides of `size` must be above zero.
  return Rect::Around(box.Centre(), size * std::min(box.w / size.x, box.h / size.y));
}

class Snapshot {
 public:
  Snapshot(const Workshop& shop, const Source& spec) : shop_(shop), spec_(spec) {
    Staging staging;
    // A marked object is shown as well, or its ring could surround nothing.
    for (const char* key : {"show", "marks"}) {
      for (const Source& name : spec[key].Items()) staging.show.insert(name.Text());
    }
    for (const Source& name : spec["hide"].Items()) staging.hide.insert(name.Text());
    // Stage asks for `show` before `hide`, so a name in both has to leave `show` for `hide` to
    // win.
    for (const std::string& name : staging.hide) staging.show.erase(name);
    // No time is given, so Stage takes the end of the clip.
    for (const auto& [name, clip] : spec["pose"].Entries()) staging.poses[name] = {clip.Text()};

    const Source place = spec["snapshot"];
    const Stage::Actor* root = shop.stage.Find(place.Text(), shop.folder.Level());
    if (!root) place.Fail("there is no object '" + place.Text() + "'");
    tableau_ = shop.stage.Arrange(*root, staging);
    canvas_ = shop.pictures.Canvas(root->object->props.res);
    // Comes last because SpotOf searches the finished tableau.
    CheckNames();
  }

  std::string Recipe() const {
    std::string recipe =
        fmt::format("snapshot {} {} {} {}\n", kComposerVersion, spec_["size"].Canonical(),
                    spec_["view"].Canonical(), bake::Describe(canvas_));
    for (const Layer& layer : tableau_.layers) {
      const Placement& at = layer.placement;
      recipe += fmt::format("{} {} {} {}{}{}", KeyOf(layer.picture), at.alpha, layer.additive,
                            Describe(at.transform), Describe(at.color), bake::Describe(layer.clip));
      // The wording itself goes in, not just its key, so an edited string changes the recipe.
      if (!layer.text.empty()) recipe += Describe(layer.style) + shop_.strings.Get(layer.text);
    }
    for (const Source& name : spec_["marks"].Items()) {
      const Spot& spot = SpotOf(name.Text(), name);
      const Props& props = spot.object->props;
      // A ring depends on where the object lies and on its hit area or picture, none of which the
      // layers above need to show.
      recipe += Describe(spot.transform) + bake::Describe(props.input_rect) +
                bake::Describe(BoxAround(props.input_polygon)) + KeyOf(props.res);
    }
    return recipe + spec_["first_letter"].Text("");
  }

  Image Paint(double density) const {
    // Without `view` the picture takes the canvas of the place, and without a canvas the extent of
    // its layers.
    const Rect whole =
        spec_["view"].Box(canvas_ ? *canvas_ : Extent(tableau_.layers, shop_.pictures));
    const Vec size = spec_["size"].Size(whole.Size());
    // Must stand before CutToShape, which divides by both sides of the size.
    if (whole.Empty() || size.x <= 0 || size.y <= 0) spec_.Fail("this snapshot shows nothing");
    Composer composer(shop_.pictures, shop_.strings, CutToShape(whole, size), size * density,
                      canvas_.has_value());
    composer.Draw(tableau_.layers);
    std::vector<Rect> marks;
    for (const Source& name : spec_["marks"].Items()) {
      const Spot& spot = SpotOf(name.Text(), name);
      std::vector<Vec> outline = HitOutline(spot, shop_.pictures);
      // An object without an outline is marked at its origin.
      if (outline.empty()) outline.push_back(spot.transform({}));
      marks.push_back(BoxAround(outline));
    }
    composer.Rings(marks, spec_["first_letter"].Text("A").front());
    return composer.Finish(spec_["size"] ? Rect::Around({}, size) : whole);
  }

 private:
  std::string KeyOf(const std::string& path) const {
    return shop_.pictures.Has(path) ? shop_.pictures.Key(path) : "";
  }

  // Returns the first spot of that name. The reference stays good because tableau_ does not change
  // after the constructor.
  const Spot& SpotOf(const std::string& name, const Source& where) const {
    for (const Spot& spot : tableau_.spots) {
      if (spot.object->name == name) return spot;
    }
    where.Fail("there is no object '" + name + "' in " + spec_["snapshot"].Text());
  }

  // Hidden objects have spots too, so the names in `hide` can be checked like the others.
  void CheckNames() const {
    for (const char* key : {"show", "hide", "marks"}) {
      for (const Source& name : spec_[key].Items()) SpotOf(name.Text(), name);
    }
    for (const auto& [name, clip] : spec_["pose"].Entries()) {
      const Rig* rig = SpotOf(name, clip).rig;
      if (!rig || !FindClip(*rig, clip.Text())) {
        clip.Fail("'" + name + "' has no clip '" + clip.Text() + "'");
      }
    }
  }

  const Workshop& shop_;
  Source spec_;
  Tableau tableau_;
  std::optional<Rect> canvas_;
};

}  // namespace

std::string Describe(std::optional<Rect> rect) {
  return rect ? fmt::format("[{} {} {} {}]", rect->x, rect->y, rect->w, rect->h) : "[]";
}

// The closures hold copies of the arguments and so can run after this call has returned. The
// density is added to the recipe because Snapshot::Recipe knows nothing of it.
PicturePlan SnapshotPlan(const Workshop& shop, const Source& spec, double density) {
  return {.where = spec,
          .recipe = [=] { return Snapshot(shop, spec).Recipe() + std::to_string(density); },
          .paint = [=] { return Snapshot(shop, spec).Paint(density); },
          .composed = true};
}

}  // namespace ashenveil::bake
