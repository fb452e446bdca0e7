#pragma once

#include <map>
#include <set>
#include <string>

#include "game/rules/progress.h"
#include "game/session.h"

namespace ashenveil {

// Inventory items that open into a close-up of their own, and the plus that each wears in the bar:
// bright when something can be done inside it now. Items may be named with or without "inv_".
class ComplexItems : public Service {
 public:
  using Service::Service;
  void Init() override;

  void ShowComplexItem(const std::string& item);  // closes instead, when any is open
  void HideComplexItem();
  bool IsOpen() const;  // fully shown, neither fading in nor out

  void ArrInvPlus();  // lists the actions in each item, once the chapter is loaded
  void CheckInvPlus();
  void CheckInvPlusOnOff(const std::string& item, bool lit);
  // Refreshes the markers behind the event's own handlers.
  void CheckInvPlusAfter(const std::string& event);
  // Shows or hides the markers as the game mode says.
  void UpdateGameMode();

  // The location, close-up, scene, mini-game or complex item that holds the object, or "".
  std::string ObjGetOwnerZzRmMgHo(const std::string& object) const;

 private:
  Obj Marker(const std::string& item) const;

  std::set<std::string> watched_;            // the events that refresh the markers
  std::map<std::string, EventList> events_;  // by item, without "inv_"
};

}  // namespace ashenveil
