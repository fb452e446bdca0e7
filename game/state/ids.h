#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ashenveil {

// The menu, the main chapter, the bonus chapter and the replay mode.
enum class LevelId { kMenu, kLevel, kLevelExt, kLevelScr };

// Each level but the menu plays a progress of its own.
enum class ProgressType { kStd, kExt, kScr };
inline constexpr std::array kProgressTypes{ProgressType::kStd, ProgressType::kExt,
                                           ProgressType::kScr};

// The numbers are those of saves and messages.
enum class GameMode { kCasual = 0, kAdvanced = 1, kHardcore = 2, kCustom = 3 };
inline constexpr std::array gamemode_types{"casual", "advanced", "hardcore", "custom"};

std::string ToString(LevelId level);      // "menu", "level", "levelext", "levelscr"
std::string ToString(ProgressType type);  // "std", "ext", "scr"
std::string ToString(GameMode mode);
std::optional<LevelId> ParseLevelId(std::string_view name);
std::optional<ProgressType> ParseProgressType(std::string_view name);
std::optional<GameMode> ParseGameMode(std::string_view name);

LevelId ChapterOf(ProgressType type);
std::optional<ProgressType> ProgressOf(LevelId level);  // nothing for the menu

}  // namespace ashenveil
