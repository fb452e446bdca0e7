/*
 * Walks through the menu's windows as a player would and checks what they change: profiles, game
 * modes, options and chapter progress. The helpers click, type and wait long enough for a window
 * to arrive, and restarts show whether a choice was really saved. Button names give positions, not
 * meanings, so left, right or centre can accept in one window and cancel in another.
 */
#include "game/shell/dialogs.h"

#include "game/levels/levelext/bonus_chapter.h"
#include "game/shell/game.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

class DialogsTest : public testing::Test {
 protected:
  // The wait lets the menu come up; without a profile it opens the window for adding one, where
  // most of these tests begin.
  DialogsTest() { game.Run("wait 2.5"); }

  // Clicks each in turn, leaving time for windows to fly.
  void Press(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) game.Run("click " + target + "\n wait 0.7");
  }
  void Name(const std::string& name) { game.Run("type " + name + "\n key 13\n wait 0.7"); }
  void Restart() {
    game.Restart();
    game.Run("wait 2.5");
  }
  bool Shown(const std::string& dialog) { return game.session().dialogs.IsShown(dialog); }
  // Messages share the window named common, so being shown is not enough: the string in its text
  // tells which message it is.
  bool Says(const std::string& row) {
    return Shown("common") &&
           game.scene()["txt_dialog_common"].props().text == "str_dialog_common_" + row;
  }
  Profiles& profiles() { return game.game().profiles; }
  SavedState& saved() { return game.game().kx_global; }

  // With a bonus chapter to offer, played by the test chapter.
  static LevelCatalog Levels() {
    // The chapter entry keeps a pointer to its record, so the record is static and outlives this
    // function. It is a copy, which leaves the real table untouched when finished is set.
    LevelCatalog levels = TestLevels();
    levels.modules[LevelId::kLevelExt] = levels.modules.at(LevelId::kLevel);
    static ChapterRecord bonus = *BonusChapter::Table().record;
    bonus.finished = true;
    levels.chapters.push_back({LevelId::kLevelExt, &bonus, {}});
    return levels;
  }

  TestGame game{Levels()};
};

TEST_F(DialogsTest, AFirstStartLeadsThroughANewProfileIntoTheGame) {
  ASSERT_TRUE(Shown("addprofile"));
  // Closing the window from code must not get the player past it while there is no profile; the
  // presses below still find it open.
  game.Do([&] { game.session().dialogs.Find("addprofile")->Close(); });
  // The field starts with a suggested name, and a single backspace empties it, so accepting then
  // brings the emptyfield message.
  Press({"wnd_dialog_addprofile_backspace", "dialog_addprofile_button_center"});
  EXPECT_TRUE(Says("emptyfield"));
  Press({"dialog_common_button_center"});
  // Eleven letters are pressed, and ten are kept with the first in upper case: Abcdefghij.
  for (const char letter : std::string("abcdefghijk")) {
    Press({std::string("wnd_dialog_addprofile_") + letter});
  }
  Press({"dialog_addprofile_button_center", "menu_but_play", "dialog_gamemode_hardcore_check",
         "dialog_gamemode_button_center"});
  EXPECT_EQ(game.game().level(), LevelId::kLevel);

  Restart();
  EXPECT_THAT(profiles().names(), ElementsAre("Abcdefghij"));
  EXPECT_EQ(saved().gamemode, GameMode::kHardcore);
  // The chapter has been started by now, so play offers the choice of chapters where it first
  // asked for a game mode.
  Press({"menu_but_play", "dialog_playchoice_std_button_play"});
  EXPECT_EQ(game.game().level(), LevelId::kLevel);
}

