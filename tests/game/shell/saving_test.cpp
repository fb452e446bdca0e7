/*
 * Checks that progress survives leaving, killing and damaged or unwritable files. Most tests play
 * a few steps, stop the game, change the file on disk if needed, start again and resume, then read
 * the state through the script's state command or the session. A file is edited while the game is
 * down, so the next start has to read it.
 */
#include <filesystem>

#include "game/interface/interface.h"
#include "game/rules/progress.h"
#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

constexpr char kStateFile[] = "save/profile_1.json";

class SavingTest : public testing::Test {
 protected:
  bool Done(const std::string& event) { return game.session().progress.IsEventDone(event); }
  Value State(const char* field) { return game.Run("state")[field]; }
  Files Disk() { return {"", game.save_folder()}; }

  TestGame game{TestLevels()};
};

TEST_F(SavingTest, ALoadReplaysEventsAsTheirRoomsAreEntered) {
  game.Run(R"(jump level use_key
              drag inv_key gfx_shed_key_zone
              settle
              click grm_shed_yard
              settle)");
  // No quit comes first, so what is found later was saved during play, by the room change at the
  // latest.
  game.Kill();
  game.Start();
  game.Run("resume level");
  EXPECT_EQ(State("room"), Value("rm_yard"));
  // The used key is not given back, yet the shed's open sprite waits until the shed is entered:
  // the event's effect on that room is replayed there.
  EXPECT_EQ(State("inventory"), Value::List({"inv_coin"}));
  EXPECT_FALSE(game.scene()["spr_shed_open"].visible());
  game.Run("click grm_yard_shed\n settle");
  EXPECT_TRUE(game.scene()["spr_shed_open"].visible());
}

TEST_F(SavingTest, LeavingSavesWhatHappenedSinceTheLastRoom) {
  const std::string to_menu =
      "click obj_int_button_menu\n wait 0.5\n click dialog_options_button_left";
  for (const std::string& way_out : {to_menu, std::string("quit")}) {
    // The coin is taken without changing rooms afterwards, so leaving has to do the saving. The
    // jump also makes the second round start without the coin.
    game.Run("jump level get_coin\n click spr_yard_coin\n settle");
    game.Do([&] { game.session().interface.ButtonHintReload(0.5); });
    game.Run(way_out);
    game.Kill();
    game.Start();
    game.Run("resume level");
    EXPECT_TRUE(Done("get_coin")) << way_out;
    // The tolerance covers the time the recharge runs on before the game is left.
    EXPECT_NEAR(game.session().interface.ButtonHintGetTime(), 0.5, 0.1) << way_out;
  }
}

TEST_F(SavingTest, UnknownNamesInASaveAreHarmless) {
  game.Run("jump level get_coin");
  game.Kill();
  // Only get_coin is usable: its done of 1 counts as true, and its malformed found is passed over.
  // The unknown room falls back to rm_yard.
  ASSERT_TRUE(Disk().Write(kStateFile, R"({"progress": {"ext": {}, "scr": {}, "std": {
      "common": {"gamestart": true, "currentroom": "../rm_nowhere", "chapter": "menu"},
      "get_ghost": {"done": 1}, "get_key": "yes", "get_coin": {"done": 1, "found": 3}}}})"));
  game.Start();
  game.Run("resume level");
  EXPECT_EQ(State("room"), Value("rm_yard"));
  EXPECT_EQ(State("inventory"), Value::List({"inv_coin"}));
}

TEST_F(SavingTest, ATruncatedSaveIsKeptAndTheProfileStartsOver) {
  game.Run("jump level use_key");
  game.Kill();
  // Cutting at 200 bytes leaves JSON that does not parse.
  const std::string half = Disk().Read(kStateFile)->substr(0, 200);
  ASSERT_TRUE(Disk().Write(kStateFile, half));
  game.Start();
  game.Run("resume level");
  EXPECT_FALSE(Done("get_coin"));
  EXPECT_EQ(Disk().Read(std::string(kStateFile) + ".damaged1"), half);
}

TEST_F(SavingTest, AFailedSaveIsToldOnceAndLosesNothing) {
  game.Run("jump level get_coin\n click spr_yard_coin\n settle");
  std::filesystem::remove_all(game.save_folder());
  // With a plain file in place of the folder, nothing can be written below it.
  ASSERT_TRUE(WriteWhole(game.save_folder(), "a file where the folder should be"));

  game.Run("click grm_yard_shed\n wait 2");
  EXPECT_THAT(game.scene()["txt_dialog_common"].ShownText(),
              testing::HasSubstr("could not be saved"));
  game.Run(R"(click dialog_common_button_center
              wait 0.5
              call common.LevelSwitch("menu", "game")
              wait 2)");
  // The switch to the menu comes after the message was closed, and the same trouble must not bring
  // it back.
  EXPECT_FALSE(game.session().dialogs.IsShown("common"));

  std::filesystem::remove(game.save_folder());
  // The game was not stopped in between, so progress comes from memory, and the file is written
  // again now that the path is free.
  game.Run("resume level");
  EXPECT_TRUE(Done("get_coin"));
  EXPECT_TRUE(Disk().Exists(kStateFile));
}

TEST_F(SavingTest, AChapterNeedsAProfileAndALevelMustExist) {
  game.Run("call common.LevelSwitch(\"level\")\n wait 2");
  EXPECT_EQ(State("level"), Value("menu"));
  // A profile exists after the jump, but the test levels have no levelext, so the level stays as
  // it is.
  game.Run("jump level get_key\n call common.LevelSwitch(\"levelext\")");
  EXPECT_EQ(State("level"), Value("level"));
}

TEST_F(SavingTest, TheRestartKeyWorksOnlyInADeveloperBuild) {
  game.Run("jump level use_key");
  // The order matters: the ordinary build must leave get_key done, or the developer build would
  // have nothing to reset.
  for (const bool developer : {false, true}) {
    game.engine().developer = developer;
    game.Do([&] {
      game.engine().bus.Send(Event_Level_CheatKeyPressed, Value::Map({{"key", kKeyF1}}));
    });
    EXPECT_EQ(Done("get_key"), !developer);
  }
}

}  // namespace
}  // namespace ashenveil
