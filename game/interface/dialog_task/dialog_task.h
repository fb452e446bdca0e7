#pragma once

#include <string>

#include "game/interface/interface.h"

namespace ashenveil {

// The note on which a task is written out. It leaves by itself, or at a click.
class DialogTask : public Widget {
 public:
  explicit DialogTask(Session& owner) : Widget(owner, "dialog_task") {}
  void Init() override;
  void Show(const std::string& task, TaskState state, Callback func_end);  // ends once it is gone
  void Hide();

  // Neither holds while it is being written or is fading out.
  bool IsShown() const { return phase_ == Phase::kShown; }
  bool IsHidden() const { return phase_ == Phase::kHidden; }

 private:
  enum class Phase { kHidden, kTyping, kShown, kHiding };

  void WideScreenUpdate() override;
  // Beside the task button, or, over a board or a close-up, in the top corner above the play.
  void Place(const std::string& room);
  void FinishTyping();
  void FinishHiding();

  Phase phase_ = Phase::kHidden;
  Callback func_end_;
  std::string room_;  // the one that it was placed for
};

}  // namespace ashenveil
