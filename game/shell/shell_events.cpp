/*
 * Turns HUD clicks, application messages and developer keys into calls on the session's services.
 * `Init` makes the bus subscriptions through `On`, which keeps them in `subscriptions_` until
 * `OnClosing` drops them. Closing the application and leaving for the menu both pass through
 * `ApplicationClose` first, so that a running chapter's state is brought up to date before the
 * profile is saved or the level changes. A new game mode is stored in `kx_global` and then
 * announced to the session's listeners and, over the bus, to the HUD.
 */
#include "game/shell/shell_events.h"

#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"
#include "game/shell/news.h"

namespace ashenveil {

void ShellEvents::Init() {
  SubscribeHudEvents();
  SubscribeApplicationEvents();
  // Each chapter brings its own, whichever level runs.
  for (const ChapterTable& chapter : session.game.catalog().chapters) {
    for (const DeveloperJump& jump : chapter.record->jumps) {
      // Keys share one map across chapters, so a number used by two chapters keeps the later one's
      // jump.
      SetCheaterKeyF(jump.key, chapter.level, {jump.prg_elem, jump.startroom});
    }
  }

  engine.actions.Add("common.UpdateGameMode", [this](const Value& args) {
    const auto mode = ParseGameMode(args.At(0).AsString());
    // A name that is no game mode leaves the stored mode as it was.
    session.kx_global.gamemode = mode.value_or(session.kx_global.gamemode);
    UpdateGameMode();
  });
}

void ShellEvents::On(const char* message, Bus::Handler handler) {
  subscriptions_.push_back(engine.bus.Subscribe(message, std::move(handler)));
}

// The rest of the HUD's clicks are the rules' to answer (game/rules/hud_handlers.cpp), or the HUD's
// own.
void ShellEvents::SubscribeHudEvents() {
  On(Event_ButtonMenu_Click,
     [this](auto&) { session.dialogs.DialogWindowShow("options", "game"); });
  On(Event_FrameSubroom_Click, [this](auto&) { session.navigation.CloseSubRoom(); });
}

void ShellEvents::SubscribeApplicationEvents() {
  On(Event_Level_CheatKeyPressed, [this](const Value& press) { OnCheatKey(press["key"].AsInt()); });
  On(Event_Application_Closing, [this](auto&) { OnClosing(); });
  On(Event_GotoMainMenu, [this](auto&) { ExitToMenu(); });
}

void ShellEvents::SetCheaterKeyF(int number, LevelId level, Jump jump) {
  cheater_key_f_[number] = {level, std::move(jump)};
}

void ShellEvents::OnCheatKey(int key) {
  if (!engine.developer) return;
  // The lookup needs consecutive key codes from `kKeyF1` on: `kKeyF1 + 4` finds the jump set for
  // number 5.
  if (const auto found = cheater_key_f_.find(key - kKeyF1 + 1); found != cheater_key_f_.end()) {
    session.game.LevelSwitch(found->second.level, {.jump = found->second.jump});
  }
}

void ShellEvents::OnClosing() {
  ApplicationClose();
  if (session.game.has_state()) session.game.SaveProfiles();
  subscriptions_.clear();
}

void ShellEvents::ExitToMenu() {
  ApplicationClose();
  session.game.ReturnToMenu();
}

void ShellEvents::ApplicationClose() {
  if (session.level.is_inmenunow()) return;
  session.achievement_tally.SaveAchievementsTimers();
  session.news.chapter_closing.Publish();
}

void ShellEvents::UpdateGameMode() {
  const GameMode real = session.kx_global.gamemode;
  // With a custom mode that has `sparkle_area` on, `mode` goes out as 0 (casual) and `realmode` as
  // 3.
  const bool as_casual =
      real == GameMode::kCustom && session.kx_global.gamemode_custom.sparkle_area;
  const GameMode mode = as_casual ? GameMode::kCasual : real;
  session.news.game_mode_changed.Publish();
  engine.bus.Send(
      Command_Interface_UpdateGameMode,
      Value::Map({{"mode", static_cast<int>(mode)}, {"realmode", static_cast<int>(real)}}));
}

}  // namespace ashenveil
