#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// Switches the second sight of the current location on and off. While it lasts, rm_<location>
// shows `obj_<location>_providence` in place of `obj_<location>_gates` and `obj_<location>_use`;
// all three are optional.
class ButtonProvidence : public Widget {
 public:
  explicit ButtonProvidence(Session& owner);
  void Init() override;

  void Show();
  void Hide();

  void StartProvidence();
  void StopProvidence();

 private:
  void MouseDown();
  void ShowVision(bool on);

  std::string location_;  // the one under the vision, without its prefix; "" for none
};

}  // namespace ashenveil
