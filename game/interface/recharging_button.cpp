/*
 * Runs a charge on one scene timer and derives the rest from it: the share still to run is the
 * timer's time left over the span of the progress video, and that share picks the video's frame.
 * The button is either static, with idle clips playing in turn, or reloading, and charging_ tells
 * which. Reload is the way into a charge; the timer's end, or a charge that comes to nothing,
 * leads back to static.
 */
#include "game/interface/recharging_button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/interface/interface.h"
#include "game/interface/message_button.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double RELOAD_TIME_MIN = 0.03;  // also the step of the progress video
constexpr int kDefaultFullTime = 60;
constexpr double kShortestIdleWait = 3;
constexpr double kLongestIdleWait = 5;
// Keeps a charge that was saved as a fraction from losing a second to rounding.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

RechargingButton::RechargingButton(Session& owner, Traits traits)
    : Widget(owner, "button_" + traits.word, {.direction = Direction::kRight}),
      traits_(std::move(traits)) {}

void RechargingButton::Init() {
  // A press is passed on during a charge too; MouseDown learns from its argument whether the
  // button is ready.
  BindButton(session, {.name = Piece("obj", "_button").name(),
                       .on_press = [this] { MouseDown(!charging_); },
                       .label = Piece("txt", "").name(),
                       .sound = ""});
  Subscribe(Command_Interface_UpdateGameMode, [this](const Value&) { UpdateGameMode(); });
  Subscribe(Event_Level_CheatKeyPressed, [this](const Value& params) {
    // Makes the button ready at once. Recharged isn't called on this path, only when the timer
    // runs out.
    if (params["key"].AsInt() == traits_.cheat_key) Reload(0);
  });
  // The skin and not the root, so that the end of a pause doesn't wake a hidden button.
  Subscribe(Event_Level_Pause,
            [this](const Value& params) { skin().SetActive(!params["pause"].AsBool()); });
  ChangeToStatic();
}

void RechargingButton::WideScreenUpdate() { ShowWingIfRoom(engine, Piece("spr", "_back_add")); }

void RechargingButton::Show() { root().FadeTo(1, SHOW_ANIM_TIME, Ease::kSmooth, BeginShow()); }

void RechargingButton::Hide() { root().FadeTo(0, SHOW_ANIM_TIME, Ease::kSmooth, BeginHide()); }

// A custom time counts only if the custom mode allows this button. Otherwise the settings decide,
// with 60 s as the default, which casual mode halves to 30.
double RechargingButton::FullTime() const {
  const SavedState& state = session.kx_global;
  if (state.gamemode == GameMode::kCustom && state.gamemode_custom.*traits_.allowed) {
    return state.gamemode_custom.*traits_.custom_time;
  }
  const std::string key =
      "interface_settings." + traits_.word + "_time." + session.interface.GetGameModeDesc();
  const double full = engine.config[key].AsInt(kDefaultFullTime);
  return state.gamemode == GameMode::kCasual ? full / 2 : full;
}

void RechargingButton::Reload(double part) {
  const double full = FullTime();
  // Whole seconds only: half of 45 s gives 22. What comes to less than a second counts as ready.
  const double charge = full > 0 ? std::floor(part * full + kRoundingSlack) : 0;
  if (charge <= 0) return ChangeToStatic();

  const bool from_empty = charge == full;
  // From empty, a 60 s charge gives the progress video a span of 56.3 s, so GetTime starts at
  // about 1.07 and the video stands at its first frame for 3.7 s. The lower bound keeps the
  // divisor above zero when the full time is 3.7 s or less.
  reload_time_full_ = from_empty ? std::max(full - RELOAD_BEGIN_ANIM_TIME, RELOAD_TIME_MIN) : full;
  Piece("tmr", "_reload").StartTimer(charge, [this] {
    // Static comes first, so that Recharged finds the button ready and can begin a new charge.
    ChangeToStatic();
    Recharged();
  });
  // The timer and its span must be set before this, as ReloadAnim reads both at once.
  // BeginFromEmpty follows, because StartAnimReloadBegin needs charging_ set and this call hides
  // the begin video.
  ChangeToReload();
  if (from_empty) BeginFromEmpty();
}

double RechargingButton::GetTime() const {
  return charging_ ? Piece("tmr", "_reload").TimeLeft() / reload_time_full_ : 0;
}

void RechargingButton::UpdateGameMode() {
  const SavedState& state = session.kx_global;
  const bool refused = !state.Allows(traits_.allowed);
  Piece("obj", "_active").SetVisible(!refused);
  Piece("obj", "_hardcore").SetVisible(refused);
  // Carries the share over, not the seconds: 30 s left of 60 become 15 when the new full time is
  // 30. In hardcore a running charge is left as it is.
  if (charging_ && state.gamemode != GameMode::kHardcore) Reload(GetTime());
}

void RechargingButton::ChangeToReload() {
  charging_ = true;
  StopAnimStaticCicle();
  Piece("obj", "_static").Hide();
  Piece("obj", "_reload").Show();
  scene[traits_.begin_video].Stop().Hide();
  scene[traits_.progress_video].Show();
  ReloadAnim();
}

void RechargingButton::StartAnimReloadBegin() {
  if (!charging_) return;
  const Obj begin = scene[traits_.begin_video];
  const Obj progress = scene[traits_.progress_video];
  progress.Hide();
  begin.Show().PlayVideo([begin, progress] {
    begin.Hide();
    progress.Show();
  });
}

void RechargingButton::ReloadAnim() {
  const Obj progress = scene[traits_.progress_video];
  // The clamp holds the first frame while GetTime is above 1. With 101 frames, a charge half done
  // shows frame 50.
  const double done = std::clamp(1 - GetTime(), 0.0, 1.0);
  progress.SetFrame(static_cast<int>(done * (progress.frame_count() - 1)));
  // Rearms itself until ChangeToStatic stops the timer.
  Piece("tmr", "_reload_anim").StartTimer(RELOAD_TIME_MIN, [this] { ReloadAnim(); });
}

void RechargingButton::ChangeToStatic() {
  charging_ = false;
  Piece("tmr", "_reload").StopTimer();
  Piece("tmr", "_reload_anim").StopTimer();
  Piece("obj", "_reload").Hide();
  Piece("obj", "_static").Show();
  StartAnimStaticCicle();
}

// Shows one random clip standing still, plays it after 3 to 5 s and then picks again. Stopping
// first hides the previous clip, so that one is visible at a time.
void RechargingButton::StartAnimStaticCicle() {
  StopAnimStaticCicle();
  const std::vector<std::string> clips = Piece("obj", "_static").children();
  if (clips.empty()) return;
  const Obj clip = scene[engine.random.Pick(clips)];
  clip.Show();
  Piece("tmr", "_static")
      .StartTimer(engine.random.Real(kShortestIdleWait, kLongestIdleWait),
                  [this, clip] { clip.PlayVideo([this] { StartAnimStaticCicle(); }); });
}

void RechargingButton::StopAnimStaticCicle() {
  Piece("tmr", "_static").StopTimer();
  for (const std::string& clip : Piece("obj", "_static").children()) scene[clip].Stop().Hide();
}

Obj RechargingButton::Piece(const std::string& prefix, const std::string& suffix) const {
  return scene[prefix + "_" + root().name() + suffix];
}

}  // namespace ashenveil
