/*
 * Answers the hint button by finding the next story event and pointing at the next step towards
 * it. ButtonHint_Click checks that a hint is allowed, ChooseEvent names the event, and GuideTo
 * compares where the player is with where the event lies. If something is in the way, such as a
 * note, a complex item or another close-up, the hint points at that and spends no charge here;
 * only a hint at the event itself does. Hidden-object scenes leave this path early and use their
 * own panels.
 */
#include "game/rules/hints.h"

#include "game/rules/complex_items.h"
#include "game/rules/gates.h"
#include "game/rules/hint_effects.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// Keeps a double click from running the search twice.
constexpr char kGuardTimer[] = "tmr_common_impl_hint_guard";
constexpr double kGuardTime = 1;

constexpr char kComplexCloseButton[] = "btn_int_complex_inv_impl_close";
constexpr char kChime[] = "aud_hint";

}  // namespace

void Hints::Init() {
  engine.actions.Add("common_impl.ButtonHint_Click",
                     [this](const Value& args) { ButtonHint_Click(args.At(0).AsBool(true)); });
}

void Hints::ButtonHint_Click(bool hint_state) {
  if (session.timers.IsRunning(kGuardTimer) || session.subroom.IsAnim()) return;
  // Started before the charge is checked, so a refused click also holds off the next one and its
  // dialog can't be raised twice in a row.
  session.timers.StartTimer(kGuardTimer, kGuardTime);
  if (!MayHint(hint_state)) return;

  if (session.room.GetCurrent().starts_with("ho_")) return HintInHiddenObjectScene();
  // Runs for a permitted hint outside hidden-object scenes, even if no event is then found.
  if (FailedWithoutHint) FailedWithoutHint();
  if (const auto event = ChooseEvent()) GuideTo(*event);
}

bool Hints::MayHint(bool charged) {
  // Asked before the charge, so a mode without hints gives its own message whatever the button's
  // state.
  if (!session.kx_global.Allows(&CustomMode::hint)) {
    session.text_display.DialogShow("str_dialog_hnt_hardcore");
    return false;
  }
  if (!charged) {
    engine.trace.Info("Hint is not ready now.");
    session.text_display.DialogShow("str_dialog_hnt_not_ready");
  }
  return charged;
}

void Hints::HintInHiddenObjectScene() {
  session.notes.NoteHide();
  // A replay counts for no achievement, and so costs none.
  if (session.level.policy().counts_achievements) {
    session.achievement_tally.TaskHoWithoutHintFailed();
    session.achievement_tally.CountHintHoAchievement();
  }

  Place* place = session.level.FindPlace(session.room.GetCurrent());
  // A true answer from clk_hint means the scene has given the hint itself. The charge is spent
  // either way.
  if (!place || !place->clk_hint()) {
    session.ho_display.TaskPanelHoHintShow();
    session.ho_display.ItemPanelHoHintShow();
  }
  SpendCharge();
}

std::optional<std::string> Hints::ChooseEvent() {
  SmartHints::Found nearest = session.smart_hints.SmartHint_GetNearestPrg();
  // In a replay the wider search starts from the replayed room when the near one finds nothing.
  if (!nearest && replay_room) {
    nearest = session.smart_hints.SmartHint_GetNearestPrg_Full(replay_room());
  }
  engine.trace.Info("prg_smart; " + nearest.value_or("false"));

  const Progress& progress = session.progress;
  // With a nearest event the list holds just that one, so if it is met or has no hint the result
  // is empty. The level's whole list, in its order, is tried only when the search found nothing.
  for (const std::string& event : nearest ? EventList{*nearest} : session.level.progress_names) {
    if (progress.FindHint(event) && !progress.IsMet(event)) return event;
  }
  return std::nullopt;
}

void Hints::GuideTo(const std::string& event) {
  // Dereferenced unchecked: the event must have a hint record, which ChooseEvent makes sure of.
  const HintRecord& record = *session.progress.FindHint(event);
  const std::string& current = session.navigation.GetCurrentRoom();
  const bool at_hand =
      replay_room ? replay_room() == record.room : current == record.room || current == record.zz;

  // Tested first, since kComplexRoom is no location and would otherwise end in an offer to
  // teleport.
  if (record.room == kComplexRoom) {
    GuideInComplexItem(record);
  } else if (const CasketRecord& casket = session.level.chapter().casket;
             *casket.room && record.zz == casket.room && current != casket.room) {
    session.hint_effects.HintShowAnm(casket.item);
  } else if (!at_hand) {
    OfferTeleport(event, record);
  } else if (record.zz.empty()) {
    GuideInLocation(record);
  } else if (record.zz == session.room.GetCurrent()) {
    CheckHintType(record, /*in_complex=*/false);
  } else {
    CheckRoomState(record);
  }
}

