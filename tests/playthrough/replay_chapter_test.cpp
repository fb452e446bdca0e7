// The replay chapter as the player meets it: how a replay starts, what it shows, where it ends and
// what it leaves behind.

#include "game/levels/levelscr/replay_hub.h"
#include "game/rules/gates.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/state/saved_state.h"
#include "tests/playthrough/solver.h"

namespace ashenveil {
namespace {

// Drives replays by scripted commands and checks the room, the scene, the sounds and the saved
// state that come of them. GoogleTest builds the fixture anew for each test, so no progress passes
// from one test to another. Commands go in through `game.Run`, while `saved()` and `Win()` give
// references into the live state, which a test can read or change by hand. Where a changed record
// is to meet the next jump, `SaveProfiles` comes between the two.
class ReplayChapter : public testing::Test {
 protected:
  SavedState& saved() { return game.game().kx_global; }
  EventRecord& Win(const std::string& token) {
    return saved().Of(ProgressType::kScr).events["win_" + token];
  }
  Obj Guide() { return game.scene()["int_button_guide"]; }

  // The bear's solution in the replay's names, all but its last `spared` lines.
  std::vector<std::string> BearSolution(size_t spared = 0) {
    std::vector<std::string> lines = ReplaySolutionLines(LevelId::kLevel, "ho_bearho");
    // Blank lines go first, so that `spared` counts real moves and `back()` is the last of them.
    // `spared` must not exceed what is left, or the unsigned subtraction wraps round.
    std::erase(lines, "");
    lines.resize(lines.size() - spared);
    return lines;
  }
  void Play(const std::vector<std::string>& lines) {
    // Settling after each move keeps the next one from landing while the last is still playing
    // out.
    for (const std::string& line : lines) game.Run(line + "\n settle");
  }

  TestGame game;
};

TEST_F(ReplayChapter, OffersTheGuideOnlyInAMiniGame) {
  game.Run("jump levelscr win_clockmgscr");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "mg_clockmgscr");
  EXPECT_TRUE(Guide().visible() && Guide().input());
  EXPECT_EQ(game.scene()["spr_int_button_guide"].alp(), 1);

  game.Run("jump levelscr win_bearhoscr");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "ho_bearhoscr");
  // Fails if either flag is set: a hidden guide that still took clicks would not pass.
  EXPECT_FALSE(Guide().visible() || Guide().input());
  EXPECT_FALSE(game.scene()["spr_int_button_hint_back_add"].visible())
      << "no wing reaches for the missing guide";
  for (const char* absent :
       {"int_inventory", "int_button_skip", "int_button_menu", "int_button_map"}) {
    EXPECT_FALSE(game.scene().Exists(absent)) << absent;
  }
  EXPECT_FALSE(game.scene()["int_button_task"].visible()) << "a replay sets no task";
  EXPECT_EQ(saved().MOD_MASTERSCR_GOTO_ROOM, "ho_bearhoscr");
}

TEST_F(ReplayChapter, EntersTheChosenSceneWhateverRoomWasSaved) {
  game.Run("jump levelscr win_bearhoscr");
  // One room of another replay, and one that is no replay's room at all.
  for (const char* saved_room : {"ho_inpantryscr", "rm_hunterhome"}) {
    saved().Of(ProgressType::kScr).common.currentroom = saved_room;
    game.game().SaveProfiles();
    game.Run("jump levelscr win_clockmgscr");
    EXPECT_EQ(game.Run("state")["room"].AsString(), "mg_clockmgscr") << saved_room;
  }
}

TEST_F(ReplayChapter, HubKeepsTheFirstRoomItNamesAndMarksAHintOnce) {
  game.Run("jump levelscr win_clockmgscr");
  auto& hub = dynamic_cast<ReplayHub&>(*game.session().level.FindPlace(ReplayHub::kName));
  EXPECT_EQ(hub.GetCurrentRoom(), "mg_clockmgscr");
  // Changed behind the hub's back: it must repeat its earlier answer, not read the record again.
  saved().Of(ProgressType::kScr).common.currentroom = "rm_hunterhome";
  EXPECT_EQ(hub.GetCurrentRoom(), "mg_clockmgscr");

  // A copy, not a reference, or the comparison below would hold whatever the hub did.
  const AchievementState before = saved().achievements;
  hub.FailedWithoutHint();
  hub.FailedWithoutHint();
  EXPECT_TRUE(saved().Of(ProgressType::kScr).common.failed_without_hint);
  EXPECT_EQ(saved().achievements, before);
}

