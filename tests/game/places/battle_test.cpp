/*
 * Checks the battle puzzle in two layers, first the board by itself and then the duel played on it
 * in the game. Boards are drawn as rows of marks and followed through swapping, blowing up,
 * dropping and saving. The duel's tests plant a drawn board in the saved state, make moves by
 * dragging, and read the result back from the same place.
 */
#include <algorithm>

#include "game/levels/level/mg_battle/battle_duel.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using enum BlockType;

// Digits are types, '#' is a chained bell and '*' a bell marked x3. The rest is left empty.
BattleBoard Laid(const std::vector<std::string>& rows) {
  BattleBoard board;
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; const char mark : rows[row]) {
      // Both marks sort below the digits in ASCII, so one comparison tells them apart. The x3 bell
      // has a cost_x of 2, which is added to the block's own weight of 1.
      board.map[row][column++] = mark >= '0' ? BattleBlock{static_cast<BlockType>(mark - '0')}
                                             : BattleBlock{kBell, mark == '*' ? 2 : 0, mark == '#'};
    }
  }
  return board;
}

TEST(BattleBoard, GroupsScoreTheSquareOfTheirWeight) {
  // For example, 11*1 weighs 1 + 1 + 3 + 1 = 6 and gives 36. Threes count against the score, twos
  // count nothing, and two touching lines of three stay two groups of 9. A chained bell joins no
  // group, so 11#11 has none.
  const std::vector<std::pair<std::vector<std::string>, std::vector<int>>> cases{
      {{"111", "100", "100"}, {25}},
      {{"010", "111", "010"}, {25}},
      {{"111", "111"}, {9, 9}},
      {{"333", "222"}, {-9, 0}},
      {{"11*1"}, {36}},
      {{"11#11"}, {}}};
  Random random;
  for (const auto& [rows, expected] : cases) {
    std::vector<int> points;
    for (const auto& blow : Laid(rows).BlowUp({}, random)) points.push_back(blow.points);
    EXPECT_EQ(points, expected) << rows[0];
  }
}

TEST(BattleBoard, ALongLineLeavesAMultiplierAndBreaksTheChainsBesideIt) {
  Random random;
  BattleBoard board = Laid({"33433#", "003000#"});
  const BattleBoard::Move move{{{0, 2}, {1, 2}}};
  ASSERT_THAT(board.Moves(), testing::Contains(move));
  // The swap brings a 3 up between the pairs and makes a line of five. The bell next to its end
  // loses its chain, while the one in the second row is too far off and keeps its own.
  board.Swap(move);
  board.BlowUp(move, random);
  EXPECT_EQ(board.map, Laid({"00*001", "004000#"}).map);
  board.DropDown(random);
  // The 4 falls to the bottom row and the multiplier lands on top of it.
  EXPECT_EQ(board.map[5][2].type, kRain);
  EXPECT_EQ(board.map[4][2].cost_x, 2);
  EXPECT_TRUE(board.map[5][6].lock);
}

TEST(BattleBoard, EveryDealIsPlayableAndComesBackAsSaved) {
  for (int seed = 0; seed < 100; ++seed) {
    Random random(seed);
    BattleBoard board = BattleBoard::Deal(BattleBoard::Mix::kEven, random);
    const auto is_ash = [&](GridCell cell) { return board[cell].type == kAsh; };
    EXPECT_LE(std::ranges::count_if(BattleBoard::Grid::Cells(), is_ash), BattleBoard::kMostAsh);
    board.map[0][0].cost_x = 2;
    EXPECT_EQ(BattleBoard::FromValue(board.ToValue()).value().map, board.map);
  }
}

TEST(BattleBoard, RefusesDamagedSaves) {
  Random random;
  const BattleBoard sound = BattleBoard::Deal(BattleBoard::Mix::kEven, random);
  std::array<BattleBoard, 4> damaged{sound, sound, sound, sound};
  // In turn, these are an empty block, a negative multiplier, a row of bells that would already
  // have blown up, and a board so chained that it has no move.
  damaged[0].map[2][2] = {};
  damaged[1].map[2][2].cost_x = -1;
  damaged[2].map[2].fill({kBell});
  for (auto& row : damaged[3].map) row.fill({.type = kBell, .lock = true});
  for (const BattleBoard& board : damaged) EXPECT_FALSE(BattleBoard::FromValue(board.ToValue()));
  EXPECT_FALSE(BattleBoard::FromValue(Value()));
}

class BattleDuelTest : public testing::Test {
 protected:
  void Enter(const BattleBoard& board) {
    game.Run("jump level win_battle");
    // Planted before the room is entered, since the duel takes up its saved board then.
    Saved() = board.ToValue();
    game.Run("call common.GotoRoom(\"mg_battle\")\n settle");
  }
  void Swap(GridCell from, GridCell to) {
    game.Run("drag " + BattleDuel::ControlName("battle", from) + " " +
             BattleDuel::ControlName("battle", to) + "\n settle");
  }
  Value& Saved() { return game.session().kx_global.Current().events["win_battle"].state; }

  TestGame game;
};

TEST_F(BattleDuelTest, AMissCostsNothingAndAshIsAnsweredWithOneChain) {
  BattleBoard board = Laid({"2232341", "3413413", "1341341", "4134134", "3413413", "1341341"});
  // There has to be some score to lose, so that a charge for the missed swap would show in the
  // saved board.
  board.score = 100;
  Enter(board);
  Swap({5, 0}, {5, 1});
  EXPECT_EQ(Saved(), board.ToValue());
  // This makes 222 at the left of the top row, and twos are ash.
  Swap({0, 3}, {0, 2});
  EXPECT_EQ(game.sounds().TimesPlayed("aud_chaintochips"), 1);
  const BattleBoard after = BattleBoard::FromValue(Saved()).value();
  const auto is_chained = [&](GridCell cell) { return after[cell].lock; };
  EXPECT_EQ(std::ranges::count_if(BattleBoard::Grid::Cells(), is_chained), 1);
}

TEST_F(BattleDuelTest, ABoardWithoutAMoveIsRefilled) {
  // The line frees three chained blocks below it, all different.
  BattleBoard board = Laid({"3343###", "123####", "#######", "#######", "#######", "#######"});
  for (BattleBlock& block : board.map[1]) block.lock = true;
  Enter(board);
  Swap({0, 3}, {0, 2});
  // The corner was chained and far from the line, so its being free means that the board was dealt
  // anew.
  EXPECT_TRUE(BattleBoard::FromValue(Saved()).value().IsFree({5, 6}));
}

}  // namespace
}  // namespace ashenveil
