// The main menu, and the small print behind its gear.

#include <array>
#include <numbers>

#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/music.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

// An eighth of a turn. With a second of turning and half a second of rest per step, a full round
// takes 8 x 1.5 = 12 seconds.
constexpr double kGearStep = std::numbers::pi / 4;
constexpr double kGearTurn = 1;
constexpr double kGearRest = 0.5;
constexpr double kPerformanceCheckDelay = 0.5;
constexpr std::array kStores{"appstore", "google_play", "amazon"};

class MainMenu : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void PreOpen() override {
    session.sounds.SoundEnv("reserved/aud_menu_env");
    session.music.SoundTheme("reserved/aud_maintheme_mus", true);
    // A visit begins with the sub-menu closed, however the last one was left.
    closeGearSubMenu();
    gearOverAngle();
    TunePerformance();
  }

  void Open() override {
    SavedState& state = session.kx_global;
    const ProgressCommon& story = state.Of(ProgressType::kStd).common;
    // The news is for a player whose story is won and not under way again, and who has not been
    // told yet: bonusunlock marks that.
    if (!session.game.has_state() || !story.gamewin || story.gamestart || state.bonusunlock) return;
    // Without the chapter in the build bonusunlock stays false, so the news is not used up.
    if (!session.game.catalog().Playable(ChapterOf(ProgressType::kExt))) return;
    // The message box may be busy with a warning; then the news keeps until the next visit.
    if (session.dialogs.IsShown("common")) return;
    session.dialogs.ShowMessage("complete_std");
    // Saved at once, so that the message does not return after a restart of the game.
    state.bonusunlock = true;
    session.game.SaveProfiles();
  }

  void PreClose() override {
    // The turn starts the timer and the timer starts the next turn, so stopping one alone could
    // leave the gear going.
    scene["spr_menu_but_gear"].StopAnimations();
    scene["tmr_gear"].StopTimer();
  }

 private:
  Obj SubMenu() const { return scene["menu_port_hub_sub_menu"]; }
  bool sub_menu_active() const { return SubMenu().visible(); }
  void openGearSubMenu() { SubMenu().Enable(); }
  void closeGearSubMenu() { SubMenu().Disable(); }

  void Wire() override {
    MenuActions& menu = session.menu;
    // Capturing menu by reference reaches session.menu itself, not the local name, so the lambdas
    // may outlive this call.
    BindDelayed("menu_but_play", [&menu] { menu.MenuPlay(); });
    BindDelayed("menu_but_extra", [&menu] { menu.MenuExtra(); });
    Bind("menu_but_options", [&menu] { menu.MenuOptions(); });
    Bind("menu_but_profile", [&menu] { menu.MenuProfile(); });
    BindSelfSounding("menu_but_credits", [&menu] { menu.MenuCredits(); });
    Bind("menu_but_quit", [&menu] { menu.MenuQuit(); });
    Bind("menu_but_sequel", [&menu] { menu.MenuSneakPeak(); });
    Bind("menu_but_moregames",
         [this] { session.port.TapDownTimer(kTapDelay, [this] { OpenMoreGames(); }); });
    WireSubMenu();
    SetTexts();

    // Silences what PreOpen started, environment and theme alike, for those who call it through
    // session.menu or as an operation.
    menu.GDPRDeleteData = [this] {
      session.sounds.StopAllEnv();
      session.sounds.StopAllMus();
    };
    Publish("GDPRDeleteData", menu.GDPRDeleteData);
    Publish("gearOverAngle", [this] { gearOverAngle(); });
    session.port.on_back[name()] = [this] {
      // The back press closes the sub-menu through its own button; with it closed already the
      // answer is false.
      if (!sub_menu_active()) return false;
      Press("spr_menu_but_back_button");
      return true;
    };
  }

  void WireSubMenu() {
    MenuActions& menu = session.menu;
    BindDelayed("menu_but_gear", [this] { openGearSubMenu(); });
    BindDelayed("spr_menu_but_back_button", [this] { closeGearSubMenu(); });
    PublishButton("openGearSubMenu", "menu_but_gear");
    PublishButton("closeGearSubMenu", "spr_menu_but_back_button");
    BindSelfSounding("menu_but_support", [&menu] { menu.SupportDown(); });
    BindSelfSounding("menu_but_terms", [&menu] { menu.TermsDown(); });
    BindSelfSounding("menu_but_privacy", [&menu] { menu.PolicyDown(); });
    Bind("menu_but_personaldata", [this] { session.dialogs.ShowMessage("personaldata"); });
  }

  // Leaves the click sound to the action.
  void BindSelfSounding(const std::string& button, Callback on_press) {
    Bind(button, {});
    scene[button].OnDown(std::move(on_press));
  }

  void SetTexts() {
    const Strings& strings = engine.strings;
    const std::string title = strings.Get("window_title_ce");
    scene["txt_menu_sub_menu_version_txt"].SetRawText(strings.Get("txt_sub_menu_version") +
                                                      session.game.version());
    // The title is joined between translated pieces with nothing added, so any space around it has
    // to be in those strings.
    scene["txt_menu_sub_menu_info_txt"].SetRawText(strings.Get("txt_sub_menu_info_1") + title +
                                                   strings.Get("txt_sub_menu_info_2"));
    scene["txt_menu_but_sequel"].SetRawText(strings.Get("str_btn_sneakpeak_like") + title + "?");
  }

  void gearOverAngle() {
    // Turns on from the present angle, not to fixed ones, and calls itself again after the rest
    // until PreClose breaks the chain.
    const Obj gear = scene["spr_menu_but_gear"];
    gear.TurnTo(gear.ang() + kGearStep, kGearTurn, Ease::kLinear,
                [this] { scene["tmr_gear"].StartTimer(kGearRest, [this] { gearOverAngle(); }); });
  }

  void TunePerformance() {
    if (engine.platform.Name() == "android") engine.display.SetPerformanceMode(true);
    if (engine.platform.Name() != "ios") return;
    scene["tmr_menu_performance"].StartTimer(
        kPerformanceCheckDelay, [this] { engine.platform.Request("iOS_PerformanceWarning"); });
  }

  void OpenMoreGames() {
    // Off phones the page is opened here. The request below is sent on every platform.
    if (!engine.platform.IsPhone()) OpenStorePage();
    engine.platform.Request("iOS_MoreGamesPressed");
  }

  void OpenStorePage() {
    const char* build = engine.config["application.f2p"].AsBool() ? "f2p" : "premium";
    // The lookup goes through the build and then "default". It needs an address under each name in
    // kStores, as any of them may be picked.
    const Value& links = engine.config["moregames_url"][build]["default"];
    session.menu.OpenLink(links[engine.random.Pick(kStores)].AsString());
  }
};

}  // namespace

RoomEntry MainMenuRoom() { return RoomOf<MainMenu>("rm_menu"); }

}  // namespace ashenveil
