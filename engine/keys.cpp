/*
 * Works out an animated value by easing between the two keys around a time.
 */
#include "engine/keys.h"

namespace ashenveil {

double Eased(Ease ease, double part) {
  switch (ease) {
    case Ease::kLinear: return part;
    case Ease::kAccelerate: return part * part;
    case Ease::kDecelerate: return part * (2 - part);
    case Ease::kSmooth: return part * part * (3 - 2 * part);
  }
  return part;
}

Vec Sample(const Keys& keys, double time, Vec start) {
  double from_time = 0;
  Vec from = start;
  for (const Key& key : keys) {
    if (time < key.time) {
      // From 10 at 0 s to 20 at 2 s with kAccelerate, time 1 gives part 0.5, eased 0.25, value
      // 12.5.
      return Lerp(from, key.value, Eased(key.ease, (time - from_time) / (key.time - from_time)));
    }
    from_time = key.time;
    from = key.value;
  }
  return from;
}

}  // namespace ashenveil
