#pragma once

#include <vector>

#include "engine/rig.h"
#include "tools/bake/paint/path.h"

namespace ashenveil::bake {

// All of a part that a clip can change.
struct Pose {
  Vec pos;
  Vec scale{1, 1};
  double ang = 0;
  double alp = 1;
  Color color;

  // Of a rig's part or an object's properties.
  template <class Thing>
  static Pose Of(const Thing& thing) {
    return {thing.pos, thing.scale, thing.ang, thing.alp, thing.color};
  }
  template <class Thing>
  void CopyTo(Thing& thing) const {
    thing.pos = pos;
    thing.scale = scale;
    thing.ang = ang;
    thing.alp = alp;
    thing.color = color;
  }

  Vec Get(Channel channel) const;
  void Set(Channel channel, Vec value);
};

inline constexpr Channel kPoseChannels[] = {Channel::kPos,   Channel::kScale,  Channel::kAng,
                                            Channel::kAlp,   Channel::kColorR, Channel::kColorG,
                                            Channel::kColorB};

// Where something lies and how it is lit, once all that carries it is counted in.
struct Placement {
  Transform transform;
  double alpha = 1;
  Color color;

  Placement Carry(const Pose& child) const {
    return {transform * Transform::Of(child.pos, child.ang, child.scale), alpha * child.alp,
            color * child.color};
  }
};

// The parts of a rig at a time of a clip, or at rest without one. A half-size video is taken
// at the size to which the game doubles it.
std::vector<Placement> PlaceParts(const Rig& rig, const Clip* clip, double time,
                                  const Placement& origin);

double Seconds(const Clip& clip);

std::vector<Vec> Corners(Rect rect);
Rect BoxAround(const std::vector<Vec>& points);
Rect BoxAround(Rect rect, const Transform& transform);

}  // namespace ashenveil::bake
