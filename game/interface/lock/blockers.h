#pragma once

#include <set>
#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// Unseen sheets that swallow the pointer while a sequence runs. Each is a switch of its own.
class Blockers : public Widget {
 public:
  explicit Blockers(Session& owner) : Widget(owner, "lock") {}

  void Show() { scene[kMain].SetInput(true); }
  void Hide() { scene[kMain].SetInput(false); }
  void ShowRm() { scene[kRoom].SetInput(true); }
  void HideRm() { scene[kRoom].SetInput(false); }
  void ShowTask() { scene[kTask].SetInput(true); }
  void HideTask() { scene[kTask].SetInput(false); }
  void ShowCustom(const std::string& name);
  void HideCustom(const std::string& name);

  bool IsAnyCustomNow() const { return !custom_locks_.empty(); }
  bool IsAnyUp() const;

 private:
  static constexpr char kMain[] = "obj_int_lock";
  static constexpr char kRoom[] = "obj_int_lock_room";
  static constexpr char kTask[] = "obj_int_lock_task";

  std::set<std::string> custom_locks_;  // the raised ones
};

}  // namespace ashenveil
