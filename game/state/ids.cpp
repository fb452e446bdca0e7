/*
 * Maps the ids to their names and back, and chapters to their progress types, by position in three
 * tables and `gamemode_types`. An enum's value is the index into its table, so the two must keep
 * the same order.
 */
#include "game/state/ids.h"

#include <algorithm>

namespace ashenveil {
namespace {

constexpr std::array kLevelNames{"menu", "level", "levelext", "levelscr"};
constexpr std::array kProgressNames{"std", "ext", "scr"};
// Indexed by `ProgressType`: `kExt` is 1 and gives `kLevelExt`. The menu has no entry, so
// `ProgressOf` finds nothing for it.
constexpr std::array kChapters{LevelId::kLevel, LevelId::kLevelExt, LevelId::kLevelScr};

template <class Id, class Table, class Entry>
std::optional<Id> IndexOf(const Table& table, const Entry& entry) {
  // Names must arrive as `string_view`, which makes this compare text; two `const char*` would
  // compare addresses.
  const auto found = std::find(table.begin(), table.end(), entry);
  if (found == table.end()) return std::nullopt;
  return static_cast<Id>(found - table.begin());
}

}  // namespace

// The index is not checked, so the id has to be one of the enum's own values.
std::string ToString(LevelId level) { return kLevelNames[static_cast<size_t>(level)]; }
std::string ToString(ProgressType type) { return kProgressNames[static_cast<size_t>(type)]; }
std::string ToString(GameMode mode) { return gamemode_types[static_cast<size_t>(mode)]; }

std::optional<LevelId> ParseLevelId(std::string_view name) {
  return IndexOf<LevelId>(kLevelNames, name);
}

std::optional<ProgressType> ParseProgressType(std::string_view name) {
  return IndexOf<ProgressType>(kProgressNames, name);
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
  return IndexOf<GameMode>(gamemode_types, name);
}

LevelId ChapterOf(ProgressType type) { return kChapters[static_cast<size_t>(type)]; }

std::optional<ProgressType> ProgressOf(LevelId level) {
  return IndexOf<ProgressType>(kChapters, level);
}

}  // namespace ashenveil
