#include "game/rules/hud_handlers.h"

#include "game/interface/interface.h"
#include "game/rules/gates.h"
#include "game/rules/minigames.h"
#include "game/rules/names.h"
#include "game/rules/port.h"
#include "game/rules/progress.h"
#include "game/rules/replay_names.h"
#include "game/rules/sounds.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kClickSound[] = "reserved/aud_click_menu";
constexpr int kKeyBackquote = 192;

constexpr double kDialogueFade = 0.3;
constexpr WidgetId kPlayerWidgets[] = {InterfaceWidget_Inventory, InterfaceWidget_BtnHint,
                                       InterfaceWidget_BtnMap,    InterfaceWidget_BtnMenu,
                                       InterfaceWidget_BtnGuide,  InterfaceWidget_Simon};

}  // namespace

void HudHandlers::Init() {
  Actions& actions = engine.actions;
  actions.Add("common_impl.ButtonReset_Click", [this](const Value&) { ButtonReset_Click(); });
  actions.Add("common_impl.ButtonSkip_Click",
              [this](const Value& args) { ButtonSkip_Click(args.At(0).AsBool(true)); });
  actions.Add("common_impl.Tutorial_Click",
              [this](const Value& args) { Tutorial_Click(args.At(0).AsString()); });
}

void HudHandlers::ButtonInfo_Click() {
  std::string game = session.minigames.ShowForGame;
  if (game.empty()) game = GetObjectName(session.navigation.GetCurrentSubRoom());
  if (game.empty()) game = GetObjectName(session.room.GetCurrent());
  session.interface.DialogShow("ifo_" + OriginalNameOf(game));
  session.sounds.SoundSfx(kClickSound);
}

void HudHandlers::ButtonInfoHint_Click() {
  if (!session.kx_global.Allows(&CustomMode::hint)) {
    session.interface.DialogShow("str_dialog_hnt_hardcore");
  } else if (const Callback hint = ButtonInfoHintFunc) {
    hint();
  }
}

void HudHandlers::ButtonReset_Click() {
  if (Place* owner = PuzzleOwner()) owner->Reset();
  session.sounds.SoundSfx(kClickSound);
}

void HudHandlers::ButtonSkip_Click(bool skip_ready) {
  if (!session.kx_global.Allows(&CustomMode::skip)) {
    return session.interface.DialogShow("str_skip_hardcore");
  }
  if (!skip_ready) {
    engine.trace.Info("Skip is not ready now.");
    return session.interface.DialogShow("str_dialog_skip_not_ready");
  }
  // Counted first, so that a game which is won at once cannot pass for one solved without a skip.
  if (!session.minigames.InCloseUp()) session.achievement_tally.CountSkipMgAchievement();
  session.port.skip_mg = true;
  session.sounds.SoundSfx("reserved/aud_skip");
  if (Place* owner = PuzzleOwner()) owner->Skip();
  session.interface.ButtonSkipReload(1);
}

// A location answers for the puzzles of its close-ups.
Place* HudHandlers::PuzzleOwner() const {
  const std::string complex = session.interface.GetCurrentComplexInv();
  return session.level.FindPlace(complex.empty() ? session.room.GetCurrent() : complex);
}

void HudHandlers::ButtonMap_Click() {
  if (const char* tutorial = session.level.chapter().map_tutorial; *tutorial) {
    if (session.kx_global.Current().FindEvent(tutorial)) session.progress.SetEventDone(tutorial);
  }
  session.interface.MapShow();
  if (!session.subroom.close_anim()) session.gates.CloseSubRoom();
}

void HudHandlers::Tutorial_Click(const std::string& button_id) {
  if (!tutorial) return;
  if (button_id == "yes" || button_id == "empty") {
    tutorial->Click();
  } else if (button_id == "no") {
    session.interface.TutorialHide();
    tutorial->TutorialDisable();
  } else if (button_id == "skip") {
    session.interface.TutorialHide();
    tutorial->TutorialSpecialDisable();
  } else {
    engine.trace.Warning("impossible " + button_id);
  }
}

void HudHandlers::PanelNotification_Click(const std::string& notification_type) {
  std::string room;
  if (notification_type == "achievement") room = "rm_achievements";
  if (notification_type == "morphing") room = "rm_collectibles";
  if (room.empty() || !session.level.LoadGuestRoom(room)) return;
  session.navigation.CloseViews();
  session.navigation.VisitRoom(room);
}

void HudHandlers::CheaterKeyPress(int key) {
  if (!engine.developer) return;
  engine.trace.Info("CheaterKeyPress; " + std::to_string(key));
  bool& main_won = session.kx_global.Of(ProgressType::kStd).common.gamewin;
  bool& bonus_won = session.kx_global.Of(ProgressType::kExt).common.gamewin;
  if (key == kKeyBackquote) {
    const Vec pointer = engine.input.pointer();
    engine.trace.Info(std::to_string(pointer.x) + "; " + std::to_string(pointer.y));
  } else if (key == 'U') {
    (main_won ? bonus_won : main_won) = true;
  } else if (key == 'I') {
    main_won = bonus_won = true;
  }
}

void HudHandlers::InterfaceSetVisible(bool visible) {
  for (const WidgetId id : kPlayerWidgets) {
    const Widget* widget = session.interface.Find(id);
    if (!widget) continue;
    widget->root().SetInput(visible).FadeTo(visible ? 1 : 0, kDialogueFade);
    if (visible) widget->root().Show();
  }
}

void HudHandlers::SetWidgetsVisible(bool visible, bool fast) {
  for (const WidgetId id : kPlayerWidgets) session.interface.WidgetSetVisible(id, visible, !fast);
}

}  // namespace ashenveil
