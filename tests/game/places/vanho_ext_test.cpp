// The painted van in the marsh: three covers, the quilt's two poses, and the boots for the win.

#include <gtest/gtest.h>

#include <fstream>

#include "game/rules/progress.h"
#include "game/shell/room_switcher.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

void EnterVan(TestGame& game) { game.Run("call common.GotoRoom(\"ho_vanhoext\")\n settle"); }

// Once the puppet is found the quilt lies flat, also after a restart, and the rest of the list
// wins the boots.
TEST(PaintedVan, TheQuiltLiesFlatAfterThePuppetAndTheListWinsTheBoots) {
  TestGame game;
  game.Run("jump levelext win_vanhoext");
  EnterVan(game);
  const Obj puppet = game.scene()["spr_vanhoext_fff"];
  EXPECT_FALSE(game.Try("click spr_vanhoext_fff")["ok"].AsBool()) << "under the quilt";
  game.Run("click obj_vanhoext_fff_unmark\n settle");
  EXPECT_DOUBLE_EQ(puppet.alp(), 0) << "the clip shows it";
  game.Run("click spr_vanhoext_fff\n settle");
  const auto flat = [&] {
    const Obj quilt = game.scene()["anm_vanhoext_anim_anim_pled"];
    EXPECT_EQ(quilt.clip(), "anim_pled1");
    EXPECT_FALSE(quilt.IsPlaying());
  };
  flat();
  game.Restart();
  game.Run("resume levelext\n settle");
  if (game.session().room.GetCurrent() != "ho_vanhoext") EnterVan(game);
  flat();
  EXPECT_FALSE(game.scene().Maybe("spr_vanhoext_fff").Exists());

  std::ifstream file("game/levels/levelext/ho_vanhoext/solution.txt");
  for (std::string line; std::getline(file, line);) {
    const Obj target = game.scene().Maybe(line.substr(line.find(' ') + 1));
    if (target.Exists() && target.input()) game.Run(line + "\n settle");
  }
  game.Run("wait 2\n settle");
  EXPECT_TRUE(game.session().progress.IsEventDone("win_vanhoext"));
}

// The lantern and the picture knocked down end their clips as still pictures in the places they
// fell to, and stay there after a restart.
TEST(PaintedVan, TheFallenLanternAndPictureStayWhereTheyFell) {
  TestGame game;
  game.Run("jump levelext win_vanhoext");
  EnterVan(game);
  const auto shown = [&](const std::string& name) {
    const Obj thing = game.scene().Maybe(name);
    return thing.Exists() && thing.visible() && thing.alp() == 1;
  };
  for (const char* still : {"spr_vanhoext_fallen_lantern", "spr_vanhoext_lantern_wire",
                            "spr_vanhoext_fallen_picture"}) {
    EXPECT_FALSE(shown(still)) << still << " before the fall";
  }
  game.Run("click obj_vanhoext_ggg_unmark\n settle\n click obj_vanhoext_eee_unmark\n settle");
  const auto fallen = [&] {
    EXPECT_FALSE(game.scene().Exists("anm_vanhoext_anim_anim_fonarik"));
    EXPECT_FALSE(game.scene().Exists("anm_vanhoext_anim_anim_paper"));
    for (const char* still : {"spr_vanhoext_fallen_lantern", "spr_vanhoext_lantern_wire",
                              "spr_vanhoext_fallen_picture"}) {
      EXPECT_TRUE(shown(still)) << still;
    }
    EXPECT_TRUE(game.scene()["spr_vanhoext_ggg"].input()) << "the book it hid";
    EXPECT_TRUE(game.scene()["spr_vanhoext_eee"].input()) << "the map it hid";
  };
  fallen();
  game.Restart();
  game.Run("resume levelext\n settle");
  if (game.session().room.GetCurrent() != "ho_vanhoext") EnterVan(game);
  fallen();
}

}  // namespace
}  // namespace ashenveil
