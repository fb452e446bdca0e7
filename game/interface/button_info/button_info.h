#pragma once

#include "game/interface/message_button.h"

namespace ashenveil {

// Shows the rules of a mini-game. Above it waits a second, hidden plate, which a game with a hint
// of its own may bring out.
class ButtonInfo : public SlidingButton {
 public:
  explicit ButtonInfo(Session& owner);
  void Init() override;
  void Hide() override;

 private:
  void HideAnimHint();
};

}  // namespace ashenveil
