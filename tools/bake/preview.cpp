/*
 * Renders objects to images for a look at a scene, either as one still or as a sheet of frames
 * from a clip. Both ways turn the options into a Staging, let the stage arrange a Tableau from it,
 * work out the view and draw the layers with a Composer. An unknown object or clip name throws a
 * runtime_error, and for a clip the message lists those that exist.
 */
#include "tools/bake/preview.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/scene/composer.h"
#include "tools/bake/scene/pictures.h"

namespace ashenveil::bake {
namespace {

constexpr Vec kPreviewPixels{1366, 900};  // at most
constexpr Vec kFramePixels{600, 450};
constexpr double kClosestZoom = 2;
constexpr double kMargin = 30;
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr Color kLiveZone{0.4, 1, 0.5};
constexpr Color kDeadZone{1, 0.65, 0.3};

// The text before and after the first `mark`.
std::pair<std::string, std::string> Split(const std::string& text, char mark) {
  const size_t at = text.find(mark);
  return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

const Stage::Actor& ActorNamed(const Bakery& bakery, const std::string& name) {
  const Stage::Actor* actor = bakery.stage.Find(name);
  if (!actor) throw std::runtime_error("there is no object '" + name + "'");
  return *actor;
}

// Without a name, the object's first.
const Clip& ClipNamed(const Stage::Actor& actor, const std::string& name) {
  std::string known;
  if (actor.rig()) {
    for (const Clip& clip : actor.rig()->clips) {
      if (name.empty() || clip.name == name) return clip;
      known += " " + clip.name;
    }
  }
  throw std::runtime_error(
      fmt::format("'{}' has no clip '{}'; it has:{}", actor.object->name, name, known));
}

Staging StagingOf(const Bakery& bakery, const PreviewOptions& options) {
  Staging staging{.show_all = options.all};
  for (const auto& name : options.show) staging.show.insert(ActorNamed(bakery, name).object->name);
  for (const auto& name : options.hide) staging.hide.insert(ActorNamed(bakery, name).object->name);
  for (const std::string& pose : options.poses) {
    const auto [subject, seconds] = Split(pose, '@');
    const auto [name, clip] = Split(subject, '=');
    staging.poses[name].clip = ClipNamed(ActorNamed(bakery, name), clip).name;
    if (!seconds.empty()) staging.poses[name].seconds = Source::Parse(seconds, "--pose").Number();
  }
  return staging;
}

// Adds the margin on each side: 100 by 40 becomes 160 by 100.
Rect Padded(Rect box) { return Rect::Around(box.Centre(), box.Size() + Vec{kMargin, kMargin} * 2); }

Vec PixelsFor(Rect view, Vec most) {
  // The tightest of the three limits sets one scale for both sides, which keeps the proportions.
  // With the preview limits, a view of 100 by 50 stops at the closest zoom and gives 200 by 100
  // pixels.
  return view.Size() * std::min({most.x / view.w, most.y / view.h, kClosestZoom});
}

// Green areas take input as the scene is loaded; orange ones wait to be switched on.
void OutlineZones(const Tableau& tableau, PictureBook& pictures, Composer& composer) {
  for (const Spot& spot : tableau.spots) {
    const Props& props = spot.object->props;
    const bool has_area = props.input_rect || !props.input_polygon.empty();
    // A holder that is active but takes no input is left out even if it has an area.
    const bool twin = !props.input && props.active && spot.object->kind == Kind::kHolder;
    // The first spot is left out too. Of the others, a spot needs an area, input or an inactive
    // state to be outlined.
    if (&spot == &tableau.spots.front() || twin || !(has_area || props.input || !props.active))
      continue;
    const std::vector<Vec> outline = HitOutline(spot, pictures);
    const Color color = props.input && props.active ? kLiveZone : kDeadZone;
    if (!outline.empty()) composer.Outline(outline, color, spot.object->name);
  }
}

}  // namespace

Image Preview(Bakery& bakery, const std::string& name, const PreviewOptions& options) {
  return Preview(bakery, ActorNamed(bakery, name), options, kPreviewPixels);
}

Image Preview(Bakery& bakery, const Stage::Actor& root, const PreviewOptions& options,
              Vec most_pixels) {
  const Tableau tableau = bakery.stage.Arrange(root, StagingOf(bakery, options));
  const std::optional<Rect> canvas = bakery.pictures.Canvas(root.object->props.res);
  // A root whose resource has a canvas is shown in exactly that frame, without a margin; otherwise
  // the view fits what is drawn.
  const Rect view = canvas ? *canvas : Padded(Extent(tableau.layers, bakery.pictures));
  Composer composer(bakery.pictures, bakery.strings, view, PixelsFor(view, most_pixels), true);
  composer.Draw(tableau.layers);
  // Comes after the layers so that the outlines lie on top of them.
  if (options.zones) OutlineZones(tableau, bakery.pictures, composer);
  return composer.Finish(view);
}

Image Film(Bakery& bakery, const std::string& subject, const PreviewOptions& options) {
  const auto [name, clip_name] = Split(subject, ':');
  const Stage::Actor* place = &ActorNamed(bakery, name);
  const Clip& clip = ClipNamed(*place, clip_name);
  Staging staging = StagingOf(bakery, options);
  // Climbs towards the place that holds the object and adds each object it leaves to `show`. It
  // ends at a place, at an object without a parent or at a name that is already in the set. The
  // tests run in this order, so a place is not added.
  while (!IsPlace(place->object->name) && bakery.stage.ParentOf(*place) &&
         staging.show.insert(place->object->name).second) {
    place = bakery.stage.ParentOf(*place);
  }

  constexpr int kFrames = kColumns * kRows;
  // Divides by one less than the number of frames, so the first shows the start and the last the
  // very end: a clip of 2 seconds gives 0, 0.4, 0.8, 1.2, 1.6 and 2.
  const auto time_of = [&clip](int frame) { return Seconds(clip) * frame / (kFrames - 1); };
  std::vector<Tableau> frames;
  Rect action;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Replaces any pose that the options gave for this object; poses of other objects stay.
    staging.poses[name] = {clip.name, time_of(frame)};
    frames.push_back(bakery.stage.Arrange(*place, staging));
    std::vector<Layer> own = frames.back().layers;
    std::erase_if(own, [&](const Layer& layer) { return layer.owner != name; });
    // The view covers the object's own layers over all frames, so it holds still while the object
    // moves. This is why every frame is arranged before the first is drawn. Layers of other owners
    // are drawn but do not widen it.
    action = Union(action, Extent(own, bakery.pictures));
  }

  const Rect view = Padded(action);
  const Vec cell = PixelsFor(view, kFramePixels);
  const Rect whole{0, 0, cell.x * kColumns, cell.y * kRows};
  Composer sheet(bakery.pictures, bakery.strings, whole, whole.Size(), true);
  for (int frame = 0; frame < kFrames; ++frame) {
    Composer still(bakery.pictures, bakery.strings, view, cell, true);
    still.Draw(frames[frame].layers);
    const int row = frame / kColumns;
    // Frame 4 falls in the second row and second column. The 2 pixels taken off leave a gap
    // between neighbours.
    const Rect box{frame % kColumns * cell.x, row * cell.y, cell.x - 2, cell.y - 2};
    sheet.Draw(still.Finish(view), box);
    sheet.Label({box.Centre().x, box.y + whole.w / 100}, fmt::format("{:.2f} s", time_of(frame)));
  }
  return sheet.Finish(whole);
}

}  // namespace ashenveil::bake
