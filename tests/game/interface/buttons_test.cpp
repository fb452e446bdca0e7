#include "game/interface/dialog_task/dialog_task.h"
#include "game/interface/interface.h"
#include "game/interface/overlay_place.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/port.h"
#include "game/shell/room_switcher.h"
#include "game/shell/shell_events.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

constexpr char kPressHint[] = "click obj_int_button_hint_button";
constexpr char kPressSkip[] = "click obj_int_button_skip_button";

class ButtonsTest : public testing::Test {
 protected:
  ButtonsTest() { game.Run("jump level get_coin"); }

  Interface& hud() { return game.session().interface; }
  double HintSeconds() { return game.scene()["tmr_int_button_hint_reload"].TimeLeft(); }
  double SkipSeconds() { return game.scene()["tmr_int_button_skip_reload"].TimeLeft(); }
  const std::string& task() { return game.session().kx_global.Current().task_current; }
  void SetMode(GameMode mode) {
    game.session().kx_global.gamemode = mode;
    game.session().shell_events.UpdateGameMode();
  }

  TestGame game{TestLevels([](Session& session) {
    BareRoom::AddTo(session, "mg_one");
    BareRoom::AddTo(session, "mg_two");
    session.level.level_tasks = {{"get_coin", "get_key"}, {"use_key", ""}};
  })};
};

TEST_F(ButtonsTest, AHintRechargesForAsLongAsTheGameModeSays) {
  game.session().kx_global.gamemode_custom.hint_value = 42.5;
  for (const auto& [mode, seconds] :
       {std::pair{GameMode::kCasual, 30}, {GameMode::kAdvanced, 60}, {GameMode::kCustom, 42}}) {
    SetMode(mode);
    const int chimes = game.sounds().TimesPlayed("aud_hinton");
    game.Run(kPressHint);
    game.Run("wait " + std::to_string(seconds - 1));
    EXPECT_GT(hud().ButtonHintGetTime(), 0) << seconds;
    game.Run("wait 1.1");
    EXPECT_EQ(hud().ButtonHintGetTime(), 0) << seconds;
    EXPECT_EQ(game.sounds().TimesPlayed("aud_hinton"), chimes + 1);
  }
}

TEST_F(ButtonsTest, TheChargeSurvivesARestartAndFollowsAChangeOfMode) {
  game.Run(kPressHint);
  game.Run("wait 20");
  game.Restart();
  game.Run("resume level");
  EXPECT_NEAR(HintSeconds(), 41, 2);
  SetMode(GameMode::kCasual);
  EXPECT_NEAR(HintSeconds(), 20, 1.5);
  SetMode(GameMode::kHardcore);
  EXPECT_NEAR(HintSeconds(), 20, 1.5);
  EXPECT_TRUE(game.scene()["obj_int_button_hint_hardcore"].visible());
}

TEST_F(ButtonsTest, TheDeveloperKeyRechargesSilently) {
  game.Run(kPressHint);
  game.Run("wait 5\n key 72");
  EXPECT_EQ(hud().ButtonHintGetTime(), 0);
  game.Run("wait 60");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_hinton"), 0);
}

TEST_F(ButtonsTest, AHiddenHintButtonStandsStillEvenAfterAPause) {
  game.Run(kPressHint);
  Enter(game, "mg_one");
  const double left = HintSeconds();
  game.engine().PauseLevel(true);
  game.engine().PauseLevel(false);
  game.Run("wait 10");
  EXPECT_EQ(HintSeconds(), left);
}

TEST_F(ButtonsTest, EachMiniGameHasItsOwnSkipCharge) {
  Enter(game, "mg_one");
  game.Run("wait 30");
  Enter(game, "rm_yard");
  Enter(game, "mg_two");
  EXPECT_GT(SkipSeconds(), 58);
  Enter(game, "rm_yard");
  Enter(game, "mg_one");
  EXPECT_NEAR(SkipSeconds(), 30, 3);

  game.Run("click obj_int_button_reset");
  EXPECT_TRUE(game.Traced("reset mg_one"));
  game.Run("wait 33");
  game.Run(kPressSkip);
  EXPECT_TRUE(game.Traced("skipped mg_one"));
}

