// How the player gets to an event, and does it.

#include "tests/playthrough/player.h"

#include <fmt/format.h>

#include "app/aim.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/rules/minigames.h"
#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "tests/playthrough/route.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

constexpr int kLongestWalk = 60;     // gates
constexpr int kMostPageTurns = 60;   // of the bar
constexpr int kMostSkips = 10;       // a game of several rounds takes one for each
constexpr int kLongestOutcome = 20;  // seconds that an event may take once the input is free

// A complex item's close-up has no gates: it can be opened wherever the item is in the bar. Any
// other place needs a route from the current room.
bool IsWithinReach(const Player& player, const Routes& routes, const std::string& place) {
  return IsItemCloseUp(place) ? player.session().smart_hints.IsInBar(ItemOfCloseUp(place))
                              : routes.IsReachable(player.Room(), place);
}

// By the room itself, as by the zone of its arrival scene. What the HUD lays over it goes away.
bool IsCovered(const Player& player, const std::string& gate) {
  // Both tests are needed: if the thing on top is not part of the room, the gate is not counted as
  // covered, even though it cannot be pressed at the moment.
  Scene& scene = player.scene();
  return scene.Maybe(scene.PickAt(scene[gate].ScreenCentre())).IsUnder(player.Room()) &&
         !CanPress(player.game().engine(), gate);
}

}  // namespace

void Player::Play(const std::string& event) {
  event_ = event;
  Settle();
  if (IsDone(event)) return;
  const std::string place = PlaceOfEvent(session(), event);
  if (place.empty()) Fail("it has no hint record, and did not come along with another event");

  // The event may come about on the way, as a first visit does on entering, so the walk stops as
  // soon as it is done. The hint is then null and nothing is pressed.
  Approach(place, [&] { return IsDone(event); });
  const HintRecord* hint = IsDone(event) ? nullptr : session().progress.FindHint(event);
  // Act gets a copy, so it does not depend on the record staying put while its presses change the
  // game.
  if (hint) Act(HintRecord(*hint));
  AwaitEvent();
  See(event + "_done");
}

// ---- Getting there ----

void Player::GoTo(const std::string& place) {
  Approach(place, [] { return false; });
}

bool Player::WalkUpTo(const std::string& event) {
  event_ = event;
  const std::string place = PlaceOfEvent(session(), event);
  // Asked before each step of the walk. Being in the right place or room is never shut; otherwise
  // the way is shut when no passage leads on, when the next one is closed, or when something in
  // the room lies over its gate. The last is only judged with no close-up open, since a close-up
  // would itself hide the gate.
  const auto is_shut = [&] {
    if (Place() == place || Room() == place) return false;
    if (IsItemCloseUp(place)) return !CanReach(place);
    const std::optional<Passage> passage = Routes(session()).FirstPassage(Room(), place);
    return !passage || !passage->open || (Place() == Room() && IsCovered(*this, passage->gate));
  };
  Approach(place, [&] { return IsDone(event) || is_shut(); });
  return IsDone(event) || Place() == place;
}

void Player::Enter(const std::string& win_event) {
  event_ = win_event;
  Settle();
  GoTo(PlaceOfEvent(session(), win_event));
  DismissRemark();
  OpenOverlay(HintRecord(*session().progress.FindHint(win_event)));
}

void Player::Approach(const std::string& place, const std::function<bool()>& needless) {
  // The step count is the only guard against gates that lead back and forth: the 61st step fails
  // instead of running on forever.
  for (int steps = 0; !needless() && Place() != place; ++steps) {
    if (steps == kLongestWalk) Fail("the way to " + place + " leads in circles");
    StepTowards(place);
    Settle();
  }
}

