/*
 * Plays the bag's close-ups through the whole game: an item is opened from the bar, parts are
 * dragged onto its zones, and what it yields must land in the bar. BagExt jumps to an event, adds
 * the items that the test names and lets the scene settle. From then on the tests send script
 * commands and read the scene, the bar and the progress back through its helpers. Each step ends
 * in a settle or a wait, because the checks read the state as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// The bonus chapter at the moment that item's event is next, with the item and what it takes in
// the bar, as their givers would have left them.
class BagExt {
 public:
  BagExt(const std::string& event, const std::vector<std::string>& items) {
    game.Run("jump levelext " + event);
    game.Do([&] {
      for (const std::string& item : items) {
        // The jump may already have given an item, so only those not yet in the bar are added and
        // none is added twice.
        if (!InBar(item)) game.session().interface.InventoryItemAdd(item);
      }
    });
    game.Run("settle");
  }

  bool InBar(const std::string& item) {
    // The state is asked for afresh on every call, so the answer follows the latest command.
    const Value bar = game.Run("state")["inventory"];
    return std::ranges::count(bar.items(), Value(item)) > 0;
  }
  bool Shows(const std::string& object) { return game.scene()[object].visible(); }
  bool Takes(const std::string& object) {
    // An object can be drawn and still not answer clicks, so being visible alone does not count as
    // takeable.
    return game.scene()[object].visible() && game.scene()[object].input();
  }
  std::string Open() { return game.Run("state")["complex"].AsString(); }
  bool Done(const std::string& event) { return game.session().progress.IsEventDone(event); }

  TestGame game;
};

// Either clasp may go first; only the second opens the valise and shows the pliers.
TEST(ValiseExtTest, OpensWithWhicheverClaspIsSecond) {
  for (const auto& [first, second] : {std::pair{1, 2}, std::pair{2, 1}}) {
    const std::string one = std::to_string(first);
    const std::string two = std::to_string(second);
    SCOPED_TRACE(one);
    // A new game for each order, so that the clasp used in one round cannot help the next.
    BagExt bag("use_claspext1", {"inv_valiseext", "inv_claspext1", "inv_claspext2"});
    bag.game.Run("click inv_valiseext\n settle");
    bag.game.Run("drag inv_claspext" + one + " gfx_valiseext_claspext" + one + "_zone\n settle");
    // After one clasp the picture carries that clasp's number, and after both it is 3 in either
    // order: clasp 2 first gives st_2, then st_3.
    EXPECT_TRUE(bag.Shows("inv_valiseext_st_" + one));
    EXPECT_FALSE(bag.Takes("spr_valiseext_pliersext"));
    EXPECT_FALSE(bag.InBar("inv_claspext" + one));

    bag.game.Run("drag inv_claspext" + two + " gfx_valiseext_claspext" + two + "_zone\n settle");
    EXPECT_TRUE(bag.Shows("inv_valiseext_st_3"));
    EXPECT_FALSE(bag.Shows("inv_valiseext_st_" + one));
    EXPECT_FALSE(bag.game.scene().Exists("anm_valiseext_anm_use_clasp1"));
    EXPECT_TRUE(bag.Takes("spr_valiseext_pliersext"));

    bag.game.Run("click spr_valiseext_pliersext\n settle");
    EXPECT_TRUE(bag.InBar("inv_pliersext"));
    EXPECT_FALSE(bag.InBar("inv_valiseext"));
    EXPECT_EQ(bag.Open(), "");
  }
}

TEST(ValiseExtTest, OneClaspOutlastsARestartAndShowsNoPliers) {
  BagExt bag("use_claspext1", {"inv_valiseext", "inv_claspext1", "inv_claspext2"});
  bag.game.Run("click inv_valiseext\n settle");
  bag.game.Run("drag inv_claspext2 gfx_valiseext_claspext2_zone\n settle");
  bag.game.Restart();
  bag.game.Run("resume levelext");
  // The constructor put the valise straight into the bar rather than through play, so the test
  // puts it there again after the resume.
  bag.game.Do([&] { bag.game.session().interface.InventoryItemAdd("inv_valiseext"); });
  bag.game.Run("settle\n click inv_valiseext\n settle");
  EXPECT_TRUE(bag.Shows("inv_valiseext_st_2"));
  EXPECT_EQ(bag.game.scene()["anm_valiseext_anm_use_clasp2"].alp(), 1);
  EXPECT_FALSE(bag.Takes("spr_valiseext_pliersext"));
}

// Skipped on its first page, the flashback still opens the register on the pages.
TEST(BooksExtTest, ASkippedFlashbackStillLeavesTheRecordsToTake) {
  BagExt bag("use_handext", {"inv_handext"});
  // The register is not among the items passed in, so the jump itself must have given it; nothing
  // below can work without it.
  ASSERT_TRUE(bag.InBar("inv_booksext"));
  bag.game.Run("click inv_booksext\n settle");
  // A fixed wait instead of a settle stops while the flashback is still running, so that there is
  // something to skip.
  bag.game.Run("drag inv_handext gfx_booksext_handext_zone\n wait 4");
  EXPECT_EQ(bag.Open(), "");
  bag.game.Run("click obj_int_dialog_story_skip\n settle");
  EXPECT_TRUE(bag.Done("use_handext"));
  EXPECT_EQ(bag.Open(), "inv_complex_booksext");
  EXPECT_TRUE(bag.Takes("spr_booksext_recordsext"));
  EXPECT_TRUE(bag.Shows("inv_booksext_st_2"));
  // Exactly one play shows that skipping neither loses the music nor starts it again.
  EXPECT_EQ(bag.game.sounds().TimesPlayed("aud_dramatic2_mus"), 1);

  // Shut with the pages still in it, the register hands them over and leaves the bar.
  bag.game.Run("click inv_booksext\n settle");
  EXPECT_TRUE(bag.Done("get_recordsext"));
  EXPECT_TRUE(bag.InBar("inv_recordsext"));
  EXPECT_FALSE(bag.InBar("inv_booksext"));
}

TEST(DullSawExtTest, TheWhetstoneGivesTheSharpSaw) {
  BagExt bag("use_grindstoneext", {"inv_dullsawext", "inv_grindstoneext"});
  bag.game.Run("click inv_dullsawext\n settle");
  bag.game.Run("drag inv_grindstoneext gfx_dullsawext_grindstoneext_zone\n settle");
  EXPECT_TRUE(bag.Shows("inv_dullsawext_st_1"));
  bag.game.Run("click spr_dullsawext_sawext\n settle");
  EXPECT_TRUE(bag.InBar("inv_sawext"));
  EXPECT_FALSE(bag.InBar("inv_dullsawext"));
}

}  // namespace
}  // namespace ashenveil
