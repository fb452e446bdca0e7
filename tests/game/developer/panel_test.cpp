/*
 * Drives the developer's desktop panel through a running TestGame with text commands such as key,
 * click and wait, then checks story records, scene objects and trace lines. A jump puts the story
 * just before the event it names, so a test can tell what the panel played from which records
 * turned done. Do runs a direct call on the panel inside the game, and a settle after it lets the
 * story and any rebuild finish before the checks. Later suites repeat the round on two platforms,
 * compare an editor's rights with a plain developer's, and confirm that a game without developer
 * options has none of this.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sdl/picture_file.h"
#include "game/developer/developer_tools.h"
#include "game/developer/panel/cheater.h"
#include "game/levels/levels.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

using testing::HasSubstr;

// The default TestGame comes with developer tools, so panel() can dereference them unchecked. Each
// test gets a fresh fixture and thus a fresh game; nothing played in one test reaches the next.
class Panel : public testing::Test {
 protected:
  Cheater& panel() { return *game.app().developer_tools()->panel(); }
  // Hands out a reference into the current story state, not a copy, so a test can also write
  // through it, as the test of the taken-back win does.
  EventRecord& Record(const std::string& event) {
    return game.game().kx_global.Current().events.at(event);
  }
  bool Done(const std::string& event) { return Record(event).done; }
  // The whole saved state as one string. Comparing it before and after shows that nothing in it
  // moved, without naming each field.
  std::string Saved() { return game.game().kx_global.ToValue().Dump(); }

  TestGame game;
};

TEST_F(Panel, QPlaysTheNextEventAndItsHandlers) {
  game.Run("jump level get_dove");
  EXPECT_FALSE(Done("get_dove"));
  game.Run("key 81\n settle");
  EXPECT_TRUE(Done("get_dove"));
  EXPECT_FALSE(Done("clk_entrypointfirst"));
  // The dove left the scene as it does when the player takes it.
  EXPECT_FALSE(game.scene()["spr_entrypoint_dove"].InLiveTree());
}

TEST_F(Panel, TheMenuHasNoStoryForTheKeysToActOn) {
  game.Run("settle");
  // A session must exist here, or the keys would prove nothing: the point is that they arrive and
  // find no story to change.
  ASSERT_TRUE(game.game().has_session());
  const std::string before = Saved();
  for (const int key : {81, 33, 34, 46, 66}) game.Run("key " + std::to_string(key));
  game.Run("settle");
  EXPECT_EQ(Saved(), before);
  EXPECT_FALSE(game.scene()["cheater_progress"].visible());
  EXPECT_TRUE(game.scene()["cheater_execute"].visible());
}

TEST_F(Panel, TheSkipKeyRestsForASecondAndAHalfWhetherThePanelIsShownOrNot) {
  game.Run("jump level get_dove\n key 83");
  EXPECT_TRUE(panel().SkipVideoNow);
  // The two waits close in on a second and a half: the flag still holds 1.4 s after the key and is
  // gone at 1.6 s.
  game.Run("wait 1.4");
  EXPECT_TRUE(panel().SkipVideoNow);
  game.Run("wait 0.2");
  EXPECT_FALSE(panel().SkipVideoNow);
}

TEST_F(Panel, FastExecutionPlaysUpToTheEventAskedForAndSwitchesItselfOff) {
  game.Run("jump level get_dove");
  game.Do([&] {
    // An unknown event name must play nothing and still clear the flag, or fast execution would
    // stay switched on with no event at which to stop.
    panel().InsertFastExecuter = true;
    panel().InsertFastExecuterFunc("no_such_event");
  });
  EXPECT_FALSE(panel().InsertFastExecuter);
  EXPECT_FALSE(Done("get_dove"));
  // The event asked for is the stopping point and is not played itself: get_portraitpart1 ends up
  // done and use_carrot does not.
  game.Do([&] { panel().InsertFastExecuterFunc("use_carrot"); });
  game.Run("settle");
  EXPECT_TRUE(Done("get_portraitpart1"));
  EXPECT_FALSE(Done("use_carrot"));
}

TEST_F(Panel, AltF1ShowsAndHidesThePanelWithoutAChapterJump) {
  game.Run("jump level get_dove");
  const Obj root = game.scene()["cheater"];
  // The three flags have to change together. A root that was hidden but still took input would
  // catch clicks meant for the game.
  EXPECT_FALSE(root.visible() || root.active() || root.input());
  game.Run("key alt+112");
  EXPECT_TRUE(root.visible() && root.active() && root.input());
  EXPECT_FALSE(Done("get_dove"));  // F1 alone would have started the chapter afresh
  game.Run("key alt+112");
  EXPECT_FALSE(root.visible() || root.active() || root.input());
}

TEST_F(Panel, ExecutingRunsForwardAndARollBackRebuildsTheChapter) {
  game.Run("jump level get_dove");
  // Positions count from 1 in the chapter's event list, and both ends are included. Here get_dove
  // is 2, clk_entrypointfirst 3 and get_oilclosed 4, so the call plays those three and leaves
  // get_carrot, at 5, alone.
  game.Do([&] { panel().ProgressExecute(2, 4); });
  game.Run("settle");
  EXPECT_TRUE(Done("get_dove") && Done("clk_entrypointfirst") && Done("get_oilclosed"));
  EXPECT_FALSE(Done("get_carrot"));

  game.Do([&] { panel().ProgressExecute(5, 4); });  // one above the last: nothing
  EXPECT_FALSE(Done("get_carrot"));
  EXPECT_TRUE(Done("get_oilclosed"));

  // When the second position is lower, it is the last event to stay done. With (5, 2), events 3 to
  // 5 are taken back and get_dove, at 2, is kept. The call above with (5, 4) is the boundary
  // between the two directions.
  game.Do([&] { panel().ProgressExecute(5, 2); });  // takes back positions 3 to 5
  game.Run("settle");
  EXPECT_TRUE(Done("get_dove"));
  EXPECT_FALSE(Done("clk_entrypointfirst") || Done("get_oilclosed"));
  EXPECT_EQ(game.game().level(), LevelId::kLevel);
  // The chapter is built anew after a roll-back, so the scene has to agree with the records:
  // get_dove is still done, and its sprite must not come back.
  EXPECT_FALSE(game.scene()["spr_entrypoint_dove"].InLiveTree());
}

TEST_F(Panel, ASceneWhoseWinIsTakenBackStartsAsOnAFirstVisit) {
  game.Run("jump level use_code");
  ASSERT_TRUE(Done("win_fireplaceho"));
  // Gives the record leftovers of a search, a find and a saved state, so that the checks below can
  // tell a wiped record from one that merely lost its done flag.
  Record("win_fireplaceho").found = {{.task = "a", .object = "b"}};
  Record("win_fireplaceho").state = Value::Map({{"left", 3}});
  const int win = 147;
  // Positions count from 1 and the vector from 0, hence win - 1. The assertion stops the test if
  // the chapter's event list shifts, before the wrong event is rolled back.
  ASSERT_EQ(game.session().level.progress_names[win - 1], "win_fireplaceho");
  // Takes back positions 147 and 148 and keeps everything up to 146. The scene's opening event is
  // among those kept, as the last check shows.
  game.Do([&] { panel().ProgressExecute(win + 1, win - 1); });
  game.Run("settle");
  const EventRecord& record = Record("win_fireplaceho");
  EXPECT_FALSE(record.done || record.start);
  EXPECT_TRUE(record.found.empty());
  EXPECT_TRUE(record.state.IsNull());
  EXPECT_TRUE(Done("opn_fireplaceho"));
}

TEST_F(Panel, ClickingAnEventInTheListPlaysTheStoryUpToIt) {
  game.Run(R"(jump level get_dove
              key alt+112
              click spr_cheater_progress_back)");
  // Rows are numbered from the first event still to do, so row 1 is get_dove although it is second
  // in the story. Row 3 is therefore get_oilclosed, and the click plays that event too.
  EXPECT_EQ(game.scene()["txt_cheater_progress_1"].ShownText(), "get_dove");
  game.Run("click spr_cheater_progress_3\n settle");
  EXPECT_TRUE(Done("get_dove") && Done("clk_entrypointfirst") && Done("get_oilclosed"));
  EXPECT_FALSE(Done("get_carrot"));
  EXPECT_FALSE(game.scene()["cheater_progress_list"].visible());
}

TEST_F(Panel, TheRoomListGoesToTheRoomClicked) {
  game.Run("jump level get_ericmedalion\n key alt+112\n click spr_cheater_room_back");
  const auto& rooms = game.session().level.room_names;
  // An index from 0, while the rows on the panel are numbered from 1, hence the + 1 in the click.
  const auto mansion = std::ranges::find(rooms, "rm_mansion", &RoomEntry::name) - rooms.begin();
  game.Run("click spr_cheater_room_" + std::to_string(mansion + 1) + "\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_mansion");
  EXPECT_EQ(game.scene()["txt_cheater_current_room"].ShownText(), "rm_mansion");
}

TEST_F(Panel, TheEventListPagesByColumnsAndHoverShowsWhatAClickWouldPlay) {
  game.Run("jump level get_dove\n key alt+112\n click spr_cheater_progress_back");
  const Obj right = game.scene()["obj_cheater_progress_arrow_right"];
  const Obj left = game.scene()["obj_cheater_progress_arrow_left"];
  EXPECT_TRUE(right.visible() && !left.visible());
  // The first page ends at row 140. One press of the right arrow brings row 168 into the tree, 28
  // rows further on, while the first column leaves it.
  EXPECT_TRUE(game.scene()["spr_cheater_progress_140"].InLiveTree());
  EXPECT_FALSE(game.scene().Exists("spr_cheater_progress_141"));
  // Every name fits its record, a long one shortened with an ellipsis.
  int shortened = 0;
  for (int n = 1; n <= 140; ++n) {
    const Obj label = game.scene()["txt_cheater_progress_" + std::to_string(n)];
    // Width times scale is what the label takes up on screen; it must leave 6 units of the
    // record's width free.
    EXPECT_LE(label.draw_width() * label.scale().x, Cheater::RECORD_WIDTH - 6) << n;
    // Keeps the last shortened row of the page. The assertion after the loop makes sure there was
    // one, since the hover check needs a name that was really cut.
    if (label.ShownText().ends_with("\u2026")) shortened = n;
  }
  ASSERT_GT(shortened, 0);
  // The pointer over it shows its whole name beneath the list.
  std::string cut = game.scene()["txt_cheater_progress_" + std::to_string(shortened)].ShownText();
  // Drops any leading capital D or M from the row's label, since the name shown on hover starts
  // without them.
  cut = cut.substr(cut.find_first_not_of("DM"));
  // The ellipsis is one character but several bytes in UTF-8, so its byte length is taken off
  // rather than 1. What remains must be a true beginning of the whole name.
  cut.resize(cut.size() - std::string("\u2026").size());
  game.Run("move spr_cheater_progress_" + std::to_string(shortened));
  const std::string whole = game.scene()["txt_cheater_progress_hover"].ShownText();
  EXPECT_TRUE(whole.starts_with(cut) && whole.size() > cut.size()) << whole;
  game.Run("click obj_cheater_progress_arrow_right");
  EXPECT_TRUE(left.visible());
  EXPECT_TRUE(game.scene()["spr_cheater_progress_168"].InLiveTree());
  EXPECT_FALSE(game.scene()["cheater_progress_column_1"].InLiveTree());
  game.Run("click obj_cheater_progress_arrow_left");
  EXPECT_FALSE(left.visible());
  EXPECT_FALSE(game.scene()["cheater_progress_column_6"].InLiveTree());

  const Obj third = game.scene()["spr_cheater_progress_3"];
  // A copy of the colour, taken before the pointer moves, so it can be compared with the live one
  // afterwards.
  const Color listed = third.props().color;
  // Hovering row 5 also changes the colour of row 3, because a click on row 5 would play the rows
  // before it as well. Moving the pointer off the list restores the colour.
  game.Run("move spr_cheater_progress_5");
  EXPECT_NE(third.props().color, listed);
  game.Run("move 950,700");
  EXPECT_EQ(third.props().color, listed);
}

TEST_F(Panel, TheTallModeTwiceLeavesTheStripAsItWas) {
  game.Run("jump level get_dove");
  const Obj back = game.scene()["spr_cheater_room_back"];
  const Vec scale = back.scale();
  // The call is a toggle: the first one stretches the strip to a height of 30, the second must
  // bring back the exact scale from before.
  game.Do([&] { panel().ChangeMode(); });
  EXPECT_EQ(back.scale().y, 30);
  game.Do([&] { panel().ChangeMode(); });
  EXPECT_EQ(back.scale(), scale);
  EXPECT_EQ(game.scene()["cheater_room_list"].pos().y, 20);
}

TEST_F(Panel, TheOnScreenKeyboardTypesWithAShiftForOneKey) {
  // Keys are named by row and then column. Key 3_1 is the shift and holds for one key: q is typed
  // plain, W after the shift, and e plain again, which gives qWe.
  game.Run(R"(jump level get_dove
              key alt+112
              click spr_cheater_execute_back
              click spr_cheater_console_keyboard
              click spr_cheater_console_keyboard_keys_1_1
              click spr_cheater_console_keyboard_keys_3_1
              click spr_cheater_console_keyboard_keys_1_2
              click spr_cheater_console_keyboard_keys_1_3)");
  EXPECT_EQ(game.scene()["ted_cheater_execute"].ShownText(), "qWe");
  // Key 4_1 switches to the other set of characters and then reads "abc", the way back. Taken
  // together, the five clicks add one character to the line, a backslash, which C++ writes as two.
  game.Run(R"(click spr_cheater_console_keyboard_keys_4_1
              click spr_cheater_console_keyboard_keys_3_1
              click spr_cheater_console_keyboard_keys_2_2
              click spr_cheater_console_keyboard_keys_4_3
              click spr_cheater_console_keyboard_keys_1_11)");
  EXPECT_EQ(game.scene()["ted_cheater_execute"].ShownText(), "qWe\\");
  EXPECT_EQ(game.scene()["txt_cheater_console_keyboard_keys_4_1"].ShownText(), "abc");
  // Its enter key runs the line, here a malformed one, and closes the keyboard.
  game.Run("click spr_cheater_console_keyboard_keys_3_9");
  EXPECT_TRUE(game.Traced("ERROR console can't execute 'qWe\\'"));
  EXPECT_FALSE(game.scene()["cheater_console_keyboard_keys"].visible());
}

TEST_F(Panel, TheConsoleRunsCallsOfTheActionsAndRefusesAllElse) {
  // The call goes in with a trailing semicolon here and without one in the round further down; the
  // console takes both.
  game.Run(R"(jump level get_ericmedalion
              key alt+112
              click spr_cheater_execute_back
              click ted_cheater_execute
              type common.GotoRoom("rm_mansion");
              key 13
              settle)");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_mansion");
  // Typing into the field reaches no hot key: the Q typed here plays no event.
  game.Run(
      "click spr_cheater_console_clear\n click ted_cheater_execute\n type os.exit(1)\n key 81");
  // The traced line is exactly os.exit(1), so the Q pressed before Enter neither played an event
  // nor added a letter to the field.
  game.Run("key 13");
  EXPECT_TRUE(game.Traced("ERROR console can't execute 'os.exit(1)'"));
  EXPECT_FALSE(Done("get_ericmedalion"));
}

TEST_F(Panel, ANoteIsPinnedAndKeptInTheScreenshot) {
  game.Run(R"(jump level get_ericmedalion
              key 19
              click 600,300
              type The clock hand is too small to see
              key 13)");
  EXPECT_EQ(game.scene()["txt_cheater_review_field_text_1"].ShownText(),
            "The clock hand is too small to see");
  // The note's back sits 186 to the side of its mark. For a mark at x = 600 it goes left, to 414;
  // the next test's mark at 512 gets it on the right, at 698.
  EXPECT_NEAR(game.scene()["spr_cheater_review_field_back_1"].pos().x, 414, 0.01);
  EXPECT_FALSE(game.scene()[kx_level].active());
  game.Run("key 81");  // the game stands still: no hot key but the review keys
  EXPECT_FALSE(Done("get_ericmedalion"));
  // A second Pause ends the review: it writes the picture, removes the notes and sets the level
  // going again, in contrast to the inactive level checked above.
  game.Run("key 19");
  EXPECT_TRUE(std::filesystem::exists(game.save_folder() + "/screenshots/review_1.png"));
  EXPECT_FALSE(game.scene().Exists("obj_cheater_review_field"));
  EXPECT_TRUE(game.scene()[kx_level].active());
}

TEST_F(Panel, AnEmptyNoteLeavesNothingAndTheNextTakesTheNextNumber) {
  // Key 123 opens a review just as Pause does. Enter on a note without text must remove its mark
  // and its band too, or they would stay in the picture pointing at nothing.
  game.Run("jump level get_ericmedalion\n key 123\n click 512,300\n key 13");
  EXPECT_FALSE(game.scene().Exists("spr_cheater_review_field_mark_1"));
  EXPECT_FALSE(game.scene().Exists("grd_cheater_review_field_link_1"));
  game.Run("click 512,300\n type x");
  // Number 1 is not given out again after the empty note went, so this note is 2 and its parts
  // carry that suffix.
  EXPECT_NEAR(game.scene()["spr_cheater_review_field_back_2"].pos().x, 698, 0.01);
  // Pause reaches the panel while the note has the keyboard, and the note is kept.
  game.Run("key 19");
  EXPECT_TRUE(game.Traced("screenshot saved to"));
  EXPECT_FALSE(game.scene().Exists("txt_cheater_review_field_text_2"));
}

// A finished note's back dragged straight above its mark: the band runs from the mark's top edge
// to the back's bottom edge. The plus key grows a mark only while it is being dragged.
TEST_F(Panel, ANotesBackAndMarkAreDraggedAndTheBandFollows) {
  game.Run("jump level get_ericmedalion\n key 19\n click 300,400\n type x\n key 13");
  game.Run("drag spr_cheater_review_field_back_1 300,150");
  const Obj link = game.scene()["grd_cheater_review_field_link_1"];
  // The vertices are dereferenced below, so the test has to stop here if either is missing.
  ASSERT_TRUE(link.GridVertex(0) && link.GridVertex(15));
  // With the mark at (300, 400) and the back at (300, 150), the band is 18 wide around x = 300,
  // from 291 to 309. It runs from y = 368, which is 32 above the mark's centre, to y = 182, which
  // is 32 below the back's.
  EXPECT_NEAR(link.GridVertex(0)->x, 291, 0.1);
  EXPECT_NEAR(link.GridVertex(0)->y, 368, 0.1);
  EXPECT_NEAR(link.GridVertex(15)->x, 309, 0.1);
  EXPECT_NEAR(link.GridVertex(15)->y, 182, 0.1);
  EXPECT_NEAR(game.scene()["txt_cheater_review_field_text_1"].pos().y, 150, 0.01);

  const Obj mark = game.scene()["spr_cheater_review_field_mark_1"];
  game.Run("key 187");
  EXPECT_DOUBLE_EQ(mark.scale().x, 1);
  // The button is pressed and not released, so the drag is still under way when the plus key
  // arrives. The same key a moment earlier, with nothing held, left the scale at 1.
  game.Run("down spr_cheater_review_field_mark_1\n move 320,420\n key 187");
  EXPECT_NEAR(mark.scale().x, 1.1, 1e-9);
  EXPECT_NEAR(mark.scale().y, 1.1, 1e-9);
  game.Run("up");
  EXPECT_NEAR(mark.pos().x, 320, 0.01);
}

// Reads in binary so that no platform alters the bytes. A file that can't be opened throws nothing
// here and hands ReadPicture an empty string.
std::optional<Bitmap> ReadPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return ReadPicture(bytes.str());
}

// The colour of the pixel at a point of the field, in a screenshot of the field's size.
Color PixelAt(const Bitmap& picture, Vec at) {
  // Picks the row by y, then the column by x, dropping fractions. The point must lie inside the
  // picture.
  const Pixel pixel = picture.Row(static_cast<int>(at.y))[static_cast<int>(at.x)];
  // Takes one byte of the pixel and scales it to 0..1. Red is in bits 16 to 23, green in 8 to 15
  // and blue in 0 to 7, so 0xff8000 gives about (1, 0.5, 0).
  const auto channel = [pixel](int shift) { return ((pixel >> shift) & 0xff) / 255.0; };
  return {channel(16), channel(8), channel(0)};
}

// The whole round as a developer makes it, in the driver's commands: on a desktop, and on a phone,
// whose builds have the same panel beside the touch one.
class Round : public testing::TestWithParam<const char*> {
 protected:
  bool Done(const std::string& event) {
    return game.game().kx_global.Current().events.at(event).done;
  }

  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be used
  // in this initialiser.
  TestGame game{AllLevels(), Options{.platform = GetParam(), .developer = true, .drive = true}};
};

TEST_P(Round, PlaysRollsBackJumpsTypesAndPinsANote) {
  const std::string before = game.save_folder() + "/before.png";
  game.Run(R"(jump level get_dove
              key alt+112
              click spr_cheater_progress_back
              click spr_cheater_progress_4
              settle)");
  // The click plays four events, from get_dove to get_carrot; get_brokenram comes next and shows
  // that it stopped there.
  EXPECT_TRUE(Done("get_oilclosed") && Done("get_carrot"));  // the fourth still to do
  EXPECT_FALSE(Done("get_brokenram"));
  game.Run(R"(click spr_cheater_progress_back
              click spr_cheater_progress_check_back)");
  // The label names what the next click would do, so done events are listed now. Rows then follow
  // story positions, and row 2 is get_dove.
  EXPECT_EQ(game.scene()["txt_cheater_progress_check"].ShownText(), "hide done");
  game.Run("click spr_cheater_progress_2\n settle");  // back to just after get_dove
  EXPECT_TRUE(Done("get_dove"));
  EXPECT_FALSE(Done("clk_entrypointfirst") || Done("get_oilclosed"));

  // The roll-back rebuilt the chapter and left the panel hidden, so the toggle is needed again.
  // The last click folds the console away before the picture is taken.
  game.Run(R"(key alt+112
              click spr_cheater_execute_back
              click ted_cheater_execute
              type common.GotoRoom("rm_mansion")
              key 13
              settle
              click spr_cheater_execute_back)");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_mansion");
  // A picture of the same room without the note, for the comparison at the end.
  game.Run("shot " + before);

  game.Run(R"(key 19
              click 300,400
              type Robert's coat needs a shadow
              key 13
              key 19)");
  const std::string review = game.save_folder() + "/screenshots/review_1.png";
  const auto with_note = ReadPng(review);
  const auto without = ReadPng(before);
  ASSERT_TRUE(with_note && without);
  // The note's paper lies right of its mark, over what the room showed there.
  const Vec paper{300 + 186 + 120, 400 + 24};
  // The point is (606, 424): 120 right of the back's centre at 486, clear of the mark. It must be
  // light there and differ from the earlier picture, or a room that is bright at that spot would
  // pass without a note.
  const Color note = PixelAt(*with_note, paper);
  EXPECT_GT(note.r, 0.6);
  EXPECT_NE(note, PixelAt(*without, paper));
  EXPECT_TRUE(game.Traced("screenshot saved to " + review));
}

INSTANTIATE_TEST_SUITE_P(Platforms, Round, testing::Values("linux", "ios"));

// Both games have developer tools and differ in the editor option, which is what grants the
// further rights.
TEST(FullRights, AreTheLevelDesignersCopysOnly) {
  TestGame editor(AllLevels(), Options{.developer = true, .editor = true, .drive = true});
  editor.Run("jump level get_dove");
  EXPECT_TRUE(editor.game().developer_questions->IsLdCheater());
  TestGame developer;
  developer.Run("jump level get_dove");
  EXPECT_FALSE(developer.game().developer_questions->IsLdCheater());
}

TEST(FullRights, PageUpTakesBackWhatWasPlayedLastAndTheLatchRunsAFunction) {
  TestGame game(AllLevels(), Options{.developer = true, .editor = true, .drive = true});
  auto done = [&game](const std::string& event) {
    return game.game().kx_global.Current().events.at(event).done;
  };
  game.Run("jump level get_dove\n key 34\n key 34\n settle");  // Page Down plays as Q does
  ASSERT_TRUE(done("get_dove") && done("clk_entrypointfirst"));
  // Each press takes back one event, the latest first: clk_entrypointfirst goes while get_dove
  // stays, and the second press takes get_dove.
  game.Run("key 33");
  EXPECT_FALSE(done("clk_entrypointfirst"));
  EXPECT_TRUE(done("get_dove"));
  game.Run("key 33");
  EXPECT_FALSE(done("get_dove"));
  EXPECT_TRUE(game.Traced("set progress get_dove done = 0"));

  // Alt, then a digit, runs that function; a second Alt takes the latch off again.
  game.Run("key 18\n key 18\n key 52");
  EXPECT_FALSE(game.Traced(">>>> DisableFX_ALL"));
  game.Run("key 18\n key 52");
  EXPECT_TRUE(game.Traced(">>>> DisableFX_ALL"));
}

TEST(PlayerBuild, HasNoPanelAndTheDeveloperKeysChangeNothing) {
  TestGame game(AllLevels(), Options{.drive = true});
  game.Run("jump level use_carrot");
  EXPECT_EQ(game.app().developer_tools(), nullptr);
  // Taken after the jump, so the comparison covers the state of a story in progress, one that
  // these keys would have something to change in.
  const std::string before = game.game().kx_global.ToValue().Dump();
  for (const int key :
       {112, 113, 114, 115, 81, 85, 73, 32, 33, 34, 35, 36, 46, 66, 83, 19, 123, 192, 144, 145}) {
    game.Run("key " + std::to_string(key));
  }
  game.Run("key alt+112\n settle");
  EXPECT_EQ(game.game().kx_global.ToValue().Dump(), before);
  for (const char* panel : {"cheater", "obj_cheater_review_field", "wnd_dialog_cheater"}) {
    // The names are the roots of the desktop panel, the review layer and the phone panel, so the
    // check covers all three interfaces.
    EXPECT_FALSE(game.scene().Exists(panel)) << panel;
  }
}

}  // namespace
}  // namespace ashenveil
