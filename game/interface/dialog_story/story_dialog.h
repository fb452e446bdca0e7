#pragma once

#include <string>

#include "game/interface/cutscene_dialog.h"

namespace ashenveil {

// Pages of text in front of a picture. The caller says what "continue" and "skip" lead to.
class StoryDialog : public CutsceneDialog {
 public:
  explicit StoryDialog(Session& owner) : CutsceneDialog(owner, "dialog_story") {}
  void Init() override;

  // With the picture that is on show, only the page and the callbacks change.
  void Show(const std::string& key, const std::string& picture, Callback click, Callback skip,
            double skip_delay);
  void ContinueClick();

 private:
  void Skip() override;
  void OnOpened() override { AcceptContinue(true); }
  void OnHiding() override { AcceptContinue(false); }
  void WideScreenUpdate() override;
  void AcceptContinue(bool on);
  void ChangePage(const std::string& key);

  Callback click_;
  Callback skip_;
  double continue_x_ = 0;
};

}  // namespace ashenveil
