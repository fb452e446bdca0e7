/*
 * Lets the player turn an arrow by hand until it rests on a mark. A press on the arrow starts a
 * drag of a separate carrier object, whose callbacks turn the arrow and colour the lights, green
 * on the mark and red off it. Letting go on the mark opens the lock; elsewhere the angle is stored
 * for the next visit.
 */
#include "game/levels/level/rm_grandhall/dial.h"

#include <cmath>

#include "game/rules/animations.h"
#include "game/rules/cursors.h"
#include "game/rules/maths.h"
#include "game/rules/motion.h"
#include "game/rules/port.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

constexpr int kLights = 8;
constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kWhite{1, 1, 1};
constexpr double kLightFade = 0.3;
constexpr double kSlowLightFade = 0.6;
constexpr double kWhiteningTime = 0.4;
constexpr double kWaveOverlap = 0.9;
constexpr double kWinWaveTime = 1;
constexpr double kSwingTime = 1.2;  // of a reset or a skip

// Whole turns add up, but no hand winds the arrow this far.
constexpr double kLargestAngle = 1e6;

constexpr char kTouchSound[] = "aud_clk_metal_sma";
constexpr char kRatchetTimer[] = "tmr_tosmallhall_sound_clicking";
constexpr double kRatchetPeriod = 0.3;
constexpr double kRatchetDistance = 5;
constexpr int kRatchetSounds = 6;

}  // namespace

double Dial::AngleFrom(const Value& saved) {
  const double angle = saved.AsNumber(kStartAngle);
  // Anything that is not a number, or is too large, falls back to the start angle. So does NaN,
  // because it fails the comparison.
  return saved.IsNumber() && std::abs(angle) < kLargestAngle ? angle : kStartAngle;
}

void Dial::Build() {
  const Obj carrier = Own("obj", "drag");
  carrier.SetDrag(true)
      .OnDragStart([this] { StartTurn(); })
      .OnDrag([this] { Turn(); })
      .OnDrop([this] { Release(); });
  Control(Own("spr", "arrow2"), [this, carrier] { engine.input.StartDrag(carrier.name()); });
}

void Dial::Start() {
  Arrow().SetAng(saved_angle_);
  // The port's drag mode is off only while the dial is in use; Leave and Open both turn it back
  // on.
  session.port.SetDragMode(false);
}

void Dial::Leave() { session.port.SetDragMode(true); }

void Dial::Reset() {
  Arrow().TurnTo(kStartAngle, kSwingTime);
  Hold(kSwingTime);
  RunWave(kSwingTime);
  TintLights(kWhite, kWhiteningTime);
}

void Dial::Skip() {
  Arrow().TurnTo(0, kSwingTime);
  Hold(kSwingTime, [this] { Open(); });
}

void Dial::StartTurn() {
  SoundClicking();
  // Remembers how far the arrow is from the hand, so it does not jump when gripped. With the arrow
  // at 1 and the hand at 0.4 the offset is 0.6; moving the hand to 0.5 turns the arrow to 1.1.
  grip_offset_ = Arrow().ang() - PointerDirection();
  session.cursors.SetCursor(CURSOR_GET);
  Sfx(kTouchSound);
  ShowVerdict(kLightFade);
}

void Dial::Turn() {
  Arrow().SetAng(grip_offset_ + PointerDirection());
  // Acts only when the verdict changes, or every small movement would restart the fades. green_
  // still holds the old verdict here, so the slow fade is for leaving the mark.
  if (OnMark() != green_) ShowVerdict(green_ ? kSlowLightFade : kLightFade);
}

void Dial::Release() {
  // Comes before either outcome, since the clicking renews its own timer and would go on after the
  // drop.
  session.timers.Cancel(kRatchetTimer);
  session.cursors.SetCursor(CURSOR_DEFAULT);
  if (OnMark()) return Open();

  Sfx(kTouchSound);
  for (const Obj& light : Lights()) light.FadeTo(0, kLightFade);
  saved_angle_ = Arrow().ang();
  Store(saved_angle_);
}

// The ratchet is heard only while the hand really moves.
void Dial::SoundClicking() {
  const Vec pointer = engine.input.pointer();
  // Compares the pointer with its place 0.3 earlier; a movement of exactly 5 is still silent. The
  // first sample has nothing to compare with.
  if (last_sample_ && (pointer - *last_sample_).Length() > kRatchetDistance) {
    Sfx("aud_metal_ratchet_" + std::to_string(engine.random.Int(1, kRatchetSounds)));
  }
  last_sample_ = pointer;
  session.timers.StartTimer(kRatchetTimer, kRatchetPeriod, [this] { SoundClicking(); });
}

void Dial::Open() {
  session.port.SetDragMode(true);
  RunWave(kWinWaveTime);
  // The lights are green after a third of the wave, so most of it runs in the winning colour.
  TintLights(kGreen, kWinWaveTime / 3);
  Win();
}

void Dial::ShowVerdict(double fade) {
  green_ = OnMark();
  for (const Obj& light : Lights()) light.FadeTo(1, fade);
  TintLights(green_ ? kGreen : kRed, kLightFade);
}

void Dial::TintLights(Color color, double seconds) {
  for (const Obj& light : Lights()) {
    light.Animate(Channel::kColorR, {{seconds, Ease::kLinear, color.r}})
        .Animate(Channel::kColorG, {{seconds, Ease::kLinear, color.g}})
        .Animate(Channel::kColorB, {{seconds, Ease::kLinear, color.b}});
  }
}

void Dial::RunWave(double seconds) {
  // The lights are kept inside the callback, which may be called after this method returns. It
  // counts from 0, the objects from 1.
  GlowInWave({.time = seconds, .count = kLights, .overlap = kWaveOverlap},
             [lights = Lights()](int i) { return lights[i]; });
}

std::vector<Obj> Dial::Lights() const {
  std::vector<Obj> lights;
  for (int n = 1; n <= kLights; ++n) lights.push_back(Own("spr", "arrow_focus", n));
  return lights;
}

// Overlap gives the mark some width, and whole turns of the arrow make no difference.
bool Dial::OnMark() const { return Own("obj", "test").Overlaps(Own("obj", "etalon").name()); }

double Dial::PointerDirection() const {
  return AngGip(Arrow().ScreenPos(), engine.input.pointer()).angle;
}

}  // namespace ashenveil
