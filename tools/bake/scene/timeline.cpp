/*
 * Keeps a current pose per part and records changes to it as keys, one track for each part and
 * channel. Move compares the new pose with the current one and writes only the channels that
 * differ; Fade is a Move of alpha alone. Finish copies the result into a clip and leaves the
 * timeline as it was, so more moves can follow.
 */
#include "tools/bake/scene/timeline.h"

#include <algorithm>

namespace ashenveil::bake {

Pose Timeline::Latest(int part) const {
  return part < std::ssize(poses_) ? poses_[part] : Rest(part);
}

void Timeline::Move(int part, const Pose& pose, double start, double seconds, Ease ease) {
  while (poses_.size() < rig_.parts.size()) poses_.push_back(Rest(static_cast<int>(poses_.size())));
  for (const Channel channel : kPoseChannels) {
    const Vec from = poses_[part].Get(channel);
    if (from == pose.Get(channel)) continue;
    Keys& keys = tracks_[{part, channel}];
    // The old value is pinned at 0 and again at `start`, or the change would begin too early. A
    // move from 0 to 5 at 2 seconds, lasting 1, gives keys 0:0, 2:0 and 3:5.
    if (keys.empty()) keys.emplace_back(0, Ease::kLinear, from);
    if (keys.back().time < start) keys.emplace_back(start, Ease::kLinear, from);
    // Key times must not run backwards, even if an earlier move ends later than this one.
    keys.emplace_back(std::max(start + seconds, keys.back().time), ease, pose.Get(channel));
  }
  poses_[part] = pose;
}

void Timeline::Fade(int part, double alpha, double start, double seconds) {
  Pose pose = Latest(part);
  pose.alp = alpha;
  Move(part, pose, start, seconds, Ease::kLinear);
}

Clip Timeline::Finish(const std::string& name, double seconds) const {
  constexpr double kRoundingError = 1e-9;
  // One more frame than intervals: at 30 frames a second, 2 seconds make 61.
  Clip clip{name, static_cast<int>(std::ceil(seconds * kFramesPerSecond - kRoundingError)) + 1};
  for (int part = 0; part < std::ssize(poses_); ++part) {
    for (const Channel channel : kPoseChannels) {
      const auto moved = tracks_.find({part, channel});
      const Vec held = poses_[part].Get(channel);
      // A part that never moved but was given a start pose other than its rest needs one key to
      // hold it there.
      if (moved != tracks_.end()) {
        clip.tracks.push_back({part, channel, moved->second});
      } else if (held != Rest(part).Get(channel)) {
        clip.tracks.push_back({part, channel, {Key(0, Ease::kLinear, held)}});
      }
    }
  }
  // Sums of seconds can land a hair behind the last frame, which must show the end pose.
  for (Track& track : clip.tracks) {
    for (Key& key : track.keys) key.time = std::min(key.time, Seconds(clip));
  }
  return clip;
}

}  // namespace ashenveil::bake
