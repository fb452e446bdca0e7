// The device's dialogs: consent and personal data, sign-in and account, the reader and the banner.

#include <cstdlib>
#include <filesystem>

#include "game/rules/progress.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/room_switcher.h"
#include "tests/game/port/port_fixture.h"

namespace ashenveil {
namespace {

// The wait lets a closing dialog finish, so that a check made right afterwards sees the outcome of
// the key.
constexpr char kBackKey[] = "call common_impl.AndroidBackPressed()\n wait 1";
// Plays the crossbow's last step, from the item in the bar to the click on its close-up, which is
// what brings up the banner on a phone.
constexpr char kCrossbow[] =
    "jump level get_crossbow\n click inv_brokencrossbow\n settle\n click anm_brokencrossbow_anm\n"
    " settle\n wait 1";

class PortDialogsTest : public PhoneFixture {
 protected:
  // Every test on this fixture starts in the main menu, with the first start and its consent
  // already behind it.
  PortDialogsTest() { ToMenu(); }
  std::string Room() { return game.session().room.GetCurrent(); }
};

TEST_F(PortDialogsTest, TheDevicesConsentStaysUntilItIsAccepted) {
  DeviceShows("personaldata");
  Press({"but_dialog_system_button_right"});
  // Deleting the data withdraws the consent as well, so the game goes back to the intro, where it
  // is asked for again.
  EXPECT_EQ(Room(), "rm_intro");
  EXPECT_FALSE(phone().HasConsent());
  EXPECT_EQ(Calls("DeletePersonalData"), 1);
  game.Run("wait 3");
  ASSERT_TRUE(Shown("gdpr"));
  EXPECT_TRUE(game.scene()["spr_dialog_gdpr_logo_icon"].visible());
  game.Run(kBackKey);
  EXPECT_TRUE(Shown("gdpr"));
  // The policy opens over it, and leaves the question unanswered.
  Press({"dialog_gdpr_button_privacypolicy"});
  EXPECT_TRUE(Shown("privacy"));
  Press({"but_dialog_privacy_button_ok"});
  EXPECT_TRUE(Shown("gdpr"));
  EXPECT_FALSE(phone().HasConsent());
  // Marks the end of the call log, so that the loop below sees only what the accept button sets
  // off.
  const size_t before = phone().calls().size();
  Press({"dialog_gdpr_button_accept"});
  EXPECT_TRUE(phone().HasConsent());
  std::vector<Value> analytics;
  for (size_t i = before; i < phone().calls().size(); ++i) {
    if (phone().calls()[i].name == "Analytics") analytics.push_back(phone().calls()[i].params);
  }
  // Guards the two reads below. Further analytics may follow them, so the count is not fixed.
  ASSERT_GE(analytics.size(), 2u);
  // The showing of the dialog is the first thing reported after the accept, ahead of the accept
  // itself.
  EXPECT_EQ(analytics[0], Value::List({33, "loader_gdpr_show", 1}));
  EXPECT_EQ(analytics[1], Value::List({33, "loader_gdpr_ok", 2}));
  game.Run("wait 45\n settle");
  EXPECT_EQ(Room(), "rm_menu");
}

TEST_F(PortDialogsTest, TheShellsConsentAlsoStaysUntilItIsAccepted) {
  game.Restart();  // the consent is kept between runs
  EXPECT_TRUE(phone().HasConsent());
  // The consent is taken away on the device directly, not by the delete button, so the question
  // comes from an ordinary start instead of the return to the intro.
  phone().SetConsent(false);
  game.Restart();
  game.Run("wait 3");
  ASSERT_TRUE(Shown("gdpr"));
  game.Run(kBackKey);
  EXPECT_TRUE(Shown("gdpr"));
}

TEST_F(PortDialogsTest, PersonalDataAreShownThenQueuedMessagesFollow) {
  DeviceShows("personaldata");
  // A message asked for while another is up waits in a queue; it shows after the first is closed.
  DeviceShows("name_used");
  Press({"but_dialog_system_button_left"});
  EXPECT_TRUE(Says("loaddata") || Shown("system"));
  EXPECT_EQ(game.scene()["txt_dialog_system"].ShownText(), phone().answers.personal_data);
  // The same dialog is reused for the data: its answer buttons give way to a single one in the
  // centre that closes it.
  EXPECT_FALSE(game.scene()["but_dialog_system_button_left"].visible());
  EXPECT_TRUE(game.scene()["but_dialog_system_button_center"].visible());
  game.Run("click but_dialog_system_button_center\n wait 0.5");
  EXPECT_TRUE(Says("name_used"));
}

TEST_F(PortDialogsTest, DeletingLetsTheNextMessageComeAtOnceAndTheWaitingOnesAfter) {
  DeviceShows("personaldata");
  DeviceShows("mail_notfound");
  DeviceShows("name_used");
  Press({"but_dialog_system_button_right"});
  // Asked for after the delete, this one goes ahead of the two that were already waiting. The
  // order on screen is connectrestored, mail_notfound, name_used.
  DeviceShows("connectrestored");
  EXPECT_TRUE(Says("connectrestored"));
  Press({"dialog_gdpr_button_accept"});  // the intro asks again, over the message
  Press({"but_dialog_system_button_center"});
  EXPECT_TRUE(Says("mail_notfound"));
  Press({"but_dialog_system_button_center"});
  EXPECT_TRUE(Says("name_used"));
}

TEST_F(PortDialogsTest, DeletingInAChapterLeadsToTheIntro) {
  game.Run("jump level clk_wagon");
  DeviceShows("personaldata");
  game.Run("click but_dialog_system_button_right\n wait 1");
  // The intro belongs to the menu level, so deleting inside a chapter must also leave that
  // chapter.
  EXPECT_EQ(game.game().level(), LevelId::kMenu);
  EXPECT_EQ(Room(), "rm_intro");
  EXPECT_FALSE(phone().HasConsent());
}

TEST_F(PortDialogsTest, SignInPassesOnlyTheWayChosen) {
  DeviceShows("signin");
  game.Run("click ted_dialog_signin_name\n type ada\n wait 0.2");
  Press({"but_dialog_signin_button_signin"});
  // The typed name is not handed over: the dialog's own button passes an empty string, the others
  // the name of their service.
  EXPECT_EQ(LastParams("SignIn"), Value(""));
  EXPECT_FALSE(Shown("signin"));
  DeviceShows("signin");
  Press({"but_dialog_signin_button_apple"});
  EXPECT_EQ(LastParams("SignIn"), Value("apple"));
  // Two presses, two calls: opening or closing the dialog asks nothing of the device.
  EXPECT_EQ(Calls("SignIn"), 2);
}

TEST_F(PortDialogsTest, TheOutcomeOfASignInLeadsBackWhereItShould) {
  DeviceShows("signin");
  Press({"but_dialog_signin_close"});
  // Plays the device's reply to a sign-in. The wait gives a dialog that follows from it time to
  // open.
  const auto answer = [&](const std::string& result) {
    game.Run("call phone.SignInAnswer(\"" + result + "\")\n wait 0.7");
  };
  answer("complete");
  EXPECT_FALSE(Shown("signin") || Shown("system"));
  // Neither a cancelled sign-in nor an unknown result counts as done, so the dialog comes back. It
  // is closed in each round, so that the next has to open it anew.
  for (const char* again : {"canceled", "unknown"}) {
    answer(again);
    EXPECT_TRUE(Shown("signin")) << again;
    Press({"but_dialog_signin_close"});
  }
  // An error waits behind a message on screen, and its OK opens the sign-in again.
  DeviceShows("name_used");
  answer("error");
  EXPECT_TRUE(Says("name_used"));
  Press({"but_dialog_system_button_center"});
  EXPECT_TRUE(Says("try_sign_error"));
  Press({"but_dialog_system_button_center"});
  EXPECT_TRUE(Shown("signin"));
}

TEST_F(PortDialogsTest, AForgottenPasswordEndsBackAtTheSignIn) {
  DeviceShows("signin");
  Press({"txt_dialog_signin_forgot", "but_dialog_forgot_button_send"});
  EXPECT_TRUE(Shown("resetpassword"));
  Press({"but_dialog_resetpassword_button_send"});
  EXPECT_TRUE(Shown("signin"));
  EXPECT_FALSE(Shown("forgot") || Shown("resetpassword"));
}

// A page over another veils the whole screen, and the one behind keeps its light under the veil.
TEST_F(PortDialogsTest, APageOverAnotherVeilsTheScreenAndLeavesTheOneBehindLit) {
  DeviceShows("signin");
  // With no page beneath it, the dialog leaves its own veil clear.
  EXPECT_EQ(game.scene()["spr_dialog_signin_veil"].alp(), 0);
  Press({"txt_dialog_signin_forgot"});
  ASSERT_TRUE(Shown("forgot"));
  const Obj veil = game.scene()["spr_dialog_forgot_veil"];
  // The bounds leave room for tuning: the veil must darken clearly without hiding the page behind.
  EXPECT_GT(veil.alp(), 0.4);
  EXPECT_LT(veil.alp(), 0.7);
  // The left corner lies at a negative x, so a veil that began at 0 would leave a strip of a wide
  // screen uncovered.
  for (const Vec corner : {Vec{-169, 2}, Vec{1193, 766}}) EXPECT_TRUE(veil.Covers(corner));
  // The window behind keeps the default colour. Tinting it as well would darken it twice, once by
  // itself and once by the veil.
  EXPECT_EQ(game.scene()["wnd_dialog_signin"].props().color, Color{});
  Press({"but_dialog_forgot_button_cancel"});
  EXPECT_TRUE(game.scene()["wnd_dialog_signin"].input());
}

class OldPhoneTest : public PhoneFixture {
 protected:
  OldPhoneTest() : PhoneFixture("ios") {}
};

TEST_F(OldPhoneTest, AnOldSystemCannotSignInWithApple) {
  ToMenu();
  for (const auto& [version, shown] : {std::pair{"iOS 13.1", true}, {"iOS 12.4", false}}) {
    // Changed within one running game, so the version has to be read each time the dialog shows,
    // not once at the start.
    phone().answers.os_version = version;
    DeviceShows("signin");
    EXPECT_EQ(game.scene()["but_dialog_signin_button_apple"].visible(), shown) << version;
    Press({"but_dialog_signin_close"});
  }
}

// Once the data are deleted the consent asks again: an English iPhone in its own words, an Android
// in the consent's.
struct ConsentText {
  const char* platform;
  // A string's key, not the words that the player reads.
  const char* text;
};

class ConsentTextTest : public PhoneFixture, public testing::WithParamInterface<ConsentText> {
 protected:
  // PhoneFixture is built before the parameter interface, but GetParam is static, so the platform
  // can already be read here.
  ConsentTextTest() : PhoneFixture(GetParam().platform) { ToMenu(); }
};

TEST_P(ConsentTextTest, AsksAgainInTheDevicesWords) {
  DeviceShows("personaldata");
  Press({"but_dialog_system_button_right"});
  game.Run("wait 3");
  ASSERT_TRUE(Shown("gdpr"));
  // Compares the key held by the object, so a change to the translated wording does not break the
  // test.
  EXPECT_EQ(game.scene()["txt_dialog_gdpr"].props().text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Devices, ConsentTextTest,
                         testing::Values(ConsentText{"ios", "str_gdpr_text_info_ios"},
                                         ConsentText{"android", "str_dialog_gdpr"}),
                         [](const auto& info) { return std::string(info.param.platform); });

// The back key closes the top one as its own way out does, and runs no button's handler.
TEST_F(PortDialogsTest, TheBackKeyClosesWithoutAnswering) {
  DeviceShows("signin");
  Press({"but_dialog_signin_close"});
  game.Run("call phone.SignInAnswer(\"error\")\n wait 0.7");
  ASSERT_TRUE(Says("try_sign_error"));
  game.Run(kBackKey);
  EXPECT_FALSE(Shown("system"));
  // The message's OK button would open the sign-in again; the back key must not, as it gives no
  // answer.
  EXPECT_FALSE(Shown("signin"));
  game.Run("call common.PolicyDown()\n wait 0.7");
  ASSERT_TRUE(Shown("privacy"));
  game.Run(kBackKey);
  EXPECT_FALSE(Shown("privacy"));
  // The reader turns the drag mode off while it is open, so leaving by the back key has to turn it
  // on again just as the close button does.
  EXPECT_EQ(LastParams("SetDragMode"), Value(true));
}

TEST_F(PortDialogsTest, TheAccountPagesKeepNothing) {
  DeviceShows("myaccount");
  // The page opens with this message over it, which is why its centre button is pressed before any
  // of the page's own.
  EXPECT_TRUE(Says("account_info"));
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_button_female"});
  // A single mark shows the choice by hanging under the chosen button.
  EXPECT_EQ(game.scene()["grd_dialog_myaccount_sex_choice"].parent(),
            "dialog_myaccount_button_female");
  // The same text opens the popup and shuts it, so two presses end with it hidden.
  Press({"txt_dialog_myaccount_information", "txt_dialog_myaccount_information"});
  EXPECT_FALSE(game.scene()["obj_dialog_myaccount_popup"].visible());
  // Here the popup is left open as the page closes, so the next showing has to hide it.
  Press({"txt_dialog_myaccount_information", "but_dialog_myaccount_close"});
  // The choice is remembered, the popup is not.
  DeviceShows("myaccount");
  EXPECT_EQ(game.scene()["grd_dialog_myaccount_sex_choice"].parent(),
            "dialog_myaccount_button_female");
  EXPECT_FALSE(game.scene()["obj_dialog_myaccount_popup"].visible());
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_button_mail"});
  EXPECT_TRUE(Says("mail_changed"));
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_button_birthday",
         "but_dialog_birthdaychange_button_change"});
  EXPECT_TRUE(Shown("myaccount"));
  EXPECT_FALSE(Shown("birthdaychange"));
  const size_t calls = phone().calls().size();
  Press({"but_dialog_myaccount_button_password", "but_dialog_passwordchange_button_ok"});
  // The password page closes without a request to the device, so the log is as long as before.
  EXPECT_EQ(phone().calls().size(), calls);  // nothing was asked of the device
}

TEST_F(PortDialogsTest, TheBirthdayWheelsStartAtTheLastYear) {
  DeviceShows("myaccount");
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_button_birthday"});
  Scene& scene = game.scene();
  // An entry at height 0 is the one chosen, so the wheels begin at 2021 and at day 1.
  EXPECT_EQ(scene["txt_dialog_birthdaychange_scc_year_2021"].pos().y, 0);
  EXPECT_EQ(scene["txt_dialog_birthdaychange_scc_day_1"].pos().y, 0);
  // The years 1891 to 2021 make 131 entries and the days 31; each wheel has two children more than
  // that.
  EXPECT_EQ(scene["scc_dialog_birthdaychange_year"].children().size(), 133u);
  EXPECT_EQ(scene["scc_dialog_birthdaychange_day"].children().size(), 33u);
  // Dragged as far back as it goes, the earliest year is 1891; the other wheels stay.
  for (int strokes = 0; strokes < 3; ++strokes)
    game.Run("drag scc_dialog_birthdaychange_year 622,766");
  EXPECT_EQ(scene["txt_dialog_birthdaychange_scc_year_1891"].pos().y, 0);
  EXPECT_EQ(scene["txt_dialog_birthdaychange_scc_day_1"].pos().y, 0);
  game.Run("drag scc_dialog_birthdaychange_day 362,330");
  // Pulling the wheel up moves day 1 above the chosen place, which gives it a negative height.
  EXPECT_LT(scene["txt_dialog_birthdaychange_scc_day_1"].pos().y, 0);
  Press({"but_dialog_birthdaychange_button_cancel", "but_dialog_myaccount_button_birthday"});
  // Cancel forgets the drags: the year stood at 1891 and is back at 2021 when the page opens
  // again.
  EXPECT_EQ(scene["txt_dialog_birthdaychange_scc_year_2021"].pos().y, 0);
}

// Opens the reader on the terms for each test, from the menu that the base fixture has reached.
class ReaderTest : public PortDialogsTest {
 protected:
  ReaderTest() {
    DeviceShows("signin");  // the device's entries hold from its first dialog on
    Press({"but_dialog_signin_close"});
    game.Run("call common.TermsDown()\n wait 0.7");
  }
  // Goes from 0 at the start of the text to negative values as the text is scrolled up.
  double HolderY() { return game.scene()["obj_dialog_privacy"].pos().y; }
  // Runs from 22 at the top to 520 at the foot, the opposite way to the text.
  double KnobY() { return game.scene()["spr_dialog_privacy_scroll_button"].pos().y; }
};

TEST_F(ReaderTest, ScrollsByTheTextAndByTheKnob) {
  ASSERT_TRUE(Shown("privacy"));
  EXPECT_EQ(LastParams("SetDragMode"), Value(false));
  EXPECT_EQ(game.scene()["txt_dialog_privacy_title"].ShownText(), "TERMS OF USE");
  EXPECT_EQ(HolderY(), 0);
  EXPECT_EQ(KnobY(), 22);
  game.Run("drag obj_dialog_privacy_drag 492,200");
  EXPECT_LT(HolderY(), -100);
  EXPECT_GT(KnobY(), 22);
  // Past the start it stops there.
  game.Run("drag obj_dialog_privacy_drag 492,760");
  EXPECT_EQ(HolderY(), 0);
  // The knob pulled down to its foot shows the end: the last line 100 above the view's foot.
  game.Run("drag obj_dialog_privacy_scroll_button 967,760");
  EXPECT_EQ(KnobY(), 520);
  const std::vector<std::string> lines = game.scene()["obj_dialog_privacy"].children();
  const Obj last = game.scene()[lines.back()];
  // The last line's foot is the holder's offset plus the line's own place and height. It must come
  // to 430 in a view 530 high; the tolerance absorbs rounding.
  EXPECT_NEAR(HolderY() + last.pos().y + last.draw_height(), 530 - 100, 1e-6);
  Press({"but_dialog_privacy_close"});
  EXPECT_FALSE(Shown("privacy"));
  EXPECT_EQ(LastParams("SetDragMode"), Value(true));
}

TEST_F(ReaderTest, ShowsEachParagraphOnceAndOnlyTheDocumentAsked) {
  const auto lines = [&] { return game.scene()["obj_dialog_privacy"].children().size(); };
  const size_t terms = lines();
  EXPECT_GT(terms, 10u);
  // The file's empty lines are gone; a line of one blank stays, as a gap.
  for (const std::string& line : game.scene()["obj_dialog_privacy"].children()) {
    EXPECT_FALSE(game.scene()[line].ShownText().empty()) << line;
  }
  Press({"but_dialog_privacy_button_ok"});
  game.Run("call common.PolicyDown()\n wait 0.7");
  EXPECT_EQ(game.scene()["txt_dialog_privacy_title"].ShownText(), "PRIVACY POLICY");
  // The two documents differ in length, so an equal count would mean that the old rows are still
  // there.
  EXPECT_NE(lines(), terms);
  // This bites when the policy is the shorter one: the row with the highest number of the terms
  // must then have left the live tree. For a longer policy it holds by itself.
  EXPECT_FALSE(
      game.scene()["txt_dialog_privacy_" + std::to_string(std::max(lines(), terms))].InLiveTree() &&
      lines() < terms);
}

class BannerTest : public PhoneFixture {
 protected:
  // The setting supplies the page that the banner's button opens; BannerWithoutPage starts its
  // game without it.
  explicit BannerTest(const std::string& platform = "android")
      : PhoneFixture(platform, {{"vyn_crosspromo.endgame", "https://example.org/tales"}}) {}
};

TEST_F(BannerTest, TheCrossbowBringsTheBannerWhoseButtonOpensThePage) {
  game.Run(kCrossbow);
  ASSERT_TRUE(Shown("promovyn"));
  EXPECT_TRUE(game.scene()["spr_dialog_promovyn_frame_endgame"].visible());
  Press({"but_dialog_promovyn_button_more"});
  EXPECT_EQ(LastParams("OpenPage"), Value("https://example.org/tales"));
  EXPECT_FALSE(Shown("promovyn"));
  // Asked for again, it still leads there; its cross closes it without a page.
  game.Run("call phone.ShowOnItsOwn(\"promovyn\")\n wait 0.7");
  // Shown outside the story, the banner still picks the frame for the same page.
  EXPECT_TRUE(game.scene()["spr_dialog_promovyn_frame_endgame"].visible());
  Press({"but_dialog_promovyn_close"});
  // Still the one call from the button above, so the cross added none.
  EXPECT_EQ(Calls("OpenPage"), 1);
}

// Its button, or a press anywhere around it, only closes it.
TEST(BannerWithoutPage, OnlyClosesAtItsButtonOrAPressAroundIt) {
  for (const char* press : {"but_dialog_promovyn_button_more", "120,700"}) {
    SCOPED_TRACE(press);
    // Built afresh for each press, so the second does not start from a banner that has already
    // been closed.
    TestGame game(AllLevels(), {.platform = "android", .developer = true, .drive = true});
    game.Run(kCrossbow);
    ASSERT_TRUE(game.session().dialogs.IsShown("promovyn"));
    game.Run(std::string("click ") + press + "\n wait 0.7");
    EXPECT_FALSE(game.session().dialogs.IsShown("promovyn"));
    EXPECT_EQ(game.engine().platform.CallCount("OpenPage"), 0);
  }
}

// The desktop has no port layer: the shell's own dialogs, and no banner after the crossbow.
TEST(DesktopPort, ShowsNoBannerAndNoPhoneDialog) {
  TestGame game;
  game.Run("wait 50\n settle\n click dialog_addprofile_button_center\n settle");
  Dialogs& dialogs = game.session().dialogs;
  EXPECT_FALSE(dialogs.IsShown("gdpr"));
  game.Run("call common.TermsDown()\n wait 0.7");
  EXPECT_TRUE(dialogs.IsShown("common"));  // the shell's: this build has no page for it
  game.Run("click dialog_common_button_center\n wait 0.7");

  game.Run(kCrossbow);
  // Makes sure that the crossbow was really finished; otherwise the missing banner would prove
  // nothing.
  ASSERT_TRUE(game.session().progress.IsEventDone("get_crossbow"));
  EXPECT_FALSE(game.session().dialogs.IsShown("promovyn"));
  // The phone's sign-in is not just hidden here: the desktop has no such dialog at all.
  EXPECT_EQ(game.session().dialogs.Find("signin"), nullptr);
  for (const PlatformCall& call : game.engine().platform.calls()) {
    EXPECT_NE(call.name, "SignIn");
    EXPECT_NE(call.name, "OpenPage");
  }
}

}  // namespace
}  // namespace ashenveil
