// The device's layer: its layout, its queue of system messages, the reconnect and the reminders.

#include "game/levels/common/port/port_layer.h"

#include "engine/devices.h"
#include "game/shell/game.h"
#include "game/shell/room_switcher.h"
#include "tests/game/port/port_fixture.h"

namespace ashenveil {
namespace {

// Delays are seconds from now to the next seven o'clock, plus whole days. At 18:00 the first is 3
// * 86400 + 3600 = 262800, at seven sharp it is exactly 259200, and one second later that evening
// counts as missed, so a day is added: 4 * 86400 - 1 = 345599.
TEST(AbsenceReminders, ComeAtSevenInTheEvening) {
  const struct {
    int now;
    std::vector<int> delays;
  } cases[] = {
      {18 * 3600, {262800, 522000, 781200, 2595600, 5187600, 7779600}},
      {19 * 3600, {259200, 518400, 777600, 2592000, 5184000, 7776000}},
      {19 * 3600 + 1, {345599, 604799, 863999, 2678399, 5270399, 7862399}},
  };
  for (const auto& [now, delays] : cases) {
    std::vector<int> got;
    std::vector<std::string> types;
    for (const LocalNotification& entry : AbsenceReminders(now)) {
      got.push_back(entry.time);
      types.push_back(entry.type);
    }
    EXPECT_EQ(got, delays) << now;
    EXPECT_EQ(types,
              (std::vector<std::string>{"absence_game_3", "absence_game_6", "absence_game_9",
                                        "absence_game_30", "absence_game_60", "absence_game_90"}));
  }
}

// A piece weighs ten thousand times the one after it, so 1.2.3 gives 1 * 100000000 + 2 * 10000 +
// 3. A short version is filled up with zeros and a fourth piece is ignored. A piece that is no
// number drops out and the next moves up, so 1.x.3 counts as 1.3. With 2 as the second argument
// just two pieces are packed: 1 * 10000 + 2.
TEST(VersionNumber, OrdersAsTheVersionsDo) {
  EXPECT_EQ(VersionNumber("1.2.3"), 100020003);
  EXPECT_EQ(VersionNumber("1.2"), 100020000);
  EXPECT_EQ(VersionNumber("1.2.3.4"), 100020003);
  EXPECT_EQ(VersionNumber("1.x.3"), 100030000);
  EXPECT_EQ(VersionNumber("1.2.3", 2), 10002);
  EXPECT_LT(VersionNumber("2.1.5"), VersionNumber("2.10.0"));
}

class PortLayerTest : public PhoneFixture {
 protected:
  // The dialogs belong to the menu and need a profile, so the walk through the profile dialog
  // comes before every test body.
  PortLayerTest() { ToMenu(); }
};

// The first call on record has to be the layer's init, so nothing may reach the platform before
// it. Loading the menu again adds one more call, which shows that the request goes out once per
// level load.
TEST_F(PortLayerTest, TheStandInRecordsEveryCallAndAnswersTheStartCheck) {
  // Every level asked for the layer, and each asking is on record.
  EXPECT_EQ(phone().calls().front().name, "Port");
  EXPECT_EQ(phone().calls().front().params, Value::List({"init", "", ""}));
  EXPECT_EQ(Calls("Port"), 1);  // the menu, whose intro leads on to its main room
  game.Run("call common.LevelSwitch(\"menu\", \"game\")\n settle");
  EXPECT_EQ(Calls("Port"), 2);
  bool answered = false;
  const Subscription heard = game.engine().bus.Subscribe(Event_Application_LoadingComplete,
                                                         [&](const Value&) { answered = true; });
  // No Run stands between the send and the check, so the layer's answer has to be there once Do
  // returns.
  game.Do([&] { game.engine().bus.Send(Event_Menu_LoadingComplete); });
  EXPECT_TRUE(answered);
}

TEST_F(PortLayerTest, AButtonFitsItsLabel) {
  Scene& scene = game.scene();
  const auto hit = [&](const std::string& button) {
    // A button without a hit area measures 0 here and fails the width checks, rather than stopping
    // the test.
    return scene["but_" + button].props().input_rect.value_or(Rect{}).w;
  };
  const std::string ok = "dialog_system_button_center";
  DeviceShows("connectrestored");
  EXPECT_EQ(hit(ok), 170);  // at least 240 wide, and hit 70 narrower
  Press({"but_" + ok});
  // The label changes while the window is closed, so the second showing has to measure the text
  // again. A width kept from the first showing would still be 170.
  game.engine().strings.Set("str_common_ok", "Onwards, into the fog and out beyond it");
  DeviceShows("connectrestored");
  EXPECT_DOUBLE_EQ(hit(ok), scene["txt_" + ok].draw_width());

  // A light one is hit over the whole of its frame: its icon and label, with their margins.
  DeviceShows("signin");
  const std::string google = "dialog_signin_button_google";
  // The hit width is icon plus label plus 80 for the margins, and never less than 100, so a short
  // label still leaves a button that a finger can hit.
  EXPECT_DOUBLE_EQ(hit(google), std::max(100.0, scene["spr_" + google + "_icon"].draw_width() +
                                                    scene["txt_" + google].draw_width() + 80));
}

// The first message shows at once and the other two queue behind it. The second netexit is queued
// although the same message is on screen, so repeats are not merged.
TEST_F(PortLayerTest, SystemMessagesWaitTheirTurn) {
  DeviceShows("netexit");
  DeviceShows("name_used");
  DeviceShows("netexit");
  EXPECT_TRUE(Says("netexit"));
  // Press would wait 0.7 seconds, long enough for the next message to arrive. The shorter wait
  // looks into the gap between the two windows, and the further 0.4 seconds below let the next one
  // in.
  game.Run("click but_dialog_system_button_left\n wait 0.3");
  EXPECT_FALSE(Shown("system"));  // the next one waits for the window to go
  game.Run("wait 0.4");
  EXPECT_TRUE(Says("name_used"));
  // A message with only a middle button: the sides are hidden and deaf.
  EXPECT_FALSE(game.scene()["but_dialog_system_button_left"].input());
  EXPECT_FALSE(game.scene()["but_dialog_system_button_right"].visible());
  Press({"but_dialog_system_button_center"});
  EXPECT_TRUE(Says("netexit"));
  Press({"but_dialog_system_button_left"});
  EXPECT_FALSE(Shown("system"));
  // With none waiting, the next one comes at once.
  DeviceShows("mail_notfound");
  EXPECT_TRUE(Says("mail_notfound"));
}

// All system messages share one window, so the red frame has to be put back to green when a later
// message uses it.
TEST_F(PortLayerTest, OnlyThePersonalDataMessageHasARedButton) {
  const std::string frame = "grd_dialog_system_button_right";
  DeviceShows("personaldata");
  EXPECT_TRUE(game.scene()[frame].props().res.ends_with("grd_button_red"));
  // It takes the left button and then the middle one to clear the window before netexit can show.
  Press({"but_dialog_system_button_left", "but_dialog_system_button_center"});
  DeviceShows("netexit");
  EXPECT_TRUE(game.scene()[frame].props().res.ends_with("grd_button_green"));
}

// While the reconnect runs, two objects take input: the tap block and the loading sign. Both have
// to let go when the connection returns, or the level would stay deaf.
TEST_F(PortLayerTest, AReconnectBlocksTapsUntilItIsAnswered) {
  // With false the phone stays silent about the reconnect, so the test itself decides when, or
  // whether, the answer comes.
  game.Run("call phone.Reconnects(false)");
  DeviceShows("netexit");
  game.Run("click but_dialog_system_button_right\n wait 1");
  EXPECT_TRUE(game.scene()["obj_port_tap_down"].input());
  EXPECT_TRUE(game.scene()["port_loading"].input());
  EXPECT_EQ(LastParams("Port"), Value::List({"loading", "show", ""}));
  game.Run("call phone.ConnectionRestored()\n wait 1");
  EXPECT_TRUE(Says("connectrestored"));
  EXPECT_FALSE(game.scene()["obj_port_tap_down"].input());
  EXPECT_FALSE(game.scene()["port_loading"].input());

  // A silent one gives up after five seconds, and its retry tries again.
  Press({"but_dialog_system_button_center"});
  DeviceShows("serverexit");
  // The limit of five seconds is caught from both sides: no message after 4.5 seconds, and one
  // after 5.5.
  game.Run("click but_dialog_system_button_right\n wait 4.5");
  EXPECT_FALSE(Shown("system"));
  game.Run("wait 1");
  EXPECT_TRUE(Says("serverexit"));
  // From here on the phone answers by itself, so the retry ends in connectrestored without a call
  // from the test.
  game.Run("call phone.Reconnects(true)");
  Press({"but_dialog_system_button_right"});
  game.Run("wait 0.5");
  EXPECT_TRUE(Says("connectrestored"));
}

// The time limit has to run on a clock that a paused level does not stop. Six seconds pass in the
// pause and the taps are free before it ends. The message is looked for after the pause, and it is
// serverexit although netexit began the reconnect.
TEST_F(PortLayerTest, AReconnectGivesUpAlsoWhileTheLevelIsPaused) {
  game.Run("call phone.Reconnects(false)");
  DeviceShows("netexit");
  game.Run("click but_dialog_system_button_right");
  game.Do([&] { game.engine().PauseLevel(true); });
  game.Run("wait 6");
  EXPECT_FALSE(game.scene()["obj_port_tap_down"].input());
  EXPECT_FALSE(game.scene()["port_loading"].input());
  game.Do([&] { game.engine().PauseLevel(false); });
  game.Run("wait 1");
  EXPECT_TRUE(Says("serverexit"));
}

// The menu is loaded three times in all before the request. If the layers of earlier loads still
// listened, the count would rise by more than one.
TEST_F(PortLayerTest, EachRequestForRemindersGetsOneList) {
  phone().answers.seconds_of_day = 18 * 3600;
  game.Run("call common.LevelSwitch(\"menu\", \"game\")\n settle");
  game.Run("call common.LevelSwitch(\"menu\", \"game\")\n settle");
  const int before = Calls("UpdateNotifications");
  game.Run("call phone.AskForNotifications()");
  EXPECT_EQ(Calls("UpdateNotifications"), before + 1);
  const Value events = LastParams("UpdateNotifications")["events"];
  // This has to be an ASSERT, since the lines below read entries 0 and 5.
  ASSERT_EQ(events.items().size(), 6u);
  // The phone's clock was set to 18:00, so the first reminder is three days and one hour away:
  // 259200 + 3600.
  EXPECT_EQ(events.At(0)["time"].AsInt(), 262800);
  EXPECT_EQ(events.At(5)["type"].AsString(), "absence_game_90");
  EXPECT_EQ(events.At(0)["title"].AsString(),
            game.engine().strings.Get("str_local_notification_header_absence_game_3"));
  // A text that still starts with str_ would be a key that was not looked up.
  EXPECT_FALSE(events.At(0)["body"].AsString().starts_with("str_"));
}

TEST_F(PortLayerTest, AnUnknownNameOpensNothing) {
  DeviceShows("like");
  EXPECT_FALSE(Shown("system"));
  EXPECT_TRUE(game.session().dialogs.Find("signin"));  // yet the dialogs are made
}

}  // namespace
}  // namespace ashenveil
