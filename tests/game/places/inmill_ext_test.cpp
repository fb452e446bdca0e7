// Inside the mill in snow: the two green eyes open the lodgings door, in either order.

#include <gtest/gtest.h>

#include <fstream>

#include "game/rules/progress.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

struct EyeOrder {
  const char* first;
  const char* second;
  const char* room_eye;  // the room's sprite of the first eye
};

class LodgingsDoor : public ::testing::TestWithParam<EyeOrder> {};

void PutEye(TestGame& game, const std::string& eye) {
  game.Run("drag inv_" + eye + " gfx_lodgingsext_" + eye + "_zone\n settle");
}

TEST_P(LodgingsDoor, OneEyeWaitsInItsSocketAndTheSecondOpensTheDoor) {
  const EyeOrder order = GetParam();
  TestGame game;
  game.Run(
      "jump levelext use_greeneyeext1\n call interface.InventoryItemAdd(\"inv_greeneyeext1\")");
  game.Run("settle\n click gzz_inmillext_lodgingsext\n settle");
  PutEye(game, order.first);
  EXPECT_EQ(game.session().subroom.current(), "zz_lodgingsext");
  EXPECT_TRUE(game.scene()[order.room_eye].visible());
  EXPECT_FALSE(game.scene()["gho_inmillext_inpantryext"].visible());
  EXPECT_TRUE(game.scene()["spr_inmillext_zz_door_2"].visible());

  PutEye(game, order.second);
  EXPECT_EQ(game.session().subroom.current(), "");
  const auto opened = [&] {
    EXPECT_TRUE(game.scene()["anm_inmillext_anim_open_door"].visible());
    EXPECT_FALSE(game.scene()["spr_inmillext_zz_door_2"].visible());
    EXPECT_FALSE(game.scene()["spr_inmillext_left_eye"].visible());
    EXPECT_FALSE(game.scene()["spr_inmillext_right_eye"].visible());
    EXPECT_FALSE(game.scene()["obj_inmillext_microclick_4"].input());
    EXPECT_TRUE(game.scene()["gho_inmillext_inpantryext"].visible());
  };
  opened();
  game.Restart();
  game.Run("resume levelext\n settle");
  opened();
}

INSTANTIATE_TEST_SUITE_P(
    EitherOrder, LodgingsDoor,
    ::testing::Values(EyeOrder{"greeneyeext1", "greeneyeext2", "spr_inmillext_right_eye"},
                      EyeOrder{"greeneyeext2", "greeneyeext1", "spr_inmillext_left_eye"}));

// The miller's hammer waits behind the hatch in the lodgings door: the room shows it only once the
// ring has opened the hatch, keeps that over a restart, and shows the hatch empty once it is taken.
TEST(InmillHatch, TheRoomShowsTheHammerOnlyWhileTheOpenHatchHoldsIt) {
  TestGame game;
  game.Run("jump levelext use_ringext\n click gzz_inmillext_lodgingsext\n settle");
  const auto room_shows = [&](bool hatch_open, bool hammer) {
    EXPECT_EQ(game.scene()["spr_inmillext_hatch_open"].visible(), hatch_open);
    EXPECT_EQ(game.scene()["spr_inmillext_hammer"].visible(), hammer);
  };
  room_shows(false, false);
  game.Run("drag inv_ringext gfx_lodgingsext_ringext_zone\n settle");
  room_shows(true, true);
  game.Restart();
  game.Run("resume levelext\n settle");
  room_shows(true, true);
  if (game.session().subroom.current() != "zz_lodgingsext") {
    game.Run("click gzz_inmillext_lodgingsext\n settle");
  }
  game.Run("click spr_lodgingsext_hammerext\n settle");
  room_shows(true, false);
}

// The propeller opens the first aircraft without a jump in its sway.
TEST(InmillCeiling, TheOpenedAircraftSwaysOnFromTheSameFrame) {
  TestGame game;
  game.Run("jump levelext use_propellerext\n click gzz_inmillext_cellingext\n settle");
  const Obj shut = game.scene()["anm_inmillext_anim_static_aircraft1_close"];
  const Obj opened = game.scene()["anm_inmillext_anim_static_aircraft1_copen"];
  game.Run("drag inv_propellerext gfx_cellingext_propellerext_zone");
  int last_frame = 0;
  for (int tick = 0; tick < 600 && shut.Exists(); ++tick) {
    last_frame = shut.frame();
    game.Run("wait 0.016");
  }
  ASSERT_FALSE(shut.Exists());
  EXPECT_TRUE(opened.visible());
  EXPECT_TRUE(opened.IsPlaying());
  EXPECT_NEAR(opened.frame(), last_frame, 2);
}

// The pantry: the corks count down one line, each cork by its own name, and a restart between
// two of them keeps the count; the win gives the hand and shuts the way in.
TEST(MillPantry, TheCorksCountDownOneLineAndTheWinGivesTheHand) {
  TestGame game;
  game.Run("jump levelext win_inpantryext\n click gho_inmillext_inpantryext\n settle");
  game.Run("click spr_inpantryext_kkk_mull");
  EXPECT_FALSE(game.Try("click spr_inpantryext_kkk_mull")["ok"].AsBool()) << "found only once";
  game.Run("settle");
  const auto corks_found = [&] {
    int found = 0;
    for (const auto& find : game.session().kx_global.Current().events["win_inpantryext"].found) {
      found += find.task == "kkk";
    }
    return found;
  };
  EXPECT_EQ(corks_found(), 1);
  game.Restart();
  game.Run("resume levelext\n settle");
  if (game.session().room.GetCurrent() != "ho_inpantryext") {
    game.Run("click gho_inmillext_inpantryext\n settle");
  }
  EXPECT_FALSE(game.scene().Maybe("spr_inpantryext_kkk_mull").Exists());
  EXPECT_EQ(corks_found(), 1);

  std::ifstream file("game/levels/levelext/ho_inpantryext/solution.txt");
  for (std::string line; std::getline(file, line);) {
    if (line.find("kkk_mull\n") == std::string::npos &&
        game.scene().Maybe(line.substr(6)).Exists()) {
      game.Run(line + "\n settle");
    }
  }
  game.Run("wait 2\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_inpantryext"));
  game.Run("click obj_int_dialog_ho_button\n settle");
  const Value state = game.Run("state");
  EXPECT_EQ(state["room"].AsString(), "rm_inmillext");
  EXPECT_NE(state["inventory"].Dump().find("inv_handext"), std::string::npos);
  const Obj gate = game.scene().Maybe("gho_inmillext_inpantryext");
  EXPECT_FALSE(gate.Exists() && gate.visible());
}

}  // namespace
}  // namespace ashenveil
