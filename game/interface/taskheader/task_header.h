#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// Two tabs that let the inventory bar and the task panel share the foot of the screen, for a level
// whose hidden-object scenes need items.
class TaskHeader : public Widget {
 public:
  enum class Tab { kInventory, kTaskPanel };

  explicit TaskHeader(Session& owner) : Widget(owner, "taskheader") {}
  void Init() override;

  void Show();
  void Hide();
  void MouseDown(Tab tab);

 private:
  enum class State { kHide, kShow, kHiding };

  void BindTab(Tab tab);
  void BringToFront(Tab tab);

  State state_ = State::kHide;
  Tab front_ = Tab::kTaskPanel;
};

}  // namespace ashenveil
