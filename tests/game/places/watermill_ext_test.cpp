// The watermill in snow: the lock on its door, the veranda lid, and the way into the mill.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "engine/random.h"
#include "game/levels/levelext/mg_puzzleext/lock_board.h"
#include "game/levels/levelext/rm_watermillext/veranda_board.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using enum Compass;

std::set<Compass> Ways(const LockBoard& board, int part) {
  std::set<Compass> ways;
  for (const Compass side : kCompassPoints) {
    if (board.CanStep(part, side)) ways.insert(side);
  }
  return ways;
}

TEST(LockBoard, AtFirstOnlyTheBottomRightPartMovesAndOnlyUp) {
  const LockBoard board;
  for (int part = 1; part <= LockBoard::kParts; ++part) {
    EXPECT_EQ(Ways(board, part), part == 2 ? std::set{kUp} : std::set<Compass>{}) << part;
  }
}

TEST(LockBoard, TurningChangesOnlyLooseTilesAndCarriesTheOpenSidesRound) {
  LockBoard board;
  const GridCell straight{0, 2};  // open down and up at its start
  ASSERT_TRUE(board.IsOpen(straight, kRight));
  board.Turn(straight);
  EXPECT_TRUE(board.IsOpen(straight, kDown));
  EXPECT_TRUE(board.IsOpen(straight, kUp));
  EXPECT_FALSE(board.IsOpen(straight, kRight));
  for (const GridCell fixed : {GridCell{0, 0}, GridCell{3, 5}, GridCell{1, 2}, GridCell{2, 3}}) {
    const int before = board.RotationAt(fixed);
    board.Turn(fixed);
    EXPECT_EQ(board.RotationAt(fixed), before);
  }
}

// Walks a part along the cells given, turning every loose tile it crosses until it opens the way.
void Walk(LockBoard& board, int part, std::initializer_list<Compass> sides) {
  for (const Compass side : sides) {
    const GridCell from = board.CellOf(part);
    const GridCell to = from + StepOf(side);
    for (int turn = 0; turn < 4 && !board.CanStep(part, side); ++turn) {
      if (!board.IsOpen(from, side)) board.Turn(from);
      if (!board.CanStep(part, side)) board.Turn(to);
      for (int again = 0; again < 4 && !board.CanStep(part, side); ++again) board.Turn(to);
    }
    ASSERT_TRUE(board.CanStep(part, side)) << part;
    board.Step(part, side);
  }
}

TEST(LockBoard, TheMiddleOpensOnlySidewaysAndOnlyTheRightPartsWin) {
  LockBoard board;
  Walk(board, 3, {kRight, kRight});  // above the middle
  for (int turn = 0; turn < 4; ++turn, board.Turn(board.CellOf(3))) {
    EXPECT_FALSE(board.CanStep(3, kDown)) << "into the middle from above";
  }
  Walk(board, 3, {kLeft, kDown, kDown, kRight});
  EXPECT_EQ(board.CellOf(3), LockBoard::TargetOf(3));
  EXPECT_EQ(Ways(board, 3), std::set{kLeft}) << "a part in the middle leaves as it came";

  // Part 1 on the target of part 3 does not count, nor part 3 on that of part 1.
  Walk(board, 3, {kLeft, kUp, kRight});
  Walk(board, 1, {kRight, kUp, kRight});
  Walk(board, 4, {kDown, kDown, kLeft, kLeft});
  Walk(board, 2, {kUp, kUp, kLeft, kLeft});
  EXPECT_EQ(board.CellOf(1), LockBoard::TargetOf(3));
  EXPECT_FALSE(board.Solved());
  board.PlacePartsHome();
  EXPECT_TRUE(board.Solved());
}

