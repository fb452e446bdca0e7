/*
 * Drives the game's overlays, from remarks and names to windows, tips and notifications, and
 * checks what is on the screen and whether the scene beneath still takes clicks. A test raises an
 * overlay through hud(), lets time pass or moves the pointer with a script given to game.Run, and
 * then reads the objects back by name through Get. The length of a wait matters, as it is chosen
 * to fall before, within or after a delay, a fade or a stay. The tutorial tests also stand in for
 * the tutorial steps and log the calls that reach them.
 */
#include "engine/world.h"
#include "game/interface/frame_subroom/close_up_frame.h"
#include "game/interface/panel_notification/notification_panel.h"
#include "game/interface/popup/popup.h"
#include "game/rules/hud_handlers.h"
#include "game/rules/remarks.h"
#include "game/shell/messages.h"
#include "game/shell/navigation.h"
#include "tests/game/interface/dialog_fixture.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using OverlayTest = DialogFixture;

TEST_F(OverlayTest, BlockersAreIndependentSwitchesBeneathTheRemarks) {
  // A named lock is a switch and not a count: note is locked twice and a single LockHideCustom
  // frees it. Hiding a name that was not locked changes nothing, and LockHide undoes LockShow
  // without touching the named lock, so note alone keeps the scene shut.
  hud().LockShowCustom("note");
  hud().LockShowCustom("note");
  hud().LockShow();
  hud().LockHide();
  hud().LockHideCustom("never");
  EXPECT_FALSE(SceneTakesClicks());

  // With the scene still blocked by note, the remark takes the click and is gone within 0.4 s,
  // since it lies above the blocker.
  hud().BBTShow("a");
  game.Run("wait 0.4\n click int_blackbartext\n wait 0.4");
  EXPECT_EQ(Get("int_blackbartext_impl").alp(), 0);

  hud().LockHideCustom("note");
  EXPECT_TRUE(SceneTakesClicks());
}

