/*
 * Checks what happens when an item is dropped on something, and the remarks, locks, timers and
 * progress records around it. A drop either runs the use of a pending event, opens the gate that
 * leads to one, or counts as wrong, with a sound or a remark. The tests tell these apart by the
 * open close-up, the inventory bar and the count of wrong sounds.
 */
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/remarks.h"
#include "game/rules/smart_hints.h"
#include "game/rules/timers.h"
#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

class ItemUseTest : public RulesTest {
 protected:
  // The coin has two uses, both in the chest.
  void Extend(Session& loading) override {
    for (const std::string tail : {"coin_left", "coin_right"}) {
      const std::string event = "use_" + tail;
      loading.level.progress_names.push_back(event);
      // The handler runs long after this loop, so it holds its own copies of tail and event. The
      // session is held by reference.
      loading.progress.AddHint(event, {.type = HintType::kUse,
                                       .room = "rm_yard",
                                       .zz = "zz_chest",
                                       .zz_gate = "gzz_yard_chest",
                                       .use_place = "gfx_chest_" + tail + "_zone",
                                       .inv_obj = "inv_coin",
                                       .run = [&loading, tail, event] {
                                         // The item is dealt with before the event is marked done.
                                         // Both uses share the coin, which has to stay in the bar
                                         // until the second one.
                                         loading.item_use.ProcessMultiUseAll("coin", tail);
                                         loading.progress.SetEventDone(event);
                                       }});
    }
  }

  void StartWithCoin() {
    StartAt("get_key");
    AddZone("gfx_chest_coin_left_zone", "zz_chest", {-200, -100});
    AddZone("gfx_chest_coin_right_zone", "zz_chest", {200, -100});
  }
  void Drop(const std::string& item, const std::string& target) {
    game.Run("drag " + item + " " + target + "\n settle");
  }
  int WrongSounds() { return game.sounds().TimesPlayed("aud_wrong_apply"); }
};

// The drop on the gate opens the chest because a use of the coin is pending inside. The coin goes
// with its last use, whichever side that is, so the right side is done first here.
TEST_F(ItemUseTest, GateOpensForAPendingUseAndTheLastUseTakesTheItem) {
  StartWithCoin();
  Drop("inv_coin", "gzz_yard_chest");
  EXPECT_EQ(session().navigation.GetCurrentSubRoom(), "zz_chest");

  Drop("inv_coin", "gfx_chest_coin_right_zone");
  EXPECT_TRUE(Done("use_coin_right"));
  EXPECT_TRUE(session().smart_hints.IsInBar("inv_coin"));
  EXPECT_EQ(WrongSounds(), 0);

  // This zone has had its coin, so the same drop is now a wrong one.
  Drop("inv_coin", "gfx_chest_coin_right_zone");
  EXPECT_EQ(WrongSounds(), 1);

  Drop("inv_coin", "gfx_chest_coin_left_zone");
  EXPECT_FALSE(session().smart_hints.IsInBar("inv_coin"));
  // The key in the chest is still to be taken, so the close-up is not complete. Leaving out events
  // of type kGet, it is.
  EXPECT_FALSE(session().progress.ZzCompleteCheck("use_coin_left"));  // the key still lies there
  EXPECT_TRUE(session().progress.ZzCompleteCheckExcept("zz_chest", HintType::kGet));
}

// Both uses are pending, but their zones take no input. The gate then treats the coin as any wrong
// item.
TEST_F(ItemUseTest, GateStaysShutWhileTheTargetIsNotReady) {
  StartWithCoin();
  Get("gfx_chest_coin_left_zone").SetInput(false);
  Get("gfx_chest_coin_right_zone").SetInput(false);
  Drop("inv_coin", "gzz_yard_chest");
  EXPECT_FALSE(session().navigation.IsInSubRoom());
  EXPECT_EQ(WrongSounds(), 1);
}