TEST(LockBoard, DamagedSavesAreRefused) {
  ExpectRefusesEdits<LockBoard>({{"[4,1]", "[5,1]"},                  // off the board
                                 {"[4,1]", "[4,6]"},                  // two parts on one cell
                                 {"[4,1],", ""},                      // a part missing
                                 {"[1,2,3,1,2,0]", "[2,2,3,1,2,0]"},  // a corner turned
                                 {"[1,2,3,1,2,0]", "[1,2,3,1,2]"},
                                 {"[1,2,3,1,2,0]", "[1,2,3,1,2,4]"}});
}

TEST(VerandaBoard, AShuffleNeverComesOutSolvedAndAPressTurnsOneTileBack) {
  Random random(7);
  for (int deal = 0; deal < 500; ++deal) EXPECT_FALSE(VerandaBoard::Shuffled(random).Solved());

  VerandaBoard board;
  board.shufle_click(5);  // the second tile of the second row, and its four neighbours
  EXPECT_EQ(board.turns, (std::array{0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0}));
  board.Press(0);
  EXPECT_EQ(board.turns[0], 3);
  board.Press(5);
  EXPECT_EQ(board.turns[5], 0);
  ExpectRefuses<VerandaBoard>(
      {"[0,0,0]", "[0,0,0,0,0,0,0,0,0,0,0,4]", "[0,0,0,0,0,0,0,0,0,0,0,-1]"});
}

std::vector<std::string> LockSolution() {
  std::ifstream file("game/levels/levelext/mg_puzzleext/solution.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

bool Done(TestGame& game, const std::string& event) {
  return game.session().progress.IsEventDone(event);
}

// The lock is won by its solution; the door swings open on its screen, the player is taken back
// to the mill, and the door there opens once.
TEST(MillDoorLock, TheSolutionOpensTheDoorAndTheWayIn) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  const std::vector<std::string> lines = LockSolution();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) game.Run(line + "\n settle");
  EXPECT_TRUE(Done(game, "win_puzzleext"));
  EXPECT_TRUE(Done(game, "clk_openinmillext"));
  EXPECT_TRUE(Done(game, "clk_aftergame"));
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_watermillext");
  const Obj door = game.scene()["spr_watermillext_open_door"];
  EXPECT_TRUE(door.visible());
  EXPECT_DOUBLE_EQ(door.alp(), 1);
  EXPECT_FALSE(game.scene()["gmg_watermillext_puzzleext"].visible());
  game.Run("click grm_watermillext_inmillext\n settle");
}

// The last boss home draws both bolts back out of the stone before the door swings, and not a
// move earlier, so the solved lock reads apart from the shut one.
TEST(MillDoorLock, TheLastBossHomeDrawsTheBoltsBack) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  const Obj bolts = game.scene()["anm_puzzleext_bolts"];
  EXPECT_EQ(bolts.clip(), "shut");
  std::vector<std::string> lines = LockSolution();
  ASSERT_FALSE(lines.empty());
  const std::string last = lines.back();
  lines.pop_back();
  for (const std::string& line : lines) game.Run(line + "\n settle");
  EXPECT_FALSE(Done(game, "win_puzzleext"));
  EXPECT_EQ(bolts.clip(), "shut");
  game.Run(last + "\n wait 1.0");
  EXPECT_EQ(bolts.clip(), "draw");
}

// A picked boss wears a ring until it is put down, and each socket lights once its own boss is
// home in it, so the screen tells how far the lock has come.
TEST(MillDoorLock, APickedBossIsRingedAndAHomeBossLightsItsSocket) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  const auto home = [&](int part) {
    return game.scene()["spr_puzzleext_home" + std::to_string(part)].visible();
  };
  const Obj pick = game.scene()["spr_puzzleext_pick"];
  for (int part = 1; part <= LockBoard::kParts; ++part) EXPECT_FALSE(home(part)) << part;
  EXPECT_FALSE(pick.visible());

  game.Run("click spr_puzzleext_lock2\n settle");
  EXPECT_TRUE(pick.visible());
  EXPECT_EQ(pick.pos(), game.scene()["spr_puzzleext_lock2"].pos());
  game.Run("click spr_puzzleext_lock2\n settle");
  EXPECT_FALSE(pick.visible());

  const std::vector<std::string> lines = LockSolution();
  ASSERT_GT(lines.size(), 40u);
  for (size_t line = 0; line < 40; ++line) game.Run(lines[line] + "\n settle");
  const std::optional<LockBoard> board =
      LockBoard::FromValue(game.session().kx_global.Current().events["win_puzzleext"].state);
  ASSERT_TRUE(board);
  int at_home = 0;
  for (int part = 1; part <= LockBoard::kParts; ++part) {
    const bool there = board->CellOf(part) == LockBoard::TargetOf(part);
    at_home += there;
    EXPECT_EQ(home(part), there) << part;
  }
  EXPECT_GT(at_home, 0);
  EXPECT_LT(at_home, LockBoard::kParts);
}

