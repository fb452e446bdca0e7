/*
 * Walks through the intro, the menu, the extras and the credits with clicks, waits and back key
 * presses, and checks rooms, dialogs, saved state and exported files. The fixture skips the intro
 * and creates a profile, so its tests begin in the menu. Tests write wins and counters straight
 * into the saved state instead of playing for them, and some close and start the game again to see
 * what was kept. Two derived fixtures pass in a changed level catalog.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/levels/levelext/bonus_chapter.h"
#include "game/rules/hud_handlers.h"
#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

namespace fs = std::filesystem;

constexpr char kSkipIntro[] = "wait 5\n click obj_int_dialog_video_skip\n wait 3";
constexpr char kBackKey[] = "call common_impl.AndroidBackPressed()\n wait 1.5";
constexpr char kLeft[] = "dialog_common_button_left";
constexpr char kRight[] = "dialog_common_button_right";
constexpr char kOk[] = "dialog_common_button_center";

class MenuTest : public testing::Test {
 protected:
  // The game is built from the catalog before the body runs, so a derived fixture has to hand over
  // its own here.
  explicit MenuTest(LevelCatalog levels = AllLevels()) : game(std::move(levels)) {
    game.Run(kSkipIntro);
    game.Run("type Ann");
    Press({"dialog_addprofile_button_center"});
  }

  // Clicks each in turn, leaving time for a tap's delay and a change of room.
  void Press(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) game.Run("click " + target + "\n wait 1.7");
  }
  std::string Room() { return game.session().room.GetCurrent(); }
  std::string Text(const std::string& name) { return game.scene()[name].ShownText(); }
  // Compares the text's key, not the shown words, and asks for the open dialog too, so that a key
  // left from an earlier message does not count.
  bool Says(const std::string& row) {
    return game.session().dialogs.IsShown("common") &&
           game.scene()["txt_dialog_common"].props().text == "str_dialog_common_" + row;
  }
  SavedState& state() { return game.game().kx_global; }
  ProgressCommon& Chapter(ProgressType type) { return state().Of(type).common; }

  TestGame game;
};

TEST(IntroTest, PlaysThroughToTheMenuByItself) {
  TestGame game;
  game.Run("wait 40");
  EXPECT_EQ(game.scene()["spr_intro_logo_ce"].alp(), 1);
  game.Run("wait 8");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_menu");
  EXPECT_TRUE(game.session().dialogs.IsShown("addprofile"));
}

TEST(IntroTest, OnAPhoneItWaitsForConsent) {
  TestGame game(AllLevels(), {.config = {{"phone.consent", false}},
                              .platform = "android",
                              .developer = true,
                              .drive = true});
  // A minute is longer than the 48 seconds in which the intro reaches the menu by itself, so being
  // still in the intro here means that it is held.
  game.Run("wait 60\n call common_impl.AndroidBackPressed()\n wait 1");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_intro");
  game.Run(
      "click dialog_gdpr_button_termsofuse\n wait 1\n click dialog_common_button_center\n wait 1");
  game.Run("click dialog_gdpr_button_accept");
  EXPECT_TRUE(game.engine().platform.HasConsent());
  game.Run(kSkipIntro);
  EXPECT_TRUE(game.session().dialogs.IsShown("addprofile"));
}

TEST_F(MenuTest, FirstStartLeadsIntoTheGameAndBack) {
  Press({"menu_but_play", "dialog_gamemode_button_center"});
  EXPECT_EQ(Room(), "rm_entrypoint");
  game.Run("resume level");
  game.Run("call common.LevelSwitch(\"menu\", \"game\")\n settle");
  Press({"menu_but_play"});
  // A game has been started by now, so Play asks what to do with it instead of asking for the
  // mode.
  EXPECT_TRUE(game.session().dialogs.IsShown("playchoice"));
}

TEST_F(MenuTest, AnUnreadableSaveIsReportedAfterTheIntro) {
  // Closed first, so that the running game cannot write its save over the torn one.
  game.Close();
  for (const auto& file : fs::recursive_directory_iterator(game.save_folder())) {
    std::string text;
    // With a zero byte as the delimiter, getline takes in the whole text file and not just its
    // first line. The save is then known by a key inside it.
    if (file.is_regular_file()) std::getline(std::ifstream(file.path()), text, '\0');
    if (text.find("bonusunlock") != text.npos) std::ofstream(file.path()) << "{ torn";
  }
  game.Start();
  game.Run(kSkipIntro);
  EXPECT_TRUE(Says("corrupt"));
}

TEST_F(MenuTest, DeletingPersonalDataReplaysTheIntroAndClosesTheGearMenu) {
  Press({"menu_but_gear", "menu_but_personaldata", kRight});
  EXPECT_EQ(Room(), "rm_intro");
  game.Run(kSkipIntro);
  game.Run(kBackKey);
  // The gear menu was open when the data was deleted. Back asking about quitting shows that it did
  // not stay so.
  EXPECT_TRUE(Says("quit"));
}

TEST_F(MenuTest, CreditsEndInTheMenuWhetherWatchedOrLeft) {
  Press({"menu_but_credits"});
  game.Run(kBackKey);
  Press({"menu_but_credits"});
  game.Run("wait 30");
  EXPECT_EQ(Room(), "rm_credits");
  game.Run("wait 30");
  EXPECT_EQ(Room(), "rm_menu");
}

TEST_F(MenuTest, CreditsInsideAChapterCloseTheCloseUpAndReturn) {
  game.Run("jump level clk_wagon\n call common.GotoSubRoom(\"zz_wagon\")\n settle");
  // If the close-up had not opened, finding it closed at the end would prove nothing.
  ASSERT_TRUE(game.session().navigation.IsInSubRoom());
  game.Run("call common.MenuCredits(\"game\")\n wait 5\n click obj_credits_btn_quit\n wait 3");
  EXPECT_EQ(Room(), "rm_entrypoint");
  EXPECT_FALSE(game.session().navigation.IsInSubRoom());
  // The outro's event is not done, so these credits count as no win and lead back into the
  // chapter. With clk_outro3 done the same commands end in the main menu, as a later test shows.
  EXPECT_FALSE(Chapter(ProgressType::kStd).gamewin);
}

TEST_F(MenuTest, AWinIsStoredAtOnceAndAnnouncedOnce) {
  game.Run("jump level clk_wagon");
  state().Current().events["clk_outro3"].done = true;
  game.Run("call common.MenuCredits(\"game\")");
  // No wait comes between the credits and the kill, so the win has to be in the save by the time
  // the call returns.
  game.Kill();
  game.Start();
  game.Run(kSkipIntro);
  EXPECT_TRUE(Says("complete_std"));
  // The message was shown in the last run, and that has to be remembered across the restart.
  game.Restart();
  game.Run(kSkipIntro);
  EXPECT_FALSE(Says("complete_std"));
}

class MenuWithBonusUnfinishedTest : public MenuTest {
 protected:
  // Levels is static because it runs before the base class has been constructed.
  MenuWithBonusUnfinishedTest() : MenuTest(Levels()) {}

  // As in a build whose bonus chapter is still being made.
  static LevelCatalog Levels() {
    // Static, because the catalog holds a pointer to this record and needs it for as long as the
    // game runs. Being a copy, it leaves the chapter's own record as it is.
    static ChapterRecord unfinished = *BonusChapter::Table().record;
    unfinished.finished = false;
    LevelCatalog levels = AllLevels();
    for (ChapterTable& chapter : levels.chapters) {
      if (chapter.level == LevelId::kLevelExt) chapter.record = &unfinished;
    }
    return levels;
  }
};

// While a chapter is still being built, winning the one before promises nothing.
TEST_F(MenuWithBonusUnfinishedTest, AChapterStillBeingBuiltIsNeitherAnnouncedNorOffered) {
  ASSERT_FALSE(game.game().catalog().Playable(LevelId::kLevelExt));
  game.Run("jump level clk_wagon");
  state().Current().events["clk_outro3"].done = true;
  game.Run("call common.MenuCredits(\"game\")");
  game.Restart();
  game.Run(kSkipIntro);
  EXPECT_FALSE(Says("complete_std"));
  EXPECT_FALSE(state().bonusunlock);
  Press({"menu_but_extra", "spr_extra_button_playextra", "spr_extra_button_playplayextra"});
  EXPECT_TRUE(Says("nolevel"));
}

TEST_F(MenuTest, TheCreditsOfAFinishedChapterLeadToTheMainMenu) {
  game.Run("jump level clk_wagon");
  state().Current().events["clk_outro3"].done = true;
  game.Run("call common.MenuCredits(\"game\")\n wait 5\n click obj_credits_btn_quit\n wait 3");
  EXPECT_EQ(Room(), "rm_menu");
  EXPECT_FALSE(Chapter(ProgressType::kStd).gamestart);
}

TEST_F(MenuTest, ExportsAskFirstAndNeverOverwrite) {
  Press({"menu_but_extra", "spr_extra_button_art", "spr_extra_art_previous"});
  EXPECT_EQ(Text("txt_extra_art_counter"), "16/16");
  // The right button declines and the left agrees, so three rounds give two files, and the second
  // gets a number instead of replacing the first. The step back from the first picture had wrapped
  // to the last, 16.
  for (const char* answer : {kRight, kLeft, kLeft}) Press({"spr_extra_button_saveart", answer});
  Press({"obj_extra_art_close", "spr_extra_button_wallpaper", "spr_extra_wallpaper_next",
         "spr_extra_button_setwallpaper", kLeft, "spr_extra_button_closewallpaper"});
  Press({"spr_extra_button_screensaver", "spr_extra_button_setscreensaver", kLeft});
  game.Run(kBackKey);
  Press({"spr_extra_button_music", "spr_extra_button_music_track4_play",
         "spr_extra_button_savemusic", kLeft});
  EXPECT_TRUE(game.sounds().IsPlaying("aud_soundtrack_4_mus"));
  EXPECT_FALSE(game.sounds().IsPlaying("aud_soundtrack_1_mus"));

  std::vector<std::string> files;
  for (const auto& file : fs::directory_iterator(game.documents_folder() + "/Ashenveil")) {
    // The stem drops the extension. A folder lists its files in no fixed order, hence the
    // unordered match below.
    files.push_back(file.path().stem());
  }
  EXPECT_THAT(files, testing::UnorderedElementsAre("art_16", "art_16 (2)", "wallpaper_2",
                                                   "wallpaperscreensaver_1", "soundtrack_4"));
}

TEST_F(MenuTest, AFailedExportIsTraced) {
  fs::create_directories(game.documents_folder());
  // A plain file with the folder's name keeps the folder from being made, so the export has to
  // fail.
  std::ofstream(game.documents_folder() + "/Ashenveil") << "a file in the folder's place";
  Press({"menu_but_extra", "spr_extra_button_art", "spr_extra_button_saveart", kLeft});
  EXPECT_TRUE(game.Traced("could not export art_1"));
}

TEST_F(MenuTest, MedalsShowReachedTiersAndSparkleOnce) {
  // Five reaches the medal for 5 but not the one for 10.
  state().achievements.counter["mg_without_skip"] = 5;
  state().achievements.morphtrash[3] = true;
  Press({"menu_but_extra", "spr_extra_button_achievments", "spr_achievements_morph_all"});
  EXPECT_THAT(Text("txt_achievements_description"), testing::HasSubstr("1 of 28"));
  EXPECT_EQ(game.scene()["spr_achievements_mg_without_skip_5"].alp(), 1);
  EXPECT_EQ(game.scene()["spr_achievements_mg_without_skip_10"].alp(), 0);
  EXPECT_TRUE(game.scene()["fx_achievements_mg_without_skip_5"].visible());
  Press({"spr_achievements_button_main_menu", "spr_extra_button_achievments"});
  // The sparkle belongs to the first sight of a new medal, so the second visit shows none.
  EXPECT_FALSE(game.scene()["fx_achievements_mg_without_skip_5"].visible());
}

TEST_F(MenuTest, TheFigurinesOpenInsideAChapterAndLeadBack) {
  game.Run("jump level clk_wagon");
  // The index counts from 0 and the sprites from 1, so this is mouse_6.
  state().achievements.miniature[5] = true;
  game.Do([this] { game.session().hud_handlers.PanelNotification_Click("morphing"); });
  game.Run("wait 2\n move spr_collectibles_mouse_6\n wait 0.5");
  EXPECT_EQ(Text("txt_collectibles_popup"), "The Hedgehog");
  EXPECT_FALSE(game.scene()["spr_collectibles_mouse_5"].visible());
  Press({"spr_collectibles_button_main_menu"});
  EXPECT_EQ(Room(), "rm_entrypoint");
  Press({"obj_int_button_menu"});
  EXPECT_TRUE(game.session().dialogs.IsShown("options"));
}

TEST_F(MenuTest, SlidesLeafRoundAndReturnToTheirPlaces) {
  Press({"menu_but_sequel", "spr_sequel_screen_3", "spr_sequel_arrow_right"});
  // Right from the third slide goes round to the first, and the third returns to where it was.
  EXPECT_EQ(game.scene()["spr_sequel_screen_1"].pos(), kFieldCentre);
  EXPECT_EQ(game.scene()["spr_sequel_screen_3"].pos(), (Vec{230, 160}));
  Press({"spr_sequel_screen_1", "spr_sequel_back"});
  EXPECT_EQ(Room(), "rm_menu");
}

// A build without the bonus chapter and the replays.
TEST_F(MenuTest, TheExtrasObeyActionsAndIgnoreThoseForAClosedTab) {
  const auto call = [this](const std::string& action) {
    game.Run("call " + action + "\n wait 1.5");
  };
  call("common.MenuExtra()");
  // The games' tab is not open, so this does nothing and its counter stays at 1/13. The later step
  // back among the pictures does count, and wraps from the first to 16.
  call("rm_extra.MgNext(1)");
  call("rm_extra.UpdateExtraScr(\"1\")");
  call("rm_extra.UpdateExtraScr(5)");
  call("rm_extra.ArtNext(-1)");
  EXPECT_EQ(Text("txt_extra_art_counter"), "16/16");
  EXPECT_EQ(Text("txt_extra_mg_counter"), "1/13");

  call("rm_extra.CloseExtraScr(1)");
  call("rm_extra.PlayExtraTrack(3, true)");
  EXPECT_TRUE(game.sounds().IsPlaying("aud_soundtrack_3_mus"));
  call("rm_extra.PlayExtra(\"scr\")");
  EXPECT_TRUE(Says("unlockscr"));
  Press({kOk, "spr_extra_button_achievments"});
  call("rm_achievements.Hide()");
  EXPECT_EQ(Room(), "rm_extra");
}

class MenuWithoutLaterLevelsTest : public MenuTest {
 protected:
  MenuWithoutLaterLevelsTest() : MenuTest(Levels()) {}

  static LevelCatalog Levels() {
    LevelCatalog levels = AllLevels();
    // Just the modules go. The chapters stay in the catalog, so the extras still count places that
    // they cannot start.
    levels.modules.erase(ChapterOf(ProgressType::kExt));
    levels.modules.erase(LevelId::kLevelScr);
    return levels;
  }
};

TEST_F(MenuWithoutLaterLevelsTest, GatesFollowTheWinsAndAMissingLevelChangesNothing) {
  Press({"menu_but_extra", "spr_extra_button_playextra", "spr_extra_button_bigplayplayextra"});
  EXPECT_TRUE(Says("unlockextra"));
  Chapter(ProgressType::kStd).gamewin = true;
  // A copy of the whole state, to show that a failed start has changed none of it.
  const SavedState before = state();
  Press({kOk, "spr_extra_button_playplayextra"});
  EXPECT_TRUE(game.Traced("there is no level levelext"));
  EXPECT_TRUE(Says("nolevel"));
  EXPECT_EQ(state(), before);

  Press({kOk, "obj_extra_playextra_close", "spr_extra_button_mg", "spr_extra_mg_previous",
         "spr_extra_button_playmg"});
  // One step back from the first game wraps to 13, a game of the bonus chapter. The main chapter
  // is already won here, so what is still wanting is the bonus chapter's win.
  EXPECT_TRUE(Says("unlockextra"));
  EXPECT_EQ(state().extra_mg_current, 13);
  Chapter(ProgressType::kExt).gamewin = true;
  Press({kOk, "spr_extra_button_playmg"});
  EXPECT_TRUE(game.Traced("there is no level levelscr"));
  // The replays level goes to the room named here, so a start that failed must leave none behind.
  EXPECT_EQ(state().MOD_MASTERSCR_GOTO_ROOM, "");

  Press(
      {kOk, "obj_extra_mg_close", "spr_extra_button_playextra", "spr_extra_button_playplayextra"});
  EXPECT_TRUE(Says("nolevel")) << "no offer to wipe a chapter that cannot be played";
}

TEST_F(MenuTest, ATabOfThingsToPlaySaysWhatOpensItUntilItsChapterIsWon) {
  const auto locks = [this] {
    std::vector<bool> shown;
    for (const char* tab : {"playextra", "mg", "ho"}) {
      shown.push_back(game.scene()[std::string("obj_extra_") + tab + "_lock"].visible());
    }
    return shown;
  };
  Press({"menu_but_extra"});
  EXPECT_EQ(locks(), (std::vector{true, true, true}));
  Chapter(ProgressType::kStd).gamewin = true;
  Press({"spr_extra_button_menu", kOk, "menu_but_extra"});  // the menu tells of the bonus first
  // Winning the main chapter opens the bonus chapter. The two tabs of replays wait for the bonus
  // chapter's win, even though they hold the main chapter's places too.
  EXPECT_EQ(locks(), (std::vector{false, true, true}));
  Chapter(ProgressType::kExt).gamewin = true;
  Press({"spr_extra_button_menu", "menu_but_extra"});
  EXPECT_EQ(locks(), (std::vector{false, false, false}));
}

TEST_F(MenuTest, AFinishedBonusChapterIsOfferedAnew) {
  Chapter(ProgressType::kStd).gamewin = true;
  Chapter(ProgressType::kExt).gamewin = true;
  Press({"menu_but_extra", "spr_extra_button_playextra", "spr_extra_button_playplayextra"});
  // Playing a won chapter again asks first, and agreeing leads on to the choice of mode.
  EXPECT_TRUE(Says("finishext"));
  Press({kLeft});
  EXPECT_TRUE(game.session().dialogs.IsShown("gamemode"));
}

}  // namespace
}  // namespace ashenveil
