/*
 * Plays the game at random, by way of its pointer and keyboard input. Romp alternates between
 * Gesture, which draws one kind of act by lot, and Pause, which lets the engine tick for a while.
 * An act first aims at something that would really receive the press, and falls back to a wider
 * target when it finds nothing. Pointer gestures end in Move, Down and Up, which count the inputs
 * and do nothing once the game is closing. Chance comes only from random_, which the owner of the
 * monkey passes in.
 */
#include "tests/monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "tests/playthrough/route.h"

namespace ashenveil {
namespace {

constexpr int kAimTries = 4;     // points of one object
constexpr int kMostLooks = 40;   // objects, before it presses blindly
constexpr int kLeavingOdds = 4;  // it passes up most gates, or it would never stay anywhere
constexpr int kClosingOdds = 4;  // or it would spend its life in the guide
constexpr int kDistractionOdds = 6;
constexpr int kLongestLurk = 600;  // ticks
constexpr Vec kReach{720, 420};    // from the centre: a little more than the widest screen

constexpr const char* kHudButtons[] = {"obj_int_button_map",
                                       "obj_int_button_guide",
                                       "obj_int_button_menu",
                                       "obj_int_button_hint_button",
                                       "obj_int_button_skip_button",
                                       "obj_int_button_reset",
                                       "obj_int_button_info",
                                       "obj_int_button_task",
                                       "obj_int_button_lock",
                                       "obj_int_frame_subroom_button",
                                       "btn_int_complex_inv_impl_close",
                                       "obj_int_dialog_video_skip"};
// WayOut takes the first of these that can be pressed, so their order decides between two that are
// both exposed.
constexpr const char* kWaysOut[] = {"dialog_common_button_center",
                                    "dialog_common_button_right",
                                    "dialog_togglescreen_button_center",
                                    "dialog_gamemode_custom_button_center",
                                    "dialog_gamemode_button_right",
                                    "dialog_options_button_right",
                                    "dialog_options_button_center",
                                    "wnd_int_strategy_guide_image",
                                    "btn_int_strategy_guide_button_close",
                                    "obj_map_btn_close",
                                    "obj_map_btn_exit",
                                    "obj_int_dialog_hint_close",
                                    "obj_credits_btn_quit",
                                    "spr_achievements_button_main_menu",
                                    "spr_collectibles_button_main_menu"};
constexpr const char* kTexts[] = {"Ann", " ", "<color r='1'>", "../Ünï", "{{0}}&nl&", "\xff\xc3"};

// All below the root that listens to the pointer, whether or not something covers it.
void CollectTargets(Scene& scene, const Obj& object, std::vector<Obj>& targets) {
  const Props& props = object.props();
  // Cuts off the whole branch: children of an object that takes no input are not collected either.
  // An invisible object, further down, may still be a target itself, but its children are not.
  if (!props.input || !props.active) return;
  if (props.drag || object.Handler(Slot::kDown) || object.Handler(Slot::kUp) ||
      object.Handler(Slot::kEnter)) {
    targets.push_back(object);
  }
  if (!props.visible) return;
  for (const std::string& child : object.children()) CollectTargets(scene, scene[child], targets);
}

bool LeadsAway(const Obj& object) { return object.name().starts_with("grm_"); }

}  // namespace

void Monkey::Learn(std::vector<std::string> moves) {
  // Reversed, so that the next move is at the back, where pop_back takes it off cheaply. Moves
  // left over from an earlier call are dropped.
  std::ranges::reverse(moves);
  moves_ = std::move(moves);
}

void Monkey::Romp(int gestures) {
  // Drawn once for a whole romp: absorbed in two out of three.
  absorbed_ = !OneIn(3);
  for (; gestures > 0 && !engine().closing() && (!stays || stays()); --gestures) {
    Gesture();
    Pause();
  }
  // A learned command may have pressed without releasing, so the pointer is let go before the
  // caller goes on.
  if (engine().input.is_down()) Up(engine().input.pointer());
}

void Monkey::Gesture() {
  struct Urge {
    void (Monkey::*act)();
    int percent;
    bool distracts = false;
  };
  constexpr Urge kUrges[] = {{&Monkey::PressInPlace, 26},
                             {&Monkey::PressOnHud, 14, true},
                             {&Monkey::PressHudButton, 11, true},
                             {&Monkey::PressAnywhere, 6},
                             {&Monkey::PressAgain, 8},
                             {&Monkey::DragPiece, 11},
                             {&Monkey::DragItem, 7},
                             {&Monkey::MakeRightMove, 15},
                             {&Monkey::LookAway, 1, true},
                             {&Monkey::Type, 1}};
  // An absorbed monkey closes a window at once, another one only in a quarter of its gestures.
  // WayOut draws no random number, so asking twice gives the same button.
  if ((absorbed_ || OneIn(kClosingOdds)) && WayOut()) return Click(*WayOut());
  int lot = random_.Int(0, 99);
  // The percentages add up to 100, so some urge always takes the lot; with a smaller sum some
  // gestures would do nothing. A lot of 30 less 26 leaves 4, and less 14 falls below zero:
  // PressOnHud.
  for (const auto& [act, percent, distracts] : kUrges) {
    if ((lot -= percent) >= 0) continue;
    // The distracting urges have 26 lots in a hundred. Absorbed, the monkey turns five sixths of
    // them into presses in place, which raises those from 26 to nearly 48.
    return distracts && absorbed_ && !OneIn(kDistractionOdds) ? PressInPlace() : (this->*act)();
  }
}

// ---- Gestures ----

void Monkey::PressInPlace() {
  const std::optional<Vec> point = AimBelow(PlaceRoot());
  // The fallbacks run one way, from the place to the HUD to any point at all, so they cannot call
  // each other in a circle.
  if (!point) return PressOnHud();
  Click(*point);
}

void Monkey::PressOnHud() {
  const std::optional<Vec> point = AimBelow(kx_interface);
  Click(point ? *point : AnyPoint());
}

// Covered or not: it is the blockers' job to keep it out.
void Monkey::PressHudButton() {
  const Obj button = scene().Maybe(random_.Pick(kHudButtons));
  if (!button.InLiveTree()) return PressOnHud();
  Click(OnScreen(button.ScreenCentre()));
}

void Monkey::PressAnywhere() { Click(AnyPoint()); }

// Whatever has come to lie under the resting pointer since the last gesture gets this press.
void Monkey::PressAgain() { Click(engine().input.pointer()); }

void Monkey::DragPiece() {
  const std::optional<Vec> from = AimBelow(OneIn(3) ? kx_application : PlaceRoot());
  if (!from) return PressOnHud();
  Drag(*from, DropPoint());
}

// A complex item opens instead.
void Monkey::DragItem() {
  // The inventory is read through the driver's state command. Without items it becomes a
  // DragPiece.
  const std::vector<Value> items = player_.game().Try("state")["inventory"].items();
  if (items.empty()) return DragPiece();
  const std::optional<Vec> from = ExposedPoint(scene()[random_.Pick(items).AsString()]);
  if (!from) return PressOnHud();
  Drag(*from, DropPoint());
}

// Learned moves go first; without them it follows the hint of an event that is still to be done.
void Monkey::MakeRightMove() {
  if (!moves_.empty()) {
    if (on_deed) on_deed(moves_.back());
    // A move that fails is mostly kept for another try, but dropped one time in three, so that one
    // which can no longer succeed does not bar those after it. Learned moves go past Move and
    // Down, so they are not counted as inputs.
    if (player_.game().Try(moves_.back())["ok"].AsBool(true) || OneIn(3)) moves_.pop_back();
    return;
  }
  if (!player_.InChapter()) return PressInPlace();
  Session& session = player_.session();
  // Takes the first open event that has a hint and can be acted on now; those whose target or item
  // is covered or absent are passed over.
  for (const std::string& event : session.level.progress_names) {
    const HintRecord* hint = player_.IsDone(event) ? nullptr : session.progress.FindHint(event);
    if (!hint) continue;
    const Obj target =
        scene().Maybe(hint->type == HintType::kGet ? hint->get_obj : hint->use_place);
    const std::optional<Vec> point = target.InLiveTree() ? ExposedPoint(target) : std::nullopt;
    if (!point) continue;
    // Only a hint to use something needs an item dragged to the place; for the others a click on
    // the target is enough.
    if (hint->type != HintType::kUse) return Click(*point);
    if (const auto item = ExposedPoint(scene().Maybe(hint->inv_obj))) return Drag(*item, *point);
  }
  PressInPlace();
}

// The window loses the focus, and gets it back.
void Monkey::LookAway() {
  Tell("look away", engine().input.pointer());
  for (const char* message : {Command_Pause_Show, Command_Pause_Hide}) {
    player_.game().Do([&] { engine().bus.Send(message); });
  }
}

void Monkey::Type() {
  Tell("type", engine().input.pointer());
  // The text and the key after it count as one input, and as no press.
  ++inputs_;
  engine().input.Type(random_.Pick(kTexts));
  engine().input.KeyPress(OneIn(2) ? kKeyEnter : kKeyBackspace);
}

// ---- Aiming ----

std::optional<Vec> Monkey::WayOut() const {
  for (const char* name : kWaysOut) {
    const Obj button = scene().Maybe(name);
    // Being in the tree is not enough: the button must also be what a press at its centre would
    // hit, so one covered by another window is skipped.
    if (button.InLiveTree() && scene().PickAt(button.ScreenCentre()) == name) {
      return button.ScreenCentre();
    }
  }
  return std::nullopt;
}

std::optional<Vec> Monkey::ExposedPoint(const Obj& object) {
  const std::vector<Vec> outline = object.HitOutline();
  for (int tries = 0; tries < kAimTries && !outline.empty(); ++tries) {
    const Vec corner = random_.Pick(outline);
    // Somewhere between the centre and a random corner of the outline. In a hollow shape that may
    // miss the object, and other things may cover it, so the next line asks the scene what is
    // really hit there.
    const Vec point = Lerp(object.ScreenCentre(), corner, random_.Real());
    if (point == OnScreen(point) && scene().PickAt(point) == object.name()) return point;
  }
  return std::nullopt;
}

std::optional<Vec> Monkey::AimBelow(const std::string& root) {
  std::vector<Obj> targets;
  CollectTargets(scene(), scene()[root], targets);
  // Shuffled, so that the limit on looks does not favour the objects that come first in the tree.
  random_.Shuffle(targets);
  for (int look = 0; look < std::min<int>(kMostLooks, targets.size()); ++look) {
    // A gate that is passed up still uses one of the looks.
    if (LeadsAway(targets[look]) && !OneIn(kLeavingOdds)) continue;
    if (const std::optional<Vec> point = ExposedPoint(targets[look])) return point;
  }
  return std::nullopt;
}

// A complex item's close-up is part of the HUD.
std::string Monkey::PlaceRoot() const {
  return IsItemCloseUp(player_.Place()) ? player_.Place() : kx_level;
}

// As in the window, a pointer beyond the picture is at its very edge.
Vec Monkey::OnScreen(Vec point) const {
  // The picture may be wider than the field, by this much on either side; its height is the
  // field's.
  const double margin = engine().display.SideMargin();
  return {std::clamp(point.x, -margin, kFieldWidth + margin),
          std::clamp(point.y, 0.0, kFieldHeight)};
}

Vec Monkey::AnyPoint() {
  // The reach goes beyond the picture, and OnScreen pulls such points back, so the very edges are
  // hit more often than other places.
  return OnScreen(kFieldCentre +
                  Vec{random_.Real(-kReach.x, kReach.x), random_.Real(-kReach.y, kReach.y)});
}

Vec Monkey::DropPoint() {
  // In half of all cases it aims within the place, in a sixth anywhere in the application, and in
  // a third not at all. When aiming finds nothing, any point will do.
  const std::optional<Vec> point =
      OneIn(3) ? std::nullopt : AimBelow(OneIn(4) ? kx_application : PlaceRoot());
  return point ? *point : AnyPoint();
}

// ---- The pointer ----

void Monkey::Click(Vec point) {
  Move(point);
  Wait(random_.Int(0, 2));
  for (int clicks = OneIn(5) ? 2 : 1; clicks > 0; --clicks) {
    Down(point);
    // May be no tick at all, so that press and release reach the game within the same one.
    Wait(random_.Int(0, 3));
    Up(point);
    if (clicks > 1) Wait(random_.Int(0, 8));
  }
}

// It may hold on for a long time, while the game moves on beneath what it carries.
void Monkey::Drag(Vec from, Vec to) {
  Move(from);
  Down(from);
  const int steps = random_.Int(1, 4);
  for (int step = 1; step <= steps; ++step) {
    Wait(random_.Int(0, 4));
    // The last step has a share of exactly 1 and so ends on the target: with 4 steps the shares
    // are 0.25, 0.5, 0.75 and 1.
    Move(Lerp(from, to, static_cast<double>(step) / steps));
  }
  if (OneIn(3)) Pause();
  Up(to);
}

void Monkey::Move(Vec point) {
  // Checked here, in Down and in Up, so that a gesture need not stop halfway when one of its own
  // presses quits the game.
  if (engine().closing()) return;
  ++inputs_;
  engine().input.Move(point);
}

void Monkey::Down(Vec point) {
  if (engine().closing()) return;
  // Told before the press, while the scene still shows what is about to be hit.
  Tell("down", point);
  ++inputs_;
  ++presses_;
  engine().input.Down(point);
}

void Monkey::Up(Vec point) {
  if (engine().closing()) return;
  Tell("up", point);
  ++inputs_;
  engine().input.Up(point);
}

// Mostly too short for anything to finish. Or it lurks for the very tick in which a lock lifts,
// which may be a gap between two.
void Monkey::Pause() {
  if (OneIn(absorbed_ ? 2 : 5) && IsLockedOut()) {
    // Ends in the tick in which the lock is gone, so the next gesture falls right there. The limit
    // is for locks that stay.
    for (int ticks = 0; ticks < kLongestLurk && IsLockedOut(); ++ticks) Wait(1);
    return;
  }
  constexpr int kLongestTicks[] = {0, 2, 6, 6, 20, 20, 40, 120};
  // Draws a limit first and then a length up to it, which makes short pauses far more frequent
  // than long ones: a limit of 6 gives 0 to 6 ticks.
  Wait(random_.Int(0, random_.Pick(kLongestTicks)));
}

bool Monkey::IsLockedOut() const { return player_.session().locks.IsBusy(); }

void Monkey::Wait(int ticks) {
  // Game time passes only by these ticks, not by the clock, and none is made once the game is
  // closing.
  for (; ticks > 0 && !engine().closing(); --ticks) engine().Tick();
}

void Monkey::Tell(const std::string& verb, Vec point) {
  // Without a listener, neither the pick nor the formatting is done.
  if (!on_deed) return;
  on_deed(fmt::format("{} {:.0f},{:.0f} {} {}", verb, point.x, point.y, scene().PickAt(point),
                      engine().input.dragged()));
}

}  // namespace ashenveil