// The picture in the door goes straight on into the lock's game, and the door's close-up is gone.
TEST(MillDoorLock, ThePictureInTheDoorLeadsStraightIntoTheGame) {
  TestGame game;
  game.Run("jump levelext use_puzzleext\n click gzz_watermillext_watermilldoorext\n settle");
  // The workshop's two pieces are not given in this build, so the picture is made whole here.
  game.Do([&] { game.scene()["inv_puzzleext"].SetDrag(true); });
  game.Run("drag inv_puzzleext gfx_watermilldoorext_puzzleext_zone\n settle");
  EXPECT_TRUE(Done(game, "use_puzzleext"));
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_puzzleext");
  EXPECT_EQ(game.session().subroom.current(), "");
  game.Run("click grm_puzzleext_watermillext\n settle");
  EXPECT_FALSE(game.scene()["gzz_watermillext_watermilldoorext"].visible());
  EXPECT_TRUE(game.scene()["spr_watermillext_mmg"].visible());
  EXPECT_TRUE(game.scene()["gmg_watermillext_puzzleext"].visible());
}

// A reset lays the lock out as it starts, and saves that at once; the veranda's deals a new board.
TEST(MillDoorLock, AResetStartsBothPuzzlesAfreshAndSavesThem) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  for (int line = 0; line < 6; ++line) game.Run(LockSolution()[line] + "\n settle");
  game.Run("click obj_int_button_reset\n settle");
  const auto lock = [&] {
    return LockBoard::FromValue(game.session().kx_global.Current().events["win_puzzleext"].state);
  };
  ASSERT_TRUE(lock());
  EXPECT_EQ(lock()->ToValue(), LockBoard().ToValue());
  EXPECT_EQ(game.scene()["spr_puzzleext_lock3"].pos(), (Vec{199, 139}));

  game.Run("jump levelext win_verandaext\n click gzz_watermillext_verandaext\n settle");
  game.Run("click gfx_verandaext_win_verandaext_zone\n settle");
  const auto veranda = [&] {
    return VerandaBoard::FromValue(
        game.session().kx_global.Current().events["win_verandaext"].state);
  };
  ASSERT_TRUE(veranda());
  game.Run("click obj_int_button_reset\n settle");
  ASSERT_TRUE(veranda());
  EXPECT_FALSE(veranda()->Solved());
  for (int tile = 0; tile < VerandaBoard::kTiles; ++tile) {
    EXPECT_NEAR(game.scene()["spr_verandaext_a_" + std::to_string(tile + 1)].ang(),
                veranda()->turns[tile] * kPi / 2, 1e-9);
  }
}

// A quit between the win and the door leaves the game's gate open, and going in opens the door.
TEST(MillDoorLock, AQuitBeforeTheDoorOpensIsMendedOnTheNextVisit) {
  TestGame game;
  game.Run("jump levelext clk_openinmillext");
  ASSERT_TRUE(Done(game, "win_puzzleext"));
  EXPECT_FALSE(game.scene()["grm_watermillext_inmillext"].visible());
  game.Run("click gmg_watermillext_puzzleext\n settle");
  EXPECT_TRUE(Done(game, "clk_openinmillext"));
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_watermillext");
  EXPECT_TRUE(game.scene()["grm_watermillext_inmillext"].visible());
}

