/*
 * Plays key lists on objects, joins several endings into one, and splits two overlaid bars at a
 * seam.
 */
#include "game/rules/motion.h"

#include <memory>
#include <utility>

namespace ashenveil {

Keys ThereAndBack(double rest, double peak, double seconds, Ease ease) {
  return {{0, ease, rest}, {seconds / 2, ease, peak}, {seconds, ease, rest}};
}

void AnimateBrightness(const Obj& object, const Keys& keys, Callback end) {
  object.Animate(Channel::kColorR, keys).Animate(Channel::kColorG, keys);
  // Only the last channel carries `end`, so it is handed over once and not three times.
  object.Animate(Channel::kColorB, keys, std::move(end));
}

void GlowInWave(const Wave& wave, const std::function<Obj(int)>& light) {
  const std::vector<Keys> pulses = Liquid(wave);
  for (int i = 0; i < wave.count; ++i) light(i).Animate(Channel::kAlp, pulses[i]);
}

Callback AfterAll(int count, Callback then) {
  // Copies of this callback share one counter. `count` must be at least 1, since `then` runs only
  // when the counter reaches exactly 0.
  return [left = std::make_shared<int>(count), then = std::move(then)] {
    if (--*left == 0) then();
  };
}

double SplitBar(const Obj& left, const Obj& right, double share) {
  const Rect bar = left.DrawBounds();
  // With x 100, width 200 and share 0.25, `left` shows 100 to 150 and `right` 150 to 300.
  const double seam = bar.w * share;
  left.SetCrop(Rect{bar.x, bar.y, seam, bar.h});
  right.SetCrop(Rect{bar.x + seam, bar.y, bar.w - seam, bar.h});
  return bar.x + seam;
}

}  // namespace ashenveil
