#include "game/levels/level/inventory/gordonnotes/crystal_board.h"
#include "game/rules/locks.h"
#include "tests/playthrough/player.h"
#include "tests/playthrough/solvers/gordon_keepsakes.h"

namespace ashenveil {
namespace {

using ::testing::UnorderedElementsAreArray;
using Verdict = CrystalBoard::Verdict;

TEST(CrystalBoardTest, EachStageAddsACrystalAndOnlyAWholeAttemptIsJudged) {
  Random random;
  CrystalBoard board;
  for (const std::vector<int>& uncapped :
       {std::vector{1, 3, 4}, std::vector{1, 3, 4, 5}, std::vector{1, 2, 3, 4, 5}}) {
    board.CreateSequence(random);
    for (size_t i = 1; i < uncapped.size(); ++i) EXPECT_EQ(board.Press(2), Verdict::kGoOn);
    EXPECT_EQ(board.Press(2), Verdict::kWrong);

    board = CrystalBoard::FromValue(board.ToValue()).value();
    board.CreateSequence(random);
    EXPECT_THAT(board.etalon, UnorderedElementsAreArray(uncapped));
    for (const int crystal : board.etalon) board.Press(crystal);
  }
  EXPECT_TRUE(board.Solved());
}

TEST(CrystalBoardTest, RefusesDamagedSaves) {
  for (const char* json : {"0", "4", "1.5", "[2]", "\"2\"", "null"}) {
    EXPECT_FALSE(CrystalBoard::FromValue(Value::Parse(json).value())) << json;
  }
}

// Its animation would stop with the close-up, and keep the input locked for good.
TEST(LateItemsTest, NothingCanBeUsedInACloseUpThatIsFlyingAway) {
  TestGame game;
  game.Run("jump level use_bells");
  Player player(game, {});
  player.GoTo("inv_complex_brokenbells");
  player.Reach("inv_bells");
  game.Run(R"(click btn_int_complex_inv_impl_close
              drag inv_bells gfx_brokenbells_bells_zone
              settle)");
  EXPECT_FALSE(player.IsDone("use_bells"));
  player.Play("use_bells");
}

TEST(LateItemsTest, AnyPieceMayBeTheOneThatOpensTheKeepsakeBox) {
  TestGame game;
  game.Run("jump level use_monogramt");
  Player player(game, {});
  for (const char* event : {"use_oliviavignette", "use_tristanvignette", "use_monogramt"}) {
    player.Play(event);
  }
  EXPECT_EQ(game.scene()["anm_tristanbox_anm"].clip(), "open_box");
  player.Play("get_owleye");
}

// The bar's picture must not show an empty oval while the close-up already shows the portrait in
// it.
TEST(LateItemsTest, TheKeepsakeBoxsBarPictureTakesAPieceAsItGoesIn) {
  TestGame game;
  game.Run("jump level use_oliviavignette");
  Player player(game, {});
  player.GoTo("inv_complex_tristanbox");
  player.Reach("inv_oliviavignette");
  EXPECT_FALSE(game.scene()["inv_tristanbox_state_1_2"].visible());
  game.Run("drag inv_oliviavignette gfx_tristanbox_oliviavignette_zone\n wait 0.2");
  ASSERT_FALSE(player.IsDone("use_oliviavignette")) << "the piece should still be going in";
  EXPECT_TRUE(game.scene()["inv_tristanbox_state_1_2"].visible());
}

// The near half of the open sack's rim lies over its two finds, so it must not show on the closed
// sack, must come back with a saved game, and must still let both finds be taken through it.
TEST(LateItemsTest, TheOpenSacksNearRimShowsOnlyOnceItIsOpenAndLetsItsFindsBeTaken) {
  TestGame game;
  game.Run("jump level clk_opensac");
  Player player(game, {});
  player.GoTo("inv_complex_sac");
  player.Play("clk_opensac");
  EXPECT_FALSE(game.scene()["spr_sac_rim"].visible()) << "the sack is only untied";
  player.Play("clk_opensac1");
  EXPECT_TRUE(game.scene()["spr_sac_rim"].visible());
  game.Restart();
  game.Run("resume level");
  player.GoTo("inv_complex_sac");
  EXPECT_TRUE(game.scene()["spr_sac_rim"].visible()) << "after a restart";
  player.Play("get_crossbowpart1");
  player.Play("get_twig");
}

// Each stage of the crystal lock takes a cap off the cover, and the bar icon must bare the same
// stone, then keep it bared after a restart, before the close-up is opened again.
TEST(LateItemsTest, TheNotebookIconLosesEachCapWithTheCloseUp) {
  TestGame game;
  game.Run("jump level win_gordonnotes");
  Player player(game, {});
  player.GoTo("inv_complex_gordonnotes");
  const auto bared = [&](int stage) {
    return game.scene()["inv_gordonnotes_st_stone_" + std::to_string(stage)].alp() == 1;
  };
  game.Run("settle");
  EXPECT_FALSE(bared(1) || bared(2));

  const std::vector<std::string> seen = WatchCrystals(player);
  ASSERT_EQ(seen.size(), 3u);
  for (const std::string& number : seen) player.Run("click spr_gordonnotes_light_" + number);
  game.Run("settle");
  ASSERT_EQ(player.Board("win_gordonnotes").AsInt(), 2);
  EXPECT_TRUE(bared(1));
  EXPECT_FALSE(bared(2));

  game.Restart();
  game.Run("resume level");
  EXPECT_TRUE(bared(1)) << "after a restart";
  EXPECT_FALSE(bared(2));
}

TEST(LateItemsTest, TheWalletsNoteIsFoldedAgainUntilItsFlashbackIsSeenOrSkipped) {
  const std::string read = "click gfx_wallet_clk_walletreadnote_zone\n settle\n";
  TestGame game;
  game.Run("jump level clk_walletreadnote");
  Player player(game, {});
  player.GoTo("inv_complex_wallet");
  game.Run(read);
  player.CloseViews();
  player.GoTo("inv_complex_wallet");
  EXPECT_EQ(game.scene()["obj_wallet_note"].alp(), 0);
  EXPECT_FALSE(player.IsDone("clk_walletreadnote"));

  game.Run(read + "click gfx_wallet_clk_flashback1_zone\n wait 0.7");
  EXPECT_FALSE(game.Try("click inv_wallet")["ok"].AsBool()) << "input before the first page";
  game.Run("wait 3\n click obj_int_dialog_story_skip\n settle");
  EXPECT_TRUE(player.IsDone("clk_walletreadnote") && player.IsDone("clk_flashback1"));
  EXPECT_EQ(game.sounds().TimesPlayed("aud_flashback_2"), 0);
  game.Run("click spr_wallet_diamond");
}

}  // namespace
}  // namespace ashenveil
