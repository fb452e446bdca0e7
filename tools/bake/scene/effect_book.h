#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/bake/scene/workshop.h"

namespace ashenveil::bake {

// The particle effects of all folders. Thread-safe.
class EffectBook {
 public:
  // First every folder declares the `particles` of its files; then each reads its own, which may
  // be `like` any other.
  void Declare(const Workshop& shop);
  void Read(const Workshop& shop);

  // The name of the effect that an object shows: a variant of its own, if it changes anything.
  std::string Of(const Workshop& shop, const std::string& object, const Source& spec);

  std::vector<ParticleEffect> All() const;

 private:
  struct Declaration {
    Source spec;
    const Folder* folder = nullptr;
  };

  const Declaration& Find(const Source& name) const;
  ParticleEffect Build(const Workshop& shop, const Declaration& declaration, int depth = 0) const;
  void Add(const Workshop& shop, const std::string& name, const Source& spec);

  std::map<std::string, Declaration> declared_;
  std::mutex mutex_;
  std::map<std::string, ParticleEffect> effects_;
};

}  // namespace ashenveil::bake