// Asking for b and c in one step leaves a on the band at first, since the change is not made
// within the call. After 30 s the last one asked for is up, still at full strength with nothing
// behind it, and the scene can be clicked under it.
TEST_F(OverlayTest, TheLastRemarkReplacesTheOthersAndStays) {
  hud().BBTShow("a");
  game.Run("wait 0.4");
  hud().BBTShow("b");
  hud().BBTShow("c");
  EXPECT_EQ(Get("txt_int_blackbartext").ShownText(), "Text a");
  game.Run("wait 30");
  EXPECT_EQ(Get("txt_int_blackbartext").ShownText(), "Text c");
  EXPECT_EQ(Get("int_blackbartext_impl").alp(), 1);
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(OverlayTest, ASpeakerTravelsWithTheQueuedLine) {
  game.engine().strings.Set("bbt_threat", "Go back.");
  const Speaker eric{.bbt_character = "eric", .bbt_voice = "aud_eric_voc"};
  const Obj portrait = Get("spr_int_blackbartext_character_eric");
  hud().BBTShow("a");
  game.Run("wait 0.4");

  // The line with the speaker is queued behind a and then displaced by b, so its portrait and
  // voice must go with it. A TimesPlayed of 0 shows that the voice does not start when the line is
  // merely queued.
  game.session().remarks.ShowBbt("threat", eric);
  hud().BBTShow("b");
  game.Run("wait 1");
  EXPECT_FALSE(portrait.InLiveTree());
  EXPECT_EQ(game.sounds().TimesPlayed("aud_eric_voc"), 0);

  // With nothing asked for after it, the same line now brings its portrait and its voice within 1
  // s.
  game.session().remarks.ShowBbt("threat", eric);
  game.Run("wait 1");
  EXPECT_TRUE(portrait.InLiveTree());
  EXPECT_TRUE(game.sounds().IsPlaying("aud_eric_voc"));

  game.Run("click int_blackbartext");
  EXPECT_FALSE(game.sounds().IsPlaying("aud_eric_voc"));
}

TEST_F(OverlayTest, ALineWithALipSyncVideoGoesWhenThatEnds) {
  // The clip holds two seconds of frames, so the 2.5 s waited below cover the whole video and
  // leave half a second for the band to fade.
  game.scene().Add({.objects = {{.name = "vid_yard_vid_eric_voc", .kind = Kind::kVideo, .rig = 0}},
                    .rigs = {{.clips = {{.name = "video", .frames = 2 * kFramesPerSecond}}}}});
  game.engine().strings.Set("bbt_threat", "Go back.");
  const Obj video = Get("vid_yard_vid_eric_voc");
  game.session().remarks.ShowBbt("threat", {.bbt_character = "eric", .bbt_voice = "aud_eric_voc"});
  // The band takes input and the video plays under the room as soon as the call returns, before
  // any time has passed.
  EXPECT_TRUE(Get("int_blackbartext").input());
  EXPECT_TRUE(video.IsUnder("rm_yard") && video.IsPlaying());

  game.Run("wait 2.5");
  EXPECT_EQ(Get("int_blackbartext_impl").alp(), 0);
  EXPECT_FALSE(video.InLiveTree());
}

// A remark about the room is gone once the player looks elsewhere, while one that the close-up
// or the next room makes as it opens stays up.
TEST_F(OverlayTest, ARoomsRemarkGoesWhenACloseUpOpensOrTheRoomChanges) {
  const Obj band = Get("int_blackbartext_impl");
  hud().BBTShow("a");
  game.Run("wait 0.4\n click gzz_yard_chest\n settle");
  ASSERT_TRUE(game.session().navigation.IsInSubRoom());
  EXPECT_EQ(band.alp(), 0);

  // This remark is made inside the close-up, so leaving by the close button must not take it down;
  // walking on to the shed then does.
  hud().BBTShow("b");
  game.Run("wait 0.4\n click obj_int_frame_subroom_button\n settle");
  EXPECT_EQ(Get("txt_int_blackbartext").ShownText(), "Text b");
  EXPECT_EQ(band.alp(), 1) << "closing a close-up keeps what it said";

  game.Run("click grm_yard_shed\n settle");
  ASSERT_EQ(game.session().navigation.GetCurrentRoom(), "rm_shed");
  EXPECT_EQ(band.alp(), 0);

  // The hook makes its remark as the yard opens, which has to come after the old room's remark is
  // cleared. Were the clearing done later, c would be lost with it.
  game.session().navigation.ZRMeventAdd(HookEvent::kOpenAfter, "rm_yard",
                                        [this] { hud().BBTShow("c"); });
  game.Run("click grm_shed_yard\n settle");
  EXPECT_EQ(Get("txt_int_blackbartext").ShownText(), "Text c");
  EXPECT_EQ(band.alp(), 1);
}

// A pointer that rests on the gate for 0.2 s and moves off gets no name even a second later, so
// leaving cancels the pending one. Resting for 1 s brings it, and it goes within 2 s more though
// the pointer has not moved.
TEST_F(OverlayTest, ANameComesAfterAMomentAndGoesByItself) {
  game.engine().strings.Set("pop_shed", "Shed");
  game.Run("move grm_yard_shed\n wait 0.2\n move 512,200\n wait 1");
  EXPECT_FALSE(Get("int_popup").visible());

  game.Run("move grm_yard_shed\n wait 1");
  EXPECT_TRUE(Get("int_popup").visible());
  const Vec gate = Get("grm_yard_shed").ScreenCentre();
  EXPECT_LT((Get("int_popup").pos() - gate).Length(), 120) << "beside what it names";
  // What is picked at the popup's own centre is not part of the popup, so the name does not take
  // the pointer from the scene under it.
  EXPECT_FALSE(Get(game.scene().PickAt(Get("int_popup").pos())).IsUnder("int_popup"));
  game.Run("wait 2");
  EXPECT_FALSE(Get("int_popup").visible());
}

// The label is 160 by 60, so its half sizes are 80 and 30. Normally its centre is 50 above the
// pointer, which leaves a gap of 20: y 400 gives 350. Near a side it is held 20 inside the edge,
// so x 10 becomes 80 + 20 = 100 and x 1020 becomes 1024 - 100 = 924. A side margin of 171 moves
// the left limit to -71, and x 10 can stay.
TEST(PopupTest, StaysOnScreenAndClearOfThePointer) {
  const struct {
    Vec pointer;
    double side_margin;
    Vec place;
  } cases[] = {
      {{500, 400}, 0, {500, 350}}, {{10, 400}, 0, {100, 350}}, {{1020, 400}, 0, {924, 350}},
      {{10, 400}, 171, {10, 350}}, {{100, 30}, 0, {232, 80}},  {{500, 30}, 0, {400, 80}},
  };
  // At y 30 there is no room above, so the label goes 50 below, to 80, and also to one side. From
  // x 500 it moves 100 left to 400; from x 100 that would put its centre at 0 and half of it off
  // the field, so it moves 132 right to 232.
  for (const auto& [pointer, side_margin, place] : cases) {
    EXPECT_EQ(Popup::PlaceBeside(pointer, {160, 60}, side_margin), place)
        << pointer.x << "," << pointer.y;
  }
}

// A name stands off the whole of what it names, and one for an item carried away before it comes
// does not come at all, rather than over the play.
TEST_F(OverlayTest, ANameLeavesWhatItNamesInSightAndStaysOutOfADrag) {
  const Obj popup = Get("int_popup");
  const double coin_top = 520 - 25;
  game.Run("move 520,520");
  hud().PopupShow("str_dialog_task_leveltask_1");
  game.Run("wait 0.8");
  ASSERT_EQ(popup.alp(), 1);
  // The popup is placed by its centre, so its lower edge is half the height further down, border
  // included, and that edge must not pass the coin's top at 495.
  const double label_height = Get("txt_int_popup").DrawBounds().h + Popup::kBorder.y;
  EXPECT_LE(popup.ScreenPos().y + label_height / 2, coin_top);

  // The first name is given 0.5 s to fade so that it cannot be mistaken for the second. The
  // pointer then leaves before the second one's delay is over, and that request must lapse.
  hud().PopupHide();
  game.Run("wait 0.5");
  hud().PopupShow("str_dialog_task_leveltask_1");
  game.Run("move 150,150\n wait 0.8");
  EXPECT_EQ(popup.alp(), 0);
}

// Whatever its size, a close-up hangs in the gilt frame laid out round it, with the close button
// on the frame's top right corner.
TEST_F(OverlayTest, ACloseUpHangsInAGiltFrameLaidOutRoundIt) {
  game.Run("click gzz_yard_chest\n settle");
  auto* frame = hud().Find<CloseUpFrame>();
  const Obj grid = Get("grd_int_frame_subroom");
  EXPECT_TRUE(grid.visible());
  // Laying out again while the frame is open must replace the earlier layout. For 400 by 300 the
  // frame is 440 by 340, 20 more on each side, so the rect starts at (-220, -170) and the top
  // right corner is at (220, -170).
  for (const Vec size : {Get("zz_chest").DrawBounds().Size(), Vec{400, 300}}) {
    frame->Construct(size);
    const Rect framed = Rect::Around({}, size + Vec{40, 40});
    EXPECT_EQ(grid.props().input_rect, framed);
    EXPECT_EQ(Get("pnt_int_frame_subroom_rgt_top").pos(), (Vec{framed.x + framed.w, framed.y}));
  }
}

TEST_F(OverlayTest, InformationStacksItsOwnPicturesAndClosesAtAnyClick) {
  for (const char* name : {"spr_first", "spr_second"}) {
    AddBlock(game.session(), name, "", Rect::Around({}, {60, 60}), {});
    hud().PicturesAdd("a", name);
  }
  hud().DialogShow("a");
  game.Run("settle");
  const Obj text = Get("txt_int_dialog");
  // The pictures are 60 high, so a centre 30 below the text's lower edge makes the first one touch
  // the text. The second hangs 60 lower, right under the first.
  EXPECT_DOUBLE_EQ(Get("spr_first").ScreenPos().y,
                   text.ScreenPos().y + text.draw_height() / 2 + 30);
  EXPECT_EQ(Get("spr_second").pos() - Get("spr_first").pos(), Vec(0, 60));
  // The point tested is the second picture's lower left corner, which shows that the frame has
  // grown to take in the whole stack.
  EXPECT_TRUE(Get("grd_int_dialog").Covers(Get("spr_second").ToScreen({-30, 30})));

  // The pictures were added for a alone, so they must leave the tree when the same window goes on
  // to show b.
  hud().DialogShow("b");
  EXPECT_FALSE(Get("spr_first").InLiveTree());
  game.Run("click 20,400\n settle");
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(OverlayTest, AClickOutsideACloseUpClosesItUnlessThatIsBlocked) {
  const Navigation& navigation = game.session().navigation;
  for (const std::string target : {"obj_int_frame_subroom_button", "60,300", "512,105"}) {
    // The click at 400,300 falls within the close-up and must leave it open. If it closed it, the
    // check made while closing is blocked would fail.
    game.Run("click gzz_yard_chest\n settle\n click 400,300\n settle");
    // The block holds for the close button as well as for clicks outside. Repeating the same click
    // once the block is lifted shows that the point does close the close-up, so the first check
    // was not passed by a click that missed.
    hud().BlockSubroomClose(true);
    game.Run("click " + target + "\n settle");
    EXPECT_TRUE(navigation.IsInSubRoom());

    hud().BlockSubroomClose(false);
    game.Run("click " + target + "\n settle");
    EXPECT_FALSE(navigation.IsInSubRoom()) << target;
    EXPECT_FALSE(Get("int_frame_subroom").visible());
  }
}

// Windows form a stack: showing upper takes the input from lower, and closing upper gives it back
// along with lower's plain colour.
TEST_F(OverlayTest, OnlyTheTopWindowTakesInput) {
  const Obj lower = game.scene().Create("wnd_lower", Kind::kHolder);
  const Obj upper = game.scene().Create("wnd_upper", Kind::kHolder);
  hud().WindowShow("wnd_lower");
  game.Run("wait 0.1");
  hud().WindowShow("wnd_upper");
  game.Run("wait 1");
  EXPECT_FALSE(lower.input());
  EXPECT_TRUE(upper.input());

  // GetIntShown does more than ask. It returns true when a window is open and also closes the top
  // one, which has left the tree a second later.
  EXPECT_TRUE(hud().GetIntShown());
  game.Run("wait 1");
  EXPECT_FALSE(upper.InLiveTree());
  EXPECT_TRUE(lower.input());
  EXPECT_EQ(lower.props().color, Color{});

  // Hiding and showing in one step must end with the window up; the fade of the earlier hide must
  // not finish afterwards and take it away.
  hud().WindowHide("wnd_lower");
  hud().WindowShow("wnd_lower");
  game.Run("wait 1");
  EXPECT_TRUE(lower.InLiveTree());
  EXPECT_FALSE(SceneTakesClicks());

  // The first call closes the last window and the second finds none, although no time has passed
  // between them, so a window on its way out no longer counts as shown.
  EXPECT_TRUE(hud().GetIntShown());
  EXPECT_FALSE(hud().GetIntShown());
  game.Run("wait 1");
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(OverlayTest, APuzzlePieceIsAnnouncedWithItsCount) {
  // The text is ready as soon as the call returns, before the panel has had time to slide in.
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 7});
  EXPECT_THAT(Get("txt_int_panel_notification_achievement").ShownText(),
              testing::HasSubstr("7 found"));
}

// Once slid in, the plaque lies whole on the screen, high on the left, where the first
// achievement's tip points up to it.
TEST_F(OverlayTest, ANotificationComesToRestWholeAndHighOnTheLeft) {
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 7});
  game.Run("wait 0.7");
  ASSERT_TRUE(Get("int_panel_notification").visible());
  const Obj plaque = Get("spr_int_panel_notification_achievement_plaque");
  const Rect box = plaque.DrawBounds();
  // DrawBounds is in the plaque's own coordinates, so both corners are taken to the screen before
  // they are compared with the field.
  const Vec top_left = plaque.ToScreen({box.x, box.y});
  const Vec bottom_right = plaque.ToScreen({box.x + box.w, box.y + box.h});
  EXPECT_GE(top_left.x, 0);
  EXPECT_LE(bottom_right.x, kFieldWidth / 2);
  EXPECT_GE(top_left.y, 0);
  EXPECT_LE(bottom_right.y, kFieldHeight / 3);
  // By 4.7 s after it was asked for, the panel has gone without a click.
  game.Run("wait 4");
  EXPECT_FALSE(Get("int_panel_notification").visible());
}

