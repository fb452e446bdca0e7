/*
 * Works out how every part of a rig stands at a given time of a clip. PoseRig starts from the
 * parts' own poses, lets the clip's tracks overwrite single channels, then walks the parts in
 * order and composes each with the finished pose of its parent. Nothing is kept between calls, so
 * times may be asked for in any order.
 */
#include "engine/rig.h"

namespace ashenveil {
namespace {

struct LocalPose {
  Vec pos;
  Vec scale;
  double ang;
  double alp;
  Color color;
};

void Follow(const Track& track, double seconds, LocalPose& pose) {
  const auto pair = [&](Vec& value) { value = Sample(track.keys, seconds, value); };
  // A single number goes through Sample as a pair of itself, and only x is read back.
  const auto one = [&](double& value) { value = Sample(track.keys, seconds, {value, value}).x; };
  switch (track.channel) {
    case Channel::kPos: return pair(pose.pos);
    case Channel::kPosX: return one(pose.pos.x);
    case Channel::kPosY: return one(pose.pos.y);
    case Channel::kScale: return pair(pose.scale);
    case Channel::kScaleX: return one(pose.scale.x);
    case Channel::kScaleY: return one(pose.scale.y);
    case Channel::kAng: return one(pose.ang);
    case Channel::kAlp: return one(pose.alp);
    case Channel::kColorR: return one(pose.color.r);
    case Channel::kColorG: return one(pose.color.g);
    case Channel::kColorB: return one(pose.color.b);
    default: return;
  }
}

}  // namespace

const Clip* FindClip(const Rig& rig, std::string_view name) {
  for (const Clip& clip : rig.clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

std::vector<PartPose> PoseRig(const Rig& rig, const Clip& clip, double seconds) {
  std::vector<LocalPose> locals;
  locals.reserve(rig.parts.size());
  for (const RigPart& part : rig.parts) {
    locals.push_back({part.pos, part.scale, part.ang, part.alp, part.color});
  }
  for (const Track& track : clip.tracks) Follow(track, seconds, locals[track.part]);

  // Parts without a parent hang from this, so the rig's scale reaches each part exactly once.
  const PartPose whole{Transform::Of({}, 0, {rig.scale, rig.scale})};
  std::vector<PartPose> poses;
  poses.reserve(locals.size());
  for (size_t i = 0; i < locals.size(); ++i) {
    const LocalPose& local = locals[i];
    // The parent's pose must already be in the list, which is why a parent has to be an earlier
    // part. Alpha multiplies on the way down: 0.5 under 0.5 gives 0.25.
    const PartPose above = rig.parts[i].parent < 0 ? whole : poses[rig.parts[i].parent];
    poses.push_back({above.transform * Transform::Of(local.pos, local.ang, local.scale),
                     above.alpha * local.alp, above.color * local.color});
  }
  return poses;
}

}  // namespace ashenveil
