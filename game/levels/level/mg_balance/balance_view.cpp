/*
 * Runs the walk on screen. A press on the start object begins a chain of timed updates; each
 * advances the LogWalk by one tick, places the scenery from its distance and offset, and then acts
 * on its phase. The position lives in the LogWalk alone, while the view keeps the layers with
 * their base positions. A fall locks the session until the walk is back at the start, and StopRun
 * ends the chain however the run finishes.
 */
#include "game/levels/level/mg_balance/balance_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/rules/locks.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

using enum Ease;
using Danger = LogWalk::Danger;
using Phase = LogWalk::Phase;

// From the nearest ledge to the deepest.
constexpr std::array<Vec, 5> kCliffPowers{
    {{0.025, 0.36}, {0.020, 0.27}, {0.015, 0.19}, {0.010, 0.12}, {0.005, 0.06}}};

// Scale is one over depth, so the far bank and the log start at 1 / 2.5 = 0.4 of full size and
// reach 1 at the end.
constexpr double kFarBankDepth = 2.5;  // at the start, in distances from the eye to the walker
constexpr double kLeanAtFall = 0.5;    // radians
constexpr Vec kArmsPivot{512, 440};
// The limit below is met at 0.09 / 0.12 = 0.75 radians, with the pointer about 410 to either side
// of the pivot.
constexpr double kArmsShare = 0.12;  // of the angle to the pointer
// The pole tips in her fists only so far that it stays in them.
constexpr double kArmsReach = 0.09;  // radians
constexpr double kArmsTime = 0.25;
constexpr double kWarningTime = 0.2;
constexpr double kStartFadeTime = 0.3;
constexpr double kGaugeReach = 214;  // from the middle of the level to either end, where she falls
constexpr double kGaugeTrack = 190;  // from the middle of the rope to either post

constexpr double kFlashTime = 0.8;
constexpr double kFlashDrift = 25;
constexpr Color kFallTint{0.9, 0.8, 0.8};

constexpr int kFirstFootFrame = 39;
constexpr int kSecondFootFrame = 129;
constexpr int kFootstepSounds = 8;

// Ends at 1 whatever the value was before, so it suits only channels that rest at 1, such as tint
// and scale.
void Dip(const Obj& object, Channel channel, double to, double seconds) {
  object.Animate(channel, {{seconds / 2, kLinear, to}, {seconds, kLinear, 1}});
}

}  // namespace

void BalanceView::Build() {
  BuildLayers();
  Control(
      Own("obj", "start"), [this] { StartRun(); }, Own("spr", "start_light").name());
  PlaceLayers();
}

void BalanceView::BuildLayers() {
  // The base is wherever the object stands now, so every layer must be added before PlaceLayers
  // first moves it.
  const auto add = [this](const Obj& object, Vec power, bool rises = false) {
    layers_.push_back({object, object.pos(), power, rises});
  };
  add(Own("spr", "down"), {0.04, 0.04});
  add(Own("obj", "layer_up"), {kSwing, 1});
  add(Own("spr", "far_bank"), {kSwing, 0});
  add(Own("spr", "log"), {kSwing, 0});
  add(Own("fx", "fx_back"), {0, -1});
  add(Own("obj", "anm_we"), {kSwing, 0});
  add(scene["obj_blance_slope_fx_down"], {0.01, 0.3});
  add(scene["obj_blance_slope_fx_up"], {0.01, 0.1}, /*rises=*/true);
  for (const std::string side : {"left", "right"}) {
    // The depth counter starts at 1 to match the sprite names, and each power serves four sprites:
    // a falling and a rising one on both sides.
    for (int depth = 1; const Vec power : kCliffPowers) {
      add(Own("spr", "cleef_down_" + side, depth), power);
      add(Own("spr", "cleef_up_" + side, depth), power, /*rises=*/true);
      ++depth;
    }
  }
}

void BalanceView::Leave() {
  if (!started_) return;
  StopRun();
  walk_ = {};
  PlaceLayers();
}

// Between runs she is at the start already.
void BalanceView::Reset() {
  if (!started_) return;
  // With the phase already set to rewinding, the next Update sees no change from walking and will
  // not start the effects, so they are started here by hand.
  walk_.Fall();
  Fall();
}

void BalanceView::Skip() {
  StopRun();
  Win();
}

// During a run the pointer only steers.
void BalanceView::SetRunning(bool running) {
  started_ = running;
  Own("grm", "garden").SetInput(!running);
  Own("obj", "start").SetInput(!running);
  if (!hud_through_run_) session.interface.InterfaceSetInput(!running);
  Chapter::Of(session).restrictions.Hold(Restriction::kMap, name(), running);
}

void BalanceView::StartRun() {
  SetRunning(true);
  // A finished walk ignores ticks, so each run needs a fresh one.
  walk_ = {};
  Own("obj", "start").FadeTo(0, kStartFadeTime);
  Own("anm", "anm").Loop("walk");
  Update();
}

void BalanceView::StopRun() {
  SetRunning(false);
  Own("tmr", "tick").StopTimer();
  Own("anm", "anm").Pause();
  // Clears the warning as well, or its glow and sound would outlast the run.
  Warn(Danger::kNone);
  if (walk_.phase() != Phase::kAcross) Own("obj", "start").FadeTo(1, kStartFadeTime);
}

