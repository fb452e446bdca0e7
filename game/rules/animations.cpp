/*
 * Turns short requests, such as a fade, a throw or a puff of dust, into keys and timers on scene
 * objects. Init offers three of them as named actions, and the rest are called from code. A
 * levitation sustains itself, since the end of each cycle starts the next, and levitations_
 * remembers which channels to stop. Throws and puffs are finished by session timers that hold
 * copies of what they need.
 */
#include "game/rules/animations.h"

#include <array>

#include "game/rules/sounds.h"
#include "game/rules/timers.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr char kTopLayer[] = "int_top";

// A thrown object's path is worked out in steps of this length, at this part of its speeds.
constexpr double kDropStep = 0.05;
constexpr double kDropPace = 0.1;
constexpr size_t kMostDropSteps = 1000;  // for a throw that never comes down
constexpr double kDropGrowth = 1.1;
constexpr double kDropGrowthTime = 0.4;

constexpr double kCollectHold = 0.3;
constexpr double kCollectSparkleTime = 5;
constexpr double kCollectSparkleDepth = 50;

// Moves first and adds the pull afterwards, so there is at least one key and ObjDrop can read
// path.back(). The last key is the first point outside the band, unless the step limit ends the
// path. With v_y = -30 and g = 40 the speed per step is -3, then 1, 5 and 9: from y = 500 the
// object goes to 497, 498, 503 and 512.
Keys ThrowPath(Vec pos, Vec speed, const Drop& drop) {
  Keys path;
  speed = speed * kDropPace;
  do {
    pos += speed;
    speed.y += drop.g * kDropPace;
    path.emplace_back(kDropStep * static_cast<double>(path.size() + 1), Ease::kLinear, pos);
  } while (pos.y >= drop.y_min && pos.y <= drop.y_max && path.size() < kMostDropSteps);
  return path;
}

}  // namespace

// The pulse length is chosen so that the last pulse ends exactly at wave.time. With time 1, count
// 4 and overlap 0.5 a pulse lasts 1 / 2.5 = 0.4, the starts are 0, 0.2, 0.4 and 0.6, and the last
// one ends at 1.
std::vector<Keys> Liquid(const Wave& wave) {
  constexpr double kLeadIn = 0.01;
  const double pulse = wave.time / (wave.count * (1 - wave.overlap) + wave.overlap);
  std::vector<Keys> pulses;
  for (int i = 0; i < wave.count; ++i) {
    const double start = i * pulse * (1 - wave.overlap);
    // Holds `from` until the object's turn comes. The lead-in keeps these two keys at different
    // times even for the first object, whose start is 0.
    Keys keys{{0, Ease::kSmooth, wave.from}, {start + kLeadIn, Ease::kSmooth, wave.from}};
    if (!wave.one_way) keys.emplace_back(start + pulse / 2, Ease::kSmooth, wave.to);
    keys.emplace_back(start + pulse, Ease::kSmooth, wave.one_way ? wave.to : wave.from);
    pulses.push_back(std::move(keys));
  }
  return pulses;
}

void Animations::Init() {
  engine.actions.Add("common_impl.PlayCheck", [this](const Value& args) {
    PlayCheck(args.At(0).AsString(), args.At(1).AsString(), args.At(2).AsString());
  });
  engine.actions.Add("common_impl.Light", [this](const Value& args) {
    Light(args.At(0).AsString(), args.At(1).AsBool());
  });
  engine.actions.Add("common_impl.MicroClick",
                     [this](const Value& args) { MicroClick(args.At(0).AsString()); });
}

void Animations::AnimPlay(const std::string& object, const std::string& clip, Callback end) {
  if (object.empty() && clip.empty()) {
    // A timer of zero keeps `end` from running inside this call, so the caller can finish its own
    // work first.
    session.timers.StartTimer(0, std::move(end));
  } else {
    scene[object].Play(clip, std::move(end));
  }
}

void Animations::PlayCheck(const std::string& object, const std::string& clip,
                           const std::string& sound) {
  // Checked before the sound, so that repeated clicks neither restart the clip nor repeat the
  // sound.
  if (scene[object].IsPlaying()) return;
  session.sounds.SoundSfx(sound);
  AnimPlay(object, clip);
}

void Animations::SwitchByAlpha(const std::string& first, const std::string& second, double seconds,
                               bool plain) {
  scene[first].SetAlp(1).FadeTo(0, seconds, plain ? Ease::kLinear : Ease::kAccelerate);
  scene[second].SetAlp(0).FadeTo(1, seconds, plain ? Ease::kLinear : Ease::kDecelerate);
}

void Animations::Light(const std::string& object, bool on, double max_alpha, double seconds,
                       Callback end) {
  const Obj light = scene[object];
  const double target = on ? max_alpha : 0;
  // Shortens the fade to the distance still to go, so a light reversed halfway keeps its pace.
  // With max_alpha 0.8 and a present alpha of 0.2, switching on takes 0.6 / 0.8 = 0.75 of
  // `seconds`. A max_alpha of 0 would divide by zero, so it gives a fade of no length.
  const double part = max_alpha > 0 ? std::abs(target - light.alp()) / max_alpha : 0;
  light.FadeTo(target, part * seconds, Ease::kDecelerate, std::move(end));
}

void Animations::ObjLevitationStart(const std::string& object) {
  ObjLevitationStart(object, {{Channel::kPosX, 3.5, 5.5, 2, 4},
                              {Channel::kPosY, 4, 6, 2, 4},
                              {Channel::kAng, 4.5, 6.5, 0.02, 0.04}});
}