void Player::StepTowards(const std::string& place) {
  const bool in_view = Place() != Room();
  if (IsItemCloseUp(place)) {
    if (in_view) return CloseViews();
    // Scenes and mini-games put the bar away.
    if (!Room().starts_with("rm_")) return StepTowards(session().smart_hints.LocationOf(Room()));
    Reach(ItemOfCloseUp(place));
    Run("click " + ItemOfCloseUp(place));
    return;
  }
  // The route starts from the open close-up, if there is one, because a gate may lie inside it. If
  // that leads nowhere the view is closed and the next step tries from the room, so only a shut
  // way from the room itself is a failure.
  const std::optional<Passage> passage = Routes(session()).FirstPassage(Place(), place);
  if (passage && passage->open) {
    Run("click " + passage->gate);
  } else if (in_view) {
    CloseViews();
  } else {
    Fail(passage ? fmt::format("the gate {} on the way to {} is shut", passage->gate, place)
                 : "no gate leads to " + place);
  }
}

void Player::CloseViews() {
  // The item's close-up goes first, because it can lie over a room's close-up. Place is then asked
  // again, and shows whether one is still open beneath.
  if (IsItemCloseUp(Place())) Run("click btn_int_complex_inv_impl_close\n settle");
  if (Place() != Room()) Run("click obj_int_frame_subroom_button\n settle");
}

void Player::Reach(const std::string& item) {
  const auto bar = [this] { return session().interface.Find<Inventory>(); };
  if (!bar()->Contains(item)) Fail(item + " is not in the bar");
  if (!bar()->getInventoryShowState()) Run("click spr_int_inventory\n wait 0.5");
  const Obj slot = scene()["hub_int_inventory_" + BareItemName(item)];
  // A slot is in view once it is fully opaque. Until then its position tells which arrow to press:
  // at x = -80 the left one, at x = 900 the right one.
  for (int turns = 0; slot.alp() < 1; ++turns) {
    if (turns == kMostPageTurns) Fail("the bar's arrows do not bring up " + item);
    Run(fmt::format("click obj_int_inventory_btn_{}\n wait 0.4",
                    slot.pos().x < 0 ? "left" : "right"));
  }
}

// ---- Doing it ----

void Player::Act(const HintRecord& hint) {
  const bool is_win = event_.starts_with("win_");
  // Her line over a puzzle stays where a player leaves it; a press that it is in the way of clicks
  // it away.
  if (is_win) OpenOverlay(hint);
  presses_ = 0;
  // The cases run from the most special to the plainest: a skipped puzzle, a solver of the event's
  // own, an item dropped on its place, and last a single press. A solver therefore overrides what
  // the hint record says.
  if (is_win && habits_.skips_puzzles && !session().minigames.current_mg().empty()) {
    SkipPuzzle();
  } else if (const Solver solver = FindSolver(habits_.level, event_, hint)) {
    solver(*this);
  } else if (hint.type == HintType::kUse) {
    if (!scene()[hint.use_place].input()) Fail(hint.use_place + " takes no input");
    Reach(hint.inv_obj);
    Run(fmt::format("drag {} {}", hint.inv_obj, hint.use_place));
  } else {
    PressTarget(hint.type == HintType::kGet ? hint.get_obj : hint.use_place);
  }
  if (!on_sight) return;
  Command("wait 0.8");
  if (IsHeldUp()) See(event_ + "_playing");
}

// A target without a handler only marks the spot for the hint: a note lies there.
void Player::PressTarget(const std::string& target) {
  const Obj object = scene()[target];
  const Vec spot = object.ScreenCentre();
  const bool marks_spot = object.InLiveTree() && !object.Handler(Slot::kDown);
  Run(marks_spot ? fmt::format("click {},{}", spot.x, spot.y) : "click " + target);
}

void Player::OpenOverlay(const HintRecord& hint) {
  const Obj overlay = scene().Maybe(fmt::format("obj_{}_{}_zoom", LastNamePiece(hint.zz), event_));
  if (!overlay.Exists()) return;
  // An overlay that exists but takes no input is not up yet, so its zone is pressed first. One
  // that is already up is left as it is.
  if (!overlay.input()) Run("click " + hint.use_place + "\n settle");
  SeeOnce(overlay.name());
}

