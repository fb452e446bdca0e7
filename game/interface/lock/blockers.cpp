/*
 * Raises and drops named sheets, each copied from the main one at first need and afterwards only
 * switched on and off.
 */
#include "game/interface/lock/blockers.h"

namespace ashenveil {
namespace {

std::string CustomBlocker(const std::string& name) { return "obj_int_lock_custom_" + name; }

}  // namespace

void Blockers::ShowCustom(const std::string& name) {
  const std::string blocker = CustomBlocker(name);
  if (!scene.Exists(blocker)) scene.Copy(kMain, blocker, root().name());
  scene[blocker].SetInput(true);
  // A set, not a count: raising "map" twice takes one HideCustom to undo.
  custom_locks_.insert(name);
}

void Blockers::HideCustom(const std::string& name) {
  scene.Maybe(CustomBlocker(name)).SetInput(false);
  custom_locks_.erase(name);
}

bool Blockers::IsAnyUp() const {
  return scene[kMain].input() || scene[kRoom].input() || scene[kTask].input() || IsAnyCustomNow();
}

}  // namespace ashenveil
