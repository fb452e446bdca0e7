#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/rules/progress.h"
#include "game/session.h"

namespace ashenveil {

// Finds a pending event that the player can do now, as near as possible to where they stand.
class SmartHints : public Service {
 public:
  using Service::Service;
  using Found = std::optional<std::string>;
  void Init() override;

  // Once every place has its hint records and the saved state is there. Also wires the background
  // videos, which need the links.
  void SmartHint_Init();
  void SmartHint_Refresh();  // drops the done events from the front of each place's list

  Found SmartHint_GetNearestPrg();
  Found SmartHint_GetNearestPrg_InRoom(const std::string& location) const;
  Found SmartHint_GetNearestPrg_InMgHo(const std::string& place) const;
  // Goes on through the open gates of the location.
  Found SmartHint_GetNearestPrg_Full(const std::string& location) const;

  // Where the open gates lead, without "rm_".
  std::vector<std::string> SmartHint_GetConnectedRooms(const std::string& location,
                                                       const std::string& except = "") const;
  // Items may be named with or without "inv_".
  bool IsInBar(const std::string& item) const;
  bool SmartHint_IsInvItemUsable(const std::string& item) const;
  // Whether its target takes input, and the item that it needs can be dragged.
  bool IsAtHand(const HintRecord& record) const;

  // The links between a location and its close-ups, scenes and mini-games.
  std::string LocationOf(const std::string& place) const;  // "" when it has none
  std::vector<std::string> PlacesOf(const std::string& location) const;

 private:
  Found FirstAvailable(const std::string& place, bool win_needs_gate = false) const;
  Found SmartHint_GetNearestPrg_InSubRoom(const std::string& close_up) const;
  Found SearchBeyond(const std::string& location, std::set<std::string>& visited) const;
  bool IsEntranceOpen(const std::string& place) const;
  size_t StoryPosition(const std::string& event) const;
  bool TakesInput(const std::string& object) const { return scene.Maybe(object).input(); }

  std::map<std::string, EventList> smart_hint_;  // pending events by place, in story order
  std::map<std::string, std::string> location_of_;
  std::map<std::string, std::vector<std::string>> places_of_;
  std::map<std::string, size_t> smart_hint_prg_id_;
};

}  // namespace ashenveil