TEST_F(DialogsTest, ProfilesAreAddedChosenAndDeletedWithoutMixingTheirStates) {
  // The trailing spaces do not count as part of the name, and neither does case: aNN below is
  // refused as already existing.
  Name("Ann  ");
  saved().wrongapply = 3;
  Press({"menu_but_profile", "dialog_profile_button_center"});
  Name("aNN");
  EXPECT_TRUE(Says("existprofile"));
  Press({"dialog_common_button_center"});
  // The refused text is still in the field, so typing one more letter makes aNNa. Its state is
  // new, with wrongapply at 0 where Ann has 3.
  Name("a");
  EXPECT_EQ(profiles().current(), "aNNa");
  EXPECT_EQ(saved().wrongapply, 0);

  Press({"txt_dialog_profile_names_1", "dialog_profile_button_left"});
  EXPECT_EQ(saved().wrongapply, 3);
  // This deletes the current profile, Ann, and the restart shows that neither the name nor its
  // wrongapply comes back.
  Press({"menu_but_profile", "dialog_profile_button_right", "dialog_common_button_left"});
  Restart();
  EXPECT_THAT(profiles().names(), ElementsAre("aNNa"));
  EXPECT_EQ(saved().wrongapply, 0);

  Press({"menu_but_profile", "dialog_profile_button_right", "dialog_common_button_left"});
  EXPECT_TRUE(Shown("addprofile"));
  // The first name goes into the window that opened when the last profile was deleted. After that
  // the list of profiles is open again, and its centre button leads to the next. At eight profiles
  // that button no longer takes a click.
  for (int n = 1; n <= 8; ++n) {
    if (n > 1) Press({"dialog_profile_button_center"});
    Name("No " + std::to_string(n));
  }
  EXPECT_FALSE(game.Try("click dialog_profile_button_center")["ok"].AsBool());
}

TEST_F(DialogsTest, ADamagedListIsToldAndLeadsToANewProfile) {
  game.Kill();
  // The file is cut off in the middle of a key, so it cannot be parsed.
  ASSERT_TRUE(WriteWhole(game.save_folder() + "/profiles.json", "{\"prof"));
  game.Start();
  game.Run("wait 2.5");
  EXPECT_TRUE(Says("listlost"));
  Press({"dialog_common_button_center", "dialog_addprofile_button_center"});
  EXPECT_EQ(profiles().current(), "PLAYER");
}

TEST_F(DialogsTest, OptionsAndTheCustomModeSurviveARestart) {
  Name("Ann");
  Press({"menu_but_options", "dialog_options_cursor_check"});
  // Dragging to the corner puts the slider at its lowest end, a volume of 0. The drag plays a
  // voice sample once, and it must be over when the drag is.
  game.Run("drag dialog_options_voc_scroll_slider 0,0");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_temp_voc"), 1);
  EXPECT_FALSE(game.sounds().IsPlaying("aud_temp_voc"));

  Press({"dialog_options_button_gamemode", "dialog_gamemode_custom_check",
         "dialog_gamemode_custom_text_check"});
  game.Run("drag dialog_gamemode_custom_hint_scroll_slider 1020,300");
  // The custom mode is accepted in both windows. Then the mode window is opened again, hardcore is
  // ticked and the right button cancels it, so kCustom must survive along with text off and a hint
  // value of 90.
  Press({"dialog_gamemode_custom_button_center", "dialog_gamemode_button_left",
         "dialog_options_button_gamemode", "dialog_gamemode_hardcore_check",
         "dialog_gamemode_button_right", "dialog_options_button_center"});

  Restart();
  EXPECT_TRUE(game.engine().display.system_cursors());
  EXPECT_EQ(game.engine().audio.Volume(SoundChannel::kVoice), 0);
  EXPECT_EQ(saved().gamemode, GameMode::kCustom);
  EXPECT_EQ(saved().gamemode_custom, (CustomMode{.text = false, .hint_value = 90}));
}

TEST_F(DialogsTest, ClosingTheWindowOverTheOptionsKeepsThem) {
  Name("Ann");
  Press({"menu_but_options", "dialog_options_cursor_check"});
  // The options window is still open at the restart, so the tick has to be kept without the
  // window's own button.
  Restart();
  EXPECT_TRUE(game.engine().display.system_cursors());
}

