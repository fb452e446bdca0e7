#pragma once

#include <string>

#include "game/session.h"

namespace ashenveil {

// What the main menu's buttons do, and the checks that greet the player at the first start.
class MenuActions : public Service {
 public:
  using Service::Service;
  void Init() override;

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  void MenuProfile();
  void MenuExtra();
  void MenuAchievements();
  void MenuCredits();  // also from a chapter
  // Opens a web page, or says that this build has no address for it.
  void OpenLink(const std::string& address);

  // Buttons whose work the phone layer replaces.
  Callback MenuSneakPeak;
  Callback MenuSave50;
  Callback TermsDown;
  Callback SupportDown;
  Callback PolicyDown;

  // What the shell needs of the menu's rooms. Each room sets its own in its Init.
  Callback SaveGameWinState = [] {};    // rm_credits is about to be entered
  Callback gdprAcceptNextStep = [] {};  // rm_intro may go on: consent was given
  Callback GDPRDeleteData = [] {};      // rm_menu is left because consent was withdrawn

  // The checks of the first start, in their order. Each leads on to the next.
  void CheckForceFullScreen();
  void SoundDeviceCheck();  // does nothing the second time
  void ProfileCheck();      // loads the current profile and tells of damage to it, or asks for one

  // Whether a failed change of the screen mode may show its notice.
  bool is_enabled_show_window = true;

 private:
  void OpenAddress(const std::string& config_key);

  bool is_sounddevicechecked_ = false;
};

}  // namespace ashenveil
