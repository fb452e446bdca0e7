/*
 * Registers the main menu's buttons as "common." actions and takes the player through the checks
 * at the start: screen mode, then sound device, then profile. Each check either calls the next one
 * or shows a dialog or message and returns. MenuPlay joins the same chain at its profile step when
 * the game has no state yet. Rooms are reached through session.navigation, and web pages through
 * the platform layer.
 */
#include "game/shell/menu_actions.h"

#include <optional>
#include <utility>

#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_events.h"

namespace ashenveil {

// Gives the five replaceable callbacks their defaults, so a replacement has to be assigned after
// this has run or it is overwritten.
void MenuActions::Init() {
  MenuSneakPeak = [this] { session.navigation.GotoRoom("rm_sequel"); };
  MenuSave50 = [] {};  // only phones have an offer to show
  TermsDown = [this] { OpenAddress("game.urls.terms"); };
  SupportDown = [this] { OpenAddress("game.urls.support"); };
  PolicyDown = [this] { OpenAddress("game.urls.privacy"); };

  // These lambdas look the callback up at the press, not now: a TermsDown assigned later is what
  // "common.TermsDown" then runs.
  const std::map<std::string, Callback> actions{{"MenuPlay", [this] { MenuPlay(); }},
                                                {"MenuOptions", [this] { MenuOptions(); }},
                                                {"MenuQuit", [this] { MenuQuit(); }},
                                                {"MenuProfile", [this] { MenuProfile(); }},
                                                {"MenuExtra", [this] { MenuExtra(); }},
                                                {"MenuAchievements", [this] { MenuAchievements(); }},
                                                {"MenuCredits", [this] { MenuCredits(); }},
                                                {"MenuSneakPeak", [this] { MenuSneakPeak(); }},
                                                {"MenuSave50", [this] { MenuSave50(); }},
                                                {"TermsDown", [this] { TermsDown(); }},
                                                {"SupportDown", [this] { SupportDown(); }},
                                                {"PolicyDown", [this] { PolicyDown(); }}};
  for (const auto& action : actions) {
    // `run` is a copy because `actions` is a local that is gone once Init returns.
    engine.actions.Add("common." + action.first, [run = action.second](const Value&) { run(); });
  }
}

void MenuActions::MenuPlay() {
  if (!session.game.has_state()) return ProfileCheck();
  // Asks the kStd progress whichever one is current. A game started or won gets the choice dialog,
  // and currentprogress is left alone on that path.
  const ProgressCommon& main = session.kx_global.Of(ProgressType::kStd).common;
  if (main.gamestart || main.gamewin) return session.dialogs.DialogWindowShow("playchoice");
  // The last thing played may have been a replay.
  session.kx_global.currentprogress = ProgressType::kStd;
  session.dialogs.DialogWindowShow("gamemode", "newgame");
}

void MenuActions::MenuOptions() { session.dialogs.DialogWindowShow("options", "menu"); }
void MenuActions::MenuQuit() { session.dialogs.ShowMessage("quit"); }
void MenuActions::MenuProfile() { session.dialogs.DialogWindowShow("profile"); }
void MenuActions::MenuExtra() { session.navigation.GotoRoom("rm_extra"); }
void MenuActions::MenuAchievements() { session.navigation.GotoRoom("rm_achievements"); }

void MenuActions::MenuCredits() {
  // Loading comes first: if it fails, the player stays put with any close-up still open. VisitRoom
  // then keeps the credits from being recorded as the current room.
  if (!session.level.LoadGuestRoom("rm_credits")) return;
  session.navigation.CloseViews();
  session.navigation.VisitRoom("rm_credits");
}

void MenuActions::OpenAddress(const std::string& config_key) {
  session.dialogs.button_click_sound();
  OpenLink(engine.config[config_key].AsString());
}

void MenuActions::OpenLink(const std::string& address) {
  if (address.empty()) return session.dialogs.ShowMessage("nolink");
  engine.platform.OpenPage(address);
}

void MenuActions::CheckForceFullScreen() {
  is_enabled_show_window = true;
  if (engine.display.ForcedFullScreen()) {
    session.dialogs.DialogWindowShow("togglescreen");
  } else {
    SoundDeviceCheck();
  }
}

void MenuActions::SoundDeviceCheck() {
  // Reads and sets the flag in one step, so a second call stops here and does not reach
  // ProfileCheck either.
  if (std::exchange(is_sounddevicechecked_, true)) return;
  if (engine.audio.HasDevice() || session.level.is_fromgame()) return ProfileCheck();
  is_enabled_show_window = false;
  session.dialogs.ShowMessage("noaudio");
}

void MenuActions::ProfileCheck() {
  Game& game = session.game;
  if (!game.profiles.current() && !game.profiles.list_damaged()) {
    session.dialogs.DialogWindowShow("addprofile", "new");
    return;
  }
  // The damage may have been found earlier, when the menu was loaded.
  const bool loaded = game.LoadProfile();
  // Taken after the load, so that damage found by this load and by an earlier one is told
  // together.
  std::vector<std::string> damage = game.TakeUntoldDamage();
  if (!loaded && damage.empty()) damage.push_back("corrupt");
  if (damage.empty()) session.shell_events.UpdateGameMode();
  for (const std::string& row : damage) session.dialogs.ShowMessage(row);
  game.SaveProfiles();
}

}  // namespace ashenveil
