// The credits. A chapter that ends in them is stored as won.

#include <algorithm>
#include <array>
#include <utility>

#include "game/interface/interface.h"
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/cursors.h"
#include "game/rules/music.h"
#include "game/rules/port.h"
#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

// The seconds say when PlayTrack moves on to the next track.
struct Track {
  const char* name;
  double seconds;
};
constexpr std::array<Track, 3> kTracks{
    {{"aud_danger1_mus", 52}, {"aud_dramatic2_mus", 72}, {"aud_track2_mus_env", 96}}};
// PlayTrack starts the timer under this name, and PreClose cancels it by the same name.
constexpr char kMusicTimer[] = "tmr_credits_music";

constexpr double kTimePerLine = 0.6;
constexpr double kShortestScreen = 6;
constexpr double kSlowFade = 1;
// A page turns quickly, so that the frame is seldom caught half empty.
constexpr double kPageOut = 0.4;
constexpr double kPageIn = 0.4;
constexpr double kQuickFade = 0.5;
constexpr double kRoomFade = 2;
constexpr double kQuitAppears = 2;
constexpr double kQuitLeaves = 0.8;
constexpr int kSecondTitleScreen = 6;

// The pages run as a chain: the end of each page's animation calls ShowNextScreen, and after the
// last page the room fades and Exit runs. The quit button, the port's back handler and the
// published operation lead to Exit too. The win is stored on opening, so leaving early does not
// lose it.
class Credits : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;

  void PreOpen() override {
    // Without this reset, Exit would do nothing on a second visit.
    leaving_ = false;
    session.sounds.SoundEnv("aud_credits_env");
    ShowInterface(false);
    QuitButton().SetAlp(0).SetInput(false);
    for (int screen = 1; screen <= screen_count_; ++screen) ScreenAt(screen).SetAlp(0);
    Title(1).SetAlp(0);
    Title(2).SetAlp(0);
    PlayTrack(0);
  }

  void Open() override {
    ShowFirstScreen();
    // The button is invisible for 2 seconds, fades in over 1 more, and takes input only when fully
    // shown.
    QuitButton().Animate(
        Channel::kAlp,
        {{kQuitAppears, Ease::kLinear, 0}, {kQuitAppears + kSlowFade, Ease::kLinear, 1}},
        [this] { QuitButton().SetInput(true); });
    session.sounds.StopAllMus();
    SaveGameWinState();
  }

  void PreClose() override {
    // Otherwise the timer would start another track after the room has closed.
    session.timers.Cancel(kMusicTimer);
    session.music.SoundThemeStop();
  }

  void Close() override {
    ShowInterface(true);
    // A page animation left running would go on to call ShowNextScreen in a closed room.
    for (int screen = 1; screen <= screen_count_; ++screen) ScreenAt(screen).StopAnimations();
    for (const Obj& fading : {scene[name()], Title(1), Title(2), QuitButton()}) {
      fading.StopAnimations();
    }
  }

 private:
  Obj ScreenAt(int number) const { return scene["obj_credits_screen_" + std::to_string(number)]; }
  Obj Title(int number) const { return scene["txt_credits_title_" + std::to_string(number)]; }
  Obj QuitButton() const { return scene["obj_credits_btn_quit"]; }

  void Wire() override {
    // The pages are counted from the scene, so their objects must be numbered from 1 without a
    // gap.
    screen_count_ = static_cast<int>(scene["obj_credits_screens"].children().size());
    Bind(QuitButton().name(), [this] { QuitClk(); });
    session.menu.SaveGameWinState = [this] { SaveGameWinState(); };
    Publish("SaveGameWinState", session.menu.SaveGameWinState);
    Publish("Exit", [this] { Exit(); });
    session.port.on_back[name()] = [this] {
      Exit();
      return true;
    };
  }

  void ShowInterface(bool shown) {
    session.interface.InterfaceSetInput(shown);
    session.interface.InterfaceSetVisible(shown);
  }

  void PlayTrack(size_t track) {
    session.music.SoundTheme(kTracks[track].name);
    // The remainder leads from the last track back to the first; a full round takes 52 + 72 + 96 =
    // 220 seconds.
    session.timers.StartTimer(kMusicTimer, kTracks[track].seconds,
                              [this, track] { PlayTrack((track + 1) % kTracks.size()); });
  }

  // Of every line on the page.
  double ReadingTime(int screen) const {
    // A text with one line break counts as two lines, and an empty one as none.
    double lines = 0;
    for (const std::string& part : ScreenAt(screen).children()) {
      const std::string text = scene[part].ShownText();
      if (!text.empty()) lines += static_cast<double>(std::ranges::count(text, '\n') + 1);
    }
    // 15 lines give 9 seconds; 5 lines would give 3, so the minimum of 6 applies.
    return std::max(lines * kTimePerLine, kShortestScreen);
  }

  void ShowFirstScreen() {
    screen_ = 1;
    Title(1).FadeTo(1, kSlowFade);
    // The page fades in during the first second, and the second key only holds it for its reading
    // time.
    ScreenAt(1).Animate(
        Channel::kAlp,
        {{kSlowFade, Ease::kLinear, 1}, {kSlowFade + ReadingTime(1), Ease::kLinear, 1}},
        [this] { ShowNextScreen(); });
  }

  void ShowNextScreen() {
    // The last page has no successor: the whole room fades with it, and Exit follows.
    if (screen_ == screen_count_) {
      scene[name()].FadeTo(0, kRoomFade, Ease::kLinear, [this] { Exit(); });
      return;
    }
    ScreenAt(screen_).FadeTo(0, kPageOut);
    ++screen_;
    const double shown = kPageOut + kPageIn;
    // Key times count from the start of the animation. The new page stays invisible for 0.4
    // seconds while the old one leaves, is full at 0.8, and with the shortest reading time gives
    // way at 6.8.
    ScreenAt(screen_).Animate(Channel::kAlp,
                              {{kPageOut, Ease::kLinear, 0},
                               {shown, Ease::kLinear, 1},
                               {shown + ReadingTime(screen_), Ease::kLinear, 1}},
                              [this] { ShowNextScreen(); });
    // The first title serves the pages before this one. The second goes when the last page comes,
    // unless that is this very page.
    if (screen_ == kSecondTitleScreen) {
      Title(1).FadeTo(0, kQuickFade);
      Title(2).FadeTo(1, kSlowFade);
    } else if (screen_ == screen_count_) {
      Title(2).FadeTo(0, kQuickFade);
    }
  }

  void QuitClk() {
    // No further click is taken during the fade.
    scene[name()].SetInput(false);
    // This also replaces the animation that would bring on the next screen.
    for (int screen = 1; screen <= screen_; ++screen) ScreenAt(screen).FadeTo(0, kQuickFade);
    // The button stays until the pages have gone at 0.5 seconds, then fades by 0.8, and only then
    // does the room exit.
    QuitButton().Animate(Channel::kAlp,
                         {{kQuickFade, Ease::kLinear, 1}, {kQuitLeaves, Ease::kLinear, 0}},
                         [this] { Exit(); });
  }

  void Exit() {
    // Several paths may get here during one visit; only the first goes on.
    if (std::exchange(leaving_, true)) return;
    session.sounds.StopAllMus();
    // Credits seen from the menu or in the middle of a chapter lead back to where the player was;
    // a finished chapter ends in the menu.
    if (!ChapterIsOver()) return GoBack("rm_menu");
    session.cursors.SetCursor(CURSOR_DEFAULT);
    session.game.ReturnToMenu();
  }

  // True only inside a chapter whose last event is found and done; an event without a record
  // counts as not done.
  bool ChapterIsOver() const {
    if (session.level.is_inmenunow()) return false;
    const EventRecord* last =
        session.kx_global.Current().FindEvent(session.level.chapter().last_event);
    return last && last->done;
  }

  void SaveGameWinState() {
    if (!ChapterIsOver()) return;
    SavedState& state = session.kx_global;
    state.Current().common.gamewin = true;
    state.Current().common.gamestart = false;
    if (engine.platform.IsPhone()) {
      const std::string placement = "after_outro_" + ToString(state.currentprogress);
      engine.platform.Request("ShowPlacement", Value::Map({{"name", placement}}));
    }
    // The saves come after the marks are set, so that they include them.
    session.game.SaveProfiles();
    session.game.SaveSettings();
  }

  int screen_count_ = 0;
  int screen_ = 0;  // counted from 1, as the objects are
  bool leaving_ = false;
};

}  // namespace

RoomEntry CreditsRoom() { return RoomOf<Credits>("rm_credits"); }

}  // namespace ashenveil
