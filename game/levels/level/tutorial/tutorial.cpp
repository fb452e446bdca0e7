/*
 * Offers, shows and retires the main chapter's tips, recording each finished one as a story event.
 * An offer enters at first, which drops it, writes it off as done, parks it in deferred_ or passes
 * it to TutorialShow. Click ends the step on screen, marks it done and, after a short pause, sends
 * its successor through first again. tutorial_current_ points into tutorial_progress_, which is
 * const, so the pointer stays valid; SetCurrent alone changes it and pairs each hold with its
 * release.
 */
#include "game/levels/level/tutorial/tutorial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/interface/inventory/inventory.h"
#include "game/interface/map/map.h"
#include "game/interface/panel_notification/notification_panel.h"
#include "game/rules/locks.h"
#include "game/rules/timers.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr double kPauseBetweenSteps = 0.3;
// ArrowsOf places an arrow by its centre, so this is added to the gap: with an inventory slot's
// gap of 30 the centre stands 72 from the slot's middle.
constexpr double kArrowHalfLength = 42;
constexpr double kSlotGap = 30;

// The panel starts its countdown once it has slid in, which would undo an earlier stop.
constexpr double kPanelHoldDelay = 0.7;
constexpr char kPanelHoldTimer[] = "tmr_tutorial_panel_notification";
constexpr char kDeferredTimer[] = "tmr_tutorial_deferred";
constexpr double kDeferredCheck = 0.25;  // seconds

}  // namespace

void MainTutorial::TutorInit() {
  for (const TutorialStep& step : tutorial_progress_) {
    session.level.progress_names.push_back(step.name);
  }
  session.hud_handlers.tutorial = this;
  // The map offers this step whenever it is shown; once the step is done, the IsMet test in first
  // turns the repeats away.
  session.interface.Find<Map>()->on_shown = [this] { first("tutorial_map2"); };
  // What closed the close-up or showed the room may be opening a dialog in the same moment, so a
  // waiting tip looks a moment later.
  session.news.subroom_changed.Listen([this](const std::string& zz) {
    if (zz.empty()) LookAgainSoon();
  });
  session.news.room_shown.Listen([this](const std::string&) { LookAgainSoon(); });
}

void MainTutorial::first(const std::string& name) {
  const auto step = std::ranges::find(tutorial_progress_, name, &TutorialStep::name);
  if (step == tutorial_progress_.end()) return;
  if (name == kTutorialQuestion && !IsWanted()) return TutorialDisable();
  // A step that is not due yet is dropped without a trace, so it has to be offered again later.
  if (session.progress.IsMet(name) || !session.progress.CheckRequirements(step->due_after)) return;
  // Marking a suppressed step done lets those due after it still come. It also means that a step
  // offered before the question is done gets written off, even one with an empty due_after.
  if (IsSuppressed(*step)) return MarkDone(name);
  if (step->waits_for_room && BoardIsOpen()) {
    deferred_ = name;
    // A dialog going away tells nobody, so the tip looks again now and then.
    LookAgainSoon();
    return;
  }
  TutorialShow(*step);
}

bool MainTutorial::BoardIsOpen() const {
  const std::string& room = session.room.GetCurrent();
  return session.navigation.IsInSubRoom() || room.starts_with("ho_") || room.starts_with("mg_") ||
         session.interface.AnyDialogUp();
}

void MainTutorial::LookAgainSoon() {
  if (deferred_.empty()) return;
  session.timers.StartTimer(kDeferredTimer, kDeferredCheck, [this] { ShowDeferred(); });
}

void MainTutorial::ShowDeferred() {
  if (deferred_.empty()) return;
  if (BoardIsOpen()) return LookAgainSoon();
  // The name is taken out first, since first may park a step in deferred_ again. All its tests run
  // anew, so a tip completed during the wait does not show.
  first(std::exchange(deferred_, {}));
}

bool MainTutorial::IsWanted() const {
  const SavedState& state = session.kx_global;
  return state.gamemode == GameMode::kCasual ||
         (state.gamemode == GameMode::kCustom && state.gamemode_custom.tutorial);
}

bool MainTutorial::IsSuppressed(const TutorialStep& step) const {
  // The question is exempt because the next test would otherwise write it off for not being done
  // itself.
  if (step.name == kTutorialQuestion) return false;
  const SavedState& state = session.kx_global;
  return !session.progress.IsMet(kTutorialQuestion) || state.SwitchedOff(&CustomMode::tutorial) ||
         step.gamemodeoff == state.gamemode ||
         (step.gamemode_custom && state.SwitchedOff(step.gamemode_custom));
}