// On a wide screen it rests in the margin beside the frame of the widest close-up (the museum
// fountain's), and above the map button.
class WideOverlayTest : public DialogFixture {
 protected:
  WideOverlayTest()
      : DialogFixture({.config = {{"window.width", 1366}, {"window.height", 768}},
                       .developer = true,
                       .drive = true}) {}
};

TEST_F(WideOverlayTest, ANotificationRestsClearOfTheCloseUpsAndTheMap) {
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 7});
  game.Run("wait 0.7");
  const Obj plaque = Get("spr_int_panel_notification_achievement_plaque");
  const Rect box = plaque.DrawBounds();
  const Vec top_left = plaque.ToScreen({box.x, box.y});
  const Vec bottom_right = plaque.ToScreen({box.x + box.w, box.y + box.h});
  // The footprint takes in the frame and not just the 760 by 500 picture, so the plaque must end
  // to the left of the gilt edge itself.
  const Rect frame = CloseUpFrame::Footprint({760, 500}, kFieldCentre);
  const Obj map = Get("obj_int_button_map");
  const Rect button = map.DrawBounds();
  // The field starts at x 0 and the wider window shows (1366 - 1024) / 2 = 171 more on each side,
  // so the screen's left edge is at -171.
  EXPECT_GE(top_left.x, -(1366 - kFieldWidth) / 2);
  EXPECT_LT(bottom_right.x, frame.x);
  EXPECT_LT(bottom_right.y, map.ToScreen({button.x, button.y}).y);
}

