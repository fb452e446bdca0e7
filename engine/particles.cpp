#include "engine/particles.h"

namespace ashenveil {
namespace {

constexpr double kPrewarmStep = 0.1;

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
}

void Emitter::Advance(const ParticleEffect& effect, double seconds, Rect area,
                      const Transform& birth, Random& random) {
  if (emitting_ && std::exchange(fresh_, false)) {
    owed_ = effect.burst;
    for (double warmed = 0; effect.prewarm && warmed < effect.life.y; warmed += kPrewarmStep) {
      Step(effect, kPrewarmStep, area, birth, random);
    }
    age_ = 0;
  }
  Step(effect, seconds, area, birth, random);
  if (effect.duration > 0 && age_ >= effect.duration) emitting_ = false;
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
  for (owed_ += effect.rate * seconds; owed_ >= 1; --owed_) {
    particles_.push_back(Born(effect, area, birth, random));
  }
}

}  // namespace ashenveil
