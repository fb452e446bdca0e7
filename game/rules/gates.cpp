/*
 * Turns gate names and action calls into moves between rooms, and sets the cursor, highlight and
 * popup for a gate under the pointer. TargetOf derives the destination from the gate's name, and
 * both the click and the hover go by it, so a wrongly named gate does nothing. A click first tries
 * to end a replay, then to leave an unrecorded room, and only then follows its target. Objects
 * that are no gates by name use the Goto and GateMouse methods, which also clear hint effects
 * before a move.
 */
#include "game/rules/gates.h"

#include <algorithm>
#include <cmath>

#include "game/rules/hint_effects.h"
#include "game/rules/progress.h"
#include "game/rules/timers.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr double kHighlightTime = 1.0 / 3;

// "gzz_yard_chest" gives "zz_chest"; what is no gate gives "".
std::string TargetOf(const std::string& gate) {
  // For "gzz_yard_chest" the prefix "gzz" loses its g and is joined to the last piece, giving
  // "zz_chest". The middle piece plays no part.
  const std::string prefix = GetObjectPrefix(gate);
  if (prefix != "gzz" && prefix != "grm" && prefix != "gmg" && prefix != "gho") return "";
  return prefix.substr(1) + "_" + LastNamePiece(gate);
}

// Locations get the up arrow; close-ups, hidden-object scenes and mini-games share the loupe.
Cursor CursorFor(const std::string& target) {
  if (target.empty()) return CURSOR_DEFAULT;
  return target.starts_with("rm_") ? CURSOR_UP : CURSOR_LOUPE;
}

constexpr char kLeaveGuard[] = "int_cube_go_out_lock";
constexpr double kLeaveGuardTime = 0.05;

}  // namespace

void Gates::Init() {
  // Fits only methods that take exactly one string. A default argument is still part of a method's
  // type, so Gate_MDown and GotoZz need lambdas of their own below.
  const auto add = [this](const std::string& name, void (Gates::*operation)(const std::string&)) {
    engine.actions.Add("common_impl." + name, [this, operation](const Value& args) {
      (this->*operation)(args.At(0).AsString());
    });
  };
  add("GotoRm", &Gates::GotoRm);
  add("GotoHo", &Gates::GotoHo);
  add("GotoMg", &Gates::GotoMg);
  add("PopupShow", &Gates::PopupShow);

  Actions& actions = engine.actions;
  actions.Add("common_impl.Gate_MDown",
              [this](const Value& args) { Gate_MDown(args.At(0).AsString()); });
  actions.Add("common_impl.Gate_MEnter", [this](const Value& args) {
    Gate_MEnter(args.At(0).AsString(), ToCursor(args.At(1)));
  });
  actions.Add("common_impl.Gate_MLeave",
              [this](const Value& args) { Gate_MLeave(args.At(0).AsString()); });
  actions.Add("common_impl.GotoZz", [this](const Value& args) { GotoZz(args.At(0).AsString()); });
  actions.Add("common_impl.GateMouseEnter", [this](const Value& args) {
    GateMouseEnter(ToCursor(args.At(0)).value_or(CURSOR_DEFAULT), args.At(1).AsString());
  });
  actions.Add("common_impl.GateMouseLeave", [this](const Value&) { GateMouseLeave(); });
  actions.Add("common_impl.PopupHide", [this](const Value&) { PopupHide(); });
  actions.Add("common_impl.CloseSubRoom", [this](const Value&) { CloseSubRoom(); });
}

void Gates::Gate_MDown(const std::string& gate, std::optional<Vec> from) {
  if (LeaveReplay()) return;
  // In the casket every gate leads back to the location left.
  if (session.navigation.InUnrecordedRoom()) return LeaveUnrecordedRoom();
  const std::string target = TargetOf(gate);
  if (target.starts_with("zz_")) {
    session.navigation.GotoSubRoom(target, from);
  } else if (!target.empty()) {
    session.navigation.GotoRoom(target);
  }
}

void Gates::Gate_MEnter(const std::string& gate, std::optional<Cursor> cursor) {
  const std::string target = TargetOf(gate);
  if (target.starts_with("rm_") && !IsReplaying()) {
    // The popup must name the place a click would lead to, which in an unrecorded room is the
    // location left.
    const std::string& left = session.kx_global.Current().common.currentroom;
    PopupShow(GetObjectName(session.navigation.InUnrecordedRoom() ? left : target));
  }
  const Obj focus = scene.Maybe(gate + "_focus");
  // A half-lit highlight needs less time: from alpha 0 it takes 1/3, from 0.75 only 1/6. The max
  // keeps the root defined if alpha exceeds 1.
  focus.FadeTo(1, std::sqrt(std::max(0.0, 1 - focus.alp())) * kHighlightTime, Ease::kDecelerate);
  session.cursors.ShCur(cursor.value_or(CursorFor(target)));
}

void Gates::Gate_MLeave(const std::string& gate, Cursor cursor) {
  PopupHide();
  session.cursors.SetCursor(cursor);
  const Obj focus = scene.Maybe(gate + "_focus");
  focus.FadeTo(0, focus.alp(), Ease::kDecelerate);
}

bool Gates::LeaveReplay() {
  if (!IsReplaying()) return false;
  SavedState& state = session.kx_global;
  // Copied out now, because the field it is read from is cleared below. Clearing it also makes
  // IsReplaying false, so a second call does nothing.
  const std::string name = NamePiece(state.MOD_MASTERSCR_GOTO_ROOM, 1);
  if (session.progress.IsMet("win_" + name)) session.progress.ForgetScene(name);
  state.is_scr = true;
  state.MOD_MASTERSCR_GOTO_ROOM.clear();
  session.game.ReturnToMenu();
  return true;
}

void Gates::LeaveUnrecordedRoom() {
  if (session.timers.IsRunning(kLeaveGuard)) return;
  // Started before the move, so that a repeated request meets a running timer.
  session.timers.StartTimer(kLeaveGuard, kLeaveGuardTime);
  session.navigation.GotoRoom(session.kx_global.Current().common.currentroom);
}

bool Gates::IsReplaying() const {
  // The policy alone is not enough; a room to replay must also be set.
  return session.level.policy().leads_back() && !session.kx_global.MOD_MASTERSCR_GOTO_ROOM.empty();
}

void Gates::GotoRoom(const std::string& room) {
  session.hint_effects.DeleteHintFx();
  session.navigation.GotoRoom(room);
}

void Gates::GotoZz(const std::string& name, std::optional<Vec> from) {
  session.hint_effects.DeleteHintFx();
  // DeleteHintFx removes only the newest effect, so one on the close button is ended by name.
  session.hint_effects.HintShowAnimEnd(kFrameCloseButton);
  session.navigation.GotoSubRoom("zz_" + name, from);
}

void Gates::GateMouseEnter(Cursor cursor, const std::string& popup) {
  session.cursors.SetCursor(cursor);
  if (!popup.empty()) PopupShow(popup);
}

void Gates::GateMouseLeave() {
  session.cursors.SetCursor(CURSOR_DEFAULT);
  PopupHide();
}

void Gates::PopupShow(const std::string& name) { session.text_display.PopupShow("pop_" + name); }

void Gates::PopupHide() { session.text_display.PopupHide(); }

void Gates::CloseSubRoom() { session.navigation.CloseSubRoom(); }

}  // namespace ashenveil
