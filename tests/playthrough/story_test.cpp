#include <set>

#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Plays a new game from the intro to the mansion's open door, and gives the tips that came up.
std::vector<std::string> PlayToTheOpenDoor(Walkthrough& walk) {
  std::vector<std::string> tips;
  walk.player.on_sight = [&](const std::string& sight) {
    if (sight.starts_with("str_tutorial_")) tips.push_back(sight.substr(sight.rfind('_') + 1));
  };
  walk.NewGame();
  walk.Play(walk.Stretch("", "clk_logjamdoor"));
  walk.player.on_sight = {};

  walk.player.Run("click grm_entrypoint_mansion\n settle");
  EXPECT_EQ(walk.player.Room(), "rm_mansion");
  return tips;
}

TEST(NewGame, ReachesTheMansionWithTheTutorial) {
  TestGame game;
  Walkthrough walk(game);
  // The remark, the tip and the task's news take turns: two are never in full view together.
  std::set<std::string> together;
  game.app().after_tick = [&] {
    const auto full = [&](const char* name) { return game.scene().Maybe(name).alp() == 1; };
    const bool tip = game.scene().Maybe("int_tutorial").visible() && full("int_tutorial");
    const bool remark = full("int_blackbartext_impl");
    const bool task = full("obj_int_dialog_task");
    if (tip + remark + task < 2) return;
    together.insert(game.scene()["txt_int_blackbartext"].props().text + " " +
                    game.scene()["txt_int_tutorial"].props().text);
  };
  std::vector<std::string> tips = PlayToTheOpenDoor(walk);
  game.app().after_tick = {};
  std::erase(tips, "ach");  // comes whenever a medal does
  EXPECT_THAT(tips,
              ElementsAre("question", "zz", "get", "use", "task", "hint", "deploy", "navigation"));
  EXPECT_THAT(together, IsEmpty());
}

TEST(NewGame, ReachesTheMansionWithoutTipsOrVideos) {
  TestGame game;
  Walkthrough walk(game, {.skips_videos = true, .wants_tips = false});
  EXPECT_THAT(PlayToTheOpenDoor(walk), ElementsAre("question"));
}

TEST(NewGame, ComesBackTheSameAfterEveryEvent) {
  TestGame game;
  Walkthrough walk(game);
  walk.restarts = true;
  EXPECT_THAT(PlayToTheOpenDoor(walk), Contains("navigation"));
}

// A play-through is only worth something if it can fail.
TEST(Player, KnowsWhatIsPossibleAndSaysWhatStopsIt) {
  TestGame game;
  Walkthrough walk(game);
  game.Run("jump level use_carrot");
  EXPECT_THAT(walk.player.PossibleEvents(), UnorderedElementsAre("use_carrot"));
  EXPECT_THAT([&] { walk.player.Play("get_metalrod"); },
              ThrowsMessage<PlayerIsStuck>(HasSubstr("gzz_entrypoint_wagon")));

  game.scene()["spr_entrypoint_wagon_covered"].Hide();
  EXPECT_THAT([&] { walk.Restart(); },
              ThrowsMessage<PlayerIsStuck>(HasSubstr("spr_entrypoint_wagon_covered")));
}

}  // namespace
}  // namespace ashenveil
