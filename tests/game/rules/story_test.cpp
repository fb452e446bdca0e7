/*
 * Plays dialogues, notes, looping videos, flashbacks and typed text through scripted clicks and
 * waits, then checks the scene, the sounds and the session. The fixtures add small objects to the
 * test level and pass in callbacks that count or record, so a test sees both that something ended
 * and how often. The waits in a script decide which stage the next expectation looks at.
 */
#include "game/rules/dialogue.h"
#include "game/rules/flashbacks.h"
#include "game/rules/item_use.h"
#include "game/rules/locks.h"
#include "game/rules/notes.h"
#include "game/rules/static_videos.h"
#include "tests/game/rules/rules_fixture.h"

namespace ashenveil {
namespace {

class DialogueTest : public RulesTest {
 protected:
  void SetUp() override {
    StartAt("get_coin");
    game.engine().strings.Set("str_yard_ada_1", "Good evening.");
    game.engine().strings.Set("str_yard_ada_2", "Mind the ash.");
    game.scene().Create("dlg_yard_ada", Kind::kHolder);
    session().dialogue.dialog_character_loc = "spr_yard_coin";
    // Three lines are announced, but only the first two have a string, and both voices are the
    // same sound.
    session().dialogue.Start({.name = "ada",
                              .max_number = 3,
                              .voices = {"ada_voc", "ada_voc"},
                              .SwitchFrase = [this](int line) { lines.push_back(line); },
                              .func_end = [this] { ++ends; }});
    game.Run("settle");
  }

  // Both ways out must leave the same room behind: one end call, the holder detached, the coin
  // opaque and the inventory taking input. The click then tries the coin itself.
  void ExpectBackInTheYard() {
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Get("dlg_yard_ada").parent(), "");
    EXPECT_EQ(Get("spr_yard_coin").alp(), 1);
    EXPECT_TRUE(Get("int_inventory").input());
    game.Run("click spr_yard_coin");
  }

