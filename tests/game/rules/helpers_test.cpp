/*
 * Checks the small helpers that work on plain values and need no game: names, angles, shuffling
 * and pulse timing.
 */
#include <gtest/gtest.h>

#include "game/rules/animations.h"
#include "game/rules/maths.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

using Pieces = std::vector<std::string>;

TEST(Names, DividingKeepsEmptyPieces) {
  EXPECT_EQ(StringDivide("gzz_mansion_clock"), (Pieces{"gzz", "mansion", "clock"}));
  EXPECT_EQ(StringDivide("a__b_"), (Pieces{"a", "", "b", ""}));
  EXPECT_EQ(StringDivide(""), Pieces{});
  EXPECT_EQ(NamePiece("rm_park", 2), "");
}

TEST(Names, NumberIsReadFromTheEnd) {
  EXPECT_EQ(NumberFromString("spr_3_tile007"), 7);
  // Just the last digits of an overlong number count, so it yields a value instead of overflowing.
  EXPECT_EQ(NumberFromString("99999999999999999999991234567890"), 1234567890);
  EXPECT_EQ(NumberFromString("tile7b"), std::nullopt);
  EXPECT_EQ(NumberFromString(""), std::nullopt);
}

TEST(Maths, AnglesRunAnticlockwiseOnScreen) {
  // Screen y grows downwards, so {0, -5} is straight up and a quarter turn. Due right is a full
  // turn rather than 0, which is kept for two equal points.
  const std::pair<Vec, double> bearings[] = {
      {{5, 0}, kFullTurn}, {{0, -5}, kPi / 2}, {{-5, 0}, kPi}, {{0, 5}, 1.5 * kPi}, {{0, 0}, 0}};
  for (const auto& [to, angle] : bearings) EXPECT_DOUBLE_EQ(AngGip({}, to).angle, angle);

  EXPECT_DOUBLE_EQ(AngNorm(-0.5), kFullTurn - 0.5);
  EXPECT_DOUBLE_EQ(AngNorm(kFullTurn), kFullTurn);
  // 0.1 lies 6.1 away from 6.2, but one turn later, at about 6.38, it is 0.18 away.
  EXPECT_DOUBLE_EQ(AngCloser(0.1, 6.2), 0.1 + kFullTurn);
}

// Two different items have one other order, so the result is certain. Equal items have none, and
// the shuffle must still come to an end.
TEST(Maths, ShuffleChangesTheOrderWhereItCan) {
  Random random;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(TableShuffle(std::vector{1, 2}, random), (std::vector{2, 1}));
  }
  EXPECT_EQ(TableShuffle(std::vector{4, 4, 4}, random), (std::vector{4, 4, 4}));
}

TEST(Liquid, PulsesOverlapAndTheLastEndsOnTime) {
  // A pulse starts a tenth of its length after the one before. Fifteen of them span 14 * 0.1 + 1 =
  // 2.4 lengths, so a length is 1 / 2.4 and a step 1 / 24.
  const auto pulses = Liquid({.time = 1, .count = 15, .overlap = 0.9});
  ASSERT_EQ(pulses.size(), 15u);
  EXPECT_NEAR(pulses[1].back().time, 1 / 24.0 + 1 / 2.4, 1e-9);
  EXPECT_NEAR(pulses.back().back().time, 1, 1e-9);
}

}  // namespace
}  // namespace ashenveil
