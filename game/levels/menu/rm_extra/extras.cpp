// The extras: pictures and music to keep, the bonus chapter, and the replays.

#include <array>
#include <map>
#include <utility>

#include "game/frames/replays.h"
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rm_extra/carousel.h"
#include "game/levels/menu/rm_extra/exports.h"
#include "game/levels/menu/rm_extra/soundtrack_player.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/cursors.h"
#include "game/rules/music.h"
#include "game/rules/port.h"
#include "game/rules/replay_names.h"
#include "game/rules/sounds.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/game.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

// The order counts: the operation UpdateExtraScr picks a tab by its number from 1, so 1 opens
// "art" and 5 opens "mg".
constexpr std::array kTabs{"art", "music", "wallpaper", "playextra", "mg", "ho", "screensaver"};
constexpr int kArtCount = 16;
constexpr int kWallpaperCount = 14;
constexpr int kScreensaverCount = 3;
constexpr double kTabFade = 0.3;

// A tab of places that can be played again, each as the room "<place>scr". The chapters' tables
// say which they are.
struct ReplayTab {
  const char* name;
  const char* kind;
  const char* picture_folder;
  // A pointer to member, so that the same code can read and write either tab's number in the saved
  // state. The number counts from 1, as the carousel's position does.
  int SavedState::*position;
};

constexpr std::array<ReplayTab, 2> kReplayTabs{{
    {"mg", "mg_", "/mini_games/", &SavedState::extra_mg_current},
    {"ho", "ho_", "/hidden_object/", &SavedState::extra_ho_current},
}};

std::string ButtonNamed(const std::string& name) { return "spr_extra_button_" + name; }

std::string ArrowOf(const std::string& tab, int direction) {
  return "spr_extra_" + tab + (direction < 0 ? "_previous" : "_next");
}

// An action may give a number as its text.
int NumberIn(const Value& argument) {
  // The parsed text is the fallback. For text that does not begin with a number atoi gives 0,
  // which the tab operation ignores and an arrow takes as "next".
  return argument.AsInt(std::atoi(argument.AsString().c_str()));
}

// Operations of the action registry, each with the button or the tab that it stands for.
struct Operation {
  const char* name;
  const char* subject;
};
constexpr Operation kButtonOperations[] = {{"ButtonDownExit", "menu"},
                                           {"ButtonAchievments", "achievments"},
                                           {"ButtonCollectibles", "collectibles"},
                                           {"Saveart", "saveart"},
                                           {"Setwallpaper", "setwallpaper"},
                                           {"Savemusic", "savemusic"},
                                           {"SetScreensaver", "setscreensaver"},
                                           {"PlayMg", "playmg"},
                                           {"PlayHo", "playho"}};
constexpr Operation kCarouselOperations[] = {{"ArtNext", "art"},
                                             {"WallpaperNext", "wallpaper"},
                                             {"MgNext", "mg"},
                                             {"HoNext", "ho"},
                                             {"ScreensaverNext", "screensaver"}};