TEST_F(ReplayChapter, AHalfDoneReplayResumesAndAWonOneStartsAfresh) {
  game.Run("jump levelscr win_bearhoscr\n click spr_bearhoscr_aaa\n settle");
  game.Run("click grm_bearhoscr_hunterhome\n settle");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "rm_extra");
  EXPECT_EQ(saved().MOD_MASTERSCR_GOTO_ROOM, "");
  EXPECT_EQ(saved().extra_ho_current, 7) << "the carousel stands on the bear, as if chosen there";

  game.Run("resume levelscr");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "ho_bearhoscr");
  EXPECT_FALSE(game.scene().Exists("spr_bearhoscr_aaa"));
  // The one click before leaving is the one find kept, which is why its object is missing from the
  // resumed scene.
  ASSERT_EQ(Win("bearhoscr").found.size(), 1u);

  // Closed between its last find and its dialog: a record that is done is no replay to resume.
  Win("bearhoscr").done = true;
  game.game().SaveProfiles();
  game.Run("jump levelscr win_bearhoscr");
  EXPECT_TRUE(game.scene().Exists("spr_bearhoscr_aaa"));
  EXPECT_TRUE(Win("bearhoscr").found.empty());
  EXPECT_FALSE(Win("bearhoscr").done);
}

TEST_F(ReplayChapter, ALastFindAfterAResumeAsksOnceAndCostsNoAchievement) {
  game.Run("jump levelscr win_bearhoscr");
  Play(BearSolution(1));
  game.Run("click grm_bearhoscr_hunterhome\n settle\n resume levelscr");
  // Taken after the resume but before the hint, so that both the hint and the last find are
  // covered.
  const AchievementState before = saved().achievements;
  game.Run("click obj_int_button_hint_button\n settle");
  Play({BearSolution().back()});
  // The extra wait gives a second win sound time to start and be counted.
  game.Run("settle\n wait 2");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_ho_win"), 1);
  EXPECT_EQ(saved().achievements, before);

  // `settle` in a plain script answers no dialogs, so the closing one is clicked here.
  game.Run("click obj_int_dialog_ho_button\n settle");
  EXPECT_EQ(game.Run("state")["room"].AsString(), "rm_extra");
  // Equal to a new record: finds, `start` and `done` are all wiped, not just `done`.
  EXPECT_EQ(Win("bearhoscr"), EventRecord{});
  // Nothing is left to resume: the scene's room is no longer the last one entered.
  EXPECT_FALSE(game.Try("resume levelscr")["ok"].AsBool());
  EXPECT_EQ(game.game().level(), LevelId::kMenu);
  EXPECT_EQ(saved().MOD_MASTERSCR_GOTO_ROOM, "");
}

TEST_F(ReplayChapter, AQuitInsideAReplayStartsInTheMenuAndLeavesTheChaptersAlone) {
  // Gives the story a game of its own, to be resumed after the restart.
  game.Run("jump level opn_park");
  game.Run("jump levelscr win_bearhoscr");
  game.Close();
  game.Start();
  game.Run("settle");
  EXPECT_EQ(game.game().level(), LevelId::kMenu);

  EXPECT_EQ(saved().MOD_MASTERSCR_GOTO_ROOM, "ho_bearhoscr");  // until the next replay
  game.Run("resume level");
  // The popup must work in the story even while the replay's room name is still saved.
  game.Do([&] { game.session().gates.Gate_MEnter("grm_park_henriettahouse"); });
  game.Run("wait 1");
  EXPECT_TRUE(game.scene()["int_popup"].active()) << "a location's name";
  EXPECT_FALSE(saved().Current().events.contains("win_bearhoscr"));
}

}  // namespace
}  // namespace ashenveil
