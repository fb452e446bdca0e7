#pragma once

#include <string>

#include "game/shell/place.h"

namespace ashenveil {

// What the menu's rooms share: the loading of their scene, and the manners of their buttons.
class MenuRoom : public Place {
 public:
  using Place::Place;
  void Init() final;

 protected:
  // Gives the freshly loaded scene its handlers.
  virtual void Wire() = 0;

  std::string Folder() const { return "assets/levels/menu/" + name(); }

  // A button "x", "spr_x", "obj_x" or "btn_x" has the glow "spr_x_focus" and may have the label
  // "txt_x".
  void Bind(const std::string& button, Callback on_press);
  // For one that opens another screen: it swells, and acts after a moment without input.
  void BindDelayed(const std::string& button, Callback then);

  // Enter "<room>.<operation>" in the action registry.
  void Publish(const std::string& operation, Callback action);
  void PublishWithArgument(const std::string& operation, std::function<void(const Value&)> action);
  void PublishButton(const std::string& operation, const std::string& button);
  // Its argument, after the prefix, names the object whose handler runs.
  void PublishSlot(const std::string& operation, Slot slot, const std::string& prefix = "");

  void Press(const std::string& button);  // as a click would, sound and all
  void Click();
  void GoTo(const std::string& room);
  // Back to the chapter's room that the player came from, or in the menu to this one.
  void GoBack(const std::string& in_menu);

  static constexpr double kTapDelay = 0.5;
};

// A room that shows what the player has earned. It also opens inside a chapter, without the HUD.
class TrophyRoom : public MenuRoom {
 public:
  using MenuRoom::MenuRoom;
  void PreOpen() override;
  void Close() override;

 protected:
  void Wire() override;
  // True the first time that this profile is shown the trophy.
  bool MarkSeen(const std::string& trophy);

 private:
  void ShowHud(bool shown);
};

}  // namespace ashenveil
