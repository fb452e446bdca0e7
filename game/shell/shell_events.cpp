#include "game/shell/shell_events.h"

#include "game/interface/interface.h"
#include "game/rules/complex_items.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/minigames.h"
#include "game/rules/port.h"
#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"

namespace ashenveil {

void ShellEvents::Init() {
  SubscribeHudEvents();
  SubscribeApplicationEvents();
  // Each chapter brings its own, whichever level runs.
  for (const ChapterTable& chapter : session.game.catalog().chapters) {
    for (const DeveloperJump& jump : chapter.record->jumps) {
      SetCheaterKeyF(jump.key, chapter.level, {jump.prg_elem, jump.startroom});
    }
  }

  engine.actions.Add("common.UpdateGameMode", [this](const Value& args) {
    const auto mode = ParseGameMode(args.At(0).AsString());
    session.kx_global.gamemode = mode.value_or(session.kx_global.gamemode);
    UpdateGameMode();
  });
}

void ShellEvents::On(const char* message, Bus::Handler handler) {
  subscriptions_.push_back(engine.bus.Subscribe(message, std::move(handler)));
}

void ShellEvents::SubscribeHudEvents() {
  Interface& interface = session.interface;
  HudHandlers& rules = session.hud_handlers;
  On(Event_ButtonGuide_Click, [&](auto&) { interface.StrategyGuideShow(); });
  On(Event_ButtonHint_Click,
     [this](const Value& click) { session.hints.ButtonHint_Click(click["hint_state"].AsBool()); });
  On(Event_ButtonInfo_Click, [&](auto&) { rules.ButtonInfo_Click(); });
  On(Event_ButtonLock_Click,
     [&](auto&) { interface.InventoryAutoHideSet(!interface.InventoryAutoHideGet()); });
  On(Event_ButtonMap_Click, [&](auto&) { rules.ButtonMap_Click(); });
  On(Event_ButtonMenu_Click,
     [this](auto&) { session.dialogs.DialogWindowShow("options", "game"); });
  On(Event_ButtonReset_Click, [&](auto&) { rules.ButtonReset_Click(); });
  On(Event_ButtonSkip_Click,
     [&](const Value& click) { rules.ButtonSkip_Click(click["skip_ready"].AsBool()); });
  On(Event_FrameSubroom_Click, [this](auto&) { session.navigation.CloseSubRoom(); });
  On(Event_Tutorial_Click,
     [&](const Value& click) { rules.Tutorial_Click(click["button_id"].AsString()); });
  On(Event_DialogHo_Show, [this](auto&) { session.hidden_objects.DialogHo_Show(); });
  On(Event_DialogHo_Hide, [this](auto&) { session.hidden_objects.DialogHo_Hide(); });
  On(Event_PanelNotification_Click, [&](const Value& click) {
    rules.PanelNotification_Click(click["notification_type"].AsString());
  });
}

void ShellEvents::SubscribeApplicationEvents() {
  On(Event_Level_CheatKeyPressed, [this](const Value& press) { OnCheatKey(press["key"].AsInt()); });
  On(Event_Application_Closing, [this](auto&) { OnClosing(); });
  On(Event_GotoMainMenu, [this](auto&) { ExitToMenu(); });
  if (engine.platform.Name() == "android") {
    On(Event_Android_BackPressed, [this](auto&) { session.port.AndroidBackPressed(); });
  }
}

void ShellEvents::SetCheaterKeyF(int number, LevelId level, Jump jump) {
  cheater_key_f_[number] = {level, std::move(jump)};
}

void ShellEvents::OnCheatKey(int key) {
  if (!engine.developer) return;
  if (const auto found = cheater_key_f_.find(key - kKeyF1 + 1); found != cheater_key_f_.end()) {
    session.game.LevelSwitch(found->second.level, {.jump = found->second.jump});
  }
  session.hud_handlers.CheaterKeyPress(key);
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
  SaveInterfaceTimers();
  if (session.interface.Find(InterfaceWidget_Inventory)) session.interface.InventoryAutoHideSave();
}

void ShellEvents::SaveInterfaceTimers() {
  ProgressRecord& progress = session.kx_global.Current();
  if (const std::string win = "win_" + session.minigames.current_mg(); progress.IsUnderWay(win)) {
    progress.events[win].skiptimer = session.interface.ButtonSkipGetTime();
  }
  progress.common.hinttimer = session.interface.ButtonHintGetTime();
}

void ShellEvents::UpdateGameMode() {
  const GameMode real = session.kx_global.gamemode;
  const bool as_casual =
      real == GameMode::kCustom && session.kx_global.gamemode_custom.sparkle_area;
  const GameMode mode = as_casual ? GameMode::kCasual : real;
  session.complex_items.UpdateGameMode();
  engine.bus.Send(
      Command_Interface_UpdateGameMode,
      Value::Map({{"mode", static_cast<int>(mode)}, {"realmode", static_cast<int>(real)}}));
}

}  // namespace ashenveil