void Hints::GuideInLocation(const HintRecord& record) {
  // The location is covered or not the one on screen, so the way back comes first: out of the
  // complex item if one is open, else out of the close-up.
  if (session.room.GetCurrent() != record.room || !scene[record.room].input()) {
    if (!PointOutOfComplexItem()) session.hint_effects.HintShowAnm(kFrameCloseButton);
  } else if (!PointAtOpenNote() && !PointOutOfComplexItem()) {
    ShowAtHand(record, /*in_complex=*/false);
  }
}

void Hints::GuideInComplexItem(const HintRecord& record) {
  // The item must be opened before anything in it can be shown, so the hint points at the object
  // that opens it.
  if (session.item_display.GetCurrentComplexInv() != record.zz) {
    session.item_display.InventoryShowAnim();
    session.item_display.InventoryItemAdd(record.zz_gate);
    session.hint_effects.HintShowAnm(record.zz_gate);
  } else if (!PointAtOpenNote()) {
    ShowAtHand(record, /*in_complex=*/true);
    session.sounds.SoundSfx(kChime);
  }
}

// The event lies in a close-up, scene or mini-game of this location.
void Hints::CheckRoomState(const HintRecord& record) {
  session.notes.NoteHide();
  if (PointOutOfComplexItem()) return;
  // The location takes input, so no close-up covers it and the gate can be clicked.
  if (scene[session.room.GetCurrent()].input()) {
    session.hint_effects.HintShowAnm(record.zz_gate);
  } else if (session.navigation.GetCurrentSubRoom() == record.zz) {
    ShowAtHand(record, /*in_complex=*/false);
  } else {
    session.hint_effects.HintShowAnm(kFrameCloseButton);
  }
}

void Hints::OfferTeleport(const std::string& event, const HintRecord& record) {
  // An offer already stands. It is forgotten in DeleteHintFx, for instance when a room is entered.
  if (!session.hint_effects.dialog.empty()) return;
  session.complex_items.HideComplexItem();
  if (!session.subroom.close_anim()) session.gates.CloseSubRoom();
  // Written after the closing steps, because a DeleteHintFx during them would wipe it.
  session.hint_effects.dialog = event;
  session.button_display.DialogHintShow(record.room);
}

bool Hints::PointAtOpenNote() {
  const std::string& note = session.notes.NoteOpened();
  if (note.empty()) return false;
  // The note may lie in a complex item, which then has to carry the effect.
  session.hint_effects.HintShowAnm(note, session.complex_items.IsOpen());
  session.sounds.SoundSfx(kChime);
  return true;
}

bool Hints::PointOutOfComplexItem() {
  if (!session.complex_items.IsOpen()) return false;
  session.hint_effects.HintShowAnm(kComplexCloseButton, /*in_complex=*/true);
  return true;
}

void Hints::ShowAtHand(const HintRecord& record, bool in_complex) {
  // A custom hint replaces the whole standard pointer, including its closing of notes and the
  // start of the reload animation.
  if (!record.customhint) return CheckHintType(record, in_complex);
  session.button_display.ButtonHintReload(1);
  record.customhint();
}

void Hints::CheckHintType(const HintRecord& record, bool in_complex) {
  session.notes.NoteHide();
  std::string target = record.use_place;
  if (record.type == HintType::kUse) {
    // The dragged cursor object is not in the bar, so the bar's hiding is left alone for it.
    const bool in_bar = record.inv_obj != obj_simon_cursor_drag;
    if (in_bar && session.item_display.InventoryAutoHideGet())
      session.item_display.InventoryAutoHideSet(false);
    // Using an item shows two effects, the item first and then the place, which makes the place
    // the newest one.
    session.hint_effects.HintShowAnm(record.inv_obj);
  } else if (record.type == HintType::kGet) {
    // A picture named "gfx_" plus the object's name is preferred as the target if the scene has
    // one: for "spr_key" that is "gfx_key".
    const std::string twin = "gfx_" + GetObjectName(record.get_obj);
    target = scene.Exists(twin) ? twin : record.get_obj;
  }
  session.hint_effects.HintShowAnm(target, in_complex);
  SpendCharge();
}

void Hints::SpendCharge() {
  session.button_display.ButtonHintReload(1);
  session.button_display.StartAnimReloadBegin();
}

}  // namespace ashenveil
