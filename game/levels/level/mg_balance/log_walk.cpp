/*
 * Moves the walker along the log tick by tick, adding random gusts and the pointer's pull to her
 * sideways offset. Reaching the end finishes the walk; leaning too far, or a call to Fall, turns
 * later ticks into an eased rewind to the start. The owner calls Tick at the fixed interval and
 * reads the phase after it.
 */
#include "game/levels/level/mg_balance/log_walk.h"

#include <algorithm>
#include <cmath>

#include "engine/keys.h"

namespace ashenveil {
namespace {

constexpr double LEN_SPEED_Y = 75;
constexpr double LEN_SPEED_X = 175;
constexpr double BLIND_X = kFieldCentre.x;
constexpr double BLIND_X_DELTA_MIN = 25;
constexpr double BLIND_X_DELTA_MAX = 352;
constexpr double SPEED_X_K = LEN_SPEED_X / (BLIND_X_DELTA_MAX - BLIND_X_DELTA_MIN);

struct Range {
  double min, max;
};
constexpr Range PUSH_INTERVAL{2.5, 4};
constexpr Range PUSH_POWER{15, 23};
constexpr double kGustShare = 0.6;  // of the pause before it

// Squared, so that it is gentle near the middle and strong at the edges.
double Steering(double pointer_x) {
  const double lean = BLIND_X - pointer_x;
  if (std::abs(lean) <= BLIND_X_DELTA_MIN) return 0;
  const double step = SPEED_X_K * lean * LogWalk::kTick;
  // The product keeps the sign that a plain square would lose. A pointer 100 from the middle gives
  // about 1.1 a tick, one 352 away about 14.2.
  return step * std::abs(step);
}

}  // namespace

void LogWalk::Tick(double pointer_x, Random& random) {
  if (phase_ == Phase::kWalking) {
    Walk(pointer_x, random);
  } else if (phase_ == Phase::kRewinding) {
    Rewind();
  }
}

LogWalk::Danger LogWalk::danger() const {
  if (std::abs(offset_) < BLIND_X_DELTA_WARNING) return Danger::kNone;
  return offset_ > 0 ? Danger::kLeft : Danger::kRight;
}

void LogWalk::Walk(double pointer_x, Random& random) {
  // Steps of 1.5, so the 2000 units take 1334 ticks, nearly 27 seconds. The min lands exactly on
  // the end, which the equality test below relies on.
  distance_ = std::min(distance_ + LEN_SPEED_Y * kTick, LEN_MAX_Y);
  offset_ += Push(random) + Steering(pointer_x);
  // Tested before the lean, so a walker who arrives while leaning too far is still across.
  if (distance_ == LEN_MAX_Y) {
    phase_ = Phase::kAcross;
  } else if (std::abs(offset_) > LEN_MAX_X) {
    Fall();
  }
}

void LogWalk::Fall() {
  phase_ = Phase::kRewinding;
  slip_ = {.distance = distance_, .offset = offset_};
}

double LogWalk::Push(Random& random) {
  // Drawn once for each gust. Until the first pause has run out the gust has no length, so nothing
  // pushes.
  if (!pause_) pause_ = random.Real(PUSH_INTERVAL.min, PUSH_INTERVAL.max);
  gust_.age += kTick;
  if (gust_.age >= *pause_) {
    const double power = random.Real(PUSH_POWER.min, PUSH_POWER.max);
    gust_ = {.push_x = random.Real() > 0.5 ? power : -power, .length = kGustShare * *pause_};
    pause_.reset();
  }
  if (gust_.age >= gust_.length) return 0;
  // Rises from 0 to 1 and back: after a pause of 3 the gust lasts 1.8 seconds and is strongest at
  // 0.9.
  const double swell = 1 - std::abs(2 * gust_.age / gust_.length - 1);
  return gust_.push_x * Eased(Ease::kSmooth, swell);
}

void LogWalk::Rewind() {
  slip_.age = std::min(slip_.age + kTick, kRewindTime);
  const double part = Eased(Ease::kSmooth, slip_.age / kRewindTime);
  distance_ = std::lerp(slip_.distance, LEN_MIN_Y, part);
  offset_ = std::lerp(slip_.offset, 0, part);
  if (slip_.age == kRewindTime) phase_ = Phase::kBackAtStart;
}

}  // namespace ashenveil
