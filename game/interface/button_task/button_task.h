#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

inline constexpr char kNoTask[] = "none";

// Sits on the inventory bar while there is a task, and brings its note back.
class ButtonTask : public Widget {
 public:
  explicit ButtonTask(Session& owner)
      : Widget(owner, "button_task", {.parent = "obj_int_inventory_task"}) {}
  void Init() override;
  void Update();  // from the saved task
  void Update_FromSetEventDone(const std::string& event);

 private:
  void MouseDown();
};

}  // namespace ashenveil