TEST(MillDoorLock, TheSkipKeepsTheTilesAndHoldsTheLockUntilTheWin) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  game.Run("click spr_puzzleext_cell2_1\n settle");
  const double turned = game.scene()["spr_puzzleext_cell2_1"].ang();
  game.Run("wait 200\n click obj_int_button_skip_button\n wait 0.2");
  EXPECT_TRUE(game.session().locks.locked());
  EXPECT_FALSE(Done(game, "win_puzzleext"));
  game.Run("wait 0.3");
  EXPECT_DOUBLE_EQ(game.scene()["spr_puzzleext_cell2_1"].ang(), turned);
  game.Run("settle");
  EXPECT_TRUE(Done(game, "clk_openinmillext"));
}

TEST(MillDoorLock, ALeftGameComesBackAsItWasAlsoAfterARestart) {
  TestGame game;
  game.Run("jump levelext win_puzzleext\n click gmg_watermillext_puzzleext\n settle");
  for (int line = 0; line < 6; ++line) game.Run(LockSolution()[line] + "\n settle");
  const Value board = game.session().kx_global.Current().events["win_puzzleext"].state;
  game.Run("click grm_puzzleext_watermillext\n settle\n click gmg_watermillext_puzzleext\n settle");
  EXPECT_EQ(LockBoard::FromValue(board)->CellOf(3), (GridCell{1, 1}));
  const Vec part = game.scene()["spr_puzzleext_lock3"].pos();
  game.Restart();
  game.Run("resume levelext\n settle");
  if (game.session().room.GetCurrent() != "mg_puzzleext") {
    game.Run("click gmg_watermillext_puzzleext\n settle");
  }
  EXPECT_EQ(game.scene()["spr_puzzleext_lock3"].pos(), part);
}

// The beetle's swarm is heard only inside the willow's close-up, and never once the mitten has
// moved it.
TEST(MillWillow, TheInsectsAreHeardInTheCloseUpUntilTheMitten) {
  TestGame game;
  game.Run(
      "jump levelext use_mittenext\n call interface.InventoryItemAdd(\"inv_mittenext\")\n settle");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_insect_env"));
  game.Run("click gzz_watermillext_treeext\n settle");
  EXPECT_TRUE(game.sounds().IsPlaying("aud_insect_env"));
  game.Run("drag inv_mittenext gfx_treeext_mittenext_zone\n settle");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_insect_env"));
  game.Run("click spr_treeext_claspext1\n settle");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_insect_env"));
}

// The veranda lid: the sun opens its picture over the close-up, and the board outlasts a restart.
TEST(VerandaLid, TheSunOpensThePictureAndItsBoardOutlastsARestart) {
  TestGame game;
  game.Run("jump levelext use_sunext\n call interface.InventoryItemAdd(\"inv_sunext\")\n settle");
  game.Run("click gzz_watermillext_verandaext\n settle");
  game.Run("drag inv_sunext gfx_verandaext_sunext_zone\n settle");
  EXPECT_TRUE(game.scene()["obj_verandaext_win_verandaext_zoom"].visible());
  const auto saved = [&] {
    return VerandaBoard::FromValue(
        game.session().kx_global.Current().events["win_verandaext"].state);
  };
  ASSERT_TRUE(saved());
  int tile = 0;
  while (saved()->turns[tile] == 0) ++tile;
  game.Run("click spr_verandaext_a_" + std::to_string(tile + 1) + "\n settle");
  const VerandaBoard left = *saved();
  game.Restart();
  game.Run("resume levelext\n click gzz_watermillext_verandaext\n settle");
  game.Run("click gfx_verandaext_win_verandaext_zone\n settle");
  EXPECT_EQ(saved()->turns, left.turns);
  EXPECT_NEAR(game.scene()["spr_verandaext_a_" + std::to_string(tile + 1)].ang(),
              left.turns[tile] * kPi / 2, 1e-9);
}

}  // namespace
}  // namespace ashenveil
