#pragma once

#include <optional>

#include "engine/random.h"

namespace ashenveil {

// One attempt to cross the log. It advances in fixed ticks, so it feels the same on any machine.
class LogWalk {
 public:
  static constexpr double kTick = 0.02;
  static constexpr double kRewindTime = 1;
  static constexpr double LEN_MIN_Y = -150;
  static constexpr double LEN_MAX_Y = 1850;
  static constexpr double LEN_MAX_X = 800;  // further to either side is a fall
  static constexpr double BLIND_X_DELTA_WARNING = 375;

  enum class Phase { kWalking, kRewinding, kBackAtStart, kAcross };
  enum class Danger { kNone, kLeft, kRight };

  void Tick(double pointer_x, Random& random);
  void Fall();  // from here she is carried back to the start

  Phase phase() const { return phase_; }
  double distance() const { return distance_; }
  double offset() const { return offset_; }  // above 0 she leans to the left
  Danger danger() const;

 private:
  struct Gust {
    double push_x = 0;
    double length = 0;
    double age = 0;
  };
  struct Slip {
    double distance = 0;
    double offset = 0;
    double age = 0;
  };

  void Walk(double pointer_x, Random& random);
  double Push(Random& random);
  void Rewind();

  Phase phase_ = Phase::kWalking;
  double distance_ = LEN_MIN_Y;
  double offset_ = 0;
  Gust gust_;
  std::optional<double> pause_;  // from the start of that gust to the next
  Slip slip_;
};

}  // namespace ashenveil
