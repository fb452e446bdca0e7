#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/level_module.h"

namespace ashenveil {

// A goal shown on the task button. It becomes current with `start`, and where it has an `end`, that
// event finishes it.
struct LevelTask {
  std::string start;
  std::string end;
};

struct Relation {
  std::string exitroom;  // of a hidden-object scene: the location that it leads back to
};

// The running level: its tables, its places and their loading.
class Level : public Service {
 public:
  explicit Level(Session& owner);
  void Init() override;

  // The level's module fills these before it calls LevelLoad or MenuLoad.
  std::vector<RoomEntry> room_names;
  std::vector<std::string> progress_names;  // in story order
  std::vector<LevelTask> level_tasks;
  std::map<std::string, Relation> relations;  // by room; scenes write theirs in Init

  // Makes and initialises the rooms, queues the handlers of all that has happened, and enters the
  // saved room or else `start_room`. A replay always enters `start_room`.
  void LevelLoad(const std::string& start_room, const std::optional<Jump>& jump = {});
  // The same for the menu, which has no progress. May be replaced or wrapped.
  std::function<void(bool from_game)> MenuLoad;

  LevelId id() const;
  bool is_inmenunow() const { return id() == LevelId::kMenu; }
  // The running chapter's lists, and how it plays. The menu's tell no story.
  const ChapterRecord& chapter() const;
  const PlayPolicy& policy() const { return chapter().policy; }
  // The half-size videos of its rooms, and of the menu's, which it may borrow.
  std::vector<HalfSizeVideo> videos() const;
  bool is_fromgame() const { return is_fromgame_; }
  bool is_fromreplay() const { return is_fromreplay_; }  // the menu, as a replay has ended

  bool HasRoom(const std::string& name) const;  // in `room_names`
  bool HasEvent(const std::string& event) const;
  // The first of the events that are marked in one step with this one (the chapter's
  // `event_groups`), or else the event itself. A jump lands before it.
  const std::string& FirstOfGroup(const std::string& event) const;

  // Makes a close-up or a complex item known by its name. Its owner keeps it and calls its Init;
  // the level calls its Load.
  void Register(Place& place);
  Place* FindPlace(const std::string& name) const;  // null when there is none
  const std::vector<Place*>& places() const { return places_; }
  // Brings one of the menu's rooms into a chapter, unless it is there; false when there is none.
  bool LoadGuestRoom(const std::string& name);

 private:
  void LoadMenu(bool from_game);
  void InitLevelModules();
  void LoadLevelModules();
  Place& AddRoom(const RoomEntry& entry);
  void ApplyJump(const Jump& jump);
  void ReopenSplitGroups();
  void QueueReplay();
  void CheaterReset() const;

  std::vector<std::unique_ptr<Place>> rooms_;
  std::vector<Place*> places_;
  bool is_fromgame_ = false;
  bool is_fromreplay_ = false;
  bool first_checks_due_ = false;
};

}  // namespace ashenveil
