/*
 * Checks the tutorial's tips one at a time, without playing the story up to them. A test jumps to
 * an event, clears the record of the tutorial's steps, answers the opening question and then
 * offers a step directly through the chapter. What follows is read from the box's text key, from
 * the progress record and from the interface around the box. Each test gets a game of its own, so
 * changes of mode or of progress do not carry over.
 */
#include <cmath>

#include "game/frames/chapter.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory.h"
#include "game/levels/level/tutorial/tutorial_steps.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

class TutorialTest : public testing::Test {
 protected:
  // In the town square, with the question up and everything before the event done.
  void AskAt(const std::string& event, GameMode mode = GameMode::kCasual) {
    // The jump comes first and the steps are cleared after it; otherwise steps that the jump
    // marked as done would stay so and their tips could not be offered.
    game.Run("jump level " + event);
    state().gamemode = mode;
    for (const TutorialStep& step : MainTutorialSteps()) state().Current().events[step.name] = {};
    Offer(kTutorialQuestion);
  }
  void AcceptAt(const std::string& event, GameMode mode = GameMode::kCasual) {
    AskAt(event, mode);
    Press("left");
    Press("left");
  }

  // Asking for a step does not promise a box: a step may be passed over, so tests look at Tip()
  // afterwards. The wait gives the box time to change before anything is read.
  void Offer(const std::string& step) {
    game.Do([&] { Chapter::Of(game.session()).OfferTutorial(step); });
    game.Run("wait 1");
  }
  void Press(const std::string& side) {
    game.Run("click obj_int_tutorial_buttons_" + side + "\n wait 1");
  }

  // Gives the text's key, not the words shown, and an empty string while the box is hidden.
  std::string Tip() {
    if (!game.scene()["int_tutorial"].visible()) return "";
    return game.scene()["txt_int_tutorial"].props().text;
  }
  bool IsDone(const std::string& step) { return game.session().progress.IsEventDone(step); }
  SavedState& state() { return game.game().kx_global; }

  TestGame game;
};

TEST_F(TutorialTest, EveryStepHasAText) {
  for (const TutorialStep& step : MainTutorialSteps()) {
    // A string that equals its own key counts as missing.
    EXPECT_NE(game.engine().strings.Get("str_" + step.name), "str_" + step.name);
  }
}

TEST_F(TutorialTest, SkippingKeepsOnlyTheSpecialSteps) {
  AskAt("clk_wagon");
  Press("center");
  for (const TutorialStep& step : MainTutorialSteps()) {
    // Skipping marks the ordinary steps as done and leaves the special ones open, which is why one
    // of them can still be offered below, now without the center button.
    EXPECT_EQ(IsDone(step.name), !step.special) << step.name;
  }
  Offer("tutorial_deploy");
  EXPECT_EQ(Tip(), "str_tutorial_deploy");
  EXPECT_FALSE(game.scene()["obj_int_tutorial_buttons_center"].visible());
}

TEST_F(TutorialTest, ATipAboutAHelpThatIsSwitchedOffIsPassedOver) {
  AcceptAt("get_metalrod", GameMode::kCustom);
  // This switch belongs to the custom mode, so the test has to start in that mode.
  state().gamemode_custom.hint = false;
  Offer("tutorial_task");
  Press("left");
  EXPECT_EQ(Tip(), "");
  // A step that is passed over still counts as done.
  EXPECT_TRUE(IsDone("tutorial_hint"));
}

TEST_F(TutorialTest, ABoxThatOutlastsTheTutorialStillCloses) {
  AskAt("get_carrot");
  // The mode changes while the question is on screen. The next offer closes the tutorial's steps,
  // yet the box already up must still answer its button.
  state().gamemode = GameMode::kAdvanced;
  Offer(kTutorialQuestion);
  EXPECT_TRUE(IsDone("tutorial_morph"));
  Press("left");
  EXPECT_EQ(Tip(), "");
}

