#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// A hint's answer when the next thing to do lies in another location: offers to go there.
class DialogHint : public Widget {
 public:
  explicit DialogHint(Session& owner) : Widget(owner, "dialog_hint") {}
  void Init() override;
  void Show(const std::string& room);
  void Hide();

 private:
  void Travel();

  std::string room_;
};

}  // namespace ashenveil
