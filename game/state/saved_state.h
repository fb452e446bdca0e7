#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/value.h"
#include "game/state/achievement_state.h"
#include "game/state/ids.h"

namespace ashenveil {

// One find in a hidden-object scene. It has a `task` or an `item`, as the scene's panel has.
struct Find {
  std::string task;
  std::string item;
  std::string object;

  bool operator==(const Find&) const = default;
};

struct EventRecord {
  bool done = false;
  bool start = false;

  // Of the win event of a puzzle or a hidden-object scene.
  std::optional<double> skiptimer;  // the part of the skip button's recharge still to run
  Value state;                      // the board; whoever reads it checks it
  std::vector<Find> found;
  std::map<std::string, bool> unmark;  // by marked task: whether it has been uncovered

  bool operator==(const EventRecord&) const = default;
};

struct ProgressCommon {
  bool gamestart = false;      // a run is under way
  bool gamewin = false;        // survives a reset
  std::string currentroom;     // where to resume; empty for the chapter's first room
  std::string currentmaproom;  // the last location entered
  double hinttimer = 0;        // the part of the hint button's recharge still to run
  bool failed_without_hint = false;

  bool operator==(const ProgressCommon&) const = default;
};

struct ProgressRecord {
  ProgressCommon common;
  std::map<std::string, EventRecord> events;
  std::string task_current;  // the level task's id; "none" after the last, empty before the first

  // Null for an event without a record.
  EventRecord* FindEvent(const std::string& event);
  const EventRecord* FindEvent(const std::string& event) const;
  // Started, and not yet done.
  bool IsUnderWay(const std::string& event) const;

  bool operator==(const ProgressRecord&) const = default;
};

// What the custom game mode has switched on, and its recharge times in seconds.
struct CustomMode {
  static constexpr double kShortestRecharge = 15;
  static constexpr double kLongestRecharge = 90;

  bool skip = true;
  bool hint = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool tutorial = true;
  bool tasks = true;
  bool text = true;
  double hint_value = 60;
  double skip_value = 60;

  bool operator==(const CustomMode&) const = default;
};

struct CustomSwitch {
  const char* name;
  bool CustomMode::*member;
};
inline constexpr std::array<CustomSwitch, 8> kCustomSwitches{{
    {"skip", &CustomMode::skip},
    {"hint", &CustomMode::hint},
    {"cursor", &CustomMode::cursor},
    {"plus_inv", &CustomMode::plus_inv},
    {"sparkle_area", &CustomMode::sparkle_area},
    {"tutorial", &CustomMode::tutorial},
    {"tasks", &CustomMode::tasks},
    {"text", &CustomMode::text},
}};

struct Project {
  std::string name;
  std::string version;

  bool operator==(const Project&) const = default;
};

// All that a profile remembers. A default one is a new profile's.
struct SavedState {
  static constexpr int kReplaysPerKind = 13;

  Project project;  // the game that made it
  GameMode gamemode = GameMode::kCasual;
  CustomMode gamemode_custom;
  bool inventory_autohide = false;
  ProgressType currentprogress = ProgressType::kStd;
  std::array<ProgressRecord, kProgressTypes.size()> progress;
  bool bonusunlock = false;  // the player has been told that the bonus chapter is open
  AchievementState achievements;

  std::map<std::string, int> bbt;  // by remark key: the variant whose turn it is, or was last
  int wrongapply = 0;              // the last general wrong-use remark; 0 before the first
  int strategy_guide_page = -1;    // -1 is the contents

  bool is_scr = false;                  // a replay has just ended
  std::string MOD_MASTERSCR_GOTO_ROOM;  // the scene being replayed
  int extra_mg_current = 1;             // the extras' carousels, counted from 1
  int extra_ho_current = 1;

  std::set<std::string> system_with_check;  // phone messages ticked "don't show again"
  bool notification_test = false;

  ProgressRecord& Of(ProgressType type) { return progress[static_cast<size_t>(type)]; }
  const ProgressRecord& Of(ProgressType type) const { return progress[static_cast<size_t>(type)]; }
  ProgressRecord& Current() { return Of(currentprogress); }
  const ProgressRecord& Current() const { return Of(currentprogress); }

  // Whether the custom mode is played with that switch off: SwitchedOff(&CustomMode::text).
  bool SwitchedOff(bool CustomMode::*which) const {
    return gamemode == GameMode::kCustom && !(gamemode_custom.*which);
  }
  // The same for a help that the hardcore mode denies as well.
  bool Allows(bool CustomMode::*which) const {
    return gamemode != GameMode::kHardcore && !SwitchedOff(which);
  }

  // Starts one progress afresh; only that it was once won is kept.
  void ProgressReset(ProgressType type);

  Value ToValue() const;
  // Nothing for what is no saved state at all. A single field of the wrong type or out of range
  // takes its default, a whole progress too, and unknown fields are dropped.
  static std::optional<SavedState> FromValue(const Value& value);
  // The same state in today's shapes, from a file that an earlier build wrote. Anything else is
  // left as it is.
  static Value Upgrade(const Value& stored);
  bool operator==(const SavedState&) const = default;
};

}  // namespace ashenveil
