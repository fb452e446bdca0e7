#pragma once

#include "game/interface/widget.h"

namespace ashenveil {

// The padlock on the inventory bar: pins the bar open, or lets it close by itself.
class ButtonLock : public Widget {
 public:
  explicit ButtonLock(Session& owner)
      : Widget(owner, "button_lock", {.parent = "obj_int_inventory_lock"}) {}
  void Init() override;
  void SetLock(bool autohide);

 private:
  void MouseDown();

  bool autohide_ = false;
};

}  // namespace ashenveil
