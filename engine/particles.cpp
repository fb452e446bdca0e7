/*
 * Moves an object's particles, gives birth to new ones and picks which copy is drawn. Start only
 * marks the emitter fresh; the next Advance, which has the effect at hand, applies burst and
 * prewarm. Each Advance then runs a Step, ends emission once the duration is up, and refreshes the
 * slower copy when it is due.
 */
#include "engine/particles.h"

#include <algorithm>

namespace ashenveil {
namespace {

constexpr double kPrewarmStep = 0.1;
// Large particles that move no faster than this a second (in field units) drift softly, and are
// shown at a lower rate: the largest, such as mist, least often.
constexpr double kSoftSpeed = 20;
constexpr struct {
  double size;
  int ticks;  // from one showing to the next
} kSoftSteps[] = {{300, 6}, {100, 3}};

// How many ticks an effect's particles are shown for, 1 for every tick.
int TicksShown(const ParticleEffect& effect) {
  const bool soft = effect.speed.y <= kSoftSpeed && effect.spin == Vec{} &&
                    effect.gravity == Vec{} && effect.wander * 2 <= kSoftSpeed;
  // The smaller of the least size at birth and that size after growth counts: 200 with a growth of
  // 0.5 gives 100, so a soft effect is shown every 3 ticks.
  const double least = std::min(effect.size.x, effect.size.x * effect.growth);
  for (const auto& [size, ticks] : kSoftSteps) {
    if (soft && least >= size) return ticks;
  }
  return 1;
}

Particle Born(const ParticleEffect& effect, Rect area, const Transform& birth, Random& random) {
  const auto within = [&random](Vec range) { return random.Real(range.x, range.y); };
  const double direction = within(effect.direction);
  const double speed = within(effect.speed);
  const Vec at{area.x + area.w * random.Real(), area.y + area.h * random.Real()};
  return {.pos = birth(at),
          .velocity = {speed * std::cos(direction), -speed * std::sin(direction)},
          .life = within(effect.life),
          .size = within(effect.size),
          .ang = effect.spin == Vec{} ? 0 : random.Real(0, 2 * kPi),
          .spin = within(effect.spin),
          .phase = random.Real(0, 2 * kPi)};
}

}  // namespace

void Emitter::Start() {
  if (emitting_) return;
  emitting_ = fresh_ = true;
  age_ = owed_ = 0;
}

void Emitter::Stop() {
  emitting_ = false;
  particles_.clear();
  shown_.clear();
}

void Emitter::Advance(const ParticleEffect& effect, double seconds, Rect area,
                      const Transform& birth, Random& random) {
  if (emitting_ && std::exchange(fresh_, false)) {
    owed_ = effect.burst;
    // Warming lasts for the longest life, so that births and deaths have time to balance: a life.y
    // of 0.25 takes three steps.
    for (double warmed = 0; effect.prewarm && warmed < effect.life.y; warmed += kPrewarmStep) {
      Step(effect, kPrewarmStep, area, birth, random);
    }
    // Warming must not use up the duration, and the zero makes the test below refresh the slower
    // copy at once.
    age_ = 0;
  }
  const bool fresh = age_ == 0;
  Step(effect, seconds, area, birth, random);
  if (effect.duration > 0 && age_ >= effect.duration) emitting_ = false;

  const int ticks = TicksShown(effect);
  steps_slowly_ = ticks > 1;
  if (!steps_slowly_ || fresh || ++ticks_since_shown_ >= ticks) {
    ticks_since_shown_ = 0;
    if (steps_slowly_) shown_ = particles_;
  }
}

void Emitter::Step(const ParticleEffect& effect, double seconds, Rect area, const Transform& birth,
                   Random& random) {
  age_ += seconds;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += effect.gravity * seconds;
    particle.pos += particle.velocity * seconds;
    particle.ang += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // The fraction left over carries on: at a rate of 4 and steps of 0.1, owed_ goes 0.4, 0.8, 1.2,
  // so the third step bears one and keeps 0.2.
  for (owed_ += effect.rate * seconds; owed_ >= 1; --owed_) {
    particles_.push_back(Born(effect, area, birth, random));
  }
}

}  // namespace ashenveil
