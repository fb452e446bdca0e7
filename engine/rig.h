#pragma once

#include <vector>

#include "engine/scene_data.h"

namespace ashenveil {

// A part of a rig at one moment, in the coordinates of the clip object.
struct PartPose {
  Transform transform;
  double alpha = 1;
  Color color;
};

const Clip* FindClip(const Rig& rig, std::string_view name);

// One pose for each part, in the rig's order.
std::vector<PartPose> PoseRig(const Rig& rig, const Clip& clip, double seconds);

}  // namespace ashenveil
