/*
 * Opens and closes the close-ups of complex inventory items and keeps the plus on each item up to
 * date. ArrInvPlus groups the chapter's events by item in events_, and both the refresh and the
 * game mode update walk that map, so they do nothing before it is filled. Later refreshes come
 * from queue subscriptions, made as events are done in play.
 */
#include "game/rules/complex_items.h"

#include <algorithm>
#include <array>

#include "game/rules/hint_effects.h"
#include "game/rules/smart_hints.h"
#include "game/shell/event_queue.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/news.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kLitPlus[] = "assets/interface/resources/plus";
constexpr char kDimPlus[] = "assets/interface/resources/plus_na";
constexpr Vec kPlusOffset{25, -33};
constexpr double kPlusScale = 0.95;

std::string SparklesOf(const std::string& item) { return "fx_" + BareItemName(item) + "_plus"; }

bool IsPlaceName(const std::string& name) {
  return std::ranges::any_of(std::array{"zz_", "rm_", "mg_", "ho_", "inv_complex_"},
                             [&](const char* prefix) { return name.starts_with(prefix); });
}

}  // namespace

void ComplexItems::Init() {
  engine.actions.Add("common_impl.ShowComplexItem",
                     [this](const Value& args) { ShowComplexItem(args.At(0).AsString()); });
  engine.actions.Add("common_impl.HideComplexItem", [this](const Value&) { HideComplexItem(); });
  engine.actions.Add("interface.CheckInvPlus", [this](const Value&) { CheckInvPlus(); });
  session.news.game_mode_changed.Listen([this] { UpdateGameMode(); });
  session.news.event_done.Listen([this](const std::string& event, DoneBy how) {
    if (how == DoneBy::kPlay) CheckInvPlusAfter(event);
  });
}

void ComplexItems::ShowComplexItem(const std::string& item) {
  if (IsOpen()) return HideComplexItem();
  const std::string close_up = "inv_complex_" + BareItemName(item);
  // The room handlers are called before the display is told to show the close-up.
  session.queue.CallRoomEventHandlers(close_up);
  session.item_display.ComplexInvShow(close_up);
  session.hint_effects.DeleteHintFx();
}

void ComplexItems::HideComplexItem() { session.item_display.ComplexInvHide(); }

bool ComplexItems::IsOpen() const { return !session.item_display.GetCurrentComplexInv().empty(); }

void ComplexItems::ArrInvPlus() {
  // Emptied first, so that a second call does not list the events twice.
  events_.clear();
  for (const std::string& event : session.level.progress_names) {
    const HintRecord* record = session.progress.FindHint(event);
    // For these records zz_gate holds the item's name, which becomes the key without "inv_".
    if (record && record->room == kComplexRoom) {
      events_[BareItemName(record->zz_gate)].push_back(event);
    }
  }
  UpdateGameMode();
  CheckInvPlus();
}

void ComplexItems::CheckInvPlus() {
  const Progress& progress = session.progress;
  for (const auto& [item, events] : events_) {
    if (!session.smart_hints.IsInBar(item) || progress.CheckRequirements(events)) continue;
    // The plus is lit when at least one event is both unmet and at hand; a single unmet event that
    // is out of reach leaves it dim. FindHint can be dereferenced because ArrInvPlus lists just
    // the events that have a record.
    CheckInvPlusOnOff(item, std::ranges::any_of(events, [&](const std::string& event) {
                        return !progress.IsMet(event) &&
                               session.smart_hints.IsAtHand(*progress.FindHint(event));
                      }));
  }
}

void ComplexItems::CheckInvPlusOnOff(const std::string& item, bool lit) {
  const Obj sparkles = scene.Maybe(SparklesOf(item));
  if (lit) {
    sparkles.SetActive(true).StartParticles();
  } else {
    // Stops the emitter but leaves the object active, unlike the other branch, which also
    // activates it.
    sparkles.StopParticles();
  }
  Marker(item).SetRes(lit ? kLitPlus : kDimPlus);
}

void ComplexItems::CheckInvPlusAfter(const std::string& event) {
  // insert reports false for an event already watched, so an event done repeatedly does not pile
  // up subscriptions.
  if (!watched_.insert(event).second) return;
  session.queue.AddSubscriber(event, [this] { CheckInvPlus(); });
  // The markers are checked a second time at the "_end" event, since what is at hand may have
  // changed by then.
  session.queue.AddSubscriber(event + "_end", [this] { CheckInvPlus(); });
}

void ComplexItems::UpdateGameMode() {
  const bool shown = session.kx_global.Allows(&CustomMode::plus_inv);
  for (const auto& [item, events] : events_) {
    // Place and scale are set again together with visibility, for every listed item, whether or
    // not it is in the bar.
    Marker(item).SetVisible(shown).SetPos(kPlusOffset).SetScale(kPlusScale);
    scene.Maybe(SparklesOf(item)).SetVisible(shown);
  }
}

Obj ComplexItems::Marker(const std::string& item) const {
  return scene.Maybe("spr_" + BareItemName(item) + "_plus");
}

std::string ComplexItems::ObjGetOwnerZzRmMgHo(const std::string& object) const {
  // The search starts at the parent, so a place given as the argument yields the place around it,
  // not itself. An object in "obj_shelf" in "zz_wall" gives "zz_wall"; running out of parents
  // gives "".
  std::string owner = scene[object].parent();
  while (!owner.empty() && !IsPlaceName(owner)) owner = scene[owner].parent();
  return owner;
}

}  // namespace ashenveil
