#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    bool mirrored = false;  // shown as its mirror image by the parts or the object it lies in
  };

  PartReader(const Workshop& shop, std::string object, Rig& rig)
      : shop_(shop), object_(std::move(object)), rig_(rig) {}

  void ReadParts(const Source& parts, const Nest& nest);
  int ReadPart(const std::string& name, const Source& spec, const Nest& nest);
  // Once the rig's clips are read: the fingers closed over each held thing show and fade with it.
  void FadeGrips();

 private:
  // A figure's drawing and size, kept for the fingers that close over what its hands carry.
  struct Figure {
    Source look;
    Source open;  // the look with the figure's own hands, which carry nothing
    double scale;
    std::map<std::string, double> along;  // of each forearm, as FigurePart has it
  };

  int Add(RigPart part, const Source& where);
  void ReadFigure(const Source& figure, Nest nest);
  // The figure's forearm that `carrier` names, or nothing.
  std::optional<std::pair<const Figure*, std::string>> HandOf(const std::string& carrier) const;
  // A joint without a picture on that forearm, turned the way the forearm points, so that what
  // it carries lies along the forearm to the palm however the arm is posed.
  int AlongForearm(int hand, const Source& where);
  void AddGrip(int hand, int held, const Source& where, const Nest& nest);

  const Workshop& shop_;
  std::string object_;
  Rig& rig_;
  std::set<std::string> carried_;  // the hands of figures that a part lies on
  std::map<std::string, Figure> figures_;
  std::vector<std::pair<int, int>> grips_;  // a held thing and the fingers over it
  // A carrying forearm painted again with its own open hand, and the things that close it.
  struct OpenHand {
    int open = -1;
    std::vector<int> held;
  };
  std::map<int, OpenHand> opens_;  // by the forearm
};

// The rig of a clip object: `parts` and `clips`.
Rig ReadClipRig(const Workshop& shop, const std::string& object, const Source& spec);
// The rig of a video: `parts` and `steps`, or `shots`.
Rig ReadVideoRig(const Workshop& shop, const std::string& object, const Source& spec);

}  // namespace ashenveil::bake