class Extras : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void PreOpen() override {
    session.sounds.SoundEnv("aud_ruins_env");
    MgHoUpdate();  // the profile may have changed since the last visit
    // The exchange stands first, so the first entry uses the flag up even when the level was not
    // started from a replay. Later entries do not reopen a tab here.
    if (std::exchange(first_entry_, false) && session.level.is_fromreplay()) ReopenReplayTab();
  }

  void Open() override {
    session.music.SoundThemeStop();
    soundtrack_.PlayExtraTrack(soundtrack_.track());
  }

  void PreClose() override { soundtrack_.PauseExtraTrack(); }

  // The tabs' pictures are large, and lie outside the room where its switch would miss them.
  void Close() override { engine.display.Unload(scene.PictureFiles("hub_extra")); }

 private:
  Obj Room() const { return scene[name()]; }
  Obj Panel(const std::string& tab) const { return scene["obj_extra_" + tab]; }
  int Position(const std::string& tab) const { return carousels_.at(tab).position(); }
  bool IsWon(ProgressType type) const { return session.kx_global.Of(type).common.gamewin; }

  // The exports and the replays fill carousels_, and MgHoUpdate reads it with at(), which throws
  // for a missing tab. So this has to run before PreOpen.
  void Wire() override {
    for (const std::string tab : kTabs) {
      Bind(ButtonNamed(tab), [this, tab] { UpdateExtraScr(tab); });
      Bind(ButtonNamed("close" + tab), [this] { CloseExtraScr(); });
      Bind("obj_extra_" + tab + "_close", [this] { CloseExtraScr(); });
    }
    Bind(ButtonNamed("achievments"), [this] { GoTo("rm_achievements"); });
    Bind(ButtonNamed("collectibles"), [this] { GoTo("rm_collectibles"); });
    Bind(ButtonNamed("menu"), [this] { GoTo("rm_menu"); });

    soundtrack_.Init();
    WireExports();
    WireBonusChapter();
    for (const ReplayTab& tab : kReplayTabs) WireReplays(tab);
    PublishOperations();
    // While the room's input is off the press is swallowed: the answer is true and nothing closes.
    // With a tab open it closes that tab, and with none the answer is false.
    session.port.on_back[name()] = [this] {
      if (!Room().input()) return true;  // something is fading
      if (active_scr_.empty()) return false;
      Click();
      CloseExtraScr();
      return true;
    };
  }

  void PublishOperations() {
    for (const auto& [operation, button] : kButtonOperations)
      PublishButton(operation, ButtonNamed(button));
    for (const Operation& step : kCarouselOperations) {
      PublishWithArgument(step.name, [this, tab = step.subject](const Value& direction) {
        // The operation presses the arrow instead of stepping the carousel itself, so the arrow's
        // own checks apply. For "art", -1 presses "spr_extra_art_previous", while 0 or more
        // presses "spr_extra_art_next".
        Press(ArrowOf(tab, NumberIn(direction)));
      });
    }
    PublishWithArgument("UpdateExtraScr", [this](const Value& tab) {
      const int number = NumberIn(tab);
      // kTabs has seven names, so 1 to 7 are taken and any other number is dropped before it can
      // index past the array.
      if (number >= 1 && number <= std::ssize(kTabs)) Press(ButtonNamed(kTabs[number - 1]));
    });
    Publish("CloseExtraScr", [this] {
      if (!active_scr_.empty()) Press(ButtonNamed("close" + active_scr_));
    });
    PublishWithArgument("PlayExtraTrack", [this](const Value& track) {
      Press(SoundtrackPlayer::ButtonOf(NumberIn(track), "play"));
    });
    Publish("PauseExtraTrack",
            [this] { Press(SoundtrackPlayer::ButtonOf(soundtrack_.track(), "pause")); });
    PublishWithArgument("PlayExtra", [this](const Value& type) {
      Click();
      // "scr" starts the replays, anything else the bonus chapter.
      const auto chosen = ParseProgressType(type.AsString());
      chosen&& ChapterOf(*chosen) == LevelId::kLevelScr ? PlayReplays() : PlayExtra();
    });
    PublishSlot("ButtonMouseEnter", Slot::kEnter, ButtonNamed(""));
    PublishSlot("ButtonMouseLeave", Slot::kLeave, ButtonNamed(""));
    Publish("MgHoUpdate", [this] { MgHoUpdate(); });
    Publish("Exit", [this] { GoTo("rm_menu"); });
    Publish("AchDown", [this] { GoTo("rm_achievements"); });
    Publish("Collectibles", [this] { GoTo("rm_collectibles"); });
  }

  // ---- Tabs ----

  void UpdateExtraScr(const std::string& tab) {
    // Refuses while a fade has the input off or a tab is open, so that a second panel is not faded
    // in over the first.
    if (!Room().input() || !active_scr_.empty()) return;
    Room().SetInput(false);
    Panel(tab).AttachTo(name()).SetAlp(0).FadeTo(1, kTabFade, Ease::kLinear, [this, tab] {
      // Set only when the fade is done: until then no tab counts as open, and the arrows do
      // nothing.
      active_scr_ = tab;
      Room().SetInput(true);
    });
  }

  void CloseExtraScr() {
    // Needs an open tab, as the panel's name is built from active_scr_. That is emptied before the
    // fade, so the fade's callback keeps its own copy of the panel.
    const Obj panel = Panel(std::exchange(active_scr_, ""));
    Room().SetInput(false);
    panel.FadeTo(0, kTabFade, Ease::kLinear, [this, panel] {
      panel.AttachTo("hub_extra");
      Room().SetInput(true);
    });
  }

  void AddCarousel(const std::string& tab, const std::vector<std::string>& pictures,
                   const Callback& on_step = {}) {
    // A map's elements stay where they are when others are added, so the arrows may keep a
    // reference to this one. A second call for the same tab would keep the old carousel and ignore
    // the new pictures.
    Carousel& carousel = carousels_.try_emplace(tab, scene, tab, pictures).first->second;
    for (const int direction : {-1, 1}) {
      Bind(ArrowOf(tab, direction), [this, &carousel, tab, direction, on_step] {
        if (active_scr_ != tab) return;  // a closed tab's fade would never end
        Room().SetInput(false);
        carousel.Step(direction, [this] { Room().SetInput(true); });
        // Called as soon as Step returns, without waiting for the callback that gives the input
        // back. For the replay tabs it copies the position to the saved state.
        if (on_step) on_step();
      });
    }
  }

  // ---- Things to keep ----

  void WireExports() {
    AddGallery("art", "art_", kArtCount);
    AddGallery("wallpaper", "wallpaper_", kWallpaperCount);
    AddGallery("screensaver", "wallpaperscreensaver_", kScreensaverCount);

    Offer("saveart", "save_conceptart", [this] { ExportShown("art", "art_"); });
    Offer("setwallpaper", "set_wallpaper", [this] { ExportShown("wallpaper", "wallpaper_"); });
    Offer("savemusic", "save_music", [this] { ExportSoundtrack(engine, soundtrack_.track()); });
    if (engine.platform.IsPhone() || engine.platform.Name() == "mac") {
      Offer("setscreensaver", "setscreensaver_walp",
            [this] { ExportShown("screensaver", "wallpaperscreensaver_"); });
    } else {
      Offer("setscreensaver", "setscreensaver",
            [this] { ExportScreensaver(engine, Position("screensaver")); });
    }
  }

  void AddGallery(const std::string& tab, const std::string& stem, int count) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= count; ++number) {
      // Counting from 1 keeps a carousel's position equal to the number in the file name: with 16
      // pictures "art_1" to "art_16", position 4 shows "art_4", and ExportShown builds the same
      // name.
      pictures.push_back(kExtrasContent + stem + std::to_string(number));
    }
    AddCarousel(tab, pictures);
  }

  // The button asks first.
  void Offer(const std::string& button, const std::string& row, Callback yes) {
    // The action is kept in the row and the button knows just the row's name, so a row used for
    // two buttons would keep the later action only.
    session.dialogs.message_rows[row] = Question(std::move(yes));
    Bind(ButtonNamed(button), [this, row] { session.dialogs.ShowMessage(row); });
  }

  void ExportShown(const std::string& tab, const std::string& stem) {
    ExportPicture(engine, stem + std::to_string(Position(tab)));
  }

  // ---- Things to play. The saved state changes only once the level is known to start. ----

  void WireBonusChapter() {
    session.dialogs.message_rows["unlockextra"] = Notice();
    session.dialogs.message_rows["unlockscr"] = Notice();
    session.dialogs.message_rows["nolevel"] = Notice();
    session.dialogs.message_rows["finishext"] = Question([this] { RestartBonusChapter(); });
    Bind(ButtonNamed("playplayextra"), [this] { PlayExtra(); });
    Bind(ButtonNamed("bigplayplayextra"), [this] { PlayExtra(); });
  }

  // Asked before the saved state is touched; tells the player when this build lacks the level.
  bool RequireLevel(LevelId level) {
    if (session.game.catalog().Playable(level)) return true;
    engine.trace.Warning("there is no level " + ToString(level));
    session.dialogs.ShowMessage("nolevel");
    return false;
  }

  void PlayExtra() {
    session.cursors.SetCursor(CURSOR_DEFAULT);
    // The checks go from the player to the build: the story must be won, then the level must
    // exist, and only then does a finished chapter lead to the question of a restart.
    if (!IsWon(ProgressType::kStd)) return session.dialogs.ShowMessage("unlockextra");
    if (!RequireLevel(ChapterOf(ProgressType::kExt))) return;
    ProgressCommon& bonus = session.kx_global.Of(ProgressType::kExt).common;
    // Won and not under way again. With gamestart set, a chapter won before is entered without the
    // question.
    if (bonus.gamewin && !bonus.gamestart) return session.dialogs.ShowMessage("finishext");
    session.game.LevelSwitch(ChapterOf(ProgressType::kExt));
    session.kx_global.currentprogress = ProgressType::kExt;
    bonus.gamestart = true;
  }

  // Runs on the answer yes to "finishext". The emptied progress is saved before the mode is asked
  // for, so leaving that dialog does not bring the old progress back.
  void RestartBonusChapter() {
    session.kx_global.currentprogress = ProgressType::kExt;
    session.kx_global.ProgressReset(ProgressType::kExt);
    session.game.SaveProfiles();
    session.dialogs.DialogWindowShow("gamemode", "newgame");
  }

  void WireReplays(const ReplayTab& tab) {
    std::vector<Replayed>& places = replays_[tab.name];
    places = ReplaysOf(session.game.catalog(), tab.kind);
    std::vector<std::string> pictures;
    for (const Replayed& place : places) {
      pictures.push_back(Folder() + tab.picture_folder + place.place->name);
    }
    // tab is held by reference and outlives this call, since Wire passes the elements of
    // kReplayTabs themselves. A copy in that loop would leave these lambdas with a dead reference.
    AddCarousel(tab.name, pictures,
                [this, &tab] { session.kx_global.*tab.position = Position(tab.name); });
    Bind(ButtonNamed("play") + tab.name, [this, &tab] { Replay(tab); });
  }

  // Back from a replay, its tab is open as it was left. A mini-game keeps its room as the last
  // one entered; a scene may have written the room that its gate stands in.
  void ReopenReplayTab() {
    const std::string& left = session.kx_global.Of(ProgressType::kScr).common.currentroom;
    // A room whose name begins with "mg_" reopens the mini-games; any other text, even an empty
    // one, reopens the hidden-object scenes.
    const std::string tab = left.starts_with("mg_") ? "mg" : "ho";
    // Shown at once, without a fade, so the input stays as it is and active_scr_ can be set
    // straight away. An opacity animation still running would overwrite the 1.
    Panel(tab).AttachTo(name()).StopAnimation(Channel::kAlp).SetAlp(1);
    active_scr_ = tab;
  }

  void MgHoUpdate() {
    for (const ReplayTab& tab : kReplayTabs) {
      carousels_.at(tab.name).JumpTo(session.kx_global.*tab.position);
    }
    ShowLocks();
  }

  // What is not open yet says so on its tab, before the player presses Play to find out.
  void ShowLocks() {
    const bool story_won = IsWon(ProgressType::kStd);
    // The bonus chapter needs the story won, the replays need both. With the story won and the
    // chapter not, "playextra" loses its lock while "mg" and "ho" keep theirs.
    scene["obj_extra_playextra_lock"].SetVisible(!story_won);
    for (const ReplayTab& tab : kReplayTabs) {
      scene[std::string("obj_extra_") + tab.name + "_lock"].SetVisible(!story_won ||
                                                                       !IsWon(ProgressType::kExt));
    }
  }

  // The replays as a whole begin with the mini-game that their tab shows.
  void PlayReplays() {
    if (!IsWon(ProgressType::kExt)) return session.dialogs.ShowMessage("unlockscr");
    // The front entry is the mini-games' tab, so the order of kReplayTabs matters here.
    Replay(kReplayTabs.front());
  }

  void Replay(const ReplayTab& tab) {
    session.cursors.SetCursor(CURSOR_DEFAULT);
    if (!IsWon(ProgressType::kStd) || !IsWon(ProgressType::kExt)) {
      return session.dialogs.ShowMessage("unlockextra");
    }
    // The carousel counts from 1 and the vector from 0, so position 3 is element 2. WireReplays
    // lists pictures and places in the same order, which makes the two agree.
    const PlaceEntry& place = *replays_.at(tab.name).at(Position(tab.name) - 1).place;
    if (!RequireLevel(LevelId::kLevelScr)) return;
    // A place can be listed without a room to make it. That is found out before LevelSwitch, so
    // the player stays in the extras with a notice.
    if (!place.make) {
      engine.trace.Warning(std::string("this build has no ") + place.name);
      return session.dialogs.ShowMessage("nolevel");
    }
    const std::string room = ReplayNameOf(place.name);
    session.game.LevelSwitch(LevelId::kLevelScr, {.scene = room});
    session.kx_global.MOD_MASTERSCR_GOTO_ROOM = room;
  }

  SoundtrackPlayer soundtrack_{session};
  std::map<std::string, Carousel> carousels_;             // by tab
  std::map<std::string, std::vector<Replayed>> replays_;  // by tab: the places that it offers
  std::string active_scr_;                                // the tab that is open; empty for none
  bool first_entry_ = true;
};

}  // namespace

RoomEntry ExtrasRoom() { return RoomOf<Extras>("rm_extra"); }

}  // namespace ashenveil