TEST_F(OverlayTest, ANotificationWaitsForAnOpenDialogToGo) {
  const Obj panel = Get("int_panel_notification");
  hud().DialogShow("a");
  game.Run("settle");
  // Asked for under an open dialog, the notification is held and not dropped. It stays away for 5
  // s, longer than one remains on the screen, and appears within 1 s of the click that closes the
  // dialog.
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 7});
  game.Run("wait 5");
  EXPECT_FALSE(panel.visible());

  game.Run("click 20,400\n wait 1");
  EXPECT_TRUE(panel.visible());
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(OverlayTest, EachKindOfNotificationShowsOnlyItsOwnPlaque) {
  // The kind, coin, is passed apart from the text and decides which plaque shows, so the
  // achievement one stays hidden.
  hud().Find<NotificationPanel>()->Show({.text = "str_achievement_morph_all"}, "coin");
  game.Run("wait 1");
  EXPECT_FALSE(Get("obj_int_panel_notification_achievement").visible());
  game.Run("click btn_int_panel_notification_coin_goto\n wait 1");
  EXPECT_FALSE(Get("int_panel_notification").visible());
}

TEST_F(OverlayTest, ThePauseCoversTheGameUntilItIsLifted) {
  // A hide sent with no pause up must leave nothing behind that would undo the show after it.
  game.engine().bus.Send(Command_Pause_Hide);
  game.engine().bus.Send(Command_Pause_Show);
  game.Run("wait 1");
  EXPECT_FALSE(SceneTakesClicks());
  game.Run("click 512,384\n wait 0.4");
  EXPECT_TRUE(SceneTakesClicks());
}

