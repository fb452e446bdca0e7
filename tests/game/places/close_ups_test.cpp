#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/rules/locks.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "game/shell/level.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using testing::StartsWith;

// A close-up that waits for something says so as it opens, once each stay in its location, so that
// a lock is never a silent picture.
class CloseUpLookTest : public testing::Test {
 protected:
  std::string Said() { return game.scene()["txt_int_blackbartext"].props().text; }
  // With `words` for the step, opens the close-up behind `gate` at `event`, sets about the step,
  // and tells what she says while it is still at work.
  std::string SaidWhileItPlays(const std::string& words, const std::string& chapter,
                               const std::string& event, const std::string& gate,
                               const std::string& step) {
    game.engine().strings.Set("bbt_do_" + event, words);
    game.Run("jump " + chapter + " " + event + "\n settle");
    Open(gate);
    game.Run("wait 3\n click obj_int_blackbartext_transpanent\n settle");
    EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 0) << "her line is clicked away";
    game.Run(step + "\n wait 0.4");
    EXPECT_TRUE(game.session().locks.IsBusy()) << "the step still plays";
    EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 1);
    return Said();
  }
  void Open(const std::string& gate) { game.Run("click " + gate + "\n settle"); }
  void Close() { game.Run("click obj_int_frame_subroom_button\n settle"); }
  TestGame game;
};

// The chest's first lock takes the twig; the handle and the cord then rise out of it to be taken,
// and after them it waits for a roller that is nowhere near yet. Her line goes with the close-up,
// and comes again as it opens again.
TEST_F(CloseUpLookTest, ALockSaysWhatItNeedsEachTimeItOpens) {
  const Obj bar = game.scene()["int_blackbartext_impl"];
  game.engine().strings.Forget("bbt_look_use_roller");
  game.Run("jump level use_twig_chest\n settle");
  Open("gzz_hunterhome_chest");
  game.Run("drag inv_twig gfx_chest_twig_chest_zone\n settle");
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_")) << "what can be taken now comes first";
  game.Run("click spr_chest_commodehandle\n settle\n click spr_chest_cord\n settle");
  EXPECT_EQ(Said(), "bbt_need_roller");
  Close();
  EXPECT_EQ(bar.alp(), 0) << "her words about the chest went with it";

  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_need_roller");
  EXPECT_EQ(bar.alp(), 1);
  Close();

  game.engine().strings.Set("bbt_look_use_roller", "A roller would do.");
  Open("gzz_hunterhome_chest");
  EXPECT_EQ(Said(), "bbt_look_use_roller") << "its own line comes first";
}

// Her line stays up while the step it asked for plays out, and then makes way for the next thing
// waiting.
TEST_F(CloseUpLookTest, EachStepMakesWayForTheLineOfTheNext) {
  const Obj bar = game.scene()["int_blackbartext_impl"];
  game.engine().strings.Forget("bbt_do_use_twig_chest");
  game.Run("jump level use_twig_chest\n settle\n click gzz_hunterhome_chest\n wait 1.5");
  ASSERT_EQ(Said(), "bbt_look_use_twig_chest") << "its own words hold though she carries the twig";
  ASSERT_EQ(bar.alp(), 1);
  game.Run("drag inv_twig gfx_chest_twig_chest_zone\n wait 0.6");
  ASSERT_TRUE(game.session().locks.IsBusy()) << "the twig is still at work";
  EXPECT_EQ(bar.alp(), 1) << "what the player sees is the answer to her line";
  EXPECT_EQ(Said(), "bbt_look_use_twig_chest");
  game.Run("settle");
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_"));
}

// A step with words of its own for while it plays has her say them then, though her earlier
// line was clicked away, and they make way as it ends for what the chest still wants.
TEST_F(CloseUpLookTest, AStepSaysWhatItDoesWhileItPlays) {
  EXPECT_EQ(SaidWhileItPlays("In it goes.", "level", "use_twig_chest", "gzz_hunterhome_chest",
                             "drag inv_twig gfx_chest_twig_chest_zone"),
            "bbt_do_use_twig_chest");
  game.Run("settle");
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_"));
}

// The cane is worked off the pharmacy's door handle before it counts as taken; her words for it
// come as the handle starts to give.
TEST_F(CloseUpLookTest, ATakingThatPlaysFirstSaysSoAsItStarts) {
  EXPECT_EQ(SaidWhileItPlays("It comes loose.", "levelext", "get_caneext",
                             "gzz_villageext_pharmacyext", "click gfx_pharmacyext_caneext"),
            "bbt_do_get_caneext");
  game.Run("settle");
  EXPECT_TRUE(game.session().progress.IsMet("get_caneext"));
}

