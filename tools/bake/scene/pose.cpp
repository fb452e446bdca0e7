/*
 * Reaches the channels of a pose by name, carries the posed parts of a rig out to wherever the rig
 * lies, and measures clips and the boxes round transformed shapes. Get and Set share one switch
 * for the channels that hold a single number.
 */
#include "tools/bake/scene/pose.h"

namespace ashenveil::bake {
namespace {

template <class AnyPose>
auto& NumberOf(AnyPose& pose, Channel channel) {
  switch (channel) {
    case Channel::kAng: return pose.ang;
    case Channel::kColorR: return pose.color.r;
    case Channel::kColorG: return pose.color.g;
    case Channel::kColorB: return pose.color.b;
    default: return pose.alp;
  }
}

}  // namespace

// A channel of one number fills both halves, so an angle of 30 gives {30, 30}; Set reads only x.
Vec Pose::Get(Channel channel) const {
  if (channel == Channel::kPos) return pos;
  if (channel == Channel::kScale) return scale;
  return {NumberOf(*this, channel), NumberOf(*this, channel)};
}

void Pose::Set(Channel channel, Vec value) {
  if (channel == Channel::kPos) {
    pos = value;
  } else if (channel == Channel::kScale) {
    scale = value;
  } else {
    NumberOf(*this, channel) = value.x;
  }
}

std::vector<Placement> PlaceParts(const Rig& rig, const Clip* clip, double time,
                                  const Placement& origin) {
  // A rig scale of 0.5 enlarges the parts by 1 / 0.5 = 2, inside the origin, so the origin's own
  // position is not doubled.
  const Transform whole = origin.transform * Transform::Of({}, 0, Vec{1, 1} / rig.scale);
  const Clip rest;
  std::vector<Placement> placed;
  for (const PartPose& part : PoseRig(rig, clip ? *clip : rest, time)) {
    placed.push_back(
        {whole * part.transform, origin.alpha * part.alpha, origin.color * part.color});
  }
  return placed;
}

// The frames count both ends: 31 of them span 30 steps, and a single one lasts no time.
double Seconds(const Clip& clip) { return (clip.frames - 1.0) / kFramesPerSecond; }

std::vector<Vec> Corners(Rect rect) {
  const double right = rect.x + rect.w;
  const double bottom = rect.y + rect.h;
  return {{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}};
}

Rect BoxAround(const std::vector<Vec>& points) {
  return points.empty() ? Rect() : Polygon(points).Bounds();
}

Rect BoxAround(Rect rect, const Transform& transform) {
  // A turn can bring any corner to the edge, so all four count.
  std::vector<Vec> corners = Corners(rect);
  for (Vec& corner : corners) corner = transform(corner);
  return BoxAround(corners);
}

}  // namespace ashenveil::bake