void Player::SkipPuzzle() {
  // The hint follower comes here without playing a named event, so the name is taken from the
  // puzzle itself; the loop below and any failure then speak of the right one.
  event_ = "win_" + session().minigames.current_mg();
  const Obj reset = scene()["int_button_reset"];
  if (reset.visible() && reset.input()) Run("click obj_int_button_reset\n settle");
  const auto offered = [this] {
    return !IsDone(event_) && !session().minigames.current_mg().empty();
  };
  // Two limits apply. Ten skips end the loop quietly and leave the verdict to the caller, while
  // too many rounds of waiting for the button fail at once.
  for (int waits = 0, skips = 0; offered() && skips < kMostSkips; ++waits) {
    if (waits > kMostSkips * CustomMode::kLongestRecharge) Fail("the skip button never recharges");
    if (session().interface.ButtonSkipGetTime() > 0) {
      Run("wait 2");
    } else {
      Run("click obj_int_button_skip_button\n settle");
      ++skips;
    }
  }
}

void Player::AwaitEvent() {
  Settle();
  for (int seconds = 0; !IsDone(event_); ++seconds) {
    if (seconds == kLongestOutcome) {
      const Vec pointer = game_.engine().input.pointer();
      Fail(fmt::format("it is still not done; the last press was at {:.0f},{:.0f}, on \"{}\"",
                       pointer.x, pointer.y, scene().PickAt(pointer)));
    }
    Settle();
  }
}

// ---- What the player knows ----

void Player::Fail(const std::string& reason) const {
  // Place needs a session, which may be gone once the ending has led to the menu.
  const std::string where = InChapter() ? Place() : "the menu";
  throw PlayerIsStuck(fmt::format("stuck at {}, in {}: {}", event_, where, reason));
}

const EventRecord* Player::RecordOf(const std::string& event) const {
  // Read from the saved progress of the chapter and not from the session, so an event can still be
  // asked about in the menu. An event without a record counts as not done.
  return game_.game().kx_global.Of(*ProgressOf(habits_.level)).FindEvent(event);
}

bool Player::IsDone(const std::string& event) const {
  return RecordOf(event) && RecordOf(event)->done;
}

Value Player::Board(const std::string& win_event) const {
  return RecordOf(win_event) ? RecordOf(win_event)->state : Value();
}

std::vector<std::string> Player::PossibleEvents() const {
  const Routes routes(session());
  std::vector<std::string> possible;
  for (const std::string& event : session().level.progress_names) {
    const HintRecord* hint = session().progress.FindHint(event);
    if (!hint || IsDone(event)) continue;
    // A puzzle's zone gives way to its overlay once that has been up.
    const bool is_game = hint->type == HintType::kWin ||
                         (event.starts_with("win_") && session().progress.IsEventStart(event));
    // Puzzles are exempt from the test for what is at hand, and need only be within reach;
    // everything else must pass both.
    if (!is_game && !session().smart_hints.IsAtHand(*hint)) continue;
    if (IsWithinReach(*this, routes, PlaceOfEvent(session(), event))) possible.push_back(event);
  }
  return possible;
}

bool Player::CanReach(const std::string& place) const {
  return IsWithinReach(*this, Routes(session()), place);
}

std::string Player::Room() const { return session().room.GetCurrent(); }

std::string Player::Place() const {
  const std::string item = session().interface.GetCurrentComplexInv();
  const std::string& close_up = session().navigation.GetCurrentSubRoom();
  // The topmost view wins: an item's close-up over a room's close-up, and that over the room.
  return !item.empty() ? item : !close_up.empty() ? close_up : Room();
}

bool Player::InChapter() const {
  // The level is compared too, so a session of another chapter does not count.
  return game_.game().has_session() && game_.game().level() == habits_.level;
}

}  // namespace ashenveil
