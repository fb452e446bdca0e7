// The driver's jump lands before any event of a chapter, and a player can go on from there.

#include <algorithm>

#include "game/rules/progress.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

// Whether the event waits for the player's own move: a win, or a press or drop on a target that
// takes it. An event that comes along with another's animation does not, and play never stops
// before it.
bool WaitsForAMove(Player& player, const std::string& event) {
  if (!std::ranges::count(player.PossibleEvents(), event)) return false;
  if (event.starts_with("win_")) return true;
  const HintRecord& hint = *player.session().progress.FindHint(event);
  const Obj target = player.scene()[hint.type == HintType::kGet ? hint.get_obj : hint.use_place];
  return target.input() && target.Handler(Slot::kDown);
}

class Jumps : public testing::TestWithParam<LevelId> {};

// Events that are marked in one step have no state between them, so a jump to a later one of them
// lands before the first: all that is undone before the event then comes just before it. A first
// visit, and what follows it on entering, is done as soon as the jump arrives.
TEST_P(Jumps, LandBeforeEveryEventOfTheChapterAndPlayOnFromThere) {
  TestGame game;
  Walkthrough walk(game, {.level = GetParam(), .skips_videos = true, .wants_tips = false});
  Player& player = walk.player;
  walk.NewGame();
  const EventList story = walk.Stretch();
  const std::string chapter = ToString(GetParam());
  int played = 0;
  for (auto event = story.begin(); event != story.end(); ++event) {
    SCOPED_TRACE("jump " + chapter + " " + *event);
    game.Run("jump " + chapter + " " + *event);
    ASSERT_TRUE(player.InChapter());
    const auto is_done = [&](const std::string& other) { return player.IsDone(other); };
    const auto first_undone = std::find_if_not(story.begin(), event + 1, is_done);
    EXPECT_TRUE(std::all_of(story.begin(), first_undone, is_done));
    if (first_undone == event + 1) continue;  // the arrival did it
    EXPECT_TRUE(std::none_of(first_undone, event + 1, is_done));
    if (!WaitsForAMove(player, *first_undone)) continue;
    try {
      walk.Play({first_undone, event + 1});
      ++played;
    } catch (const PlayerIsStuck& stuck) {
      ADD_FAILURE() << stuck.what();
    }
  }
  EXPECT_GT(played, std::ssize(story) / 2);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Jumps, testing::Values(LevelId::kLevel, LevelId::kLevelExt),
                         [](const auto& row) { return ToString(row.param); });

}  // namespace
}  // namespace ashenveil
