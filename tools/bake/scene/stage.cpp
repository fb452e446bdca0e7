/*
 * Joins the scenes of all folders into one tree of actors and flattens a part of it into a
 * Tableau. Set must run first: it enters the actors by name, reports clashes and missing parents,
 * and lists children by z. Arrange then walks down from a root through an Arranger, which passes
 * placement, blending and clip from parent to child and collects layers in drawing order, with a
 * spot for each object it visits.
 */
#include "tools/bake/scene/stage.h"

#include <algorithm>
#include <numeric>

namespace ashenveil::bake {
namespace {

// A rig whose crop is as wide as the field or wider would cover the scene, so PoseOf hides it
// unless it is asked for.
bool IsStoryVideo(const Rig* rig) { return rig && rig->crop && rig->crop->w >= kFieldWidth; }

std::string LevelOf(const Stage::Actor& actor) { return actor.scene->folder->Level(); }

}  // namespace

// Serves a single Arrange call and refers to that call's arguments.
struct Stage::Arranger {
  const Stage& stage;
  const Staging& staging;
  const Actor& root;
  Tableau tableau;

  // What an object passes down.
  struct Heritage {
    Placement placement;
    bool additive = false;
    std::optional<Rect> clip;
  };

  // The root drops its own pose, so the tableau is laid out around its origin. For the rest the
  // first rule that fits decides: root, posed or shown; hidden or story video; show_all; the
  // object's own flag. Showing lifts an alpha of 0 to 1 but leaves 0.5 at 0.5.
  Pose PoseOf(const Actor& actor) const {
    const ObjectData& object = *actor.object;
    Pose pose = &actor == &root ? Pose() : Pose::Of(object.props);
    const bool posed = staging.poses.contains(object.name);
    if (&actor == &root || posed || staging.show.contains(object.name)) {
      if (pose.alp == 0) pose.alp = 1;
    } else if (staging.hide.contains(object.name) || IsStoryVideo(actor.rig())) {
      pose.alp = 0;
    } else if (staging.show_all) {
      if (pose.alp == 0) pose.alp = 1;
    } else if (!object.props.visible) {
      pose.alp = 0;
    }
    return pose;
  }

  void AddLayer(const Layer& layer) {
    const bool blank = layer.picture.empty() && layer.text.empty();
    if (!blank && layer.placement.alpha > 0) tableau.layers.push_back(layer);
  }

  std::pair<const Clip*, double> MomentOf(const ObjectData& object, const Rig& rig) const {
    const auto posed = staging.poses.find(object.name);
    if (posed != staging.poses.end()) {
      const Clip* clip = FindClip(rig, posed->second.clip);
      // A pose without a time means the end of the clip, where its movement has been completed.
      return {clip, posed->second.seconds.value_or(clip ? Seconds(*clip) : 0)};
    }
    const Clip* clip = FindClip(rig, object.clip);
    const bool wanted =
        staging.show_all || staging.show.contains(object.name) || &object == root.object;
    // A rig that was asked for but has no current clip borrows its first one, since AddRig draws
    // nothing without a clip.
    if (!clip && wanted && !rig.clips.empty()) clip = &rig.clips.front();
    return {clip, static_cast<double>(object.frame) / kFramesPerSecond};
  }

