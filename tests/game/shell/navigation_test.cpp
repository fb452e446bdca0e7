/*
 * Checks how the player moves between rooms and close-ups: which hooks run, in what order, and
 * what stands still meanwhile. Tests add callbacks that write lines to one log, move by clicks or
 * direct calls, and compare the log as a whole, so an extra, missing or misplaced call fails. The
 * level starts in rm_yard, with rm_shed behind a gate and zz_chest as a close-up.
 */
#include "game/shell/navigation.h"

#include "game/shell/event_queue.h"
#include "game/shell/room_switcher.h"
#include "game/shell/subroom_switcher.h"
#include "tests/support/test_game.h"
#include "tests/support/test_level.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;

class NavigationTest : public testing::Test {
 protected:
  NavigationTest() { game.Run("jump level get_coin"); }

  Session& session() { return game.session(); }
  Callback Note(const std::string& line) {
    return [this, line] { log.push_back(line); };
  }
  void Watch(const std::string& place) {
    Navigation& navigation = session().navigation;
    navigation.ZRMeventAdd(HookEvent::kPreOpenAfter, place, Note(place + " PreOpen"));
    navigation.ZRMeventAdd(HookEvent::kOpenAfter, place, Note(place + " Open"));
    navigation.ZRMeventAdd(HookEvent::kPreCloseBefore, place, Note(place + " PreClose"));
    navigation.ZRMeventAdd(HookEvent::kCloseBefore, place, Note(place + " Close"));
  }

  // The log is declared before the game, so it still exists while the game and its callbacks are
  // being destroyed.
  std::vector<std::string> log;
  TestGame game{TestLevels()};
};

TEST_F(NavigationTest, AGateRunsWaitingHandlersAndThenTheHooksInOrder) {
  Watch("rm_yard");
  Watch("rm_shed");
  // A handler bound to a place waits until that place is current; one without a place runs in the
  // call itself.
  session().queue.AddSubscriber("news", Note("waiting"), "rm_shed");
  session().queue.AddSubscriber("news", Note("instant"));
  game.Run("call common.CallEventHandler(\"news\")");
  EXPECT_THAT(log, ElementsAre("instant"));

  game.Run("click grm_yard_shed");
  // Navigation names the new room as soon as the gate is clicked, while the switcher stays with
  // the old one until the change happens. That is why the waiting handler runs before rm_yard's
  // closing hooks.
  EXPECT_EQ(session().navigation.GetCurrentRoom(), "rm_shed");
  EXPECT_EQ(session().room.GetCurrent(), "rm_yard");
  game.Run("settle");
  EXPECT_THAT(log, ElementsAre("instant", "waiting", "rm_yard PreClose", "rm_yard Close",
                               "rm_shed PreOpen", "rm_shed Open"));
  EXPECT_FALSE(game.scene()["rm_yard"].InLiveTree());
}

TEST_F(NavigationTest, HandlersMayQueueMoreAndFailWithoutStoppingThePass) {
  EventQueue& queue = session().queue;
  // An empty callback is accepted and skipped over.
  queue.AddSubscriber("first", {});
  // What this adds goes behind the handlers already queued, so second is logged after first
  // although it was asked for earlier.
  queue.AddSubscriber("first", [&] { queue.AddSubscribersToQueue("second"); });
  queue.AddSubscriber("first", [] { throw std::runtime_error("oops"); });
  queue.AddSubscriber("first", Note("first"), "rm_yard");
  queue.AddSubscriber("second", Note("second"));
  game.ExpectError("oops");
  game.Do([&] { queue.CallEventHandler("first"); });
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(NavigationTest, ARoomMayLeadOnFromAnyOfItsOpeningHooks) {
  for (const HookEvent moment : {HookEvent::kOpenAfter, HookEvent::kPreOpenAfter}) {
    // Hooks add up, so in the second round the one from the first round is still registered.
    session().navigation.ZRMeventAdd(moment, "rm_shed",
                                     [this] { session().navigation.GotoRoom("rm_yard"); });
    game.Run("click grm_yard_shed\n settle");
    EXPECT_EQ(session().room.GetCurrent(), "rm_yard");
    EXPECT_FALSE(game.scene()["spr_room_black_screen"].InLiveTree());
  }
}

TEST_F(NavigationTest, TheRoomStandsStillBehindACloseUp) {
  Watch("zz_chest");
  game.scene()["rm_yard"].After(1, Note("room's timer"));
  // The timer is due after one second and two pass here, so a room that kept running would log it
  // before the close-up's closing hooks.
  game.Run("click gzz_yard_chest\n settle\n wait 2");
  EXPECT_EQ(game.scene()["zz_chest"].ScreenPos(), Vec(512, 350));
  EXPECT_FALSE(game.Try("click grm_yard_shed")["ok"].AsBool());

  game.Run("click obj_int_frame_subroom_button");
  // The close-up stops counting as current at the click, while its closing animation still runs.
  EXPECT_FALSE(session().navigation.IsInSubRoom());
  EXPECT_TRUE(session().subroom.close_anim());
  game.Run("wait 2");
  EXPECT_THAT(log, ElementsAre("zz_chest PreOpen", "zz_chest Open", "zz_chest PreClose",
                               "zz_chest Close", "room's timer"));
}

TEST_F(NavigationTest, ACloseUpClosedInFlightNeverOpens) {
  Watch("zz_chest");
  // A tenth of a second is too short for the flight to end. The closing hooks still run in full,
  // but Open does not, and the gate takes a click again afterwards.
  game.Run("click gzz_yard_chest\n wait 0.1\n call common.CloseSubRoom()\n settle");
  EXPECT_THAT(log, ElementsAre("zz_chest PreOpen", "zz_chest PreClose", "zz_chest Close"));
  game.Run("click grm_yard_shed");
}

TEST_F(NavigationTest, TheCreditsCloseTheCloseUpAndAreNotRemembered) {
  game.Run(R"(click gzz_yard_chest
              settle
              click obj_int_button_menu
              wait 0.5
              click dialog_options_button_credits
              wait 2)");
  EXPECT_EQ(session().room.GetCurrent(), "rm_credits");
  EXPECT_FALSE(game.scene()["zz_chest"].InLiveTree());
  // The saved room stays the yard, so a resumed game does not start in the credits.
  EXPECT_EQ(game.game().kx_global.Current().common.currentroom, "rm_yard");
  EXPECT_EQ(game.game().kx_global.Current().common.currentmaproom, "rm_yard");
}

}  // namespace
}  // namespace ashenveil
