/*
 * Plays the passing effects of the duel: copied patterns are sent along animated paths or faded
 * and are deleted when done, while the bar and the two figures are changed in place. Flights carry
 * the caller's callback and run it at landing, which is how the duel learns that a charge or shot
 * has arrived. Chance comes from engine.random, apart from the generator that refills the board.
 */
#include <cmath>
#include <utility>

#include "game/interface/interface.h"
#include "game/levels/level/mg_battle/battle_stage.h"
#include "game/rules/animations.h"
#include "game/rules/motion.h"

namespace ashenveil {
namespace {

using enum Ease;

constexpr std::array kCurves{kLinear, kAccelerate, kDecelerate, kSmooth};
constexpr double kSparkLife = 3;
constexpr double kChargeSpeed = 1100;
constexpr int kChargeSpread = 25;
constexpr double kShotSpeed = 1800;
constexpr double kFlightTimeSpread = 0.05;

constexpr Vec kTextRise{0, -100};
constexpr int kTextSpread = 15;
constexpr double kPointsExtraTime = 0.25;
constexpr Vec kNoticeWordAt{0, -30};  // on the notice's plate
constexpr Vec kNoticeReasonAt{0, 40};

constexpr double kShakeBeat = 0.05;
constexpr double kShakeReach = 0.5;  // for each wave of the turn

}  // namespace

Obj BattleStage::Spawn(const Obj& pattern, Vec pos) {
  const std::string name = scene.FreshName(pattern.name());
  return scene.Copy(pattern.name(), name, Own("obj", "root_fx").name()).SetPos(pos);
}

void BattleStage::Flash(const std::string& effect, Vec pos) {
  const Obj sparks = Spawn(Own("fx", effect), pos);
  sparks.RestartParticles().After(kSparkLife, [sparks] { sparks.Delete(); });
}

Vec BattleStage::Jitter(int reach) {
  return {engine.random.Int(-reach, reach), engine.random.Int(-reach, reach)};
}

// Each axis has a curve of its own, so that no two paths are alike.
void BattleStage::Wander(const Obj& object, Vec to, double seconds, Callback arrived) {
  object.Animate(Channel::kPosX, {{seconds, engine.random.Pick(kCurves), to.x}});
  // Both axes take the same time, so one callback stands for the whole flight.
  object.Animate(Channel::kPosY, {{seconds, engine.random.Pick(kCurves), to.y}},
                 std::move(arrived));
}

void BattleStage::Fly(const Obj& sparks, Vec to, double speed, Callback arrived) {
  // This changes the flight time, not where the path ends. From (300, 100) to (300, 500) at speed
  // 1100 the distance of 400 takes about 0.36 seconds and the sum's length of 849 about 0.77,
  // before the random spread.
  const Vec way = flights_timed_by_sum ? to + sparks.pos() : to - sparks.pos();
  const double seconds =
      way.Length() / speed + engine.random.Real(-kFlightTimeSpread, kFlightTimeSpread);
  Wander(sparks.RestartParticles(), to, seconds, [sparks, arrived = std::move(arrived)] {
    // Emission ends at landing, but the object stays for kSparkLife so that sparks already out do
    // not vanish with it. The caller is told at once, through a callback that must not be empty.
    sparks.StopEmitting().After(kSparkLife, [sparks] { sparks.Delete(); });
    arrived();
  });
}

void BattleStage::Charge(GridCell from, BlockType side, Callback arrived) {
  // Every type but the bell counts for the bad side.
  const std::string whose = side == BlockType::kBell ? "good" : "bad";
  const Vec to = Own("obj", "fx_fly_place_" + whose).pos() + Jitter(kChargeSpread);
  Fly(Spawn(Own("fx", "charge_" + whose), CentreOf(from)), to, kChargeSpeed, std::move(arrived));
}

void BattleStage::Shoot(GridCell target, Callback arrived) {
  const Obj shot = Spawn(Own("fx", "enemy_shoot"), Own("obj", "fx_fly_place_bad").pos());
  Fly(shot, CentreOf(target), kShotSpeed, std::move(arrived));
}

void BattleStage::Float(const Obj& text, double extra_seconds, Callback gone) {
  const double rise = engine.random.Real(0.9, 1.1);
  Wander(text, text.pos() + kTextRise + Jitter(kTextSpread), rise + extra_seconds);
  // With a rise of 1 and 0.25 extra seconds the text stays opaque until 0.75 and is gone at 1.25,
  // just as its movement ends.
  const Keys fade{{rise / 2 + extra_seconds, kLinear, 1}, {rise + extra_seconds, kAccelerate, 0}};
  text.Animate(Channel::kAlp, fade, [text, gone = std::move(gone)] {
    if (gone) gone();
    text.Delete();
  });
}

void BattleStage::ShowPoints(const BattleBoard::Blow& blow, int wave) {
  Vec sum;
  // The text starts at the mean of the cell centres, so the group must not be empty.
  for (const GridCell cell : blow.cells) sum += CentreOf(cell);
  const Obj pattern = Own("txt", blow.points > 0 ? "gain" : "loss");
  const Obj text = Spawn(pattern, sum / static_cast<double>(blow.cells.size()));
  // The wave is shown and not multiplied in: 30 points in wave 2 read 30x2, while the pending
  // score gains 60.
  text.SetRawText(std::to_string(blow.points) + (wave > 1 ? "x" + std::to_string(wave) : ""));
  Float(text, kPointsExtraTime);
}

// The notice says on the board itself what happened and why, so that nothing covers the bar.
void BattleStage::Announce(const std::string& key, double extra_seconds) {
  const Obj plate = Spawn(Own("spr", "notice"), kFieldCentre);
  Spawn(Own("txt", "notice"), kNoticeWordAt).AttachTo(plate.name()).SetText(key);
  Spawn(Own("txt", "notice_line"), kNoticeReasonAt).AttachTo(plate.name()).SetText("bbt_" + key);
  Float(plate, extra_seconds);
}

void BattleStage::Shake(int wave) {
  Keys keys;
  for (int beat = 1; beat <= wave + 1; ++beat) {
    const double ang = engine.random.Real(0, 2 * kPi);
    // The reach falls to zero on the extra last beat, which puts the blocks back in place: wave 3
    // gives 1.5, 1, 0.5 and 0.
    const double reach = kShakeReach * (wave - beat + 1);
    keys.emplace_back(kShakeBeat * beat, kSmooth, Vec{std::cos(ang), -std::sin(ang)} * reach);
  }
  Own("obj", "block_root").Animate(Channel::kPos, keys);
}

void BattleStage::FadeToBrightness(double brightness, double seconds, Callback then) {
  AnimateBrightness(scene["mg_" + token_], {{seconds, kLinear, brightness}}, std::move(then));
}

void BattleStage::SetBar(double share) {
  const double seam = SplitBar(Own("spr", "bar_2"), Own("spr", "bar_1"), share);
  // The bar hangs like a garland, with its tips turned down.
  const double sag = -15 + 30 * std::abs(std::sin((1.15 * share - 0.075) * kPi));
  // With y growing downwards, sag is 15 at an even share and about -8 at either end; in between it
  // is least, -15, near shares of 0.065 and 0.935.
  Own("fx", "midle").SetPos({seam, sag});
  Own("obj", "bar_tag").SetPos({seam, sag});
  Own("txt", "bar_value").SetRawText(std::to_string(std::lround(share * 100)) + "%");
}

void BattleStage::Pulse(bool gain) {
  constexpr double kFlare = 0.6;
  // Alpha starts from 1 at each call, so a second hit flares in full even while the first one
  // fades.
  Own("spr", gain ? "bar_gain" : "bar_loss")
      .SetAlp(1)
      .Animate(Channel::kAlp, {{kFlare, kDecelerate, 0}});
  Own("obj", "bar_tag").SetScale(1.3).ScaleTo(1, kFlare, kDecelerate);
}

void BattleStage::Lead(bool gold_leads, bool at_once) {
  constexpr double kTurnTime = 0.6;
  // Welcome reads this to pick the stance that is on show.
  gold_leads_ = gold_leads;
  const auto show = [&](const std::string& subject, bool on) {
    const Obj side = Own("anm", subject);
    if (at_once) {
      side.SetAlp(on ? 1 : 0);
    } else {
      side.FadeTo(on ? 1 : 0, kTurnTime, on ? kDecelerate : kAccelerate);
    }
  };
  show("anm_good", gold_leads);
  show("anm_good_low", !gold_leads);
  show("anm_bad", !gold_leads);
  show("anm_bad_low", gold_leads);
}

void BattleStage::Welcome(BlockType side) {
  const std::string olivia = Own("anm", gold_leads_ ? "anm_good" : "anm_good_low").name();
  const std::string eric = Own("anm", gold_leads_ ? "anm_bad_low" : "anm_bad").name();
  if (side == BlockType::kBell) {
    session.anim.PlayCheck(olivia, "my", "aud_rounds_glow");
    session.anim.PlayCheck(eric, "hit");
  } else {
    session.anim.PlayCheck(eric, "alien", "aud_rounds_glow");
    session.anim.PlayCheck(olivia, "struck");
  }
}

}  // namespace ashenveil
