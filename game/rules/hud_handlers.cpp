/*
 * Connects the HUD's buttons, the notification panel and the developer's keys to the rules. Init
 * subscribes to the bus messages and also registers reset, skip and tutorial clicks as named
 * actions, so both routes end in the same methods. The puzzle buttons look up the place that owns
 * what is on screen and hand it the work, while others go to the displays, to navigation or to the
 * chapter's tutorial. The tutorial pointer and the mini-game's hint function are set from outside,
 * and a click that finds them empty does nothing.
 */
#include "game/rules/hud_handlers.h"

#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/minigames.h"
#include "game/rules/port.h"
#include "game/rules/progress.h"
#include "game/rules/replay_names.h"
#include "game/rules/sounds.h"
#include "game/shell/hud_displays.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

constexpr char kClickSound[] = "reserved/aud_click_menu";
constexpr int kKeyBackquote = 192;

}  // namespace

void HudHandlers::Init() {
  SubscribeHudEvents();
  Actions& actions = engine.actions;
  actions.Add("common_impl.ButtonReset_Click", [this](const Value&) { ButtonReset_Click(); });
  // An action that passes no argument counts as ready; a click on the HUD brings the button's own
  // skip_ready instead.
  actions.Add("common_impl.ButtonSkip_Click",
              [this](const Value& args) { ButtonSkip_Click(args.At(0).AsBool(true)); });
  actions.Add("common_impl.Tutorial_Click",
              [this](const Value& args) { Tutorial_Click(args.At(0).AsString()); });
}

void HudHandlers::On(const char* message, Bus::Handler handler) {
  // Holding the Subscription keeps the handler connected, which is why emptying this list at
  // closing silences them all.
  subscriptions_.push_back(engine.bus.Subscribe(message, std::move(handler)));
}

// The HUD's clicks that the rules answer. The game stops answering them once it closes.
void HudHandlers::SubscribeHudEvents() {
  On(Event_ButtonHint_Click,
     [this](const Value& click) { session.hints.ButtonHint_Click(click["hint_state"].AsBool()); });
  On(Event_ButtonInfo_Click, [this](auto&) { ButtonInfo_Click(); });
  On(Event_ButtonMap_Click, [this](auto&) { ButtonMap_Click(); });
  On(Event_ButtonReset_Click, [this](auto&) { ButtonReset_Click(); });
  On(Event_ButtonSkip_Click,
     [this](const Value& click) { ButtonSkip_Click(click["skip_ready"].AsBool()); });
  On(Event_Tutorial_Click,
     [this](const Value& click) { Tutorial_Click(click["button_id"].AsString()); });
  On(Event_DialogHo_Show, [this](auto&) { session.hidden_objects.DialogHo_Show(); });
  On(Event_DialogHo_Hide, [this](auto&) { session.hidden_objects.DialogHo_Hide(); });
  On(Event_PanelNotification_Click, [this](const Value& click) {
    PanelNotification_Click(click["notification_type"].AsString());
  });
  On(Event_Level_CheatKeyPressed,
     [this](const Value& press) { CheaterKeyPress(press["key"].AsInt()); });
  On(Event_Application_Closing, [this](auto&) { subscriptions_.clear(); });
}

void HudHandlers::ButtonInfo_Click() {
  // The name comes from the first source that has one: the game whose buttons are up, then the
  // open close-up, then the room.
  std::string game = session.minigames.ShowForGame;
  if (game.empty()) game = GetObjectName(session.navigation.GetCurrentSubRoom());
  if (game.empty()) game = GetObjectName(session.room.GetCurrent());
  session.text_display.DialogShow("ifo_" + OriginalNameOf(game));
  session.sounds.SoundSfx(kClickSound);
}

void HudHandlers::ButtonInfoHint_Click() {
  if (!session.kx_global.Allows(&CustomMode::hint)) {
    session.text_display.DialogShow("str_dialog_hnt_hardcore");
  } else if (const Callback hint = ButtonInfoHintFunc) {
    // Runs a copy, so the function outlives a call that clears or replaces ButtonInfoHintFunc.
    hint();
  }
}

void HudHandlers::ButtonReset_Click() {
  if (Place* owner = PuzzleOwner()) owner->Reset();
  session.sounds.SoundSfx(kClickSound);
}

void HudHandlers::ButtonSkip_Click(bool skip_ready) {
  // The mode is asked before the charge, so a mode without skips says so whether or not the button
  // is ready.
  if (!session.kx_global.Allows(&CustomMode::skip)) {
    return session.text_display.DialogShow("str_skip_hardcore");
  }
  if (!skip_ready) {
    engine.trace.Info("Skip is not ready now.");
    return session.text_display.DialogShow("str_dialog_skip_not_ready");
  }
  // Counted first, so that a game which is won at once cannot pass for one solved without a skip.
  if (!session.minigames.InCloseUp()) session.achievement_tally.CountSkipMgAchievement();
  // Raised before Skip, so that whatever Skip runs already finds it set.
  session.port.skip_mg = true;
  session.sounds.SoundSfx("reserved/aud_skip");
  if (Place* owner = PuzzleOwner()) owner->Skip();
  session.button_display.ButtonSkipReload(1);
}

// A location answers for the puzzles of its close-ups.
Place* HudHandlers::PuzzleOwner() const {
  // An open complex item comes before the room beneath it. The result may be null when no place
  // has that name, so callers test it; reset and skip then still play their sound.
  const std::string complex = session.item_display.GetCurrentComplexInv();
  return session.level.FindPlace(complex.empty() ? session.room.GetCurrent() : complex);
}

void HudHandlers::ButtonMap_Click() {
  // The test reads the first character, so a chapter without a map tutorial needs an empty string
  // here, not null.
  if (const char* tutorial = session.level.chapter().map_tutorial; *tutorial) {
    // Only an event that the current progress knows is marked done; the map opens either way.
    if (session.kx_global.Current().FindEvent(tutorial)) session.progress.SetEventDone(tutorial);
  }
  session.button_display.MapShow();
  if (!session.subroom.close_anim()) session.gates.CloseSubRoom();
}

void HudHandlers::Tutorial_Click(const std::string& button_id) {
  if (!tutorial) return;
  // Here the box is left to the chapter's step, whereas "no" and "skip" hide it before the chapter
  // hears of them.
  if (button_id == "yes" || button_id == "empty") {
    tutorial->Click();
  } else if (button_id == "no") {
    session.button_display.TutorialHide();
    tutorial->TutorialDisable();
  } else if (button_id == "skip") {
    session.button_display.TutorialHide();
    tutorial->TutorialSpecialDisable();
  } else {
    engine.trace.Warning("impossible " + button_id);
  }
}

void HudHandlers::PanelNotification_Click(const std::string& notification_type) {
  std::string room;
  if (notification_type == "achievement") room = "rm_achievements";
  if (notification_type == "morphing") room = "rm_collectibles";
  // The room has to load before any view is closed, so an unknown type or a failed load leaves the
  // player where they were.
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
  session.button_display.PlayerWidgetsFade(visible);
}

void HudHandlers::SetWidgetsVisible(bool visible, bool fast) {
  // The display's flag has the opposite sense: the default, fast = false, reaches it as true.
  session.button_display.PlayerWidgetsSetVisible(visible, !fast);
}

}  // namespace ashenveil
