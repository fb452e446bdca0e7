#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/session.h"

namespace ashenveil {

enum class Hook { kPreOpen, kOpen, kPreClose, kClose };

// The moments around a place's hooks.
enum class HookEvent {
  kPreOpenBefore,
  kPreOpenAfter,
  kOpenBefore,
  kOpenAfter,
  kPreCloseBefore,
  kPreCloseAfter,
  kCloseBefore,
  kCloseAfter,
};

// Going to rooms and close-ups, and knowing where the player is.
class Navigation : public Service {
 public:
  explicit Navigation(Session& owner);
  void Init() override;

  // Records the room as the current one, runs the handlers that wait for it, and fades over to it.
  // An open close-up stays: see CloseViews.
  void GotoRoom(const std::string& room) { goto_room(room, true); }
  // The same for a detour, such as the credits: the current room stays what it is.
  void VisitRoom(const std::string& room) { goto_room(room, false); }
  // What both of them do. May be replaced or wrapped.
  std::function<void(const std::string& room, bool record)> goto_room;
  // To the saved room of the current progress, or to this one when none of the level's is saved.
  void GotoStartRoom(const std::string& room);
  // The room last recorded, from the request on; empty in the menu. The one on screen is
  // RoomSwitcher::GetCurrent. The casket is never recorded, but counts while it is on screen.
  const std::string& GetCurrentRoom() const;
  // A room that is never recorded, however the player gets there (an item dropped on the casket
  // leads there too): the saved room stays the way back out.
  void KeepUnrecorded(std::string room) { unrecorded_.insert(std::move(room)); }
  bool InUnrecordedRoom() const;

  // The close-up flies in from `start`, by default from the pointer.
  void GotoSubRoom(const std::string& subroom, std::optional<Vec> start = {});
  void CloseSubRoom();
  // From the request to open until the request to close; empty for none.
  const std::string& GetCurrentSubRoom() const { return current_zz_; }
  bool IsInSubRoom() const { return !current_zz_.empty(); }
  // Closes the close-up and the complex item, where one is open.
  void CloseViews();

  // The drop test. False while a close-up flies, and unless one is open exactly when the target is
  // said to lie in one.
  bool ApplyObj(const std::string& dragged, const std::string& target, bool in_subroom) const;

  void ZRMeventAdd(HookEvent event, const std::string& place, Callback func);
  void ZRMeventRun(HookEvent event, const std::string& place);
  // Runs a place's hook between its before and after handlers, which run also without a place.
  void RunHook(Hook hook, std::string place);

 private:
  void EnterRoom(std::string room, bool record);

  std::string current_room_;
  std::string current_zz_;
  std::set<std::string> unrecorded_;
  std::map<std::pair<HookEvent, std::string>, std::vector<Callback>> zrm_events_;
};

}  // namespace ashenveil