// What the buttons and the bar hold is written into the save only as the player leaves.
TEST_F(ButtonsTest, QuittingInAnUnsolvedGameKeepsItsSkipChargeAndThePinnedBar) {
  Enter(game, "mg_one");
  hud().InventoryAutoHideSet(false);
  game.Run("wait 30");
  game.Restart();
  game.Run("resume level");
  ASSERT_EQ(game.session().room.GetCurrent(), "mg_one");
  EXPECT_NEAR(SkipSeconds(), 30, 3);
  EXPECT_FALSE(hud().InventoryAutoHideGet());
}

TEST_F(ButtonsTest, AMiniGamesOwnHintPlateObeysTheGameModeAndLeavesWithTheRules) {
  int hints = 0;
  game.session().hud_handlers.ButtonInfoHintFunc = [&hints] { ++hints; };
  game.Run("call interface.ButtonInfoShow()\n wait 0.5");
  EXPECT_FALSE(game.Try("click spr_int_button_info_hint")["ok"].AsBool());
  const Obj plate = game.scene()["spr_int_button_info_hint"].SetInput(true).SetAlp(1);
  for (const GameMode mode : {GameMode::kCasual, GameMode::kHardcore}) {
    SetMode(mode);
    game.Run("click " + plate.name());
  }
  EXPECT_EQ(hints, 1);
  hud().ButtonInfoHide();
  EXPECT_FALSE(plate.input());
}

TEST_F(ButtonsTest, ARefusedSkipIsNoSkip) {
  Enter(game, "mg_one");
  game.Run(kPressSkip);
  EXPECT_FALSE(game.Traced("skipped mg_one"));
  EXPECT_FALSE(game.session().port.skip_mg);
}

TEST_F(ButtonsTest, TheMenuAndGuideButtonsOpenTheirWindows) {
  game.Run("click obj_int_button_menu\n wait 1");
  EXPECT_TRUE(game.scene()["wnd_dialog_options"].InLiveTree());
  game.Restart();
  game.Run("resume level\n click obj_int_button_guide\n wait 1");
  EXPECT_TRUE(game.scene()[game.scene().PickAt(kFieldCentre)].IsUnder("int_strategy_guide"));
}

TEST_F(ButtonsTest, ThePadlockReleasesAndPinsTheBar) {
  game.Run("click obj_int_button_lock");
  EXPECT_TRUE(hud().InventoryAutoHideGet());
  EXPECT_EQ(game.scene()["spr_int_button_lock"].alp(), 1);
  game.Run("click obj_int_button_lock");
  EXPECT_FALSE(hud().InventoryAutoHideGet());
}

TEST_F(ButtonsTest, ALockedMapButtonStaysLockedWhenTheHudComesBack) {
  hud().ButtonMapLock();
  hud().WidgetSetInput(InterfaceWidget_BtnMap, true);
  game.Run("click 67,678");
  EXPECT_FALSE(hud().is_in_map());
  hud().ButtonMapUnLock();
  game.Run("click 67,678");
  EXPECT_TRUE(hud().is_in_map());
}

TEST_F(ButtonsTest, AHintOffersToTravelToTheNextLocation) {
  Enter(game, "rm_shed");
  game.Run(kPressHint);
  game.Run("wait 0.5\n click obj_int_dialog_hint_close\n wait 1");
  EXPECT_EQ(game.session().hint_effects.dialog, "");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_shed");

  game.Run(kPressHint);
  game.Run("wait 0.5\n click obj_int_dialog_hint_teleport\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_yard");
  EXPECT_EQ(hud().ButtonHintGetTime(), 0);
}

