// Saves that earlier builds wrote, in the shapes of their own, go on where they were left.

#include <fstream>
#include <sstream>

#include "game/shell/dialogs.h"
#include "game/shell/room_switcher.h"
#include "tests/playthrough/save_file.h"
#include "tests/playthrough/solvers/ending.h"
#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file("tests/playthrough/" + name);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Left in the bird door's game, one ring turned, after a wrong use of the blade.
TEST(EarlierSave, GoesOnWhereItWasLeft) {
  const std::string save = Fixture("save_1_0_0.json");
  ASSERT_FALSE(save.empty());
  TestGame game;
  game.Run("jump level get_dove");
  StartOn(game, save);
  game.Run("resume level");
  EXPECT_EQ(game.session().room.GetCurrent(), "mg_aftermuseum");
  EXPECT_FALSE(game.session().dialogs.IsShown("common"));
  const SavedState& saved = game.game().kx_global;
  EXPECT_EQ(saved.wrongapply, 4);
  EXPECT_TRUE(saved.Of(ProgressType::kStd).events.at("clk_outro2").done);
  EXPECT_EQ(saved.achievements.data.at("mg_less_1min").scene, "aftermuseum");
  game.Close();
  EXPECT_FALSE(DiskOf(game).Read(std::string(kSaveFile) + ".damaged1"));
}

// Left by the build from before the bonus chapter in the middle of the main chapter: the museum's
// statue game half solved. Today's build plays on from the menu to the credits; then the bonus
// chapter opens, and once it is won, the replays.
TEST(EarlierSave, FromBeforeTheBonusChapterPlaysOnToBothEndsAndTheReplays) {
  const std::string save = Fixture("save_before_bonus.json");
  ASSERT_FALSE(save.empty());
  TestGame game{AllLevels(), {.drive = true}};
  Walkthrough main{game, {.wants_tips = false}};
  Walkthrough bonus{game, {.level = LevelId::kLevelExt, .wants_tips = false}};
  game.Do([&] { game.game().AddProfile("PLAYER"); });
  StartOn(game, save);
  const Value board = (*Value::Parse(save))["progress"]["std"]["win_transform"]["state"];
  ASSERT_TRUE(board.IsList());

  game.Run("wait 5\n click obj_int_dialog_video_skip\n wait 3");
  EXPECT_FALSE(game.session().dialogs.IsShown("common"));
  game.Run("click menu_but_play\n settle\n click dialog_playchoice_std_button_play\n wait 2");
  EXPECT_EQ(main.player.Room(), "mg_transform");
  EXPECT_EQ(main.player.Board("win_transform"), board);

  main.Play(main.Stretch("win_transform", "dlg_breakage_gordon"));
  ChooseEnding(main.player, 1);
  game.Run("wait 64");
  EXPECT_EQ(main.player.Room(), "rm_credits");
  game.Run("wait 65");
  ASSERT_EQ(main.player.Room(), "rm_menu");
  EXPECT_TRUE(game.game().kx_global.Of(ProgressType::kStd).common.gamewin);
  EXPECT_EQ(game.scene()["txt_dialog_common"].props().text, "str_dialog_common_complete_std");
  game.Run("click dialog_common_button_center\n settle");

  // The replays wait for the bonus chapter.
  game.Run("click menu_but_extra\n settle\n click spr_extra_button_ho\n settle");
  game.Run("click spr_extra_button_playho\n settle");
  EXPECT_EQ(game.scene()["txt_dialog_common"].props().text, "str_dialog_common_unlockextra");
  game.Run("click dialog_common_button_center\n settle\n click spr_extra_button_closeho\n settle");
  game.Run("click spr_extra_button_menu\n settle");

  game.Run("click menu_but_play\n settle");
  ASSERT_TRUE(game.scene()["spr_dialog_playchoice_ext"].visible());
  game.Run("click dialog_playchoice_ext_button_play\n wait 2");
  ASSERT_TRUE(bonus.player.InChapter());
  bonus.Play(bonus.Stretch());
  game.Run("wait 130");
  ASSERT_EQ(bonus.player.Room(), "rm_menu");
  EXPECT_TRUE(game.game().kx_global.Of(ProgressType::kExt).common.gamewin);

  game.Run("click menu_but_extra\n settle\n click spr_extra_button_ho\n settle");
  game.Run("click spr_extra_button_playho\n settle");
  EXPECT_EQ(game.game().level(), LevelId::kLevelScr);
  EXPECT_TRUE(main.player.Room().ends_with("scr")) << main.player.Room();
  game.Close();
  EXPECT_FALSE(DiskOf(game).Read(std::string(kSaveFile) + ".damaged1"));
}

}  // namespace
}  // namespace ashenveil
