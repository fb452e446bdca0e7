#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// A close-up that waits for something says so as it opens, once each stay in its location, so that
// a lock is never a silent picture.
class CloseUpLookTest : public testing::Test {
 protected:
  std::string Said() { return game.scene()["txt_int_blackbartext"].props().text; }
  void Open(const std::string& gate) { game.Run("click " + gate + "\n settle"); }
  void Close() { game.Run("click obj_int_frame_subroom_button\n settle"); }
  TestGame game;
};

TEST_F(CloseUpLookTest, ALockSaysWhatItNeedsOnceAStay) {
  game.Run("jump level use_coin1\n settle");
  Open("gzz_estate_gig");
  EXPECT_EQ(Said(), "bbt_need_coin1");
  Close();

  game.Run("click gzz_estate_gig\n wait 0.6");
  EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 0) << "nothing is said twice in a stay";
  Close();

  game.engine().strings.Set("bbt_look_use_coin1", "Unscrew it.");
  game.Run(
      "call common.GotoRoom(\"rm_garden\")\n settle\n call common.GotoRoom(\"rm_estate\")\n"
      " settle");
  Open("gzz_estate_gig");
  EXPECT_EQ(Said(), "bbt_look_use_coin1") << "its own line comes first, on the next visit";
}

// Her line goes as soon as the player sets about it, and the next thing waiting has its say.
TEST_F(CloseUpLookTest, EachStepMakesWayForTheLineOfTheNext) {
  game.Run("jump level use_twig_chest\n settle\n click gzz_hunterhome_chest\n wait 1.5");
  ASSERT_EQ(game.scene()["int_blackbartext_impl"].alp(), 1);
  game.Run("drag inv_twig gfx_chest_twig_chest_zone\n wait 0.6");
  EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 0) << "the twig's line is out of date";
  game.Run("settle");
  EXPECT_EQ(Said(), "bbt_need_roller");
}

TEST_F(CloseUpLookTest, AnItemOpenedFromTheBarSaysWhatItWantsToo) {
  game.Run("jump level use_monograme\n settle\n click inv_ericbag\n settle");
  ASSERT_EQ(game.Run("state")["complex"].AsString(), "inv_complex_ericbag");
  EXPECT_EQ(Said(), "bbt_need_monograme");
}

}  // namespace
}  // namespace ashenveil
