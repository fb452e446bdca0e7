#pragma once

#include <string>

#include "game/shell/dialogs.h"
#include "tests/support/test_game.h"

namespace ashenveil {

// A phone in the main menu, with a profile; the device's layer is built.
class PhoneFixture : public testing::Test {
 protected:
  explicit PhoneFixture(const std::string& platform = "android",
                        std::vector<Value::Entry> config = {})
      : game(
            AllLevels(),
            {.config = std::move(config), .platform = platform, .developer = true, .drive = true}) {
  }

  void ToMenu() { game.Run("wait 50\n settle\n click dialog_addprofile_button_center\n settle"); }
  // Clicks each in turn, leaving time for windows to fly.
  void Press(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) game.Run("click " + target + "\n wait 0.7");
  }
  // What the device does by itself: asks for a dialog or a message.
  void DeviceShows(const std::string& name) {
    game.Run("call phone.ShowOnItsOwn(\"" + name + "\")\n wait 0.7");
  }
  bool Shown(const std::string& dialog) { return game.session().dialogs.IsShown(dialog); }
  // The system message on screen, by its row.
  bool Says(const std::string& row) {
    return Shown("system") &&
           game.scene()["txt_dialog_system"].props().text == "str_dialog_system_" + row;
  }
  Platform& phone() { return game.engine().platform; }
  int Calls(const std::string& name) { return phone().CallCount(name); }
  Value LastParams(const std::string& name) {
    const PlatformCall* call = phone().LastCall(name);
    return call ? call->params : Value();
  }

  TestGame game;
};

}  // namespace ashenveil
