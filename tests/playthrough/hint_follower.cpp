/*
 * Plays a chapter by the hint button alone, one event for each call of Step. Every round lets the
 * game settle, then either skips the puzzle that is up or asks for a hint and turns the names that
 * sparkle into a click or a drag. Scenes, whose rooms start with "ho_", and ordinary locations
 * read the same targets by different rules. Progress is judged only by the number of done events,
 * so it does not matter which event a hint leads to.
 */
#include "tests/playthrough/hint_follower.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "game/interface/interface.h"
#include "game/rules/hint_effects.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr int kMostHints = 80;  // for one event; a whole scene is one
constexpr char kTeleport[] = "obj_int_dialog_hint_teleport";
constexpr std::string_view kSparkles = "obj_hint_";

bool IsBarItem(const std::string& target) { return target.starts_with("inv_"); }

// An object can be visible itself and still be hidden by a parent, so the whole chain up to the
// root is checked. For a name that does not exist the loop never runs, and InLiveTree alone
// decides.
bool IsOnScreen(Scene& scene, const std::string& name) {
  for (Obj link = scene[name]; link.Exists(); link = scene[link.parent()]) {
    if (!link.visible()) return false;
  }
  return scene[name].InLiveTree();
}

}  // namespace

void HintFollower::Step() {
  // Counted before settling, so an event that finishes while the game comes to rest already ends
  // the step, and no hint is spent.
  const int done = CountDoneEvents();
  player_.Settle();
  for (int hints = 0; player_.InChapter() && CountDoneEvents() == done; ++hints) {
    if (hints == kMostHints) player_.Fail("the hints lead nowhere; the last showed " + last_hint_);
    FollowOne();
    player_.Settle();
  }
}

void HintFollower::FollowOne() {
  Session& session = player_.session();
  if (!session.minigames.current_mg().empty()) return player_.SkipPuzzle();

  const Targets targets = AskForHint();
  last_hint_ = fmt::format("[{}]", fmt::join(targets, ", "));
  // The hint may answer with a dialog that offers the way to another place. This is tested before
  // the empty list, because such a hint need not name a target here.
  if (!session.hint_effects.dialog.empty()) {
    last_hint_ = "the way to " + session.hint_effects.dialog;
    player_.Command(std::string("click ") + kTeleport);
  } else if (targets.empty()) {
    player_.Fail("the hint shows nothing");
  } else if (player_.Room().starts_with("ho_")) {
    FollowInScene(targets);
  } else {
    FollowInLocation(targets);
  }
}

HintFollower::Targets HintFollower::AskForHint() {
  player_.Command("wait 3");  // the sparkles of the last hint die down
  while (player_.session().interface.ButtonHintGetTime() > 0) player_.Command("wait 1");

  Targets targets = HintedObjects(player_.game().engine(), [this] {
    player_.Run("click obj_int_button_hint_button\n wait 1");
  });
  // Sparkles are objects named after what they mark: "obj_hint_gfx_door" on screen adds "gfx_door"
  // to the targets.
  for (const std::string& name : ObjectsStartingWith(player_.scene(), {kSparkles})) {
    if (IsOnScreen(player_.scene(), name)) targets.push_back(name.substr(kSparkles.size()));
  }
  return targets;
}

// A loose piece is carried to the other thing that sparkles; all else is clicked in turn.
void HintFollower::FollowInScene(const Targets& targets) {
  Scene& scene = player_.scene();
  const auto is_loose = [&](const std::string& target) {
    return scene[target].props().drag || std::ranges::count(targets, target + "_place") > 0;
  };
  const auto loose = std::ranges::find_if(targets, is_loose);
  if (targets.size() > 1 && loose != targets.end()) {
    // The goal is taken from the other end of the list: with {a, b}, a loose a goes to b, and a
    // loose b goes to a.
    const std::string& goal = loose == targets.begin() ? targets.back() : targets.front();
    player_.Run(fmt::format("drag {} {}", *loose, goal));
    return;
  }
  for (const std::string& target : targets) {
    if (scene[target].IsUnder(player_.Room()) && scene[target].input()) Press(target);
    player_.Settle();
  }
}

void HintFollower::FollowInLocation(Targets targets) {
  if (PlayBoardBehind(targets)) return;
  // Items from the bar move to the front, so {gfx_zone, inv_key} becomes {inv_key, gfx_zone} and
  // the drag runs from first to last. The list is never empty here, since FollowOne fails on an
  // empty one.
  std::ranges::stable_partition(targets, IsBarItem);
  if (targets.size() > 1 && IsBarItem(targets.front())) {
    player_.Run(fmt::format("drag {} {}", targets.front(), targets.back()));
  } else {
    Press(targets.front());
  }
}

// A drop that opens a board of its own, such as riddles within a talk, is played as the walkthrough
// plays it: the hint shows where to drop, and nothing within the board.
bool HintFollower::PlayBoardBehind(const Targets& targets) {
  for (const std::string& event : player_.PossibleEvents()) {
    const HintRecord* hint = player_.session().progress.FindHint(event);
    if (!event.starts_with("use_") || !hint || !std::ranges::count(targets, hint->use_place) ||
        !FindSolver(player_.habits().level, event, *hint)) {
      continue;
    }
    player_.Play(event);
    return true;
  }
  return false;
}

// The sparkles for a pick-up lie on its twin.
void HintFollower::Press(const std::string& target) {
  const Obj pickup = player_.scene().Maybe("spr_" + GetObjectName(target));
  const bool is_twin = target.starts_with("gfx_") && pickup.Handler(Slot::kDown);
  player_.PressTarget(is_twin ? pickup.name() : target);
}

int HintFollower::CountDoneEvents() const {
  return static_cast<int>(
      std::ranges::count_if(player_.session().level.progress_names,
                            [this](const std::string& event) { return player_.IsDone(event); }));
}

}  // namespace ashenveil
