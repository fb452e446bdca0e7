/*
 * Covers the marsh's two puzzles, first as bare boards and then inside the running game. The board
 * tests pin down how moves spread, when a walk is stuck and which saves are refused. The MarshTest
 * cases jump to an event, play a puzzle from its solution file or by single clicks, and look at
 * the scene and progress that follow. Several restart the game in between, so that what they check
 * has to come from the saved state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/scene.h"
#include "game/levels/levelext/rm_margeext/disc_board.h"
#include "game/levels/levelext/rm_margeext/knot_board.h"
#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// Whether some walk from this board visits every knot.
bool Walkable(const KnotBoard& board) {
  // A depth-first search: every allowed knot is tried in turn and the search goes on from there.
  // It ends because a visited knot is never free again, so each step leaves fewer to visit.
  if (board.Solved()) return true;
  for (int row = 1; row <= board.RowCount(); ++row) {
    for (int column = 1; column <= board.ColumnCount(); ++column) {
      if (!board.CanMove(row, column)) continue;
      // The move is made on a copy, so a branch that fails leaves this board as it was for the
      // next try.
      KnotBoard next = board;
      next.Move(row, column);
      if (Walkable(next)) return true;
    }
  }
  return false;
}

TEST(KnotBoardTest, TheWagonsKnotsCanBeWalkedThroughButACarelessWalkSticks) {
  EXPECT_TRUE(Walkable(KnotBoard::Start()));
  KnotBoard careless;
  for (const auto& [row, column] : {std::pair{2, 5}, {2, 3}, {4, 3}, {4, 5}}) {
    ASSERT_TRUE(careless.CanMove(row, column));
    careless.Move(row, column);
  }
  EXPECT_TRUE(careless.Stuck());
}

TEST(KnotBoardTest, AMoveReachesTheNextTwoFreeKnotsEachWay) {
  // Each X is a knot, and rows and columns count from 1. From (1,1) the move reaches (1,2) and
  // (1,3) to the right and (2,1) and (3,1) below, while (4,1) is a third knot down and stays free.
  KnotBoard board = KnotBoard::FromPattern({"XXXXX", "X", "X", "X"});
  board.Move(1, 1);
  EXPECT_EQ(board.rows[0], (std::vector<int>{KnotBoard::kLast, 1, 1, 3, 3}));
  EXPECT_EQ(board.At(3, 1), KnotBoard::kReachable);
  EXPECT_EQ(board.At(4, 1), KnotBoard::kFree);
  // Visited knots are jumped, and what the last move reached but this one does not is free again.
  board.Move(1, 3);
  // From (1,3) the left side offers only (1,2), since (1,1) is done, and the right side offers
  // (1,4) and (1,5).
  EXPECT_EQ(board.rows[0], (std::vector<int>{KnotBoard::kDone, 1, KnotBoard::kLast, 1, 1}));
  EXPECT_EQ(board.At(3, 1), KnotBoard::kFree);
  EXPECT_FALSE(board.CanMove(3, 1));
}

TEST(KnotBoardTest, AWalkWithNowhereToGoIsStuck) {
  // Gaps and empty rows are jumped, so (1,1) reaches both (1,3) and (3,1). Going to (1,3) leaves
  // only the visited (1,1) in its row and nothing in its column, with (3,1) still unvisited.
  KnotBoard board = KnotBoard::FromPattern({"X.X", "", "X"});
  board.Move(1, 1);
  board.Move(1, 3);
  EXPECT_TRUE(board.Stuck());
}

TEST(KnotBoardTest, DamagedSavesAreRefused) {
  // Among these are a board with a single row, a first row that is too short, a knot where the
  // wagon has a gap, and a knot value of 4.
  ExpectRefuses<KnotBoard>({"[[3,-1,3,3]]",
                            "[[3,-1,3],[-1,3,3,-1,3],[3,3,-1,3],[-1,-1,3,-1,3],[3,-1,3,3]]",
                            "[[3,3,3,3],[-1,3,3,-1,3],[3,3,-1,3],[-1,-1,3,-1,3],[3,-1,3,3]]",
                            "[[2,-1,2,3],[-1,3,3,-1,3],[3,3,-1,3],[-1,-1,3,-1,3],[3,-1,3,3]]",
                            "[[4,-1,3,3],[-1,3,3,-1,3],[3,3,-1,3],[-1,-1,3,-1,3],[3,-1,3,3]]"});
}

TEST(DiscBoardTest, SixteenClicksAndOnlyTheseOpenTheLock) {
  DiscBoard board;
  // The clicks add up to 4 + 1 + 4 + 5 + 2 = 16; disc 4 is moved only through links, if at all.
  for (const auto& [disc, clicks] : {std::pair{1, 4}, {2, 1}, {3, 4}, {5, 5}, {6, 2}}) {
    for (int i = 0; i < clicks; ++i) board.Turn(disc);
  }
  EXPECT_TRUE(board.Solved());
  // A linked disc's own link is not followed.
  DiscBoard once;
  once.Turn(1);
  // Discs count from 1 and steps from 0, so a click on disc 1 moves steps[0] and, by its link,
  // steps[1]. Had the link been followed further, another disc would have moved too.
  EXPECT_EQ(once.steps, (DiscBoard::Steps{3, 4, 2, 0, 1, 4}));
  // A save needs exactly six steps, each from 0 to 5.
  ExpectRefuses<DiscBoard>({"[2,3,2,0,1]", "[2,3,2,0,1,6]", "[2,3,2,0,1,-1]", "[2,3,2,0,1,4,0]"});
}

class MarshTest : public testing::Test {
 protected:
  void Play(const std::string& solution) {
    // One script command to a line, with the path taken from the working directory. A file that
    // cannot be opened plays no moves, and the test then fails at its later checks.
    std::ifstream moves("game/levels/levelext/rm_margeext/" + solution);
    for (std::string move; std::getline(moves, move);) game.Run(move);
  }
  bool Done(const std::string& event) { return game.session().progress.IsEventDone(event); }

  TestGame game;
};

TEST_F(MarshTest, TheKnotsOpenTheWagonForItsScene) {
  game.Run("jump levelext win_vanext\n click gzz_margeext_vanext\n settle");
  game.Run("click gfx_vanext_win_vanext_zone\n settle");
  Play("vanext.solution.txt");
  game.Run("settle");
  EXPECT_TRUE(Done("win_vanext"));
  EXPECT_EQ(game.session().navigation.GetCurrentSubRoom(), "");
  EXPECT_TRUE(game.scene()["gho_margeext_vanhoext"].visible());
  EXPECT_FALSE(game.scene()["gzz_margeext_vanext"].visible());
}

TEST_F(MarshTest, AHalfWalkedBoardComesBackAfterARestart) {
  game.Run("jump levelext win_vanext\n click gzz_margeext_vanext\n settle");
  game.Run("click gfx_vanext_win_vanext_zone\n settle");
  game.Run("click obj_vanext_node_1_1\n settle\n click obj_vanext_node_1_3\n settle");
  // A copy taken before the restart, to hold against what the resumed game loads.
  const Value saved = game.session().kx_global.Current().events["win_vanext"].state;
  game.Restart();
  game.Run(
      "resume levelext\n click gzz_margeext_vanext\n settle\n click gfx_vanext_win_vanext_zone\n "
      "settle");
  EXPECT_EQ(game.session().kx_global.Current().events["win_vanext"].state, saved);
  EXPECT_EQ(game.scene()["spr_vanext_node_1_3_selected"].alp(), 1);
  // Knot 1_4 is within reach of 1_3, the last one clicked, so the marks must be redrawn and not
  // just the state reloaded.
  EXPECT_EQ(game.scene()["spr_vanext_node_1_4_possible"].alp(), 1);
}

// Either half of the latch may go in first; the second opens the lock.
TEST_F(MarshTest, TheSecondHalfOfTheLatchOpensTheDiscsWhichOpenTheWayOn) {
  game.Run("jump levelext use_wicketext2\n click gzz_margeext_tovillageext\n settle");
  // The jump stands where one half is already in, so this single drag completes the latch.
  game.Run("drag inv_wicketext2 gfx_tovillageext_wicketext2_zone\n settle");
  EXPECT_TRUE(game.scene()["obj_tovillageext_win_tovillageext_zoom"].alp() > 0);
  EXPECT_TRUE(game.scene()["spr_margeext_tr_mg"].visible());
  Play("tovillageext.solution.txt");
  game.Run("settle");
  EXPECT_TRUE(Done("win_tovillageext"));
  EXPECT_TRUE(game.scene()["grm_margeext_villageext"].visible());
}

// A film cut short by a quit is shown again; the first visit is not marked twice.
TEST_F(MarshTest, TheArrivalFilmComesBackUntilItIsSeenToItsEnd) {
  // The short wait leaves the film unfinished: the arrival is marked, but the event for the film's
  // end is not.
  game.Run("jump levelext clk_tagext\n click grm_forestext_margeext\n wait 3");
  EXPECT_TRUE(Done("opn_margeext"));
  EXPECT_FALSE(Done("clk_firstenterext2"));
  game.Restart();
  game.Run("resume levelext");  // which waits for the film
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_margeext");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_clk_firstenter2_marge"), 1);
  EXPECT_TRUE(Done("clk_firstenterext2"));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_tention1_mus"), 1);
}

// A load rebuilds the wagon where it rolled to, and the way that it uncovered.
TEST_F(MarshTest, TheRolledWagonStaysWhereItRolledAfterALoad) {
  game.Run("jump levelext use_nippersext");
  // Nothing is played after the jump, so the rebuilding alone must put the wagon here.
  EXPECT_EQ(game.scene()["gzz_margeext_vanext"].pos(), (Vec{945, 355}));
  EXPECT_TRUE(game.scene()["gzz_margeext_tovillageext"].visible());
  EXPECT_EQ(game.scene()["anm_margeext_anim_anim_kibitka"].clip(), "anim_kibitka");
  EXPECT_FALSE(game.scene().Exists("spr_margeext_tr_brouken")) << "the wheel is back on";
}

}  // namespace
}  // namespace ashenveil
