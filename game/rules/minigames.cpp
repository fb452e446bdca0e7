#include "game/rules/minigames.h"

#include "game/rules/progress.h"
#include "game/rules/smart_hints.h"
#include "game/rules/sounds.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {

void MiniGames::Init() {
  // A game left unsolved keeps what its skip button has charged.
  session.news.chapter_closing.Listen([this] {
    ProgressRecord& progress = session.kx_global.Current();
    if (const std::string win = "win_" + current_mg(); progress.IsUnderWay(win)) {
      progress.events[win].skiptimer = session.button_display.ButtonSkipGetTime();
    }
  });
  session.news.subroom_flying_out.Listen(
      [this](const std::string& subroom, const CloseUpFlight&) { LeaveWith(subroom); });
  engine.actions.Add("common_impl.MiniGameShow",
                     [this](const Value& args) { MiniGameShow(args.At(0).AsString()); });
  engine.actions.Add("common_impl.MiniGameHide", [this](const Value& args) {
    MiniGameHide(args.At(0).AsString(current_mg_), args.At(1).AsBool());
  });
}

bool MiniGames::MiniGameShow(const std::string& name) {
  EventRecord* win = session.progress.RecordOf("win_" + name);
  if (!win) return false;
  current_mg_ = name;
  if (InMiniGameRoom()) {
    if (!session.navigation.IsInSubRoom() && session.level.policy().counts_achievements) {
      session.achievement_tally.StartMgAchievements(name);
    }
    SetInventoryUsable(false);
    NarrowBackGate(name);
  }

  const bool first_entry = !win->start;
  if (first_entry) {
    win->start = true;
    win->skiptimer = 1;
    if (!InMiniGameRoom()) session.sounds.SoundSfx("reserved/aud_mmg_enter");
  }
  if (ShowForGame.empty()) ShowButtons(/*for_minigame=*/true);
  ShowForGame = name;
  session.button_display.ButtonSkipReload(win->skiptimer.value_or(1));
  return first_entry;
}

bool MiniGames::MiniGameHide(const std::string& name, bool with_win_sound) {
  if (current_mg_.empty()) return false;
  // Copied first: the caller may have passed `current_mg` itself.
  const std::string game = name;
  current_mg_.clear();
  if (InMiniGameRoom()) {
    SetInventoryUsable(true);
    RestoreBackGate();
  }
  // Whatever the record says, the buttons must not outlast the game.
  EventRecord* win = session.progress.RecordOf("win_" + game);
  const bool unsolved = win && win->start && !win->done;
  if (unsolved) win->skiptimer = session.button_display.ButtonSkipGetTime();
  ShowButtons(/*for_minigame=*/false);
  ShowForGame.clear();
  if (!unsolved) return false;

  if (with_win_sound) {
    session.sounds.SoundSfx(InCloseUp() ? "reserved/aud_mmg_win" : "reserved/aud_mg_win");
  }
  if (!InCloseUp() && session.level.policy().counts_achievements) {
    session.achievement_tally.SaveAchievementsTimers("mg_" + game);
  }
  return true;
}

bool MiniGames::InCloseUp() const {
  return session.navigation.IsInSubRoom() || !session.item_display.GetCurrentComplexInv().empty();
}

bool MiniGames::InMiniGameRoom() const { return session.room.GetCurrent().starts_with("mg_"); }

// With the bar gone, the way back slides down into its place and leaves more room for the board.
void MiniGames::NarrowBackGate(const std::string& name) {
  RestoreBackGate();
  std::string location = session.smart_hints.LocationOf("mg_" + name);
  // A replay holds no location, but its game still says where it belongs, and narrows the gate
  // all the same.
  const HintRecord* win = session.progress.FindHint("win_" + name);
  if (location.empty() && win) location = win->room;
  const Obj gate = scene.Maybe("grm_" + name + "_" + GetObjectName(location));
  std::optional<Rect> area = gate.props().input_rect;
  if (!area) return;
  narrowed_gate_ = {gate.name(), *area};
  area->y += area->h / 2;
  gate.SetInputRect(area);
}

void MiniGames::RestoreBackGate() {
  if (narrowed_gate_) scene[narrowed_gate_->name].SetInputRect(narrowed_gate_->area);
  narrowed_gate_.reset();
}

void MiniGames::SetInventoryUsable(bool usable) {
  session.item_display.InventorySetUsable(usable, /*fade=*/true);
}

void MiniGames::ShowButtons(bool for_minigame) {
  ButtonDisplay& hud = session.button_display;
  if (for_minigame) {
    hud.ButtonHintHide();
    hud.ButtonInfoShow(current_mg_);
    hud.ButtonResetShow();
    hud.ButtonSkipShow();
  } else {
    hud.ButtonInfoHide();
    hud.ButtonResetHide();
    hud.ButtonSkipHide();
    hud.ButtonHintShow();
  }
}

// A puzzle played inside the close-up ends with it. A mini-game room that has close-ups goes on.
void MiniGames::LeaveWith(const std::string& subroom) {
  const std::string name = current_mg_.empty() ? GetObjectName(subroom) : current_mg_;
  const std::string win = "win_" + name;
  const HintRecord* hint = session.progress.FindHint(win);
  if (!current_mg_.empty() && hint && hint->zz.starts_with("mg_")) return;
  if (session.kx_global.Current().IsUnderWay(win)) MiniGameHide(name);
}

}  // namespace ashenveil
