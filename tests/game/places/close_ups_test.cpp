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
  game.Run("jump level use_twig_chest\n settle");
  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_need_twig_chest");
  Close();

  game.engine().strings.Set("bbt_look_use_twig_chest", "Prise it.");
  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_need_twig_chest") << "nothing new is said in the same stay";
  Close();

  game.Run(
      "call common.GotoRoom(\"rm_estate\")\n settle\n call common.GotoRoom(\"rm_hunterhome\")\n"
      " settle");
  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_look_use_twig_chest") << "its own line, on the next visit";
}

TEST_F(CloseUpLookTest, ItSpeaksOfTheLockThatStillWaits) {
  game.Run("jump level use_twig_chest\n settle");
  Open("gzz_hunterhome_chest");
  game.Run("drag inv_twig gfx_chest_twig_chest_zone\n settle");
  Close();
  game.Run(
      "call common.GotoRoom(\"rm_estate\")\n settle\n call common.GotoRoom(\"rm_hunterhome\")\n"
      " settle");
  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_need_roller");
}

}  // namespace
}  // namespace ashenveil
