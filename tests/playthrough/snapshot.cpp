/*
 * Turns what the player has, can do and sees into a set of sentences, so that two moments can be
 * compared fact by fact and a difference reads as plain text. A full snapshot first moves the
 * pointer away, then takes the choices and adds the looks by walking down the objects of the room
 * and of the open place. The layout is a separate walk over the open place alone, under the same
 * rule for what is too faint or restless to count.
 */
#include "tests/playthrough/snapshot.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/rig.h"
#include "engine/world.h"
#include "game/interface/interface.h"
#include "game/rules/progress.h"

namespace ashenveil {
namespace {

constexpr double kFaintest = 0.01;
constexpr char kMapButton[] = "obj_int_button_map";
constexpr double kLeastArea = 1e-4;  // of a part's full size

// Whole percents hide tiny drift: 0.996 and 1.004 both give 100.
long Percent(double share) { return std::lround(100 * share); }

// Highlights pulse and lights flicker, each at its own beat; bats fly and the school's goldfish
// swims when they please, and a startled frog is back after every load.
bool ComesAndGoes(const Obj& object) {
  const bool is_bat = object.name().ends_with("_anm_bat") || object.name().ends_with("_anm_bat2");
  const bool is_fish = object.name() == "anm_aquariumext_anm_idle_fish";
  const bool is_frog = object.name() == "spr_park_frog" || object.name() == "anm_pool_anm_frog";
  // Both walks return on such an object before they reach its children, so whatever hangs under it
  // is left out as well.
  return is_bat || is_fish || is_frog || object.name().ends_with("_focus") ||
         object.IsAnimating(Channel::kAlp);
}

// Part by part, since two clips or two frames may well look the same.
void AddPose(const Playback& playback, const std::string& name, Snapshot& snapshot) {
  if (!playback.clip) return;
  // The pose of a running clip depends on the moment it is caught, so only the fact that it runs
  // is kept.
  if (playback.playing) {
    snapshot.insert(name + " plays");
    return;
  }
  const std::vector<PartPose> poses = PoseRig(*playback.rig, *playback.clip, playback.Seconds());
  for (size_t i = 0; i < poses.size(); ++i) {
    const RigPart& part = playback.rig->parts[i];
    const Transform& pose = poses[i].transform;
    // The determinant is the factor by which the pose scales the part's area. Unslanted, 0.01 by
    // 0.005 gives 0.00005 and is dropped, while a mirrored part gives -1 and is kept thanks to the
    // absolute value.
    const bool has_area = std::abs(pose.xx * pose.yy - pose.xy * pose.yx) > kLeastArea;
    if (part.picture.empty() || poses[i].alpha < kFaintest || !has_area) continue;
    snapshot.insert(fmt::format("{} shows its {} at {},{}, {}% wide, {}% high and {}% slanted",
                                name, part.name, std::lround(pose.dx), std::lround(pose.dy),
                                Percent(pose.xx), Percent(pose.yy), Percent(pose.xy)));
  }
}

// Videos are left out: the idle ones take turns at random.
void AddLooks(Scene& scene, const Obj& object, Snapshot& snapshot) {
  if (!object.visible() || object.alp() < kFaintest || ComesAndGoes(object)) return;
  const std::string& name = object.name();
  if (object.kind() == Kind::kClip) {
    AddPose(scene.world().Find(name)->playback, name, snapshot);
  } else if (object.kind() == Kind::kText) {
    snapshot.insert(fmt::format("{} reads \"{}\"", name, object.ShownText()));
  } else if (object.kind() == Kind::kSprite && !object.props().res.empty()) {
    snapshot.insert("shows " + name);
  }
  for (const std::string& child : object.children()) AddLooks(scene, scene[child], snapshot);
}

void AddLayout(Scene& scene, const Obj& object, Snapshot& layout) {
  if (!object.visible() || object.alp() < kFaintest || ComesAndGoes(object)) return;
  if (object.kind() == Kind::kSprite && !object.props().res.empty()) {
    // Screen positions, so a picture that moves along with its parent counts as moved.
    const Vec at = object.ScreenPos();
    // The angle goes in as cosine and sine, so that whole turns make no difference: 0 and 360
    // degrees both read "100,0", and 90 degrees reads "0,100".
    layout.insert(fmt::format("{} at {},{}, turned {},{}", object.props().res, std::lround(at.x),
                              std::lround(at.y), Percent(std::cos(object.ang())),
                              Percent(std::sin(object.ang()))));
  }
  for (const std::string& child : object.children()) AddLayout(scene, scene[child], layout);
}

// Nothing stays lit under the pointer.
void StandBack(Player& player) { player.Run("move 1,1\n wait 2\n settle"); }

}  // namespace

Snapshot Choices(const Player& player) {
  Session& session = player.session();
  Snapshot snapshot{"the room is " + player.Room()};
  for (const std::string& item : session.interface.InventoryItems()) {
    snapshot.insert("carries " + item);
  }
  // The padlock on the map button keeps the player in the place.
  if (player.scene().Exists(kMapButton) && !player.scene()[kMapButton].input()) {
    snapshot.insert("the map is locked");
  }
  for (const std::string& event : player.PossibleEvents()) {
    // Dereferenced unchecked: every event the player reports as possible must have a hint record.
    const HintRecord& hint = *session.progress.FindHint(event);
    if (hint.room == player.Room() || hint.zz == player.Room() || hint.room == kComplexRoom) {
      snapshot.insert("can do " + event);
    }
  }
  return snapshot;
}

Snapshot TakeSnapshot(Player& player) {
  StandBack(player);
  Snapshot snapshot = Choices(player);
  // Should both names be the same, the second walk adds nothing, since the set keeps each fact
  // once.
  for (const std::string& place : {player.Room(), player.Place()}) {
    AddLooks(player.scene(), player.scene()[place], snapshot);
  }
  return snapshot;
}

Snapshot Layout(Player& player) {
  StandBack(player);
  Snapshot layout;
  AddLayout(player.scene(), player.scene()[player.Place()], layout);
  return layout;
}

// A fact that changed shows up twice, once from each side: a text going from 3 to 4 gives one line
// before and one after.
std::string Differences(const Snapshot& before, const Snapshot& after) {
  std::string text;
  for (const std::string& fact : before) {
    if (!after.contains(fact)) text += "\n  only before: " + fact;
  }
  for (const std::string& fact : after) {
    if (!before.contains(fact)) text += "\n  only after:  " + fact;
  }
  return text;
}

}  // namespace ashenveil
