/*
 * Tests the resin puzzle first as a bare ResinBoard and then as played in mg_woodyext. On the
 * board, Toggle pushes a fragment in or pulls it out, and Flood sends a source's colour through
 * the pushed fragments joined to it and returns the rings it filled. The played tests feed lines
 * of the stored solution to the game, then compare the win event, the lock, the sounds and the
 * saved board with what the rules promise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/scene.h"
#include "game/levels/levelext/mg_woodyext/resin_board.h"
#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/saved_boards.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using Rings = std::vector<std::vector<int>>;

// Toggle flips a fragment, so a number given twice would leave it pulled out again.
ResinBoard Pushed(std::initializer_list<int> fragments) {
  ResinBoard board;
  for (const int fragment : fragments) board.Toggle(fragment);
  return board;
}

TEST(ResinBoardTest, EveryFragmentTouchesThoseThatTouchIt) {
  for (int fragment = 1; fragment <= ResinBoard::kFragments; ++fragment) {
    for (const int other : ResinBoard::Neighbours(fragment)) {
      // Exactly 1, so a link missing on one side fails and so does one listed twice.
      EXPECT_EQ(std::ranges::count(ResinBoard::Neighbours(other), fragment), 1)
          << fragment << " and " << other;
    }
  }
}

TEST(ResinBoardTest, AFloodFillsOneRingAtATimeThroughPushedFragments) {
  ResinBoard board = Pushed({3, 2, 8, 12, 30});
  // Each inner list is what one step reached: from source 3 the resin goes to 2, then 8, then 12,
  // one at a time because they lie in a chain.
  EXPECT_EQ(board.Flood(ResinBoard::kBlueSource), (Rings{{3}, {2}, {8}, {12}}));
  EXPECT_EQ(board.at(30).resin, ResinBoard::kNone) << "not joined to the source";

  // Red from the other side stops at the blue, and recolours none of it.
  board.Toggle(23);
  board.Toggle(7);
  EXPECT_EQ(board.Flood(ResinBoard::kRedSource), (Rings{{23}, {7}}));
  EXPECT_EQ(board.at(2).resin, ResinBoard::kBlue);
  EXPECT_EQ(board.at(12).resin, ResinBoard::kBlue);
  EXPECT_TRUE(board.Flood(ResinBoard::kRedSource).empty()) << "its own fragment is full";
}

// Pushed in again, fragment 2 comes back without resin, and 8 keeps its blue although the way to
// its source was cut.
TEST(ResinBoardTest, PullingOutEmptiesOnlyThatFragment) {
  ResinBoard board = Pushed({3, 2, 8});
  board.Flood(ResinBoard::kBlueSource);
  board.Toggle(2);
  EXPECT_EQ(board.at(2), ResinBoard::Fragment{});
  board.Toggle(2);
  EXPECT_EQ(board.at(2), (ResinBoard::Fragment{.resin = ResinBoard::kNone, .pushed = true}));
  EXPECT_EQ(board.at(8).resin, ResinBoard::kBlue);
}

TEST(ResinBoardTest, AFloodNeverFinishesThePictureForItsSourceStaysFull) {
  ResinBoard board;
  for (int fragment = 1; fragment <= ResinBoard::kFragments; ++fragment) {
    const auto goal = ResinBoard::Goal(fragment);
    if (goal != ResinBoard::kNone) board.at(fragment) = {.resin = goal, .pushed = true};
  }
  EXPECT_TRUE(board.Solved());
  board.Toggle(3);
  // The flood fills its own source, fragment 3, before anything else, and that spoils the finished
  // picture.
  board.Flood(ResinBoard::kBlueSource);
  EXPECT_FALSE(board.Solved());
}

TEST(ResinBoardTest, DamagedSavesAreRefused) {
  // The edits in order: resin in a fragment that is not pushed, a colour that does not exist, a
  // number in place of a bool, a missing colour, and one fragment too few.
  ExpectRefusesEdits<ResinBoard>({
      {R"({"color":0,"pushed":false})", R"({"color":1,"pushed":false})"},
      {R"({"color":0,"pushed":false})", R"({"color":3,"pushed":true})"},
      {R"({"color":0,"pushed":false})", R"({"color":0,"pushed":1})"},
      {R"({"color":0,"pushed":false})", R"({"pushed":true})"},
      {R"({"color":0,"pushed":false},)", ""},
  });
}

class ResinGameTest : public testing::Test {
 protected:
  void Enter() { game.Run("jump levelext win_woodyext\n click gmg_forestext_woodyext\n settle"); }
  // The solution, but for its last `left_out` lines, or only as far as `lines`.
  void Play(size_t left_out = 0, size_t lines = SIZE_MAX) {
    std::ifstream solution("game/levels/levelext/mg_woodyext/solution.txt");
    std::vector<std::string> moves;
    for (std::string move; std::getline(solution, move);) moves.push_back(move);
    // Adding left_out to i, not taking it from the size, keeps the unsigned arithmetic from
    // wrapping when left_out is larger than the number of lines. With 30 lines and left_out 6,
    // indices 0 to 23 are played.
    for (size_t i = 0; i + left_out < moves.size() && i < lines; ++i) game.Run(moves[i]);
  }
  bool Done(const std::string& event) { return game.session().progress.IsEventDone(event); }

  TestGame game;
};

TEST_F(ResinGameTest, TheSolutionWinsAndTheFangLeadsBackToTheWood) {
  Enter();
  Play();
  EXPECT_TRUE(Done("win_woodyext"));
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_woodyext") << "the fang waits";
  game.Run("click spr_woodyext_fangext\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_forestext");
  EXPECT_TRUE(game.scene()["spr_forestext_tr_mg"].visible());
  EXPECT_FALSE(game.scene().Exists("spr_forestext_tr_fangmg"));
  EXPECT_FALSE(game.scene()["gmg_forestext_woodyext"].visible());
}

// Moves take no lock, so the last three can all end on a finished picture.
TEST_F(ResinGameTest, QuickLastMovesWinOnce) {
  Enter();
  Play(/*left_out=*/6);
  game.Run("click spr_woodyext_color22\n click spr_woodyext_color11\n click spr_woodyext_color23");
  game.Run("settle");
  EXPECT_TRUE(Done("win_woodyext"));
  // The sound is counted because the event looks the same however often the win ran.
  EXPECT_EQ(game.sounds().TimesPlayed("aud_win_woody"), 1);
}

