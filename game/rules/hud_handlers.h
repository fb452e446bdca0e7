#pragma once

#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

class Place;

// What the buttons of the tutorial box ask of the chapter that shows it.
class TutorialSteps {
 public:
  virtual ~TutorialSteps() = default;
  virtual void Click() = 0;  // of the step on screen
  virtual void TutorialDisable() = 0;
  virtual void TutorialSpecialDisable() = 0;
  // Shows the step if it is due. The notification panel asks for those of the chapter's
  // `notification_tips`.
  virtual void first(const std::string& /*step*/) {}

  bool tutorial_sp_skiped = false;  // the basic tips were skipped, so the box no longer offers it
};

// What the HUD's buttons do in the place that is on screen.
class HudHandlers : public Service {
 public:
  using Service::Service;
  void Init() override;

  void ButtonInfo_Click();
  void ButtonInfoHint_Click();
  void ButtonReset_Click();
  void ButtonSkip_Click(bool skip_ready);
  void ButtonMap_Click();
  void Tutorial_Click(const std::string& button_id);
  void PanelNotification_Click(const std::string& notification_type);
  void CheaterKeyPress(int key);

  // Fades the widgets that the player acts on, around a dialogue.
  void InterfaceSetVisible(bool visible);
  // Hides and shows the same widgets around a story video; their input stays as it is.
  void SetWidgetsVisible(bool visible, bool fast = false);

  TutorialSteps* tutorial = nullptr;  // set by the main chapter
  Callback ButtonInfoHintFunc;        // set by a mini-game that has a hint of its own

 private:
  void On(const char* message, Bus::Handler handler);
  void SubscribeHudEvents();
  Place* PuzzleOwner() const;

  std::vector<Subscription> subscriptions_;
};

}  // namespace ashenveil
