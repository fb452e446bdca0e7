#pragma once

#include <string>

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

inline constexpr char kVideoClip[] = "video";  // the one clip of a video

// Adds parts to the rig of one object. Later parts lie in front of earlier ones with the same z.
class PartReader {
 public:
  // What a part takes from those around it.
  struct Nest {
    int parent = -1;
    double z = 0;
    std::string scope;  // goes before its name
    double density = kPixelsPerUnit;
  };

  PartReader(const Workshop& shop, std::string object, Rig& rig)
      : shop_(shop), object_(std::move(object)), rig_(rig) {}

  void ReadParts(const Source& parts, const Nest& nest);
  int ReadPart(const std::string& name, const Source& spec, const Nest& nest);

 private:
  int Add(RigPart part, const Source& where);
  void ReadFigure(const Source& figure, Nest nest);

  const Workshop& shop_;
  std::string object_;
  Rig& rig_;
};

// The rig of a clip object: `parts` and `clips`.
Rig ReadClipRig(const Workshop& shop, const std::string& object, const Source& spec);
// The rig of a video: `parts` and `steps`, or `shots`.
Rig ReadVideoRig(const Workshop& shop, const std::string& object, const Source& spec);

}  // namespace ashenveil::bake