// The keypad flashes the code it was given before the door behind it gives; her words for the win
// come as that flash begins, not once it is over.
TEST_F(CloseUpLookTest, APuzzleSaysItIsSolvedAsItsOwnFlourishBegins) {
  game.engine().strings.Set("bbt_do_win_code", "It takes the code.");
  game.Run("jump level win_code\n settle");
  Open("gzz_ruins_towatermill");
  ASSERT_EQ(Said(), "bbt_look_win_code");
  for (const char* digit : {"9", "1", "3"}) {
    game.Run(std::string("click spr_towatermill_light") + digit + "\n wait 0.7");
  }
  EXPECT_FALSE(game.session().progress.IsMet("win_code")) << "the flash still plays";
  EXPECT_EQ(Said(), "bbt_do_win_code");
  game.Run("settle");
  EXPECT_TRUE(game.session().progress.IsMet("win_code"));
}

// At the garden door she speaks of the sparrow's empty dish; but while the player plants the
// camomile instead, her words are about the pot that takes it.
TEST_F(CloseUpLookTest, HerWordsTurnToTheStepThePlayerTakes) {
  game.engine().strings.Forget("bbt_do_use_camomile");
  game.Run("jump level use_camomile\n settle");
  Open("gzz_atworkshop_tofrontgarden");
  ASSERT_EQ(Said(), "bbt_look_use_seeds");
  game.Run("drag inv_camomile gfx_tofrontgarden_camomile_zone\n wait 0.4");
  ASSERT_TRUE(game.session().locks.IsBusy());
  EXPECT_EQ(Said(), "bbt_look_use_camomile");
  game.Run("settle");
  EXPECT_EQ(Said(), "bbt_look_use_seeds") << "the dish is still empty";
}

// Once her line has been clicked away, a step taken in the chest has her say again that something
// waits, though it is the same kind of thing as before.
TEST_F(CloseUpLookTest, AfterAStepWhatIsStillWantedIsSaidAgain) {
  const Obj bar = game.scene()["int_blackbartext_impl"];
  game.Run("jump level use_twig_chest\n settle");
  Open("gzz_hunterhome_chest");
  game.Run("drag inv_twig gfx_chest_twig_chest_zone\n settle");
  ASSERT_THAT(Said(), StartsWith("bbt_look_get_"));
  game.Run("wait 3\n click obj_int_blackbartext_transpanent\n settle");
  ASSERT_EQ(bar.alp(), 0);
  game.Run("click spr_chest_commodehandle\n settle");
  EXPECT_EQ(bar.alp(), 1);
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_")) << "the cord is still there to take";
}

// Once the ladder is mended the tree only waits for its satchel to be taken: a thing to take that
// has no words of its own still gets a few.
TEST_F(CloseUpLookTest, ALooseThingWithNoLineOfItsOwnIsPointedOut) {
  game.Run("jump level get_ericbag\n settle");
  Open("gzz_entrypoint_wishtree");
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_"));
  game.Run("click spr_wishtree_ericbag\n settle");
  EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 0) << "taken, it is no longer pointed at";
}

// Gordon's notebook lays its memory game out as it opens and holds the input while it shows the
// first stones; she speaks of it all the same.
TEST_F(CloseUpLookTest, APuzzleLaidOutInAnItemHasItsLine) {
  game.Run("jump level win_gordonnotes\n settle\n click inv_gordonnotes\n settle");
  EXPECT_EQ(Said(), "bbt_look_win_gordonnotes");
}

// Once the suitcase's straps are off, the letter on top is all that waits: she points it out in her
// own words, though it is the note that runs the step, and says nothing once it has been read.
TEST_F(CloseUpLookTest, APaperWaitingToBeReadHasItsLine) {
  game.engine().strings.Set("bbt_look_clk_suitcasenote", "A letter lies on top.");
  game.Run("jump level use_buckle\n settle\n click inv_suitcase\n settle");
  EXPECT_EQ(Said(), "bbt_look_use_buckle") << "the letter lies under the straps";
  game.Run("drag inv_buckle gfx_suitcase_buckle_zone\n settle");
  EXPECT_EQ(Said(), "bbt_look_clk_suitcasenote");
  game.Run("click spr_suitcase_paper_small\n settle\n click spr_suitcase_paper_big\n settle");
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_")) << "what the letter lay over comes next";
}

