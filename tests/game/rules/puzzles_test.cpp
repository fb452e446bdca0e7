/*
 * Checks the rules around puzzles: mini-games with a skip button, overlays in a close-up, hidden
 * object scenes and the block on taps. Two bare rooms are added to the test chapter and write down
 * what the rules call on them. The tests then compare that list with the order they expect.
 */
#include "game/interface/interface.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/item_use.h"
#include "game/rules/minigames.h"
#include "game/rules/port.h"
#include "game/rules/puzzle_overlays.h"
#include "game/shell/event_queue.h"
#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

// A bare room that notes what the rules ask of it.
class Board : public Place {
 public:
  // The board keeps a reference to the caller's list, so both rooms and the tests' own handlers
  // write to one list and their order can be compared.
  Board(Session& owner, std::string name, std::vector<std::string>* calls)
      : Place(owner, std::move(name)), calls_(*calls) {}

  void Init() override { scene.Create(name(), Kind::kHolder); }
  void Reset() override { calls_.push_back("Reset"); }
  void Skip() override { calls_.push_back("Skip"); }
  void ItemFound(const std::string& found) override { calls_.push_back(found); }
  // The rules leave the end of a scene to its room. Without this call no dialog would open and the
  // way out would stay shut.
  void HoComplete() override { session.hidden_objects.DialogHo_Show(); }

 private:
  std::vector<std::string>& calls_;
};

class PuzzlesTest : public RulesTest {
 protected:
  void Extend(Session& loading) override {
    Level& level = loading.level;
    level.room_names.push_back(RoomOf<Board>("mg_clock", &calls));
    level.room_names.push_back(RoomOf<Board>("ho_loft", &calls));
    // The relation names the room that the player returns to when the scene is won.
    level.relations["ho_loft"] = {"rm_shed"};
    for (const char* event : {"win_clock", "win_safe", "win_loft"}) {
      level.progress_names.push_back(event);
    }
    // This ties win_safe to the chest's close-up, where the overlay test puts its zones.
    loading.progress.AddHint("win_safe", {.room = "rm_yard", .zz = "zz_chest"});
  }

  void Enter(const std::string& room) {
    game.Do([&] { session().navigation.GotoRoom(room); });
    game.Run("settle");
  }

  std::vector<std::string> calls;
};

// The first show returns true and a later one false, and a second hide in a row returns false.
TEST_F(PuzzlesTest, MiniGameKeepsItsSkipChargeBetweenVisits) {
  StartAt("get_coin");
  Enter("mg_clock");
  MiniGames& minigames = session().minigames;
  EXPECT_TRUE(minigames.MiniGameShow("clock"));
  game.Run("wait 10\n click int_button_reset");
  const double left = session().interface.ButtonSkipGetTime();
  // The charge has to be well under way but not finished, or the comparison after the visit would
  // prove nothing.
  ASSERT_GT(left, 0.1);
  ASSERT_LT(left, 0.99);

  EXPECT_TRUE(minigames.MiniGameHide("clock"));
  EXPECT_FALSE(minigames.MiniGameHide("clock"));
  // These 200 seconds pass outside the game and must not count. The same time spent inside,
  // further down, is enough to make the skip button work.
  game.Run("wait 200");
  EXPECT_FALSE(minigames.MiniGameShow("clock"));
  EXPECT_NEAR(session().interface.ButtonSkipGetTime(), left, 0.05);

  game.Run("wait 200\n click int_button_skip");
  EXPECT_THAT(calls, testing::ElementsAre("Reset", "Skip"));
}

// The overlay is closed in two ways: by a click beside it, and by the back button. Either way no
// mini-game may stay current, and after the back button the lock on using items has to be off.
TEST_F(PuzzlesTest, OverlayOpensClosesAndGoesWithItsCloseUp) {
  StartAt("get_coin");
  AddZone("gfx_chest_win_safe_zone", "zz_chest", {-200, 0});
  const Obj overlay = AddZone("obj_chest_win_safe_zoom", "zz_chest", {});
  session().overlays.mmgZoomInit("win_safe", {.open = [this] { calls.push_back("open"); },
                                              .close = [this] { calls.push_back("close"); }});
  game.Run("click gzz_yard_chest\n settle\n click gfx_chest_win_safe_zone\n settle");
  EXPECT_EQ(session().minigames.current_mg(), "safe");
  EXPECT_TRUE(session().item_use.UseItemLock);

  // This point lies outside the overlay's square of 80 by 80.
  game.Run("click 700,250\n settle");
  EXPECT_EQ(session().minigames.current_mg(), "");
  EXPECT_THAT(calls, testing::ElementsAre("open", "close"));

  game.Run("click gfx_chest_win_safe_zone\n settle");
  game.Run("call common_impl.AndroidBackPressed()\n settle");
  EXPECT_FALSE(overlay.input());
  EXPECT_FALSE(session().item_use.UseItemLock);
  EXPECT_EQ(session().minigames.current_mg(), "");
}

// The list asks for one owl, so the first find is also the last. The room hears of the find, the
// event is done, the dialog opens, and the click on it leads to the reward and on to rm_shed.
TEST_F(PuzzlesTest, LastFindLeadsThroughTheDialogToTheExitRoom) {
  StartAt("get_coin");
  Enter("ho_loft");
  AddZone("spr_loft_win", "", {});
  game.engine().strings.Set("tsk_loft_owl", "Owl");
  HiddenObjects& finds = session().hidden_objects;
  finds.InitHo("loft");
  HoTaskList list;
  Interface::TaskPanelTaskAdd(list, "owl", 1, /*marked=*/false, {});
  session().interface.TaskPanelShow(list);
  AddZone("spr_loft_owl", "ho_loft", {400, 300}).OnDown([&] { finds.HoTaskFind("", "owl"); });
  session().queue.AddSubscriber(
      "win_loft", [this] { calls.push_back("reward"); }, "ho_loft");

  game.Run("settle\n click spr_loft_owl\n settle");
  EXPECT_TRUE(Done("win_loft"));
  game.Run("click 512,384\n settle");
  EXPECT_THAT(calls, testing::ElementsAre("owl", "reward"));
  EXPECT_EQ(session().room.GetCurrent(), "rm_shed");
}

// Two blocks overlap, for 5 and for 0.3 seconds. The shorter one frees the taps when it ends,
// although the longer has more than four seconds to go. Blocks do not add up.
TEST_F(PuzzlesTest, FirstTapBlockToEndFreesTheTaps) {
  StartAt("get_coin");
  session().port.TapDown(5);
  session().port.TapDown(0.3);
  game.Run("click 520,520\n wait 0.4");
  EXPECT_FALSE(Done("get_coin"));
  game.Run("click 520,520");
  EXPECT_TRUE(Done("get_coin"));
}

}  // namespace
}  // namespace ashenveil
