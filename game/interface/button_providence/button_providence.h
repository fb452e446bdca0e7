#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// Switches the second sight of the current location on and off. While it lasts, rm_park shows
// `obj_park_providence` in place of `obj_park_gates` and `obj_park_use`; all three are optional.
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