TEST_F(ButtonsTest, EventsStartAndEndTasks) {
  const Obj note = game.scene()["obj_int_dialog_task"];
  EXPECT_FALSE(game.scene()["int_button_task"].visible());
  game.Run("click spr_yard_coin\n wait 3.5");
  EXPECT_EQ(task(), "leveltask_1");
  EXPECT_EQ(note.alp(), 1);
  game.Run("wait 3.5");
  EXPECT_EQ(note.alp(), 0);
  EXPECT_NE(game.scene().PickAt(note.ScreenCentre()), note.name());

  game.Run("click obj_int_button_task\n wait 3.5");
  EXPECT_EQ(game.scene()["txt_int_dialog_task_header"].ShownText(), "My task");
  game.Run("click obj_int_button_task\n wait 0.6");
  EXPECT_EQ(note.alp(), 0);

  game.Run("click gzz_yard_chest\n settle\n click spr_chest_key\n settle");
  EXPECT_EQ(task(), "none");
  EXPECT_FALSE(game.scene()["int_button_task"].visible());
  EXPECT_EQ(note.alp(), 0);
}

// Beside the task button the note would lie over a close-up's frame. On a narrow screen there is
// no room beside the close-up, so it waits for it to shut; over a mini-game it waits as well.
TEST_F(ButtonsTest, TheTaskNoteWaitsForRoomBesideCloseUpsAndBoards) {
  const Obj note = game.scene()["obj_int_dialog_task"];
  const Vec home = note.pos();
  game.Run("click gzz_yard_chest\n settle");
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  EXPECT_NE(game.scene().PickAt(note.ScreenCentre()), note.name());

  game.Run("click obj_int_frame_subroom_button\n settle");
  EXPECT_EQ(note.pos(), home);
  EXPECT_EQ(note.alp(), 1);
  EXPECT_EQ(game.scene()["txt_int_dialog_task_description"].ShownText(),
            game.engine().strings.Get("str_dialog_task_leveltask_1"));
  game.Run("wait 7");
  EXPECT_EQ(note.alp(), 0);

  Enter(game, "mg_one");
  hud().SetTask("leveltask_2");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  Enter(game, "rm_yard");
  EXPECT_EQ(note.pos(), home);
  EXPECT_EQ(note.alp(), 1);
  game.Run("wait 7");

  // Nor does it lie over a dialog that is being read.
  hud().DialogShow("str_dialog_task_leveltask_3");
  game.Run("settle");
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  game.Run("click 20,400\n wait 1");
  EXPECT_EQ(note.alp(), 1);

  // Nor over the map, when that is opened after it.
  hud().ButtonMapUnLock();
  game.Run("click 67,678\n wait 1");
  ASSERT_TRUE(hud().is_in_map());
  EXPECT_EQ(note.alp(), 0);
  game.Run("click obj_map_btn_close\n settle");
  EXPECT_EQ(note.alp(), 1);
}

// News that waited out a board is dropped when the player finished that task, or was given the
// next, meanwhile; whoever waited for the note to go is told at once.
TEST_F(ButtonsTest, TheNewsOfATaskDoneWhileItWaitedIsNotShown) {
  const Obj note = game.scene()["obj_int_dialog_task"];
  int ended = 0;
  Enter(game, "mg_one");
  hud().KeyTaskAdd("leveltask_1", [&ended] { ++ended; });
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  hud().KeyTaskDone();
  Enter(game, "rm_yard");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 0);
  EXPECT_EQ(ended, 1);

  // The note of a task that is still the current one comes as before.
  Enter(game, "mg_one");
  hud().SetTask("leveltask_2");
  game.Run("wait 1");
  Enter(game, "rm_yard");
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 1);
  EXPECT_EQ(game.scene()["txt_int_dialog_task_description"].ShownText(),
            game.engine().strings.Get("str_dialog_task_leveltask_2"));
}