void BalanceView::Update() {
  // Armed before anything else, so that a StopRun further down can cancel it. Armed last, the
  // timer would go on ticking after the run had ended.
  Own("tmr", "tick").StartTimer(LogWalk::kTick, [this] { Update(); });
  // Rewinding lasts many ticks; comparing with the phase before the tick starts the effects of a
  // fall just once.
  const Phase before = walk_.phase();
  walk_.Tick(engine.input.pointer().x, engine.random);
  PlaceLayers();
  Warn(walk_.danger());

  switch (walk_.phase()) {
    case Phase::kWalking:
      TurnArms();
      SoundFootsteps();
      break;
    case Phase::kRewinding:
      if (before == Phase::kWalking) Fall();
      break;
    case Phase::kBackAtStart:
      // Releases the lock that Fall took.
      session.locks.Lock(false);
      StopRun();
      break;
    case Phase::kAcross:
      StopRun();
      Win();
      break;
  }
}

void BalanceView::Fall() {
  // The arms and the tint take as long as the rewind itself, so they are back at rest when she
  // reaches the start.
  constexpr double kTime = LogWalk::kRewindTime;
  session.locks.Lock(true);
  Sfx("aud_reset_balance");
  Own("anm", "anm").Pause();

  const Obj arms = Own("obj", "anm_we_hands");
  // The angle is read before the arms start to turn back: the blur swings from 0 out to it while
  // the arms swing from it to 0.
  Own("spr", "1_blur30").SetAng(0).TurnTo(arms.ang(), kTime, kSmooth);
  arms.TurnTo(0, kTime, kSmooth);
  Flash(Own("spr", "tree_blur24"));
  Flash(Own("spr", "1_blur30"));

  const Obj root = scene["mg_" + name()];
  Dip(root, Channel::kColorR, kFallTint.r, kTime);
  Dip(root, Channel::kColorG, kFallTint.g, kTime);
  Dip(root, Channel::kColorB, kFallTint.b, kTime);
}

void BalanceView::Flash(const Obj& blur) {
  blur.Animate(Channel::kAlp, {{kFlashTime / 2, kDecelerate, 0.9}, {kFlashTime, kAccelerate, 0}});
  Dip(blur, Channel::kScale, 1.025, kFlashTime);
  const Vec home = blur.pos();
  // Up to 25 to either side, and from 0 to 50 down the screen.
  const Vec drift = Vec{engine.random.Real(-1, 1), engine.random.Real(0, 2)} * kFlashDrift;
  // Put back home at the end, or the drifts would add up from fall to fall. Home is read anew each
  // time, so one flash must be over before the next; at 0.8 seconds it ends within the 1 second
  // rewind.
  blur.MoveTo(home + drift, kFlashTime, kSmooth, [blur, home] { blur.SetPos(home); });
}

void BalanceView::PlaceLayers() {
  for (const auto& [object, base, power, rises] : layers_) {
    // A falling layer is at its base at distance 0, a rising one at distance 1850. At the start,
    // distance -150, a power of 0.36 puts the first 54 above its base and the second 720 below.
    const double way = rises ? LogWalk::LEN_MAX_Y - walk_.distance() : walk_.distance();
    object.SetPos(base + Vec{power.x * walk_.offset(), power.y * way});
  }
  const double crossed =
      (walk_.distance() - LogWalk::LEN_MIN_Y) / (LogWalk::LEN_MAX_Y - LogWalk::LEN_MIN_Y);
  // Halfway, at distance 850, crossed is 0.5 and depth 1.75, which gives a scale of about 0.57.
  const double depth = std::lerp(kFarBankDepth, 1.0, crossed);
  for (const char* ahead : {"far_bank", "log"}) Own("spr", ahead).SetScale(1 / depth);
  Own("obj", "walker").SetAng(kLeanAtFall * walk_.offset() / LogWalk::LEN_MAX_X);
  // Her lean on the level, left on the left; and how far along the rope she has come.
  const double lean = std::clamp(walk_.offset() / LogWalk::LEN_MAX_X, -1.0, 1.0);
  // An offset of 400 puts the bead at -107. The lean is clamped because the tick that makes her
  // fall can carry the offset past 800, and the bead must stay on the gauge.
  Own("spr", "gauge_bead").SetPos({-kGaugeReach * lean, 0});
  Own("spr", "gauge_lantern").SetPos({std::lerp(-kGaugeTrack, kGaugeTrack, crossed), 44});
}

void BalanceView::TurnArms() {
  // Positive when the pointer is left of the pivot, the same sense as the walk's offset.
  const double to_pointer = std::atan2(kArmsPivot.x - engine.input.pointer().x, kArmsPivot.y);
  const double turn = std::clamp(kArmsShare * to_pointer, -kArmsReach, kArmsReach);
  Own("obj", "anm_we_hands").TurnTo(turn, kArmsTime, kDecelerate);
}

void BalanceView::Warn(Danger danger) {
  const Danger before = std::exchange(warned_, danger);
  // Called on every tick, so only a change may restart the fades. Going straight from one side to
  // the other moves the glow but does not start the sound again.
  if (danger == before) return;
  Own("fx", "fx_blood_left").FadeTo(danger == Danger::kLeft ? 1 : 0, kWarningTime);
  Own("fx", "fx_blood_right").FadeTo(danger == Danger::kRight ? 1 : 0, kWarningTime);
  if (before == Danger::kNone) Sfx("aud_danger");
  if (danger == Danger::kNone) session.sounds.SoundSfxStop("aud_danger");
}

void BalanceView::SoundFootsteps() {
  const int frame = Own("anm", "anm").frame();
  if (frame <= kFirstFootFrame) return;
  const int step = frame > kSecondFootFrame ? 2 : 1;
  // One sound for each half of the loop: frame 40 sounds, 41 to 129 are silent, 130 sounds again.
  // The early return above keeps the last step through the opening frames, so the next loop's
  // frame 40 counts as a change.
  if (std::exchange(sfx_legs_step_, step) == step) return;
  Sfx("aud_wallking" + std::to_string(engine.random.Int(1, kFootstepSounds)));
}

}  // namespace ashenveil