// Serves as both the fixture and the tutorial steps: the constructor makes it the handler, and
// most overrides log the call so that a test can check what was heard and in which order.
class TutorialBoxTest : public DialogFixture, public TutorialSteps {
 protected:
  TutorialBoxTest() { game.session().hud_handlers.tutorial = this; }

  void Click() override {
    heard.push_back("click");
    hud().TutorialHide();
  }
  void TutorialDisable() override { heard.push_back("disable"); }
  // This one sets the flag and adds nothing to heard, so a test that compares the whole log will
  // not see it there.
  void TutorialSpecialDisable() override { tutorial_sp_skiped = true; }
  void first(const std::string& step) override { heard.push_back(step); }

  std::vector<std::string> heard;
};

TEST_F(TutorialBoxTest, AClickBesideTheBoxAnswersOnlyATipThatDoesNotBlock) {
  // The tip a blocks, so pressing beside it for 0.5 s is not passed on to the handler. Its right
  // button does answer it, and that is heard as disable.
  hud().TutorialShow("a", true);
  Hammer({20, 400}, 0.5);
  EXPECT_THAT(heard, testing::IsEmpty());
  game.Run("click obj_int_tutorial_buttons_right\n settle");

  // The tip b does not block and carries an arrow. Pressing beside it for 0.35 s is heard as one
  // click, and the arrow goes with the tip.
  hud().TutorialShow("b", false, kFieldCentre, {{{0, 200}, kPi}});
  Hammer({20, 400}, 0.35);
  game.Run("settle");
  EXPECT_THAT(heard, ElementsAre("disable", "click"));
  EXPECT_FALSE(Get("spr_int_tutorial_arrow_1").Exists());
  EXPECT_TRUE(SceneTakesClicks());
}