  // The placements come back in the order of rig.parts, not in drawing order, because Add pairs
  // the two by index.
  std::vector<Placement> AddRig(const ObjectData& object, const Rig& rig, Heritage own) {
    const auto [clip, time] = MomentOf(object, rig);
    std::vector<Placement> placed = PlaceParts(rig, clip, time, own.placement);
    // Nothing is drawn, but children can still follow the parts.
    if (!clip) return placed;
    if (rig.crop) own.clip = BoxAround(*rig.crop, own.placement.transform);
    std::vector<size_t> order(rig.parts.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices and leaves the parts alone: z values 1, 0, 1 give the order 1, 0, 2, with
    // equals as they were.
    std::ranges::stable_sort(order, {}, [&rig](size_t i) { return rig.parts[i].z; });
    for (const size_t i : order) {
      const RigPart& part = rig.parts[i];
      AddLayer({object.name, part.picture, part.text, false, part.style, placed[i],
                own.additive || part.additive, own.clip});
    }
    return placed;
  }

  void Add(const Actor& actor, Heritage own) {
    const ObjectData& object = *actor.object;
    const Props& props = object.props;
    own.placement = own.placement.Carry(PoseOf(actor));
    own.additive = own.additive || props.additive;
    if (props.crop) own.clip = BoxAround(*props.crop, own.placement.transform);
    // Entered even when the object is invisible, so that it can be found and marked.
    tableau.spots.push_back({&object, actor.rig(), own.placement.transform});

    Heritage drawn = own;
    // The offset moves the object's own drawing; children that follow no part start from the
    // placement without it.
    drawn.placement = own.placement.Carry({.pos = props.drawoff});
    std::vector<Placement> parts;
    if (actor.rig()) {
      parts = AddRig(object, *actor.rig(), drawn);
    } else if (object.kind != Kind::kParticles) {
      AddLayer({object.name, props.res, props.text, props.raw_text, props.style, drawn.placement,
                own.additive, own.clip});
    }

    const auto children = stage.children_.find(&actor);
    if (children == stage.children_.end()) return;
    for (const Actor* child : children->second) {
      Heritage passed = own;
      const std::string& follows = child->object->props.follows;
      for (size_t i = 0; i < parts.size(); ++i) {
        // Only the placement comes from the part; blending and clip are still the object's.
        if (actor.rig()->parts[i].name == follows) passed.placement = parts[i];
      }
      // Each actor has one parent, so in a circle the walk down can only come back to the root,
      // and this stops it there.
      if (child != &root) Add(*child, passed);
    }
  }
};

void Stage::Set(std::vector<FolderScene> scenes, Problems& problems) {
  // Actors point into scenes_, so the scenes must be in their final place before the first actor
  // is made.
  scenes_ = std::move(scenes);
  std::vector<const Actor*> in_order;
  for (const FolderScene& scene : scenes_) {
    for (size_t i = 0; i < scene.data.objects.size(); ++i) {
      const Actor actor{&scene, &scene.data.objects[i], scene.sources[i]};
      const std::string& name = actor.object->name;
      const Actor* other = Find(name, LevelOf(actor));
      // Two different levels may use the same name, but the empty level shares its names with all,
      // so a clash with it is an error on either side.
      if (other && (LevelOf(*other) == LevelOf(actor) || LevelOf(*other).empty() ||
                    LevelOf(actor).empty())) {
        problems.AddError(actor.where, "'" + name + "' is also at " + PlaceOf(other->where));
      }
      in_order.push_back(&actors_.emplace(name, actor)->second);
    }
  }
  // Sorting before the children are handed out leaves each child list in z order, with equals in
  // reading order.
  std::ranges::stable_sort(in_order, {}, [](const Actor* a) { return a->object->props.pos_z; });
  // A separate pass, because a parent may belong to a later scene.
  for (const Actor* actor : in_order) {
    const std::string& parent = actor->object->parent;
    if (const Actor* found = ParentOf(*actor)) {
      children_[found].push_back(actor);
    } else if (!parent.empty() && !parent.starts_with("kx_")) {
      problems.AddGap(actor->where, "no scene has the parent '" + parent + "'");
    }
  }
}

// Prefers the actor of the given level and otherwise takes the first one with that name, which
// lets an object find a parent outside its own level.
const Stage::Actor* Stage::Find(const std::string& name, const std::string& level) const {
  const auto [first, last] = actors_.equal_range(name);
  for (auto actor = first; actor != last; ++actor) {
    if (LevelOf(actor->second) == level) return &actor->second;
  }
  return first == last ? nullptr : &first->second;
}

const Stage::Actor* Stage::ParentOf(const Actor& actor) const {
  return Find(actor.object->parent, LevelOf(actor));
}

Tableau Stage::Arrange(const Actor& root, const Staging& staging) const {
  Arranger arranger{*this, staging, root};
  arranger.Add(root, {});
  return std::move(arranger.tableau);
}

}  // namespace ashenveil::bake
