#pragma once

#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace ashenveil {

// Covers the game while its window is away. On phones it also does the pausing.
class PauseOverlay : public Widget {
 public:
  explicit PauseOverlay(Session& owner) : Widget(owner, "pause") {}
  void Init() override;

  void Show();
  void Hide();

 private:
  std::vector<std::string> frozen_;  // the dialogs that the pause has stopped
};

}  // namespace ashenveil
