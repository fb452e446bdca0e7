#pragma once

#include "game/interface/recharging_button.h"

namespace ashenveil {

// The courier's lantern. A press only tells the rules whether it is lit; they decide the rest.
class ButtonHint : public RechargingButton {
 public:
  explicit ButtonHint(Session& owner);

 private:
  void MouseDown(bool ready) override;
  void Recharged() override;
};

}  // namespace ashenveil
