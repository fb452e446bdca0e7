// Every figurine and morphing object of both chapters can be found in a play of the game, and the
// two sets earn their achievements.

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/game.h"
#include "game/state/saved_state.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// Plays the main chapter and then the bonus chapter in one game, with a Collector hooked into each
// walk to click what is on screen after every event. Whether a thing is found is read from the
// saved achievements, which the two chapters share, so asking the second collector alone covers
// the finds of both.
struct Collectible {
  std::string object;
  bool figurine;
  // Counts from 1, as in the object's name, while the saved flags count from 0: anm_morphcollect_1
  // is miniature[0].
  int number;
};

std::vector<Collectible> AllCollectibles() {
  std::vector<Collectible> all;
  for (int n = 1; n <= kMiniatureCount; ++n) {
    all.push_back({"anm_morphcollect_" + std::to_string(n), true, n});
  }
  for (int n = 1; n <= kMorphTrashCount; ++n) {
    all.push_back({"anm_simplemorphcollect_" + std::to_string(n), false, n});
  }
  return all;
}

// After every event, the player clicks whatever collectible is on screen.
class Collector {
 public:
  // The hook holds a pointer to this collector, so it must be made before the walk plays and stay
  // in place until the walk is done.
  explicit Collector(Walkthrough& walk) : walk_(walk) {
    walk.after_event = [this](const std::string&) { LookAround(); };
  }

  std::vector<std::string> Missing() const {
    std::vector<std::string> missing;
    for (const Collectible& one : all_) {
      if (!IsCollected(one)) missing.push_back(one.object);
    }
    return missing;
  }

 private:
  bool IsCollected(const Collectible& one) const {
    const AchievementState& state = walk_.player.game().game().kx_global.achievements;
    return one.figurine ? state.miniature[one.number - 1] : state.morphtrash[one.number - 1];
  }

  void LookAround() {
    Player& player = walk_.player;
    if (!player.InChapter()) return;
    for (const Collectible& one : all_) {
      if (IsCollected(one) || !player.scene().Exists(one.object)) continue;
      // An object may exist and still not take a click. That is no failure yet: it is tried again
      // after the next event, and Missing() names it if it is never collected.
      if (!player.game().Try("click " + one.object)["ok"].AsBool()) continue;
      player.Settle();
      EXPECT_TRUE(IsCollected(one)) << "a click on " << one.object << " did not collect it";
    }
  }

  Walkthrough& walk_;
  const std::vector<Collectible> all_ = AllCollectibles();
};

TEST(Collections, AWholeGameFindsEveryFigurineAndMorphingObject) {
  TestGame game;
  Walkthrough main(game, {.skips_videos = true, .wants_tips = false});
  Collector in_main(main);
  main.NewGame();
  main.Play(main.Stretch());

  // The same game goes on, so the finds of the main chapter still count.
  game.Do([&] { game.game().Play(ProgressType::kExt); });
  Walkthrough bonus(game, {.level = LevelId::kLevelExt, .skips_videos = true, .wants_tips = false});
  Collector in_bonus(bonus);
  bonus.Play(bonus.Stretch());

  EXPECT_EQ(in_bonus.Missing(), std::vector<std::string>{});
  const AchievementState& state = game.game().kx_global.achievements;
  EXPECT_TRUE(state.flag.contains("miniature_all"));
  EXPECT_TRUE(state.flag.contains("morph_all"));
}

}  // namespace
}  // namespace ashenveil
