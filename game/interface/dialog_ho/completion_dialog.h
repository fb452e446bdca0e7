#pragma once

#include <string>

#include "game/interface/dialog_widget.h"

namespace ashenveil {

// Presents the reward of a finished hidden-object scene, and tells the bus when it is dismissed.
class CompletionDialog : public DialogWidget {
 public:
  explicit CompletionDialog(Session& owner) : DialogWidget(owner, "dialog_ho") {}
  void Init() override;

  // The reward need not exist. It stays in the dialog until the story flies it to the bar.
  void Show(const std::string& reward);

 private:
  void MouseDown();
};

}  // namespace ashenveil
