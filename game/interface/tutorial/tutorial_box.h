#pragma once

#include <string>
#include <vector>

#include "game/interface/dialog_widget.h"
#include "game/interface/interface.h"

namespace ashenveil {

// One tutorial tip with its arrows and three buttons. It knows nothing of the tutorial's steps.
class TutorialBox : public DialogWidget {
 public:
  struct Tip {
    std::string key;
    bool block = false;  // otherwise a click beside the box counts as "yes"
    Vec pos;
    std::vector<TutorialArrow> arrows;
  };

  explicit TutorialBox(Session& owner) : DialogWidget(owner, "tutorial") {}
  void Init() override;

  // Sends away a box that is still up, and comes after it. Of several that wait, the last wins.
  void Show(const Tip& tip);
  void Hide();  // ignored until the box has fully appeared
  // What the two fades end with. Called earlier, they spare the wait.
  void ForceShowEnd();
  void ForceHideEnd();
  // The back key: answers "yes". False when no box can be answered.
  bool GetTutorialActive();

 private:
  void PutUp(const Tip& tip);
  void LayOutBox(const Tip& tip);
  void ArrowShow(const TutorialArrow& arrow);
  void MouseDown(const std::string& button_id);

  std::vector<std::string> arrows_;
};

}  // namespace ashenveil
