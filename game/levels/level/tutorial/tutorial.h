#pragma once

#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "game/levels/level/tutorial/tutorial_steps.h"
#include "game/rules/hud_handlers.h"

namespace ashenveil {

// The main chapter's tips. Places, the map and the notification panel offer a step when its moment
// may have come; this decides whether it shows, and answers the box's buttons.
class MainTutorial : public Service, public TutorialSteps {
 public:
  using Service::Service;

  // Once the HUD and the progress list stand, and before the level loads.
  void TutorInit();

  void first(const std::string& name) override;
  void Click() override;
  void TutorialDisable() override;
  void TutorialSpecialDisable() override;

 private:
  bool IsWanted() const;
  bool IsSuppressed(const TutorialStep& step) const;
  void TutorialShow(const TutorialStep& step);
  std::vector<TutorialArrow> ArrowsOf(const TutorialStep& step, Vec box) const;
  void FollowWith(const std::string& next);
  void MarkDone(const std::string& name);
  // A close-up (where a location's puzzles are), a mini-game, a hidden-object scene or a dialog is
  // open.
  bool BoardIsOpen() const;
  void LookAgainSoon();
  void ShowDeferred();

  // The one way in which a step comes and goes, so that none leaves its holds behind.
  void SetCurrent(const TutorialStep* step);
  void SetHolds(const TutorialStep& step, bool held);
  void HoldPanel(bool held);

  const std::vector<TutorialStep> tutorial_progress_ = MainTutorialSteps();
  const TutorialStep* tutorial_current_ = nullptr;
  bool panel_notification_on_screen_ = false;
  std::string deferred_;  // a step about the room, due while a board was open
};

}  // namespace ashenveil