TEST_F(ItemUseTest, WrongDropsVaryTheirRemarkAndANearMissHasItsOwn) {
  StartAt("use_key");
  // It starts out empty, so the first remark passes. After that a remark may not equal the one
  // just before it.
  std::string last;
  for (int i = 0; i < 8; ++i) {
    Drop("inv_coin", "gfx_shed_key_zone");
    EXPECT_THAT(Remark(), testing::StartsWith("bbt_wrongapply_"));
    EXPECT_NE(Remark(), last);
    last = Remark();
  }

  game.engine().strings.Set("bbt_no_slot", "It has no slot.");
  // An entry here pairs a target with its own remark. The drop then shows that remark and plays no
  // wrong sound, so the count stays at the 8 of the loop.
  session().item_use.use_add["inv_coin"] = {{"gfx_shed_key_zone", "no_slot"}};
  Drop("inv_coin", "gfx_shed_key_zone");
  EXPECT_EQ(Remark(), "bbt_no_slot");
  EXPECT_EQ(WrongSounds(), 8);
}

TEST_F(ItemUseTest, RemarkVariantsKeepTheirTurnOverARestart) {
  const auto next_remark = [this] {
    // The texts are set at every call, so that they are there after the restart too.
    for (const char* key : {"bbt_wind_1", "bbt_wind_2"}) game.engine().strings.Set(key, "Brr.");
    game.Run("call common_impl.ShowBbt(\"wind\", 2)\n wait 2");
    return Remark();
  };
  StartAt("get_coin");
  EXPECT_EQ(next_remark(), "bbt_wind_1");
  // The turn is part of what is saved: variant 1 was shown before the restart, so 2 follows it,
  // and then 1 again.
  game.Restart();
  game.Run("resume level");
  EXPECT_EQ(next_remark(), "bbt_wind_2");
  EXPECT_EQ(next_remark(), "bbt_wind_1");

  session().kx_global.gamemode = GameMode::kCustom;
  // Variant 2 would be next. With texts off nothing new is shown, and the bar keeps the old key.
  session().kx_global.gamemode_custom.text = false;
  EXPECT_EQ(next_remark(), "bbt_wind_1");
}

// The plain lock is not counted: a second Lock(true) returns false, and one Lock(false) undoes
// both. The click is still held back by the custom lock named scene, which has to be lifted on its
// own.
TEST_F(ItemUseTest, EachLockHoldsClicksBackByItself) {
  StartAt("get_coin");
  Locks& locks = session().locks;
  EXPECT_TRUE(locks.Lock(true));
  EXPECT_FALSE(locks.Lock(true));
  locks.LockCustom("scene", true);
  locks.Lock(false);
  game.Run("click 520,520");
  EXPECT_FALSE(Done("get_coin"));

  session().timers.StartTimer("tmr_unlock", 0.1, [] { FAIL() << "a replaced timer fired"; });
  // Starting a timer under a name in use replaces the first, whose 0.1 seconds would otherwise run
  // out and fail the test.
  session().timers.StartTimer("tmr_unlock", 1, [&] { locks.LockCustom("scene", false); });
  game.Run("settle\n click 520,520");
  EXPECT_TRUE(Done("get_coin"));
}

TEST_F(ItemUseTest, UnlistedEventIsTracedAndLeavesNoRecord) {
  StartAt("get_coin");
  game.ExpectError("unexist progress get_moon");
  session().progress.SetEventDone("get_moon");
  EXPECT_FALSE(Done("get_moon"));

  // Puzzle 12 alone is solved, so the count is 1. It would be 2 if puzzle1 were matched as the
  // start of puzzle12, and get_moon adds nothing.
  session().kx_global.achievements.puzzle.insert(12);
  EXPECT_EQ(session().progress.CountRequirements({"puzzle12", "puzzle1", "get_moon"}), 1);
}

}  // namespace
}  // namespace ashenveil