void MainTutorial::TutorialShow(const TutorialStep& step) {
  SetCurrent(&step);
  if (!step.item.empty()) session.interface.InventoryShowObject(step.item);
  const Vec box = step.pos + Vec{static_cast<int>(step.follows) * engine.display.SideMargin(), 0};
  session.interface.TutorialShow("str_" + step.name, step.lock, box, ArrowsOf(step, box));
}

// A piece of the HUD carries its arrow along, since it may still be sliding into place.
std::vector<TutorialArrow> MainTutorial::ArrowsOf(const TutorialStep& step, Vec box) const {
  std::vector<TutorialPointer> pointers = step.tut_arrows;
  if (!step.item.empty()) {
    pointers.push_back({"hub_int_inventory_" + BareItemName(step.item), kPi, kSlotGap});
  }
  std::vector<TutorialArrow> arrows;
  for (const auto& [name, ang, gap, at] : pointers) {
    if (name.empty()) {
      arrows.push_back({at, ang});
      continue;
    }
    const Obj object = scene.Maybe(name);
    // An object outside the live tree costs the tip only this arrow; the box still shows.
    if (!object.InLiveTree()) continue;
    const Vec offset = Vec{std::sin(ang), std::cos(ang)} * (gap + kArrowHalfLength);
    if (object.IsUnder(kx_interface)) {
      arrows.push_back({offset, ang, name});
    } else {
      arrows.push_back({object.ScreenCentre() + offset - box, ang});
    }
  }
  return arrows;
}

// A box can outlast its step, when a change of game mode has ended the tutorial.
void MainTutorial::Click() {
  const TutorialStep* step = tutorial_current_;
  SetCurrent(nullptr);
  session.interface.TutorialHide();
  if (!step) return;
  // Done comes before the successor is queued, which may be due after this very step:
  // tutorial_hint needs tutorial_task, and first would drop it otherwise.
  MarkDone(step->name);
  if (!step->completes.empty()) MarkDone(step->completes);
  if (!step->next.empty()) FollowWith(step->next);
}

void MainTutorial::FollowWith(const std::string& next) {
  const bool raised = session.locks.Lock(true);
  session.timers.StartTimer(kPauseBetweenSteps, [this, next, raised] {
    // The lock is lifted only if the call above returned true, so a lock held for another reason
    // survives the pause.
    if (raised) session.locks.Lock(false);
    first(next);
  });
}

void MainTutorial::TutorialDisable() {
  SetCurrent(nullptr);
  for (const TutorialStep& step : tutorial_progress_) MarkDone(step.name);
}

void MainTutorial::TutorialSpecialDisable() {
  for (const TutorialStep& step : tutorial_progress_) {
    // Special steps stay open for later, except the one on screen, which counts as read. The
    // question is not special, so it is marked too, and the special steps that depend on it can
    // still come.
    if (!step.special || &step == tutorial_current_) MarkDone(step.name);
  }
  // This has to follow the loop, which compares against tutorial_current_.
  SetCurrent(nullptr);
  tutorial_sp_skiped = true;
}

void MainTutorial::MarkDone(const std::string& name) {
  if (!session.progress.IsMet(name)) session.progress.SetEventDone(name);
}

void MainTutorial::SetCurrent(const TutorialStep* step) {
  // The old holds go before the new ones are taken; the other way round, a hold that both steps
  // share would end up released.
  if (tutorial_current_) SetHolds(*tutorial_current_, false);
  tutorial_current_ = step;
  if (step) SetHolds(*step, true);
}

void MainTutorial::SetHolds(const TutorialStep& step, bool held) {
  if (step.lock_widgets) {
    for (const WidgetId id :
         {InterfaceWidget_BtnMenu, InterfaceWidget_BtnMap, InterfaceWidget_BtnGuide}) {
      session.interface.WidgetSetInput(id, !held);
    }
  }
  if (step.holds_bar || !step.item.empty()) session.interface.Find<Inventory>()->TempLock(held);
  if (step.holds_panel) HoldPanel(held);
}

void MainTutorial::HoldPanel(bool held) {
  const Obj countdown = scene[NotificationPanel::kDisplayTimer];
  if (held) {
    session.timers.StartTimer(kPanelHoldTimer, kPanelHoldDelay, [this, countdown] {
      countdown.StopTimer();
      panel_notification_on_screen_ = true;
    });
  } else {
    session.timers.Cancel(kPanelHoldTimer);
    // The flag is set only once the countdown has really been stopped. A tip closed within 0.7
    // seconds just cancels the pending stop and leaves the countdown running undisturbed.
    if (std::exchange(panel_notification_on_screen_, false)) countdown.RestartTimer();
  }
}

}  // namespace ashenveil
