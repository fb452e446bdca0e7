#pragma once

#include <map>
#include <string>

#include "engine/scene_data.h"

namespace ashenveil {

// The baked pictures and particle effects, by name. What it hands out lives as long as it does.
class Assets {
 public:
  void Add(AssetIndex index);
  const Picture* FindPicture(const std::string& path) const;
  const ParticleEffect* FindEffect(const std::string& name) const;

 private:
  std::map<std::string, Picture> pictures_;
  std::map<std::string, ParticleEffect> effects_;
};

}  // namespace ashenveil
