// The rules of the bird door, the owl clock, the medicine chest and the stag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level/mg_aftermuseum/rotor_board.h"
#include "game/levels/level/mg_clockmg/clock_board.h"
#include "game/levels/level/mg_hunterpuzzle/tile_board.h"
#include "game/levels/level/mg_medecinemg/card_board.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

TEST(SortingGames, DamagedBoardsAreRefused) {
  ExpectRefusesEdits<RotorBoard>({{"4", "2"}, {"4", "12"}, {"4,", ""}});
  ExpectRefusesEdits<TileBoard>({{"4", "2"}, {"4", "0"}, {"4,", ""}});
  ExpectRefusesEdits<CardBoard>({{"2", "1"}, {"2", "5"}, {"],[", ","}});
  ExpectRefusesEdits<ClockBoard>({{"2.25", "7"}, {"2.25", "null"}, {"[", "[{\"ang\":0},"}});
}

TEST(RotorBoard, ARingMovesItsOwnIconsOneStepOn) {
  RotorBoard board;
  board.Turn(0);
  EXPECT_EQ(board.ToValue().Dump(), "[10,4,5,2,6,11,3,8,1,7,9]");
}

TEST(ClockBoard, NeighboursAreComparedTheShortWayRound) {
  const std::pair<std::array<double, 4>, bool> cases[]{{{0, 0.15, 0.15, 0}, true},
                                                       {{0, 0.1501, 0.15, 0}, false},
                                                       {{3, 3.14, 3.28, 3.42}, true},
                                                       {{0.05, 6.25, 0.05, 6.25}, true}};
  for (const auto& [angles, solved] : cases) {
    Value saved = Value::List();
    for (const double angle : angles) saved.Push(Value::Map({{"ang", angle}}));
    EXPECT_EQ(ClockBoard::FromValue(saved).value().Solved(), solved) << saved.Dump();
  }
}

TEST(TileBoard, OnlyTilesThatShareAnEdgeAreNeighbours) {
  int pairs = 0;
  for (int slot = 0; slot < TileBoard::kTiles; ++slot) {
    for (int other = 0; other < slot; ++other) {
      EXPECT_EQ(TileBoard::ShareEdge(slot, other), TileBoard::ShareEdge(other, slot));
      pairs += TileBoard::ShareEdge(slot, other);
    }
  }
  EXPECT_EQ(pairs, 31);
  EXPECT_TRUE(TileBoard::ShareEdge(10, 18));
  EXPECT_FALSE(TileBoard::ShareEdge(1, 10));  // they touch at a corner
}

// A nest's lamp says whether its own bird sits in it: the start board has two at home, and knob B
// brings the sparrow home as well.
TEST(BirdDoor, LampsBurnOverTheNestsWhoseBirdsAreHome) {
  TestGame game;
  game.Run("jump level win_aftermuseum\n click gmg_smallhall_aftermuseum\n settle");
  const auto lit = [&game] {
    std::vector<int> nests;
    for (int nest = 1; nest <= RotorBoard::kCells; ++nest) {
      const double alp = game.scene()["spr_aftermuseum_lamp_" + std::to_string(nest)].alp();
      EXPECT_TRUE(alp == 0 || alp == 1) << nest << ": " << alp;
      if (alp == 1) nests.push_back(nest);
    }
    return nests;
  };
  EXPECT_EQ(lit(), (std::vector<int>{2, 8}));
  game.Run("click spr_aftermuseum_button_2\n settle");
  EXPECT_EQ(lit(), (std::vector<int>{2, 5, 8}));
}

// An older build could save the win without the door, which the game now marks with it.
TEST(BirdDoor, OpensForAGameThatStoppedRightAfterTheWin) {
  TestGame game;
  game.Run("jump level win_aftermuseum");
  game.game().kx_global.Current().events.at("win_aftermuseum").done = true;
  game.Restart();
  game.Run("resume level");
  EXPECT_TRUE(game.scene()["grm_smallhall_statuepark"].input());
}

// The owl clock's eyes warm as the owls come together and blaze once they agree; a won clock,
// opened again after a restart for its key, still blazes though its board starts afresh.
TEST(OwlClock, AWonClockKeepsItsEyesAlightAfterARestart) {
  TestGame game;
  game.Run("jump level win_clockmg\n click gmg_mansion_clockmg\n settle");
  const Obj eyes = game.scene()["spr_clockmg_owl_e"];
  EXPECT_LT(eyes.alp(), 1);
  game.game().kx_global.Current().events.at("win_clockmg").done = true;
  game.Restart();
  game.Run("resume level\n settle\n call common.GotoRoom(\"mg_clockmg\")\n settle");
  EXPECT_EQ(game.scene()["spr_clockmg_owl_e"].alp(), 1);
}

// Won, the clock's owl plates open as little doors on the rims of their hollows: each keeps its
// height and its hinge edge while its face narrows to nothing, and none falls out across the
// front of the works. Once all four stand open the key lies bare behind its owl.
TEST(OwlClock, ItsPlatesSwingOpenOnTheirHingesAtTheWin) {
  constexpr double kPlateRadius = 78;
  TestGame game;
  game.Run("jump level win_clockmg\n click gmg_mansion_clockmg\n settle");
  std::vector<Obj> plates;
  std::vector<Vec> homes;
  for (int owl = 1; owl <= 4; ++owl) {
    plates.push_back(game.scene()["spr_clockmg_owl_" + std::to_string(owl)]);
    homes.push_back(plates.back().pos());
  }
  game.Run(
      "click obj_clockmg_controller_4_drag\n down spr_clockmg_controller_4_arrow_right\n"
      " wait 1.63\n up\n click obj_clockmg_controller_3_drag\n"
      " down spr_clockmg_controller_3_arrow_left\n wait 1.63\n up\n"
      " click obj_clockmg_controller_2_drag\n down spr_clockmg_controller_2_arrow_right\n"
      " wait 1.63\n up\n click obj_clockmg_controller_1_drag\n"
      " down spr_clockmg_controller_1_arrow_left\n wait 1.63\n up");
  bool narrowed = false;
  for (int tick = 0; tick < 40; ++tick) {
    game.Run("wait 0.07");
    for (size_t owl = 0; owl < plates.size(); ++owl) {
      const Obj& plate = plates[owl];
      if (!plate.visible()) continue;
      const double width = plate.scale().x;
      narrowed = narrowed || (width > 0.05 && width < 0.95);
      EXPECT_NEAR(plate.pos().y, homes[owl].y, 0.5) << plate.name();
      EXPECT_NEAR(plate.scale().y, 1, 0.01) << plate.name();
      // The hinge edge, the outer one, stays where it was on the rim.
      const double side = owl < 2 ? -1 : 1;
      EXPECT_NEAR(plate.pos().x + side * kPlateRadius * width, homes[owl].x + side * kPlateRadius,
                  0.5)
          << plate.name();
    }
  }
  EXPECT_TRUE(narrowed);
  game.Run("settle");
  for (const Obj& plate : plates) EXPECT_FALSE(plate.visible()) << plate.name();
  EXPECT_TRUE(game.scene()["spr_clockmg_silverkey"].visible());
}

}  // namespace
}  // namespace ashenveil