TEST_F(ResinGameTest, AMoveDoesNotLiftTheLockOfAResetBegunMeanwhile) {
  Enter();
  // The move on fragment 8 is still under way when the reset is clicked. Its end must neither
  // release the lock the reset holds, checked 0.3 later, nor leave its change in the saved board,
  // which has to end up as a fresh one.
  game.Run("click spr_woodyext_color9\n settle\n click spr_woodyext_color8");
  game.Run("click obj_int_button_reset\n wait 0.3");
  EXPECT_TRUE(game.session().locks.locked());
  game.Run("settle");
  EXPECT_EQ(game.session().kx_global.Current().events["win_woodyext"].state,
            ResinBoard().ToValue());
}

TEST_F(ResinGameTest, ABoardLeftHalfwayComesBackAfterARestart) {
  Enter();
  Play(0, /*lines=*/22);  // the blue is in, and the way it came is emptied
  const Value saved = game.session().kx_global.Current().events["win_woodyext"].state;
  game.Restart();
  game.Run("resume levelext\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_woodyext");
  EXPECT_EQ(game.session().kx_global.Current().events["win_woodyext"].state, saved);
  // Equal states do not show that the scene was drawn from them, so one filled and one emptied
  // fragment are looked at too.
  EXPECT_EQ(game.scene()["spr_woodyext_color8"].alp(), 1) << "blue stays in";
  EXPECT_EQ(game.scene()["spr_woodyext_color6"].alp(), 0) << "emptied";
}

}  // namespace
}  // namespace ashenveil
