#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// The figurines and morphing objects that are hidden in the places. See docs/collectibles.md.
class Collectibles : public Service {
 public:
  using Service::Service;
  void Init() override;

  static std::string FigurineName(int number) {
    return "anm_morphcollect_" + std::to_string(number);
  }

  // Collects a figurine, or with `simple` a morphing object.
  void GetMorphing(const std::string& object, bool simple = false);
  // Once a chapter is loaded: removes those already collected, and makes the others clickable.
  void CheckMorphing();

  // The same for the pieces `spr_puzzle_<n>`.
  void GetPuzzle(const std::string& object);
  void CheckPuzzles();

 private:
  void Offer(const std::string& object, bool collected, bool simple);
  void Vanish(const Obj& object, const std::string& kind);
  void CloseEmptiedCloseUp(const std::string& event);
};

}  // namespace ashenveil
