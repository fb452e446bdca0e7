#pragma once

#include "game/interface/ho_list.h"
#include "game/interface/widget.h"

namespace ashenveil {

// Draws the sparkles that Command_Effect_ShowHoHint asks for.
class Effects : public Widget {
 public:
  explicit Effects(Session& owner) : Widget(owner, "effects") {}
  void Init() override;

 private:
  void HoHintShowAnim(const HoHintTarget& target);
};

}  // namespace ashenveil