  std::vector<int> lines;
  int ends = 0;
};

TEST_F(DialogueTest, ClicksStepThroughTheLines) {
  EXPECT_EQ(Get("dlg_yard_ada").parent(), "rm_yard");
  EXPECT_FALSE(Get("int_inventory").input());
  game.Run("click obj_int_dialog_character_input\n wait 1");
  EXPECT_EQ(session().dialogue.answer_text, "str_yard_ada_2");
  game.Run("click obj_int_dialog_character_input\n settle");
  EXPECT_THAT(lines, testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(game.sounds().TimesPlayed("ada_voc"), 1);
  ExpectBackInTheYard();
}

TEST_F(DialogueTest, SkipEndsItOnce) {
  // The hide call follows the skip with no settle between them, so a second end call would show as
  // ends == 2.
  game.Run("click obj_int_dialog_character_skip\n call common_impl.DialogCharacterHide()\n settle");
  EXPECT_THAT(lines, testing::ElementsAre(1));
  ExpectBackInTheYard();
}

class NoteTest : public RulesTest {
 protected:
  void SetUp() override {
    StartAt("get_key");
    AddZone("spr_chest_note", "zz_chest", {-200, 100});
    AddZone("spr_chest_letter", "zz_chest", {}).SetZ(10);
    session().notes.NoteInit("spr_chest_note", "spr_chest_letter",
                             {.func_open = [this] { ++readings; }});
    game.Run("click gzz_yard_chest\n settle");
  }
  int readings = 0;
};

TEST_F(NoteTest, KeepsItsCloseUpOpenUntilReleased) {
  // The key is taken first, yet ZzCompleteCheck stays false while the note is open; it turns true
  // once the note has been removed and the item lock is released.
  game.Run("click spr_chest_key\n settle\n click spr_chest_note\n settle");
  EXPECT_EQ(readings, 1);
  EXPECT_TRUE(session().item_use.UseItemLock);
  EXPECT_FALSE(session().progress.ZzCompleteCheck("get_key"));

  bool removed = false;
  session().notes.NoteRemovable("spr_chest_note", [&] { removed = true; });
  game.Run("click 750,200\n settle");
  EXPECT_TRUE(removed);
  EXPECT_EQ(Get("spr_chest_note").alp(), 0);
  EXPECT_FALSE(session().item_use.UseItemLock);
  EXPECT_TRUE(session().progress.ZzCompleteCheck("get_key"));
}

TEST_F(NoteTest, IsPutBackWhenItsCloseUpClosesUnderIt) {
  // With no settle before the close, the close-up goes while the note is still opening.
  game.Run("click spr_chest_note\n call common_impl.CloseSubRoom()\n settle");
  EXPECT_EQ(session().notes.NoteOpened(), "");
  EXPECT_FALSE(session().item_use.UseItemLock);

  game.Run("click gzz_yard_chest\n settle\n click spr_chest_note\n settle");
  EXPECT_EQ(session().notes.NoteOpened(), "spr_chest_letter");
  // The letter was created at the origin, so another position would be left over from the
  // interrupted opening.
  EXPECT_EQ(Get("spr_chest_letter").pos(), Vec{});
}

class VideoTest : public RulesTest {
 protected:
  // Videos of one second each.
  void Extend(Session& loading) override {
    SceneData data{.rigs = {{.clips = {{.name = "video", .frames = kFramesPerSecond}}}}};
    for (const char* name : {"vid_yard_horse", "vid_memory_1", "vid_memory_2"}) {
      data.objects.push_back({.name = name, .kind = Kind::kVideo, .rig = 0});
    }
    loading.scene.Add(std::move(data));
    // A delay of exactly 1 plus a clip of one second gives a cycle of two seconds, hence three
    // plays in six. The span ends with get_coin, so taking the coin stops the video for good.
    loading.static_videos.VidStaticInit({.videos = {"vid_yard_horse"},
                                         .place = "rm_yard",
                                         .sfx = {"reserved/aud_xx_stones"},
                                         .min_delay = 1,
                                         .max_delay = 1,
                                         .span = {.until = {"get_coin"}}});
  }
  int PlaysWithin(int seconds) {
    const int before = game.sounds().TimesPlayed("aud_xx_stones");
    game.Run("wait " + std::to_string(seconds));
    return game.sounds().TimesPlayed("aud_xx_stones") - before;
  }
};

TEST_F(VideoTest, BackgroundVideoRunsOnlyWhileItsPlaceIsInView) {
  StartAt("get_coin");
  EXPECT_EQ(PlaysWithin(6), 3);
  game.Run("click gzz_yard_chest\n settle");
  EXPECT_EQ(PlaysWithin(6), 0);
  game.Run("call common_impl.CloseSubRoom()\n settle");
  // Two plays are enough here, because the cycle's phase after the close-up has closed is not
  // fixed.
  EXPECT_GE(PlaysWithin(6), 2);
  game.Run("click spr_yard_coin");
  EXPECT_EQ(PlaysWithin(6), 0);
}

TEST_F(VideoTest, FlashbackCoversTheRoomAndGivesItBack) {
  StartAt("get_key");
  game.scene().Create("obj_memory", Kind::kHolder);
  game.engine().strings.Set("str_memory_1", "Once.");
  game.engine().strings.Set("str_memory_2", "And then.");
  Flashbacks& flashbacks = session().flashbacks;
  const Callback end = [&] { flashbacks.FlashbackHide(); };
  flashbacks.FlashbackInit({"obj_memory", end, "vid_memory_", "str_memory_"});
  // The number completes both prefixes, so 1 means vid_memory_1 and str_memory_1. The first
  // memory's callback shows the second, whose callback hides the whole flashback.
  flashbacks.FlashbackShow(1, [&] { flashbacks.FlashbackShow(2, end); });

  game.Run("wait 3\n click obj_int_dialog_story_continue\n wait 2");
  EXPECT_FALSE(Get("rm_yard").visible());
  EXPECT_THAT(Get("obj_memory").children(), testing::ElementsAre("vid_memory_2"));
  game.Run("click obj_int_dialog_story_continue\n settle\n click gzz_yard_chest");
  EXPECT_FALSE(Get("vid_memory_2").Exists());
}

TEST_F(VideoTest, TypingShowsWholeLettersAndEndsOnTime) {
  StartAt("get_key");
  // The é takes two bytes in UTF-8, so text cut at an arbitrary byte could show half a letter.
  game.engine().strings.Set("str_greeting", "aéb");
  const Obj text = game.scene().Create("txt_greeting", Kind::kText, "rm_yard");
  bool ended = false;
  // The second PrintText on the same object replaces this one, whose callback must then stay
  // silent.
  session().flashbacks.PrintText(text.name(), "str_greeting", 1, [] { FAIL() << "was replaced"; });
  session().flashbacks.PrintText(text.name(), "str_greeting", 4, [&] { ended = true; });
  game.Run("wait 1.5");
  EXPECT_EQ(text.ShownText(), "a");
  game.Run("wait 1");
  EXPECT_EQ(text.ShownText(), "aé");
  EXPECT_FALSE(ended);
  game.Run("wait 1.6");
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace ashenveil
