// Mother Sedge's house: her riddles, and the two talks that give the recipe and the cure.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene.h"
#include "game/levels/levelext/rm_witchhouseext/riddle_board.h"
#include "game/rules/dialogue.h"
#include "game/rules/progress.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// The tests take the riddles as open while this object is in the live tree, and as over once it
// has left it.
constexpr char kQuiz[] = "obj_witchhouseext_mmgriddleext";
constexpr char kQuestion[] = "txt_witchhouseext_mmgriddleext_questionpanel";

// The seed is fixed, so the counts are the same on every run. Each mix must hold 1 to 4 once each,
// and 4000 mixes must reach all 4! = 24 orders.
TEST(RiddleBoardTest, EveryMixIsAnOrderAndTheRightAnswerGoesEverywhere) {
  Random random(7);
  std::array<int, RiddleBoard::answer_quantity> right_on{};
  std::set<std::array<int, RiddleBoard::answer_quantity>> orders;
  constexpr int kMixes = 4000;
  for (int mix = 0; mix < kMixes; ++mix) {
    RiddleBoard board;
    board.Mix(random);
    auto sorted = board.answer_pos;
    std::ranges::sort(sorted);
    ASSERT_EQ(sorted, (std::array{1, 2, 3, 4}));
    ++right_on[board.RightPanel()];
    orders.insert(board.answer_pos);
  }
  // An even spread puts the right answer on each panel about 1000 times; the tolerance allows 800
  // to 1200.
  for (int count : right_on) EXPECT_NEAR(count, kMixes / 4, kMixes / 20);
  EXPECT_EQ(orders.size(), 24u);
}

TEST(RiddleBoardTest, AWrongAnswerGoesBackToTheFirstRiddle) {
  RiddleBoard board;
  // Answer takes a panel index counted from 0, and the value 1 marks the right answer, so here
  // index 1 is right and index 0, holding 3, is wrong. Answer leaves the order alone, which is why
  // index 1 stays right for the whole test.
  board.answer_pos = {3, 1, 4, 2};
  EXPECT_TRUE(board.Answer(1));
  EXPECT_TRUE(board.Answer(1));
  EXPECT_EQ(board.level, 3);
  EXPECT_FALSE(board.Answer(0));
  EXPECT_EQ(board.level, 1);
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question) board.Answer(1);
  EXPECT_TRUE(board.Won());
  // Once the board is won, even the right panel is refused and the level stays one past the last
  // riddle.
  EXPECT_FALSE(board.Answer(1));
  EXPECT_EQ(board.level, RiddleBoard::level_quantity + 1);
}

// GoogleTest builds this fixture anew for each test, so progress and inventory carry over only
// through a Restart within one test.
class WitchHouseTest : public ::testing::Test {
 protected:
  bool IsDone(const std::string& event) { return game.session().progress.IsMet(event); }
  std::vector<std::string> Inventory() {
    std::vector<std::string> items;
    const Value state = game.Run("state");
    for (const Value& item : state["inventory"].items()) items.push_back(item.AsString());
    return items;
  }
  std::string Text(const std::string& object) { return game.scene()[object].props().text; }

  // The lizard comes from the workshop; the talk then runs up to the riddles.
  void AskRiddles() {
    game.Run(
        "jump levelext use_lizardext\n"
        "call interface.InventoryItemAdd(\"inv_lizardext\", \"\")\n wait 1\n"
        "drag inv_lizardext gfx_witchhouseext_lizardext_zone\n settle\n"
        "click obj_int_dialog_character_input\n wait 1\n"
        "click obj_int_dialog_character_input\n wait 2");
    // A fatal assertion in a helper returns from the helper alone; the calling test still runs on.
    ASSERT_TRUE(game.scene()[kQuiz].InLiveTree());
  }

  // The riddles are behind: the talk is over, and the recipe is in the bar once.
  void ExpectTheRecipeOnce() {
    for (const char* event :
         {"use_lizardext", "win_witchhouseext", "get_recipeext", "dlg_witchhouseext_witchext1"}) {
      EXPECT_TRUE(IsDone(event)) << event;
    }
    // Counting, rather than looking for one, also catches a recipe handed out twice, by the talk
    // and again by a skip.
    EXPECT_EQ(std::ranges::count(Inventory(), "inv_recipeext"), 1);
  }

  // The right answer is known by its text key ending in "_1", not by its place. The search reads
  // the text objects but returns the sprite to click. With false it gives the first wrong panel:
  // panel 2 if the right answer is on panel 1, otherwise panel 1.
  std::string Panel(bool right) {
    for (int panel = 1; panel <= 4; ++panel) {
      const bool is_right =
          Text("txt_witchhouseext_mmgriddleext_answerpanel_" + std::to_string(panel))
              .ends_with("_1");
      if (is_right == right) {
        return "spr_witchhouseext_mmgriddleext_answerpanel_" + std::to_string(panel);
      }
    }
    return "";
  }

