#pragma once

#include "game/interface/widget.h"

namespace ashenveil {

// A rolled-up map that unrolls under the pointer.
class ButtonMap : public Widget {
 public:
  explicit ButtonMap(Session& owner)
      : Widget(owner, "button_map", {.direction = Direction::kLeft}) {}
  void Init() override;
  void Lock();
  void UnLock();

 private:
  void Hover(bool hovered);
  void FollowHover();

  bool anim_hovered_ = false;
  bool unrolled_ = false;
};

}  // namespace ashenveil