// Beside an open close-up, on a screen wide enough, the tip is narrow and its buttons stand in a
// column, all of them within its frame.
TEST(TutorialBox, BesideACloseUpTheStackedButtonsStayWithinTheFrame) {
  TestGame game{TestLevels(),
                {.config = {{"window.width", 1366}, {"window.height", 768}},
                 .developer = true,
                 .drive = true}};
  game.Run("jump level get_coin\n click gzz_yard_chest\n settle");
  ASSERT_TRUE(game.session().navigation.IsInSubRoom());
  game.session().interface.TutorialShow("str_tutorial_question");
  game.Run("settle");
  // Buttons and frame are measured by their hit outlines, so the check is on the area that takes a
  // click.
  const auto bounds = [&game](const std::string& name) {
    return BoundsOf(game.scene()[name].HitOutline());
  };
  const Rect frame = bounds("grd_int_tutorial");
  // Starting at -1 lets the first button stand anywhere from the top of the screen down; each
  // later one must begin lower than the one before.
  double last_y = -1;
  for (const char* side : {"left", "center", "right"}) {
    const Rect button = bounds(std::string("obj_int_tutorial_buttons_") + side);
    EXPECT_GT(button.y, last_y) << side << " stands below the one before";
    EXPECT_LE(button.y + button.h, frame.y + frame.h) << side << " hangs below the frame";
    EXPECT_GE(button.x, frame.x) << side;
    EXPECT_LE(button.x + button.w, frame.x + frame.w) << side;
    last_y = button.y;
  }
}

TEST_F(TutorialBoxTest, TheLastTipAskedForFollowsAndSkipIsOfferedOnce) {
  for (const char* key : {"a", "b", "c"}) hud().TutorialShow(key);
  game.Run("wait 1");
  EXPECT_EQ(Get("txt_int_tutorial").ShownText(), "Text c");

  // Once the centre button has been used, the next tip comes without it.
  game.Run("click obj_int_tutorial_buttons_center\n settle");
  hud().TutorialShow("a");
  game.Run("settle");
  EXPECT_FALSE(Get("obj_int_tutorial_buttons_center").visible());
}

TEST_F(TutorialBoxTest, NotificationsQueueUpAndAskForTheirTips) {
  hud().PanelNotificationShow({.text = "str_achievement_morphtrash", .count = 3});
  hud().PanelNotificationShow({.text = "str_achievement_morphing", .count = 1, .num = 2});
  // At 3 s the first panel is still up and the second is waiting. Only tutorial_morph has been
  // heard, so a panel asks for its tip when its turn comes and not when it is queued.
  game.Run("wait 3");
  EXPECT_THAT(Get("txt_int_panel_notification_achievement").ShownText(), testing::HasSubstr("28"));
  EXPECT_FALSE(Get("btn_int_panel_notification_achievement_goto").input());
  EXPECT_THAT(heard, ElementsAre("tutorial_morph"));

  // The list is declared before the subscription because the callback holds a reference to it and
  // locals are destroyed in reverse order.
  std::vector<std::string> asked;
  const Subscription listening = game.engine().bus.Subscribe(
      Event_PanelNotification_Click,
      [&](const Value& click) { asked.push_back(click["notification_type"].AsString()); });
  // After 1.5 s more the second panel is up, and its goto button works where the first one's took
  // no input. The click sends the event with the type morphing and puts the panel away.
  game.Run("wait 1.5\n click btn_int_panel_notification_achievement_goto\n wait 0.7");
  EXPECT_THAT(heard, ElementsAre("tutorial_morph", "tutorial_coll"));
  EXPECT_THAT(asked, ElementsAre("morphing"));
  EXPECT_FALSE(Get("int_panel_notification").visible());
}