TEST_F(DialogsTest, TheGameStandsStillBehindTheOptions) {
  game.Run("jump level get_coin");
  const Obj recharge = game.scene()["tmr_int_button_hint_reload"];
  // The hint button starts the recharge, and the menu button then opens the options over the
  // level.
  Press({"obj_int_button_hint_button", "obj_int_button_menu"});
  const double left = recharge.TimeLeft();
  game.Run("wait 5");
  EXPECT_TRUE(game.scene().level_paused());
  // An exact comparison is right here: a paused timer keeps the very same value through the five
  // seconds.
  EXPECT_EQ(recharge.TimeLeft(), left);
  EXPECT_FALSE(game.sounds().all_paused);

  Press({"dialog_options_button_right"});
  EXPECT_FALSE(game.scene().level_paused());
  EXPECT_LT(recharge.TimeLeft(), left);
}

TEST_F(DialogsTest, AMissingSoundDeviceAndARefusedScreenModeAreTold) {
  // The plain restart is used because the sound device has to be missing before the menu's opening
  // wait begins.
  game.Restart();
  game.sounds().has_device = false;
  game.Run("wait 2.5");
  const auto refuse_screen_mode = [this] {
    game.engine().bus.Send(Event_Application_ToggleFullScreen);
    game.Run("wait 0.7");
  };
  // A message is already up, so the screen mode gets no window of its own; the later call, with
  // nothing open, does show one.
  refuse_screen_mode();
  EXPECT_TRUE(Says("noaudio"));
  EXPECT_FALSE(Shown("togglescreen"));
  Press({"dialog_common_button_center"});
  Name("Ann");

  refuse_screen_mode();
  Press({"dialog_togglescreen_button_center", "menu_but_play"});
  EXPECT_TRUE(Shown("gamemode"));
}

TEST_F(DialogsTest, ReplacedOperationsAreTheOnesThatRun) {
  Name("Ann");
  Session& session = game.session();
  std::vector<std::string> heard;
  session.menu.TermsDown = [&] { heard.push_back("terms"); };
  session.menu.PolicyDown = [&] { heard.push_back("policy"); };
  session.menu.gdprAcceptNextStep = [&] { heard.push_back("consent"); };
  // The replacement enters no room, so the menu is still there for the clicks that follow the
  // credits button.
  session.navigation.goto_room = [&](const std::string& room, bool) { heard.push_back(room); };
  // The hook is added after the first profile was named, so only the opening from the profile list
  // is heard.
  session.dialogs.AfterOpen("addprofile", [&] { heard.push_back("addprofile"); });

  game.Run("call common.DialogWindowShow(\"gdpr\")\n wait 0.7");
  Press({"dialog_gdpr_button_termsofuse", "dialog_gdpr_button_privacypolicy",
         "dialog_gdpr_button_accept", "menu_but_options", "dialog_options_button_credits",
         "menu_but_profile", "dialog_profile_button_center"});
  EXPECT_THAT(heard, ElementsAre("terms", "policy", "consent", "rm_credits", "addprofile"));
}

TEST_F(DialogsTest, AFinishedChapterIsResetOnlyAfterAsking) {
  Name("Ann");
  // The reference is read again after the level has started, so it relies on the record staying in
  // place through the reset.
  ProgressRecord& main = saved().Of(ProgressType::kStd);
  main = {.common = {.gamewin = true}, .events = {{"get_coin", {.done = true}}}};
  Press({"menu_but_play", "dialog_playchoice_std_button_play"});
  EXPECT_TRUE(game.scene()["spr_dialog_playchoice_ext"].visible());
  EXPECT_TRUE(Says("reset"));
  Press({"dialog_common_button_right"});
  EXPECT_TRUE(main.events["get_coin"].done);

  Press({"dialog_playchoice_std_button_play", "dialog_common_button_left",
         "dialog_gamemode_button_center"});
  EXPECT_EQ(game.game().level(), LevelId::kLevel);
  // Indexing adds an empty record if the reset removed the event, and that reads as not done too.
  // The win outlasts the reset.
  EXPECT_FALSE(main.events["get_coin"].done);
  EXPECT_TRUE(main.common.gamewin);
}

}  // namespace
}  // namespace ashenveil
