/*
 * Taps through the developer's phone panel in a game started as an iOS developer build, and checks
 * the story records, the scene and the saved state. The toggle fades in a column of buttons, and
 * some of them lead through a choice of lists to rows that play events, change rooms or grant
 * achievements. Calls made straight on the panel cover commands whose buttons are greyed or which
 * need no open column. A last test confirms that a desktop game has no such panel.
 */
#include <filesystem>

#include "game/developer/developer_tools.h"
#include "game/developer/phone_panel/cheater_ios.h"
#include "game/levels/levels.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/room_switcher.h"
#include "game/state/saved_state.h"
#include "tests/support/test_game.h"

namespace ashenveil {
namespace {

// The platform brings in the phone panel; with the default options phone_panel() is null, as the
// last test shows.
constexpr Options kPhone{.platform = "ios", .developer = true, .drive = true};

class PhonePanel : public testing::Test {
 protected:
  CheaterIos& panel() { return *game.app().developer_tools()->phone_panel(); }
  bool Done(const std::string& event) {
    return game.game().kx_global.Current().events.at(event).done;
  }
  // The column fades in, so the wait lets it reach full opacity before a test taps one of its
  // buttons.
  void Open() { game.Run("click spr_dialog_cheater_visible\n wait 0.2"); }

  TestGame game{AllLevels(), kPhone};
};

TEST_F(PhonePanel, TheToggleShowsTheColumnAndNextPlaysOneEventATime) {
  game.Run("jump level get_dove");
  EXPECT_EQ(game.scene()["wnd_dialog_cheater_button"].alp(), 0);
  Open();
  EXPECT_EQ(game.scene()["wnd_dialog_cheater_button"].alp(), 1);
  EXPECT_EQ(game.scene()["txt_dialog_cheater_info_prog"].ShownText(), "get_dove");
  // Two taps play two events and no more: get_dove and clk_entrypointfirst are done, get_oilclosed
  // is not.
  game.Run("click wnd_dialog_cheater_next\n wait 0.2\n click wnd_dialog_cheater_next\n settle");
  EXPECT_TRUE(Done("get_dove") && Done("clk_entrypointfirst"));
  EXPECT_FALSE(Done("get_oilclosed"));
  EXPECT_FALSE(game.scene()["spr_entrypoint_dove"].InLiveTree());
}

TEST_F(PhonePanel, TheEventListPlaysUpToTheRowTappedAndTheSearchGreysTheRest) {
  game.Run("jump level get_dove");
  Open();
  // The first tap opens a choice of lists and the second picks the events, so the list appears
  // after two taps and a pause.
  game.Run(
      "click wnd_dialog_cheater_progress\n wait 0.2\n click spr_dialog_cheater_progress_show_5");
  EXPECT_EQ(game.scene()["obj_dialog_cheater_list_full"].alp(), 1);  // the list came after
  // Rows are named by their place in the story: the first one shown is the second event.
  EXPECT_FALSE(game.scene().Exists("obj_dialog_cheater_progress_1"));
  // Done events get no row, and the first event still to do moves up to the top of the list, at y
  // = 0.
  EXPECT_EQ(game.scene()["obj_dialog_cheater_progress_2"].pos().y, 0);
  game.Run("click wnd_cheater_ios_keyboard_c\n click wnd_cheater_ios_keyboard_a");
  const auto& events = game.game().session().level.progress_names;
  // Works out the expected number from the story itself. The events already done are left out
  // because the list doesn't show them.
  const auto found = std::ranges::count_if(events, [&](const std::string& event) {
    return !Done(event) && event.find("ca") != std::string::npos;
  });
  EXPECT_EQ(game.scene()["txt_dialog_cheater_keyboard_info"].ShownText(),
            "Found: " + std::to_string(found));
  EXPECT_EQ(game.scene()["obj_dialog_cheater_progress_2"].props().color, (Color{0.3, 0.3, 0.3}));
  // The search is now "caq", which matches nothing. The rows then turn white again instead of all
  // going grey.
  game.Run("click wnd_cheater_ios_keyboard_q");
  EXPECT_EQ(game.scene()["txt_dialog_cheater_keyboard_info"].ShownText(), "Not Found");
  EXPECT_EQ(game.scene()["obj_dialog_cheater_progress_2"].props().color, (Color{1, 1, 1}));

  game.Run("click wnd_cheater_ios_keyboard_backspace");
  // Row 4 is get_oilclosed, which doesn't contain "ca", yet a tap on it still plays the story up
  // to and including it.
  game.Run("click spr_dialog_cheater_progress_4\n settle");
  EXPECT_TRUE(Done("get_dove") && Done("clk_entrypointfirst") && Done("get_oilclosed"));
  EXPECT_FALSE(Done("get_carrot"));
  EXPECT_EQ(game.scene()["obj_dialog_cheater_list_full"].alp(), 0);
}

TEST_F(PhonePanel, TheRoomListGoesToTheRoomTapped) {
  game.Run("jump level get_ericmedalion");
  Open();
  game.Run("click wnd_dialog_cheater_rooms\n wait 0.2");
  const auto& rooms = game.game().session().level.room_names;
  // Counts from 0; the row names count from 1.
  const auto mansion = std::ranges::find(rooms, "rm_mansion", &RoomEntry::name) - rooms.begin();
  game.Run("click spr_dialog_cheater_room_" + std::to_string(mansion + 1) + "\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_mansion");
}

TEST_F(PhonePanel, InTheMenuTheStoryButtonsAreGreyAndFinishNeedsAProfile) {
  game.Run("settle");
  ASSERT_FALSE(game.game().has_state());
  Open();
  EXPECT_FALSE(game.scene()["wnd_dialog_cheater_next"].input());
  EXPECT_EQ(game.scene()["wnd_dialog_cheater_next"].props().color, (Color{0.5, 0.5, 0.5}));
  const std::string before = game.game().kx_global.ToValue().Dump();
  // Calls the command directly, past the buttons. Without a profile it has to leave the saved
  // state untouched.
  game.Do([&] { panel().CheIOS_Cheater("finish"); });
  EXPECT_EQ(game.game().kx_global.ToValue().Dump(), before);
}

TEST_F(PhonePanel, AJumpKeyWithoutAProfileMakesOneAndStartsTheChapter) {
  game.Run("settle");
  ASSERT_FALSE(game.game().profiles.current());
  // With no profile to play in, the command makes one called Cheater first. The chapter then
  // starts between two events: win_secretdoor is done and get_blade is not.
  game.Do([&] { panel().CheIOS_Cheater("level3"); });
  game.Run("settle");
  EXPECT_EQ(game.game().profiles.current(), "Cheater");
  EXPECT_EQ(game.game().level(), LevelId::kLevel);
  EXPECT_TRUE(Done("win_secretdoor"));
  EXPECT_FALSE(Done("get_blade"));
}

TEST_F(PhonePanel, TheGrantsAndTheLogOfTheOptionsMenu) {
  game.Run("jump level get_dove");
  Open();
  game.Run(
      "click wnd_dialog_cheater_button_example\n wait 0.2\n click "
      "spr_dialog_cheater_progress_show_1");
  game.Run("wait 0.2\n click spr_dialog_cheater_example_4");  // getAllAch
  // A reference to the live state, so it shows what the tap above has granted.
  const AchievementState& achievements = game.game().kx_global.achievements;
  EXPECT_EQ(achievements.flag.size(), 11u);
  EXPECT_TRUE(achievements.flag.contains("sgm_wingame"));
  EXPECT_EQ(achievements.counter.at("ho_less_3min"), 10);
  EXPECT_EQ(game.scene()["obj_dialog_cheater_list_full"].alp(), 0);

  game.Run(
      "click wnd_dialog_cheater_button_example\n wait 0.2\n click "
      "spr_dialog_cheater_progress_show_2");
  EXPECT_TRUE(game.scene()["wnd_dialog_cheater_log_win"].visible());
  // A tab appears as four spaces in the log window, while the game's own output keeps the tab
  // itself.
  game.engine().trace.Info("a line\twith a tab");
  game.Run("click wnd_dialog_cheater_log\n click wnd_dialog_cheater_log");
  EXPECT_THAT(game.scene()["txt_dialog_cheater_log_text"].ShownText(),
              testing::HasSubstr("a line    with a tab"));
  // The trace still reaches the game's own output.
  EXPECT_TRUE(game.Traced("a line\twith a tab"));
}

TEST(PhonePanelOnADesktop, IsNotThere) {
  TestGame game;
  game.Run("jump level get_dove");
  // The developer tools do exist on a desktop; it is the phone panel that is null, and no part of
  // it is in the scene.
  EXPECT_EQ(game.app().developer_tools()->phone_panel(), nullptr);
  EXPECT_FALSE(game.scene().Exists("wnd_dialog_cheater"));
}

}  // namespace
}  // namespace ashenveil