void Animations::ObjLevitationStart(const std::string& object, const std::vector<Sway>& sways) {
  // Kept so that ObjLevitationStop knows the channels. The entry stays after a stop, so stopping
  // again still returns true.
  levitations_[object] = sways;
  for (const Sway& sway : sways) SwayOnce(object, sway, engine.random.Int(0, 3));
}

bool Animations::ObjLevitationStop(const std::string& object) {
  const auto found = levitations_.find(object);
  if (found == levitations_.end()) return false;
  for (const Sway& sway : found->second) scene[object].StopAnimation(sway.channel);
  return true;
}

// Plays one cycle from the given quarter to its end. With rest 300, swing 5 and a quarter of 1
// second, the values are 300, 305, 300, 295 and 300; from quarter 2 they are 300, 295 and 300.
// Every cycle ends at rest, which is where the next one reads its own rest value.
void Animations::SwayOnce(const std::string& object, const Sway& sway, int first_quarter) {
  constexpr std::array kSwingByQuarter{0, 1, 0, -1, 0};
  const Obj floating = scene[object];
  const double rest = floating.Get(sway.channel).x;
  const double quarter = engine.random.Real(sway.t_min, sway.t_max) / 4;
  const double swing = engine.random.Real(sway.delta_min, sway.delta_max);

  Keys keys;
  for (int i = first_quarter; i < std::ssize(kSwingByQuarter); ++i) {
    const Ease ease = kSwingByQuarter[i] == 0 ? Ease::kAccelerate : Ease::kDecelerate;
    keys.emplace_back((i - first_quarter) * quarter, ease, rest + kSwingByQuarter[i] * swing);
  }
  floating.Animate(sway.channel, std::move(keys),
                   [this, object, sway] { SwayOnce(object, sway, 0); });
}

void Animations::ObjDrop(const std::string& object, const Drop& drop) {
  Random& random = engine.random;
  const Obj thrown = scene[object];
  // value_or evaluates its argument even when a speed is given, so the random numbers are drawn
  // either way.
  const Vec speed{drop.v_x.value_or(random.Int(-30, 30)), drop.v_y.value_or(random.Int(-60, -30))};
  const double spin = drop.v_a.value_or(random.Real(0, 0.5));
  const double side = random.Int(0, 1) == 0 ? 1 : -1;
  const Keys path = ThrowPath(thrown.pos(), speed, drop);
  const Key landing = path.back();

  thrown.SetScale(1)
      .ScaleTo(kDropGrowth, kDropGrowthTime, Ease::kDecelerate)
      .TurnTo(thrown.ang() + side * spin, landing.time, Ease::kDecelerate)
      .Animate(Channel::kPos, path);
  // The timer carries the object's name, so several objects can fall at once. Animations are
  // stopped before SetPos, so that none of them moves the object off its landing point, and the
  // callback comes last, when the object is at rest.
  session.timers.StartTimer("tmr_common_impl_anim_objdrop_" + object, landing.time,
                            [thrown, landing, end = drop.func_end] {
                              thrown.StopAnimation(Channel::kScale)
                                  .StopAnimation(Channel::kAng)
                                  .StopAnimation(Channel::kPos)
                                  .SetPos(landing.value);
                              if (end) end();
                            });
}

void Animations::FxAnmObj(const std::string& object, const std::string& effect, bool with_sound) {
  constexpr char kSound[] = "reserved/aud_hide";
  if (with_sound && session.sounds.SoundSfxTick(kSound)) session.sounds.SoundSfx(kSound);

  const Obj found = scene[object];
  // Input goes off at once, so the object cannot be clicked again while it holds for 0.3 seconds
  // and fades until 0.6.
  found.SetZ(1).SetInput(false).MoveInto(kTopLayer).Animate(Channel::kAlp,
                                                            {{0, Ease::kLinear, 1},
                                                             {kCollectHold, Ease::kLinear, 1},
                                                             {2 * kCollectHold, Ease::kLinear, 0}},
                                                            [found] { found.Disable(); });

  const Obj sparkles = scene.Create("fx_item_name_collect_" + object, Kind::kParticles, kTopLayer);
  sparkles.SetRes(effect)
      .SetInput(false)
      .SetZ(kCollectSparkleDepth)
      .EmitOver(object)
      .StartParticles()
      .After(kCollectSparkleTime, [sparkles] { sparkles.Delete(); });
}

void Animations::MicroClick(const std::string& type, double depth, double interval,
                            double lifetime) {
  constexpr char kThrottle[] = "tmr_common_impl_micro_click";
  // One throttle serves all types. With the default interval, clicks at 0, 0.1 and 0.25 seconds
  // give puffs for the first and the third.
  if (session.timers.IsRunning(kThrottle)) return;
  session.timers.StartTimer(kThrottle, interval);

  const std::string close_up = session.navigation.GetCurrentSubRoom();
  const Obj owner = scene[close_up.empty() ? session.room.GetCurrent() : close_up];
  // A puff outlives the throttle by default, so several can be on screen together and each needs a
  // name of its own.
  const std::string name = scene.FreshName("fx_" + owner.name() + "_micro_click_" + type + "_");
  const Obj dust = scene.Create(name, Kind::kParticles, owner.name());
  dust.SetRes("fx_micro_click_" + type)
      .SetInput(false)
      .SetPos(owner.ToLocal(engine.input.pointer()))
      .SetZ(depth)
      .StartParticles();
  session.timers.StartTimer(lifetime, [dust] { dust.Delete(); });

  if (type == "dust_small_wall") session.sounds.SoundSfx("reserved/aud_xx_stones");
  if (type == "click_fx") session.sounds.SoundSfx("aud_xx_dust");
}

}  // namespace ashenveil
