/*
 * Plays the character, story and video dialogs in a running test game and checks what they show,
 * when they take clicks and how often they call back. Time advances through game.Run and Hammer,
 * so the length of each wait decides which part of a fade the next step falls in. Talks are
 * started through Talk, which records their callbacks; story and video are opened on the interface
 * itself. The pause tests add application events, sent over the bus as the platform would.
 */
#include "game/rules/dialogue.h"
#include "tests/game/interface/dialog_fixture.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

class CharacterDialogTest : public DialogFixture {
 protected:
  // Stores the phrases as str_yard_<speaker>_1, _2 and so on, then starts the talk that reads
  // them.
  void Talk(const std::vector<std::string>& lines, const std::string& speaker = "cat") {
    for (size_t i = 0; i < lines.size(); ++i) {
      game.engine().strings.Set("str_yard_" + speaker + "_" + std::to_string(i + 1), lines[i]);
    }
    // Numbers start at 1 and max_number is one past the last, so two phrases give 3.
    game.session().dialogue.Start({.name = speaker,
                                   .max_number = static_cast<int>(lines.size()) + 1,
                                   .SwitchFrase = [this](int line) { reached.push_back(line); },
                                   .func_end = [this] { ++ends; }});
  }
  Obj phrase() { return Get("txt_int_dialog_character"); }

  // Neither this nor ends is reset by Talk, so both add up over all the talks of a test.
  std::vector<int> reached;
  int ends = 0;
};

