#pragma once

#include <vector>

#include "engine/random.h"
#include "engine/scene_data.h"

namespace ashenveil {

struct Particle {
  Vec pos;
  Vec velocity;
  double age = 0;
  double life = 1;
  double size = 1;
  double ang = 0;
  double spin = 0;
  double phase = 0;  // of its sway
};

// The particles of one object. They draw their own random numbers, so that what is on screen never
// changes what the game draws.
class Emitter {
 public:
  void Start();
  void StopEmitting() { emitting_ = false; }
  void Stop();
  bool emitting() const { return emitting_; }
  bool Busy() const { return emitting_ || !particles_.empty(); }

  // New particles are born in `area`, which `birth` maps to the space that they live in.
  void Advance(const ParticleEffect& effect, double seconds, Rect area, const Transform& birth,
               Random& random);

  const std::vector<Particle>& particles() const { return particles_; }
  // What is drawn. Large, slow particles, such as mist, are shown at a lower rate that the eye
  // cannot tell from smooth motion, so that the screen beneath them is not redrawn every frame.
  const std::vector<Particle>& shown() const { return steps_slowly_ ? shown_ : particles_; }

 private:
  void Step(const ParticleEffect& effect, double seconds, Rect area, const Transform& birth,
            Random& random);

  std::vector<Particle> particles_;
  std::vector<Particle> shown_;  // of an effect that steps slowly
  bool steps_slowly_ = false;
  int ticks_since_shown_ = 0;
  bool emitting_ = false;
  bool fresh_ = false;
  double age_ = 0;
  double owed_ = 0;  // particles that the rate has earned but that are not born yet
};

}  // namespace ashenveil