// An arrow that points at no object stands on the box, where the step puts it from the box's
// centre, and bobs along the line it points.
TEST_F(TutorialTest, AnArrowWithNoObjectStandsOnTheBox) {
  AcceptAt("get_carrot");
  Offer("tutorial_ach");
  ASSERT_EQ(Tip(), "str_tutorial_ach");
  EXPECT_EQ(game.scene()["int_tutorial_impl"].ScreenPos(), (Vec{512, 300}));
  const Obj arrow = game.scene()["spr_int_tutorial_arrow_1"];
  EXPECT_EQ(arrow.parent(), "int_tutorial_impl");
  EXPECT_DOUBLE_EQ(arrow.ang(), 0.785);
  const Vec off = arrow.pos() - Vec{-300, -50};
  // The arrow points along (sin, cos) of its angle, so this is the distance from that line. At
  // 0.785 the line is a diagonal: an offset of (10, 10) gives about 0, while (10, -10) gives about
  // 14.
  EXPECT_NEAR(off.x * std::cos(arrow.ang()) - off.y * std::sin(arrow.ang()), 0, 1e-6);
  EXPECT_LE(std::hypot(off.x, off.y), 20.001);
}

TEST_F(TutorialTest, TheTaskTipHoldsTheHudOnlyUntilAnotherReplacesIt) {
  AcceptAt("get_metalrod");
  game.session().interface.InventoryAutoHideSet(true);
  const Inventory& bar = *game.session().interface.Find<Inventory>();
  const Obj menu = game.scene()["int_button_menu"];

  Offer("tutorial_task");
  game.Run("wait 20");
  EXPECT_TRUE(bar.getInventoryShowState());
  EXPECT_FALSE(menu.input());

  Offer("tutorial_get");
  EXPECT_FALSE(bar.getInventoryShowState());
  EXPECT_TRUE(menu.input());
  // Being replaced is not the same as being read, so the step stays open.
  EXPECT_FALSE(IsDone("tutorial_task"));
}

TEST_F(TutorialTest, ANotificationStaysWhileItsTipIsUpAndNoLonger) {
  AcceptAt("get_carrot");
  const Obj panel = game.scene()["int_panel_notification"];
  const auto notify = [&](const std::string& text) {
    game.session().interface.PanelNotificationShow({.text = text, .count = 1, .num = 1});
    game.Run("wait 10");
    EXPECT_TRUE(panel.visible());
  };

  // The first notification loses its tip to the button, the second to another offer; both ways
  // must let the panel go.
  notify("str_achievement_morphing");
  EXPECT_EQ(Tip(), "str_tutorial_coll");
  Press("left");
  game.Run("wait 4");
  EXPECT_FALSE(panel.visible());

  notify("str_achievement_morphtrash");
  Offer("tutorial_get");
  game.Run("wait 4");
  EXPECT_FALSE(panel.visible());
}

// The shoelace is taken in a close-up, and the tip about the map would cover the shelf.
TEST_F(TutorialTest, TheMapTipWaitsUntilTheCloseUpIsShut) {
  AcceptAt("get_shoelace");
  game.Run("click gzz_mansion_shoeshelf\n settle\n click spr_shoeshelf_shoelace\n wait 3");
  // Without the shoelace in hand, an empty tip would prove nothing.
  ASSERT_TRUE(IsDone("get_shoelace"));
  EXPECT_EQ(Tip(), "");
  game.Run("click obj_int_frame_subroom_button\n settle");
  EXPECT_EQ(Tip(), "str_tutorial_map1");
}

TEST_F(TutorialTest, TheMapExplainsItselfOnce) {
  AcceptAt("get_carrot");
  game.Run("click obj_int_button_map\n wait 3");
  EXPECT_EQ(Tip(), "str_tutorial_map2");
  Press("left");
  // Opening the map unasked settles the first map step as well, though its tip was never pressed
  // away here.
  EXPECT_TRUE(IsDone("tutorial_map1") && IsDone("tutorial_map2"));
}

}  // namespace
}  // namespace ashenveil
