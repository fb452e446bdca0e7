/*
 * Checks how achievements are earned, counted, announced and saved, using bare rooms that stand in
 * for searches and mini-games. A search runs in a fixed order: enter the room, start its timers,
 * report finds or hints, then stop the timers and settle the awards. Results are read from the
 * saved achievement state, which some tests carry across a restart. The last suite runs one scene
 * in a normal level and in a replay, where finds are recorded but earn nothing.
 */
#include "game/interface/achievements/achievements.h"

#include "game/interface/achievements/collectibles.h"
#include "game/interface/interface.h"
#include "game/rules/hidden_objects.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

class AchievementsTest : public testing::Test {
 protected:
  // The jump opens a session, which the accessors below depend on. The game member is built before
  // this body runs.
  AchievementsTest() { game.Run("jump level get_coin"); }

  Achievements& achievements() { return game.session().achievements; }
  AchievementState& saved() { return game.session().kx_global.achievements; }
  bool Earned(const std::string& id) { return saved().flag.contains(id); }
  void Wait(double seconds) { game.Run("wait " + std::to_string(seconds)); }
  // Enters the scene and starts its achievement run explicitly, because a BareRoom does not do so
  // for a scene when it opens.
  void Search(const std::string& ho) {
    Enter(game, "ho_" + ho);
    achievements().StartHoAchievements(ho);
  }
  // Stops the timers first, so that the awards are settled on the time the search took.
  void Complete() {
    achievements().StopHoAchievements();
    achievements().ShowHoAchievements();
  }

  TestGame game{TestLevels([](Session& session) {
    for (const char* room : {"ho_attic", "ho_cellar", "mg_one", "mg_two"}) {
      BareRoom::AddTo(session, room);
    }
  })};
};

TEST_F(AchievementsTest, ASceneThatMissedItsMinuteGetsNoSecondTry) {
  Search("attic");
  Wait(61);
  // Coming back after 61 s must not restart the minute, or this quick finish would earn it. The
  // cellar, finished after 59 s, does.
  Search("attic");
  Complete();
  EXPECT_FALSE(Earned("ho_less_1min"));
  Search("cellar");
  Wait(59);
  Complete();
  EXPECT_TRUE(Earned("ho_less_1min"));
}

// What is earned in a scene is told once the player is back in the location, where it lies over
// nothing that is searched; the announcements keep their order.
TEST_F(AchievementsTest, AnnouncementsWaitUntilTheSceneIsLeft) {
  // Both achievements are earned in the scene, and 10 s later the panel is still hidden. Back in
  // the yard the first is shown within a second, and the second has replaced it 3.7 s after that.
  const Obj panel = game.scene()["int_panel_notification"];
  const Obj text = game.scene()["txt_int_panel_notification_achievement"];
  Search("attic");
  achievements().GetAchievement("ho_less_1min");
  achievements().GetAchievement("ho_more_10min");
  Wait(10);
  EXPECT_FALSE(panel.visible());

  Enter(game, "rm_yard");
  Wait(1);
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(text.props().text, "str_achievement_ho_less_1min");
  Wait(3.7);
  EXPECT_EQ(text.props().text, "str_achievement_ho_more_10min");
}

TEST_F(AchievementsTest, AnAnnouncementWaitsForTheMapToClose) {
  const Obj panel = game.scene()["int_panel_notification"];
  // The map button does nothing while it is locked, so it is unlocked before the click that opens
  // the map.
  game.session().interface.ButtonMapUnLock();
  game.Run("click 67,678\n wait 1");
  ASSERT_TRUE(game.session().interface.is_in_map());
  achievements().GetAchievement("ho_less_1min");
  Wait(3);
  EXPECT_FALSE(panel.visible());
  game.Run("click obj_map_btn_close");
  Wait(1);
  EXPECT_TRUE(panel.visible());
}

TEST_F(AchievementsTest, SpeedWindowsRunFromTheirFirstFind) {
  Search("attic");
  // The finds fall at about 0, 1.0, 3.1, 4.1 and 5.8 s. The third comes too late for the window
  // opened by the first and opens its own; the finds at 3.1, 4.1 and 5.8 s then fit within 2.7 s
  // and earn the award for three.
  for (const double pause : {1.0, 2.1, 1.0, 1.7}) {
    achievements().CountTaskHoAchievement();
    EXPECT_FALSE(Earned("ho_complete_task_3"));
    Wait(pause);
  }
  achievements().CountTaskHoAchievement();
  EXPECT_TRUE(Earned("ho_complete_task_3"));
  EXPECT_FALSE(Earned("ho_complete_task_5"));
}

TEST_F(AchievementsTest, ScenesWithoutAHintClimbTheTiers) {
  Search("attic");
  achievements().CountHintHoAchievement();
  Complete();
  // The counter holds the tier reached, not the number of scenes: scenes 1 and 2 give 1, 3 and 4
  // give 3, 5 to 9 give 5, and from the tenth on 10. The award for all comes with the thirteenth.
  for (const int tier : {1, 1, 3, 3, 5, 5, 5, 5, 5, 10, 10, 10, 10}) {
    EXPECT_FALSE(Earned("ho_without_hint_all"));
    achievements().StartHoAchievements("attic");
    Complete();
    EXPECT_EQ(saved().counter["ho_without_hint"], tier);
  }
  EXPECT_TRUE(Earned("ho_without_hint_all"));
  // The 13 scenes above and the first one, in which a hint was used: a hint doesn't spoil the time
  // award.
  EXPECT_EQ(saved().counter_std["ho_less_3min"], 14);
}

