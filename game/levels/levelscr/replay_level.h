#pragma once

#include <map>
#include <string>

#include "game/frames/chapter.h"

namespace ashenveil {

// Plays one scene or mini-game of a chapter again, apart from the story, under its replay name.
// It holds them all, with no location and no inventory, and enters the one it is started with.
class ReplayLevel : public Chapter {
 public:
  explicit ReplayLevel(Session& owner) : Chapter(owner, LevelId::kLevelScr) {}

  static const ChapterTable& Table();

  void Start(const StartParam& param) override;
  // The scene of the chapter that the place belongs to, under the replay's token.
  void LoadScene(const std::string& place) override;

 private:
  // The hub first, then every scene and mini-game that this build has, in the carousels' order.
  void FillTables();
  // The HUD as the load has left it, for the room that is replayed.
  void ShowHud(const std::string& room);

  std::map<std::string, std::string> scenes_;  // by room: the folder of the original
};

}  // namespace ashenveil
