#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/value.h"
#include "game/state/ids.h"

namespace ashenveil {

inline constexpr int kMiniatureCount = 12;
inline constexpr int kMorphTrashCount = 28;
inline constexpr std::array kTieredAchievements{"ho_without_hint", "mg_without_skip",
                                                "ho_less_3min"};

// What an achievement in the making keeps from one visit to the next.
struct AchievementRun {
  int counter = 0;
  std::optional<double> time;  // seconds left, while a timed run is on
  std::string scene;           // where that time was left; it counts nowhere else
  bool is_failed = false;
  std::set<std::string> missed;  // scenes whose time ran out

  bool operator==(const AchievementRun&) const = default;
};

struct AchievementState {
  std::set<std::string> flag;              // the single achievements earned
  std::map<std::string, int> counter;      // the highest tier reached; absent is 0
  std::map<std::string, int> counter_std;  // each chapter's share of the running count
  std::map<std::string, int> counter_ext;
  std::map<std::string, AchievementRun> data;

  // Collectibles found. The arrays are indexed by number less one.
  std::array<bool, kMiniatureCount> miniature{};
  std::array<bool, kMorphTrashCount> morphtrash{};
  std::set<int> puzzle;

  // What the player has already been shown in the achievements and collectibles rooms.
  std::set<std::string> done;
  std::set<int> show_miniature;

  // The share of the running counts that a chapter's finds go to.
  std::map<std::string, int>& ShareOf(ProgressType type);
  // Takes a chapter's share out of the tiered counts, and drops all other running data.
  void ForgetChapter(ProgressType type);

  Value ToValue() const;
  static AchievementState FromValue(const Value& value);
  // The same record in today's shapes, from one that an earlier build wrote.
  static Value Upgrade(const Value& stored);
  bool operator==(const AchievementState&) const = default;
};

}  // namespace ashenveil