// The music in the parcel goes to the bar as it is put down, while the reading still holds the
// item up; once the sheet is gone she speaks of what it was folded round.
TEST_F(CloseUpLookTest, APaperTakenAsItIsPutDownLeavesHerLineAboutWhatIsLeft) {
  game.Run("jump level clk_collapsedpaper4\n settle\n click inv_collapsedpaper\n settle");
  game.Run(
      "click spr_collapsedpaper_statuesplane\n settle\n click obj_collapsedpaper_letter_big\n "
      "settle");
  ASSERT_TRUE(game.session().progress.IsEventDone("get_statuesplane"));
  EXPECT_THAT(Said(), StartsWith("bbt_look_get_"));
}

// A band with a speaker's portrait is taller than her own, and still ends above the close button
// of the close-up under it.
TEST_F(CloseUpLookTest, ASpeakersBandLeavesTheCloseButtonClear) {
  game.Run("jump level clk_firsttobreakage\n settle");
  Open("gzz_garden_tobreakage");
  game.engine().strings.Set("bbt_threat", "Stay on your side.");
  game.session().remarks.ShowBbt("threat", {.bbt_character = "eric"});
  game.Run("wait 1");
  const Obj band = game.scene()["int_blackbartext_impl"];
  ASSERT_TRUE(game.scene()["spr_int_blackbartext_character_eric"].InLiveTree());
  // The band hangs from its holder, centred half its height below it.
  const double bottom = band.ScreenPos().y * 2 - game.scene()["int_blackbartext"].ScreenPos().y;
  const Obj close = game.scene()["obj_int_frame_subroom_button"];
  EXPECT_LT(bottom, close.ScreenPos().y - close.draw_height() / 4);
}

// A lock with no words of its own: once she carries what it wants, she says so and names it; and
// as she sets about it, the thing leaves the bar and her words with it.
TEST_F(CloseUpLookTest, WhatSheCarriesAlreadyIsNotSoughtAgain) {
  for (const char* own : {"bbt_look_use_coin1", "bbt_do_use_coin1", "bbt_look_use_monograme"}) {
    game.engine().strings.Forget(own);
  }
  game.Run("jump level use_coin1\n settle");
  Open("gzz_estate_gig");
  EXPECT_EQ(Said(), "bbt_look_carried");
  EXPECT_THAT(game.scene()["txt_int_blackbartext"].ShownText(),
              testing::EndsWith(": " + game.engine().strings.Get("pop_inv_coin1") + "."))
      << "she names what she carries";
  game.Run("drag inv_coin1 gfx_gig_coin1_zone\n wait 0.6");
  ASSERT_TRUE(game.session().locks.IsBusy());
  EXPECT_EQ(game.scene()["int_blackbartext_impl"].alp(), 0) << "the penny is no longer carried";
  game.Run("settle");
  Close();
  game.Run("jump level use_monograme\n settle\n click inv_ericbag\n settle");
  ASSERT_EQ(game.Run("state")["complex"].AsString(), "inv_complex_ericbag");
  EXPECT_EQ(Said(), "bbt_look_carried") << "an item opened from the bar speaks too";
}

// Her words for a step are found by the step's name, so words under a name no step has would never
// be said. The texts of both chapters are loaded together.
TEST(StepWordsTest, EveryLineForAStepNamesAStep) {
  // Her few words for any use or pick-up are not a step's.
  std::set<std::string> events{"carried", "get_1", "get_2", "get_3"};
  std::vector<std::string> keys;
  for (const auto& [chapter, event] :
       {std::pair{"level", "use_twig_chest"}, {"levelext", "use_symbolext"}}) {
    TestGame game;
    game.Run(fmt::format("jump {} {}\n settle", chapter, event));
    const std::vector<std::string>& names = game.session().level.progress_names;
    events.insert(names.begin(), names.end());
    keys = game.engine().strings.KeysWithPrefix("bbt_look_");
    for (const std::string& key : game.engine().strings.KeysWithPrefix("bbt_do_")) {
      keys.push_back(key);
    }
  }
  for (const std::string& key : keys) {
    const std::string event = key.substr(key.find('_', key.find('_') + 1) + 1);
    EXPECT_TRUE(events.contains(event)) << key;
  }
}

}  // namespace
}  // namespace ashenveil