  TestGame game;
};

TEST_F(WitchHouseTest, SixRightAnswersMoveTheTalkOnToTheRecipe) {
  AskRiddles();
  game.Run("click 512,700\n wait 1\n click 100,100\n wait 1");  // beside the panels
  EXPECT_TRUE(game.scene()[kQuiz].InLiveTree());
  EXPECT_EQ(Text(kQuestion), "str_mmgriddleext_question_1");

  // Read before the wrong click, so the click during the blink aims at the panel that was right
  // when the question was shown.
  const std::string right = Panel(true);
  game.Run("click " + Panel(false) + "\n wait 0.5");
  EXPECT_FALSE(game.Try("click " + right)["ok"].AsBool()) << "the blink holds the lock";
  game.Run("wait 2");
  // A miss on the first riddle leads back to that same riddle; the fall from a later one is
  // checked on the board alone, above.
  EXPECT_EQ(Text(kQuestion), "str_mmgriddleext_question_1");
  for (int question = 1; question <= RiddleBoard::level_quantity; ++question) {
    EXPECT_EQ(Text(kQuestion), "str_mmgriddleext_question_" + std::to_string(question));
    // The panel is looked up again for every question, since a mix can move the right answer. The
    // wait has to outlast the change of question, because the next pass checks the new text at
    // once.
    game.Run("click " + Panel(true) + "\n wait 3.2");
  }
  EXPECT_FALSE(game.scene()[kQuiz].InLiveTree());
  EXPECT_EQ(game.session().dialogue.answer_text, "str_witchhouseext_witchext1_4");

  game.Run("wait 1\n click obj_int_dialog_character_input\n settle");
  ExpectTheRecipeOnce();
  EXPECT_TRUE(game.scene()["gzz_witchhouseext_bellsext"].input());
}

TEST_F(WitchHouseTest, SkippingTheRiddlesStillGivesTheRecipeOnceAndOpensTheHouse) {
  AskRiddles();
  // One right answer first, so the skip comes in the middle of the riddles and not at their start.
  game.Run("click " + Panel(true) + "\n wait 3.2");
  game.Run("click obj_int_dialog_character_skip\n settle");
  EXPECT_FALSE(game.scene()[kQuiz].InLiveTree());
  ExpectTheRecipeOnce();
  EXPECT_TRUE(game.sounds().IsPlaying("aud_tention3_mus"));

  // After a reload the lizard is in its jar, and the close-ups and the cauldron are open.
  game.Restart();
  game.Run("resume levelext");
  EXPECT_EQ(game.scene()["anm_witchhouseext_anm_lizzard_static"].clip(), "lizzard_static");
  for (const char* gate : {"gzz_witchhouseext_lockerext", "gzz_witchhouseext_tableext",
                           "gzz_witchhouseext_bellsext", "gfx_witchhouseext_ingredientsext_zone"}) {
    EXPECT_TRUE(game.scene()[gate].input()) << gate;
  }
  // Resuming must restore the recipe without giving it a second time.
  EXPECT_EQ(std::ranges::count(Inventory(), "inv_recipeext"), 1);
}

TEST_F(WitchHouseTest, AGameLeftDuringTheRiddlesBeginsAgainAtTheLizard) {
  AskRiddles();
  game.Restart();
  game.Run("resume levelext");
  // The lizard's event is not kept while the riddles are still open, so its zone takes the drag
  // again after the restart.
  EXPECT_FALSE(IsDone("use_lizardext"));
  EXPECT_TRUE(game.scene()["gfx_witchhouseext_lizardext_zone"].input());
  EXPECT_FALSE(game.scene()[kQuiz].InLiveTree());
}

TEST_F(WitchHouseTest, TheCureIsGivenOnceThoughItsFilmIsSkipped) {
  game.Run(
      "jump levelext use_ingredientsext\n"
      "call interface.InventoryItemAdd(\"inv_ingredientsext\", \"\")\n wait 1\n"
      "drag inv_ingredientsext gfx_witchhouseext_ingredientsext_zone\n settle\n"
      "click obj_int_dialog_character_skip\n wait 3\n"
      "click obj_int_dialog_video_skip\n wait 0.1");
  // Checked just after the skip, so the cure comes from the skip itself and not from the film
  // running out.
  EXPECT_TRUE(IsDone("get_cureext"));
  EXPECT_TRUE(IsDone("dlg_witchhouseext_witchext2"));
  // Anything still timed to the film's end would fire within this wait and raise one of the counts
  // below to two.
  game.Run("wait 12\n settle");  // beyond the film's own end
  EXPECT_EQ(std::ranges::count(Inventory(), "inv_cureext"), 1);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_danger1_mus"), 1);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_use_cure_entrypoint"), 1);
}

}  // namespace
}  // namespace ashenveil