// Only one of the remark, the tip and the task's news speaks at a time; the others wait their turn.
TEST_F(TutorialBoxTest, ARemarkJustMadeStepsBackForATipAndComesAfterIt) {
  const Obj band = Get("int_blackbartext_impl");
  const Obj remark = Get("txt_int_blackbartext");
  hud().BBTShow("a");
  // After only 0.1 s the remark does not count as read, so the tip puts it off instead of ending
  // it.
  game.Run("wait 0.1");
  hud().TutorialShow("b", true);
  game.Run("wait 1");
  EXPECT_EQ(band.alp(), 0);

  // One made while the tip is up waits as well, and the last of them is shown.
  hud().BBTShow("c");
  game.Run("wait 1");
  EXPECT_EQ(band.alp(), 0);
  game.Run("click obj_int_tutorial_buttons_left\n wait 1.5");
  EXPECT_EQ(remark.ShownText(), "Text c");
  EXPECT_EQ(band.alp(), 1);

  // Once it has been read, a tip sends it away for good.
  game.Run("wait 8");
  hud().TutorialShow("b", true);
  // The 2 s after the click are more than the 1.5 s in which c came back above, so a band still at
  // 0 means that the remark is not waiting.
  game.Run("wait 1\n click obj_int_tutorial_buttons_left\n wait 2");
  EXPECT_EQ(band.alp(), 0);
  EXPECT_TRUE(SceneTakesClicks());
}

TEST_F(OverlayTest, NewsOfATaskLetsARemarkBeReadAndThenTakesItsPlace) {
  const Obj band = Get("int_blackbartext_impl");
  const Obj note = Get("obj_int_dialog_task");
  hud().BBTShow("a");
  // The news is set while a is up and has to wait: at 1 s the remark shows, and by 5 s the note
  // has taken its place.
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  EXPECT_EQ(band.alp(), 1);
  EXPECT_EQ(note.alp(), 0);
  game.Run("wait 4");
  EXPECT_EQ(band.alp(), 0);
  EXPECT_EQ(note.alp(), 1);

  // A remark made while it is up has its turn, and the news comes back after it.
  hud().BBTShow("c");
  game.Run("wait 1");
  EXPECT_EQ(band.alp(), 1);
  EXPECT_EQ(note.alp(), 0);
  game.Run("wait 4");
  EXPECT_EQ(band.alp(), 0);
  EXPECT_EQ(note.alp(), 1);
  // The news is given 7 s to run out, so that the note seen below comes from the button.
  game.Run("wait 7");

  // The note that the player asks for comes at once.
  hud().BBTShow("b");
  // The remark b has been up for just 0.5 s, yet the button brings the note within another 0.5 s,
  // where news would have waited.
  game.Run("wait 0.5\n click obj_int_button_task\n wait 0.5");
  EXPECT_EQ(note.alp(), 1);
}

// Both come in along the top of the screen: whichever comes second waits for the first to go.
TEST_F(OverlayTest, ANotificationAndTheNoteOfATaskTakeTurns) {
  const Obj panel = Get("int_panel_notification");
  const Obj note = Get("obj_int_dialog_task");
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 7});
  // The panel was asked for first, so the note is still hidden at 1 s and is up by 4.5 s, once the
  // panel has gone.
  hud().SetTask("leveltask_1");
  game.Run("wait 1");
  EXPECT_TRUE(panel.visible());
  EXPECT_EQ(note.alp(), 0);
  game.Run("wait 3.5");
  EXPECT_FALSE(panel.visible());
  EXPECT_EQ(note.alp(), 1);
  game.Run("wait 7");
  EXPECT_EQ(note.alp(), 0);

  // Setting the same task again still brings its note. The order is now reversed, so the panel
  // waits and has its turn by 7 s.
  hud().SetTask("leveltask_1");
  hud().PanelNotificationShow({.text = "str_achievement_puzzle", .count = 8});
  game.Run("wait 1");
  EXPECT_EQ(note.alp(), 1);
  EXPECT_FALSE(panel.visible());
  game.Run("wait 6");
  EXPECT_EQ(note.alp(), 0);
  EXPECT_TRUE(panel.visible());
}

}  // namespace
}  // namespace ashenveil
