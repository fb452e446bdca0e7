#pragma once

#include <string>

#include "game/interface/dialog_widget.h"

namespace ashenveil {

// What the character, story and video dialogs share: they fade in over a subject, which is the
// object that they show, and offer a skip button in the corner.
class CutsceneDialog : public DialogWidget {
 public:
  using DialogWidget::DialogWidget;
  void Init() override;

  void Hide();
  void SkipClick();
  std::string subject() const { return IsActive() ? subject_ : ""; }

 protected:
  static constexpr double SHOW_ANIM_TIME = 0.6;

  // The subject need not exist. The skip button comes `skip_delay` seconds after the fade.
  void Open(const std::string& subject, double skip_delay);
  // On screen, and not leaving.
  bool IsUp() const { return phase_ == Phase::kOpening || phase_ == Phase::kOpen; }
  bool IsShowing(const std::string& subject) const { return IsUp() && subject_ == subject; }

  virtual void Skip() = 0;
  virtual void OnOpened() {}
  virtual void OnHiding() {}
  virtual void OnHidden() {}
  void WideScreenUpdate() override;

  // Part("txt", "skip") of the story dialog is `txt_int_dialog_story_skip`.
  Obj Part(const std::string& prefix, const std::string& role) const;
  // Gives the button "skip" or "continue" a hit area around its right-aligned label.
  void FitButton(const std::string& role) const;

 private:
  void OfferSkip(double delay);
  void WithdrawSkip();
  void ReleaseSubject();

  std::string subject_;
  double skip_x_ = 0;
  bool skip_click_ = false;  // for the phone's analytics
};

}  // namespace ashenveil