TEST_F(CharacterDialogTest, RefusesClicksDuringFadesAndKeepsThemFromTheScene) {
  const Vec coin = Get("spr_yard_coin").ScreenCentre();
  Talk({"One", "Two"});
  Hammer(coin, 0.5);
  EXPECT_THAT(reached, ElementsAre(1));

  game.Run("settle");
  Hammer(coin, 0.7);
  EXPECT_THAT(reached, ElementsAre(1, 2));
  game.Run("settle");
  EXPECT_EQ(phrase().ShownText(), "Two");

  Hammer(coin, 0.5);
  game.Run("settle");
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(CharacterDialogTest, SkipEndsOnceAndTheSameSpeakerCanStartAgainUnderTheFade) {
  Talk({"One", "Two"});
  game.Run("settle");
  Hammer(Get("obj_int_dialog_character_skip").ScreenCentre(), 0.4);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(reached, ElementsAre(1));

  // No settle comes before this, so the new talk starts while the last one is still fading and
  // must not be hidden with it.
  Talk({"Again"});
  game.Run("settle");
  EXPECT_EQ(phrase().ShownText(), "Again");
  game.Run("click 512,384\n settle");
  EXPECT_EQ(ends, 2);
}

TEST_F(CharacterDialogTest, AnAnswerRowThatIsBroughtOutGlowsUnderThePointer) {
  hud().DialogCharacterShow("stranger");
  // No talk brings out the answers here, so the test enables the row and makes its second answer
  // visible and clickable itself.
  Get("grd_int_dialog_character_choise").Enable().SetX(300);
  Get("spr_int_dialog_character_choise_2").SetInput(true).SetAlp(1);
  game.Run("wait 1\n move spr_int_dialog_character_choise_2\n wait 0.5");
  EXPECT_EQ(Get("spr_int_dialog_character_choise_2_focus").alp(), 1);
}

TEST_F(CharacterDialogTest, ShrinksALongPhraseAndShowsThePlayersNameLiterally) {
  // Ten characters are added at a time, which gives exactly 300.
  std::string speech;
  while (speech.size() < 300) speech += "and so on ";
  // The name looks like a colour tag and a parameter; put in for {{0}}, it must be shown as typed,
  // neither parsed nor expanded again.
  phrase().SetTextParam(0, "<color r='1'>{{1}}");
  Talk({speech, "Hello, {{0}}."});
  game.Run("settle");
  EXPECT_LT(phrase().props().style.size, 22);
  EXPECT_LE(phrase().draw_height(), 100);

  // The next phrase is short, so the style must return to its full size of 22 and not keep the
  // shrunken one.
  game.Run("click 512,384\n settle");
  EXPECT_EQ(phrase().props().style.size, 22);
  EXPECT_EQ(phrase().ShownText(), "Hello, <color r='1'>{{1}}.");
}

TEST_F(CharacterDialogTest, NamesItsSpeakerOnAPlateThatHoldsTheWholeName) {
  const Obj plate = Get("obj_int_dialog_character_name");
  const Obj name = Get("txt_int_dialog_character_name");
  // The plate's own ends, where its frame lies in the field.
  const auto ends = [&] {
    const Obj frame = Get("grd_int_dialog_character_name");
    return std::pair{plate.pos().x + frame.GridVertex(0)->x,
                     plate.pos().x + frame.GridVertex(3)->x};
  };
  game.engine().strings.Set("str_int_dialog_character_name_cat", "Tom");
  game.engine().strings.Set("str_int_dialog_character_name_owl", "The Owl of the Old Barn");

  Talk({"One", "Two"});
  game.Run("settle");
  EXPECT_TRUE(plate.visible());
  EXPECT_EQ(name.ShownText(), "Tom");
  // Measured now because the next speaker resizes the plate; left is compared again below.
  const auto [left, right] = ends();
  EXPECT_LT(right - left, 200);
  game.Run("click 512,384\n settle");
  EXPECT_EQ(phrase().ShownText(), "Two");
  EXPECT_EQ(name.ShownText(), "Tom");
  game.Run("click 512,384\n settle");

  // The bonus chapter's talks carry "ext" before their number.
  Talk({"Hoo"}, "owlext2");
  game.Run("settle");
  // Only "owl" has a name string, so "owlext2" must be cut back to it.
  EXPECT_EQ(name.ShownText(), "The Owl of the Old Barn");
  const auto [long_left, long_right] = ends();
  // The left end stays put and the plate grows to the right, with over 40 units to spare around
  // the name.
  EXPECT_EQ(long_left, left);
  EXPECT_GT(long_right - long_left, name.draw_width() + 40);
  game.Run("click 512,384\n settle");

  Talk({"Nobody knows me."}, "stranger");
  game.Run("settle");
  EXPECT_FALSE(plate.visible());
}

using CutsceneTest = DialogFixture;

TEST_F(CutsceneTest, StoryTurnsPagesOverOnePictureAndEndsOnce) {
  int ends = 0;
  const Callback end = [&] {
    ++ends;
    hud().DialogStoryHide();
  };
  const Obj picture = game.scene().Create("obj_memory", Kind::kHolder);
  // Continue on page a opens page b from within its own callback, while the dialog is still up.
  hud().DialogStoryShow(
      "obj_memory", "a", [&] { hud().DialogStoryShow("obj_memory", "b", end, end); }, end, 0.5);
  Hammer(kFieldCentre, 0.5);
  EXPECT_EQ(Get("txt_int_dialog_story").ShownText(), "Text a");
  EXPECT_TRUE(picture.InLiveTree());

  game.Run("settle\n click obj_int_dialog_story_continue\n wait 0.4");
  // Shortly after the click the text has changed and the dialog is still fully opaque: turning a
  // page does not fade the whole dialog.
  EXPECT_EQ(Get("txt_int_dialog_story").ShownText(), "Text b");
  EXPECT_EQ(Get("int_dialog_story").alp(), 1);

  Hammer(kFieldCentre, 0.5);
  game.Run("settle");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(picture.InLiveTree());
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(CutsceneTest, VideoOffersSkipAfterItsDelay) {
  int skips = 0;
  const Callback skip = [&] {
    ++skips;
    hud().DialogVideoHide();
  };
  hud().DialogVideoShow("", true, skip, 1);
  // A second show without skip must not withdraw the first offer; its callback is empty, so a
  // counted skip comes from the first.
  hud().DialogVideoShow("", false, {}, 0);
  const Vec button = Get("obj_int_dialog_video_skip").ScreenCentre();
  // The delay is 1 s, but the button refuses clicks until it has come in: none counts by 1.8 s,
  // one does by 2.3 s.
  Hammer(button, 1.8);
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(SceneTakesClicks());

  Hammer(button, 0.5);
  game.Run("settle");
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(CutsceneTest, AVideoThatEndsWhileSkipIsComingCannotBeSkipped) {
  // Both lengths lie after the 1 s delay and before the button takes clicks, so the hide meets it
  // on its way in.
  for (const double length : {1.4, 1.7}) {
    hud().DialogVideoShow(
        "", true, [] { ADD_FAILURE() << "skipped after its end"; }, 1);
    game.Run("wait " + std::to_string(length));
    hud().DialogVideoHide();
    game.Run("wait 0.55");
    EXPECT_FALSE(Get("obj_int_dialog_video_skip").input());
    game.Run("settle");
  }
}

TEST_F(CutsceneTest, SubtitlesFollowTheCuesAndGoWithTheVideo) {
  const Obj subtitle = Get("txt_int_dialog_video_subtitle");
  const auto cue = [&](const char* key) {
    game.engine().bus.Send(Event_Video_Subtitle, Value::Map({{"show", 1}, {"text_id", key}}));
  };
  hud().DialogVideoShow("");
  cue("a");
  game.Run("wait 0.7");
  EXPECT_EQ(subtitle.ShownText(), "Text a");
  EXPECT_EQ(subtitle.alp(), 1);

  hud().DialogVideoHide();
  // A cue that arrives after the hide must neither show now nor turn up in the next video.
  cue("b");
  game.Run("settle");
  hud().DialogVideoShow("");
  game.Run("wait 0.7");
  EXPECT_EQ(subtitle.alp(), 0);
}

class PhonePauseTest : public DialogFixture {
 protected:
  PhonePauseTest() : DialogFixture({.platform = "android", .developer = true, .drive = true}) {}
};

TEST_F(PhonePauseTest, FreezesACutsceneUntilTheApplicationReturns) {
  hud().DialogStoryShow("", "a", {}, {});
  // Sent before the story has had time to fade in, so its alpha must still be 0 after a second of
  // waiting.
  game.engine().bus.Send(Event_Application_Paused);
  game.engine().bus.Send(Command_Pause_Show);
  game.Run("wait 1");
  EXPECT_TRUE(game.scene().level_paused());
  EXPECT_EQ(Get("int_dialog_story").alp(), 0);

  game.engine().bus.Send(Event_Application_Unpaused);
  game.Run("wait 1");
  EXPECT_FALSE(game.scene().level_paused());
  EXPECT_TRUE(hud().DialogWaitsForPlayer());
  EXPECT_FALSE(Get("int_dialog_character").active());
}

TEST_F(PhonePauseTest, OptionsOverAVideoKeepItWaitingAfterTheApplicationReturns) {
  const Obj video = game.scene().Create("vid_film", Kind::kHolder);
  hud().DialogVideoShow(video.name(), true);
  game.Run("wait 1");
  // Back opens the options, which hold a pause of their own; the application's return must not
  // lift it.
  game.engine().bus.Send(Event_Android_BackPressed);
  game.engine().bus.Send(Event_Application_Paused);
  game.engine().bus.Send(Event_Application_Unpaused);
  game.Run("wait 1");
  EXPECT_TRUE(game.scene().level_paused());
  EXPECT_TRUE(game.sounds().all_paused);
  EXPECT_FALSE(video.active());
  EXPECT_FALSE(Get("dialog_options_button_credits").visible());

  // Closing the options releases the level, the sounds and the video together.
  game.Run("click dialog_options_button_right");
  EXPECT_FALSE(game.scene().level_paused());
  EXPECT_FALSE(game.sounds().all_paused);
  EXPECT_TRUE(video.active());
}

}  // namespace
}  // namespace ashenveil