TEST_F(AchievementsTest, ComingBackToASlowSceneRestartsItsThreeMinutes) {
  Search("attic");
  Wait(181);
  Search("attic");
  // Each visit lasts a second more than three minutes, so the new start doesn't make the scene
  // count either.
  Wait(181);
  Complete();
  EXPECT_EQ(saved().counter_std["ho_less_3min"], 0);
}

TEST_F(AchievementsTest, ASavedTimeCountsOnlyInItsOwnScene) {
  Search("attic");
  Wait(596);
  game.Restart();
  game.Run("resume level");
  // The 596 s saved for the attic must not be added to the cellar's 10 s. Back in the attic they
  // do count, and another 10 s make 606, past the ten minutes.
  Search("cellar");
  Wait(10);
  EXPECT_FALSE(Earned("ho_more_10min"));
  Search("attic");
  Wait(10);
  EXPECT_TRUE(Earned("ho_more_10min"));
}

TEST_F(AchievementsTest, AMiniGameCountsUnlessItIsSkipped) {
  Enter(game, "mg_one");
  Wait(40);
  // Forty seconds would be fast enough for the award, so it is the skip that voids both the time
  // and the count.
  achievements().CountSkipMgAchievement();
  achievements().ShowMgAchievements();
  EXPECT_FALSE(Earned("mg_less_1min"));
  EXPECT_EQ(saved().counter["mg_without_skip"], 0);

  Enter(game, "mg_two");
  Wait(50);
  achievements().ShowMgAchievements();
  EXPECT_TRUE(Earned("mg_less_1min"));
  EXPECT_EQ(saved().counter["mg_without_skip"], 1);
}

TEST_F(AchievementsTest, ACollectedFigurineIsGoneForGoodAndTheLastEarnsTheSet) {
  // CheckMorphing comes straight after the object is made, because it decides whether a figurine
  // of that number may stay in the scene.
  const auto place = [this](const std::string& name, Vec at) {
    game.scene().Create(name, Kind::kHolder, "rm_yard").SetPos(at);
    game.session().collectibles.CheckMorphing();
  };
  saved().miniature.fill(true);
  // Figurine 7 has index 6. With all the others marked as collected, this one completes the set.
  saved().miniature[6] = false;
  place("anm_morphcollect_7", {600, 300});
  place("anm_simplemorphcollect_7", {600, 400});
  game.Run("click 600,300\n wait 1");
  EXPECT_TRUE(Earned("miniature_all"));
  EXPECT_FALSE(game.scene().Exists("anm_morphcollect_7"));
  // The two kinds of object with the same number are recorded apart: taking the first leaves
  // morphtrash alone until the second is clicked.
  EXPECT_FALSE(saved().morphtrash[6]);
  game.Run("click 600,400");
  EXPECT_TRUE(saved().morphtrash[6]);

  game.Restart();
  game.Run("resume level");
  place("anm_morphcollect_7", {600, 300});
  // The restart shows that the collected mark was saved: the object made again under the same name
  // is removed at once.
  EXPECT_FALSE(game.scene().Exists("anm_morphcollect_7"));
}

// The replay level plays the same scene under the replay's policy, in which nothing counts.
struct PlayedIn {
  const char* level;
  bool counts;
};

class FindsInALevel : public testing::TestWithParam<PlayedIn> {
 protected:
  TestGame game{TestLevels([](Session& session) { BareRoom::AddTo(session, "ho_attic"); })};
};

TEST_P(FindsInALevel, CountForTheAchievementsUnlessItIsAReplay) {
  game.Run(std::string("jump ") + GetParam().level + " get_coin");
  Enter(game, "ho_attic");
  Session& session = game.session();
  game.engine().strings.Set("tsk_attic_aaa", "Owl");
  HoTaskList list;
  Interface::TaskPanelTaskAdd(list, "aaa", 5, false, {});
  session.interface.TaskPanelShow(list);
  game.Run("wait 601");
  // A reference, so the checks after the wait and after the finds both read the current state.
  const AchievementState& saved = session.kx_global.achievements;
  EXPECT_EQ(saved.flag.contains("ho_more_10min"), GetParam().counts) << "the scene's timers";

  session.achievements.StartHoAchievements("attic");  // even where a run is under way
  for (int find = 0; find < 3; ++find) session.hidden_objects.HoTaskFind("", "aaa");
  EXPECT_EQ(saved.flag.contains("ho_complete_task_3"), GetParam().counts) << "the finds";
  // The finds go into the scene's record in both levels, so a replay holds back the achievement
  // and not the progress of the search.
  EXPECT_EQ(session.kx_global.Current().events.at("win_attic").found.size(), 3u);
}

// The level's name becomes the suffix of the test's name, so a failure tells which policy broke.
INSTANTIATE_TEST_SUITE_P(Levels, FindsInALevel,
                         testing::Values(PlayedIn{"level", true}, PlayedIn{"levelscr", false}),
                         [](const auto& test) { return std::string(test.param.level); });

}  // namespace
}  // namespace ashenveil
