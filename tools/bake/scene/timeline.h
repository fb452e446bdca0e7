#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/bake/scene/pose.h"

namespace ashenveil::bake {

// Collects the keys of one clip, and knows where they leave each part.
class Timeline {
 public:
  // The parts begin in the poses of `start`, and those that it lacks at rest.
  explicit Timeline(const Rig& rig, std::vector<Pose> start = {})
      : rig_(rig), poses_(std::move(start)) {}

  Pose Rest(int part) const { return Pose::Of(rig_.parts[part]); }
  Pose Latest(int part) const;

  // Takes a part to a pose. A value that is still changing at `start` sets out when it has arrived.
  void Move(int part, const Pose& pose, double start, double seconds, Ease ease = Ease::kSmooth);
  void Fade(int part, double alpha, double start, double seconds);

  std::vector<Pose> EndPoses() const { return poses_; }
  Clip Finish(const std::string& name, double seconds) const;

 private:
  const Rig& rig_;
  std::vector<Pose> poses_;
  std::map<std::pair<int, Channel>, Keys> tracks_;
};

}  // namespace ashenveil::bake
