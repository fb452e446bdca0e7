/*
 * Keeps pictures by path and effects by name, and answers lookups with a pointer into its maps, or
 * null.
 */
#include "engine/assets.h"

namespace ashenveil {

void Assets::Add(AssetIndex index) {
  // Assigning to a known path keeps its map node, so pointers handed out earlier then show the new
  // picture.
  for (const Picture& picture : index.pictures) pictures_[picture.path] = picture;
  for (const ParticleEffect& effect : index.effects) effects_[effect.name] = effect;
}

const Picture* Assets::FindPicture(const std::string& path) const {
  const auto found = pictures_.find(path);
  return found == pictures_.end() ? nullptr : &found->second;
}

const ParticleEffect* Assets::FindEffect(const std::string& name) const {
  const auto found = effects_.find(name);
  return found == effects_.end() ? nullptr : &found->second;
}

}  // namespace ashenveil
