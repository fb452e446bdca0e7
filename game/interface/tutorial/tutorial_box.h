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
  void LayOutBox(const Tip& tip, Rect close_up);
  // Once a close-up sets out, a tip that is up moves out of its way.
  void Relayout(Rect close_up);
  // Text across the box and the buttons in a row beneath it; or, to stand beside a close-up,
  // narrower and taller, with the buttons one above another.
  void Shape(bool narrow);
  void ArrowShow(const TutorialArrow& arrow);
  void MouseDown(const std::string& button_id);

  std::vector<std::string> arrows_;
  // Where the box was put, and how small: away from where the tip asked, over an open close-up.
  Tip tip_;  // the one up
  Vec asked_;
  Vec placed_;
  double scale_ = 1;
};

}  // namespace ashenveil