// On a wide screen there would be room beside the close-up, but the news of a task still waits for
// the player to be back in the room; pressed for, it comes at once, clear of the frame.
TEST(TaskNote, NewsWaitsForAnOpenCloseUpEvenWhereItWouldFit) {
  TestGame game{TestLevels([](Session& session) {
                  session.level.level_tasks = {{"get_coin", "get_key"}, {"use_key", ""}};
                }),
                {.config = {{"window.width", 1366}, {"window.height", 768}},
                 .developer = true,
                 .drive = true}};
  game.Run("jump level get_coin");
  Interface& hud = game.session().interface;
  const Obj note = game.scene()["obj_int_dialog_task"];
  // Beside the task button, which keeps its distance from the right edge.
  const Vec home = note.pos() + Vec{game.engine().display.SideMargin(), 0};
  game.Run("click gzz_yard_chest\n settle");
  hud.SetTask("leveltask_1");
  game.Run("wait 2");
  EXPECT_EQ(note.alp(), 0);
  game.Run("click obj_int_button_task\n wait 1");
  EXPECT_EQ(note.alp(), 1);
  EXPECT_NE(note.pos(), home);
  game.Run("wait 7");
  EXPECT_EQ(note.alp(), 0);

  hud.SetTask("leveltask_2");
  game.Run("wait 2");
  EXPECT_EQ(note.alp(), 0);
  game.Run("click obj_int_frame_subroom_button\n settle");
  EXPECT_EQ(note.pos(), home);
  EXPECT_EQ(note.alp(), 1);
  EXPECT_EQ(game.scene()["txt_int_dialog_task_header"].ShownText(), "A new task");
}

// Over a room the note takes the place along the screen's edges that lies over the fewest things to
// click: beside the task button unless something waits there, then the left edge, then the top.
// A zone that is shut for now still counts when the others are equally free.
TEST(TaskNote, LiesWhereItCoversTheFewestThingsToClick) {
  struct Spot {
    std::string name;
    Vec at;
    bool open = true;
  };
  const Rect beside_button{663, 510, 346, 112};
  const Rect left_edge{15, 510, 346, 112};
  const Rect top_middle{339, 10, 346, 112};
  const Rect top_right{663, 10, 346, 112};
  const struct {
    std::vector<Spot> spots;
    Rect where;
  } cases[] = {
      {{}, beside_button},
      {{{"gzz_yard_well", {830, 560}}}, left_edge},
      {{{"spr_yard_lamp", {830, 560}}, {"grm_yard_road", {190, 590}}}, top_middle},
      {{{"gzz_yard_well", {830, 560}}, {"grm_yard_road", {190, 590}}, {"gfx_yard_owl", {500, 60}}},
       top_right},
      {{{"gzz_yard_well", {830, 560}, false}}, left_edge},
  };
  for (const auto& [spots, where] : cases) {
    TestGame game{TestLevels()};
    game.Run("jump level get_coin");
    for (const Spot& spot : spots) {
      const Obj added = AddBlock(game.session(), spot.name, "rm_yard", Rect::Around({}, {120, 80}))
                            .SetPos(spot.at)
                            .SetInput(spot.open);
      if (!spot.name.starts_with("g")) added.OnDown([] {});
    }
    game.session().interface.SetTask("leveltask_1");
    game.Run("wait 1");
    const auto* note = game.session().interface.Find<DialogTask>();
    ASSERT_TRUE(note->IsShown()) << spots.size();
    const Rect box = note->Box();
    EXPECT_NEAR(box.x, where.x, 0.5) << spots.size();
    EXPECT_NEAR(box.y, where.y, 0.5) << spots.size();
    for (const Spot& spot : spots) {
      if (spot.open) {
        EXPECT_FALSE(Overlap(box, Rect::Around(spot.at, {120, 80}))) << spot.name;
      }
    }

    // It stays where it is while it is read, whatever comes up under it.
    AddBlock(game.session(), "gfx_yard_late", "rm_yard", Rect::Around(box.Centre(), {40, 40}));
    game.Run("wait 1");
    EXPECT_EQ(note->Box(), box);
  }
}

TEST_F(ButtonsTest, ANoteSentAwayWhileTypingDoesNotSwallowTheNextTask) {
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  hud().DialogTaskHide(/*force=*/true);
  game.Run("wait 3");
  hud().SetTask("leveltask_2");
  game.Run("wait 2.5");
  EXPECT_EQ(game.scene()["obj_int_dialog_task"].alp(), 1);
}

}  // namespace
}  // namespace ashenveil
