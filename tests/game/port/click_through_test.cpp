// A phone's first evening with the device's dialogs, all by real input, each one photographed.
// ASHENVEIL_PORT_SHOTS names a folder to keep the pictures in.

#include <cstdlib>

#include "game/shell/room_switcher.h"
#include "tests/game/port/port_fixture.h"

namespace ashenveil {
namespace {

class ClickThrough : public PhoneFixture {
 protected:
  ClickThrough()
      : PhoneFixture("android", {{"phone.consent", false},
                                 {"vyn_crosspromo.endgame", "https://example.org/tales"}}) {
    const char* folder = std::getenv("ASHENVEIL_PORT_SHOTS");
    shots_ = folder ? folder : game.save_folder();
  }

  void Shoot(const std::string& name) {
    game.Run("wait 0.4\n shot " + shots_ + "/" + std::to_string(++count_ + 10) + "_" + name +
             ".png");
  }
  void Back() { game.Run("call common_impl.AndroidBackPressed()\n wait 1"); }

  std::string shots_;
  int count_ = 0;
};

TEST_F(ClickThrough, EveryPortDialogOnAPhone) {
  // The first start asks for consent in the shell's own dialog, which the back key leaves up.
  game.Run("wait 3");
  ASSERT_TRUE(Shown("gdpr"));
  Shoot("consent_first_start");
  Back();
  EXPECT_TRUE(Shown("gdpr"));
  Press({"dialog_gdpr_button_accept"});
  ToMenu();

  // Personal data, shown and deleted.
  DeviceShows("personaldata");
  ASSERT_TRUE(Says("personaldata"));
  Shoot("personaldata");
  Press({"but_dialog_system_button_left"});
  EXPECT_EQ(game.scene()["txt_dialog_system"].ShownText(), phone().answers.personal_data);
  Shoot("personaldata_shown");
  Press({"but_dialog_system_button_center"});
  DeviceShows("personaldata");
  Press({"but_dialog_system_button_right"});
  EXPECT_EQ(Calls("DeletePersonalData"), 1);
  EXPECT_FALSE(phone().HasConsent());

  // The intro asks again, now in the device's dialog; its terms open the reader.
  game.Run("wait 3");
  ASSERT_TRUE(Shown("gdpr"));
  Shoot("consent_again");
  Back();
  Press({"dialog_gdpr_button_termsofuse"});
  ASSERT_TRUE(Shown("privacy"));
  Shoot("reader_terms");
  game.Run("drag obj_dialog_privacy_drag 492,160");
  EXPECT_LT(game.scene()["obj_dialog_privacy"].pos().y, -100);
  Shoot("reader_dragged");
  game.Run("drag obj_dialog_privacy_scroll_button 967,766");
  EXPECT_EQ(game.scene()["spr_dialog_privacy_scroll_button"].pos().y, 520);
  Shoot("reader_end");
  Press({"but_dialog_privacy_close", "dialog_gdpr_button_accept"});
  EXPECT_TRUE(phone().HasConsent());
  game.Run("wait 45\n settle");
  EXPECT_EQ(game.session().room.GetCurrent(), "rm_menu");

  // Sign-in, its error and the forgotten password.
  DeviceShows("signin");
  Shoot("signin");
  Press({"but_dialog_signin_button_google"});
  EXPECT_EQ(LastParams("SignIn"), Value("google"));
  game.Run("call phone.SignInAnswer(\"error\")\n wait 0.7");
  ASSERT_TRUE(Says("try_sign_error"));
  Shoot("signin_error");
  Press({"but_dialog_system_button_center", "txt_dialog_signin_forgot"});
  ASSERT_TRUE(Shown("forgot"));
  Shoot("forgot");
  Press({"but_dialog_forgot_button_send"});
  ASSERT_TRUE(Shown("resetpassword"));
  Shoot("resetpassword");
  Press({"but_dialog_resetpassword_button_send", "but_dialog_signin_close"});

  // The account and its pages.
  DeviceShows("myaccount");
  ASSERT_TRUE(Says("account_info"));
  Shoot("account_info");
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_button_female"});
  Shoot("myaccount");
  Press({"txt_dialog_myaccount_information"});
  Shoot("myaccount_popup");
  Press({"txt_dialog_myaccount_information", "but_dialog_myaccount_button_password"});
  ASSERT_TRUE(Shown("passwordchange"));
  Shoot("passwordchange");
  Press({"but_dialog_passwordchange_button_cancel", "but_dialog_myaccount_button_birthday"});
  ASSERT_TRUE(Shown("birthdaychange"));
  game.Run("drag scc_dialog_birthdaychange_year 622,500");
  Shoot("birthdaychange");
  Press({"but_dialog_birthdaychange_button_change", "but_dialog_myaccount_button_mail"});
  ASSERT_TRUE(Says("mail_changed"));
  Shoot("mail_changed");
  Press({"but_dialog_system_button_center", "but_dialog_myaccount_close"});

  // Messages in turn, and a reconnect that nobody answers, then one that is answered.
  game.Run("call phone.Reconnects(false)");
  DeviceShows("netexit");
  DeviceShows("anotheruser");
  ASSERT_TRUE(Says("netexit"));
  Shoot("netexit");
  Press({"but_dialog_system_button_right"});
  EXPECT_TRUE(game.scene()["port_loading"].input());
  Shoot("reconnecting");
  game.Run("wait 5");
  ASSERT_TRUE(Says("anotheruser"));
  Shoot("anotheruser");
  Press({"but_dialog_system_button_center"});
  ASSERT_TRUE(Says("serverexit"));
  Shoot("serverexit");
  game.Run("call phone.Reconnects(true)");
  Press({"but_dialog_system_button_right"});
  game.Run("wait 0.3");
  ASSERT_TRUE(Says("connectrestored"));
  Shoot("connectrestored");
  Press({"but_dialog_system_button_center"});

  // The banner after the crossbow, whose button opens the page.
  game.Run("jump level get_crossbow\n click inv_brokencrossbow\n settle");
  game.Run("click anm_brokencrossbow_anm\n settle\n wait 1.5");
  ASSERT_TRUE(Shown("promovyn"));
  Shoot("promotion");
  Press({"but_dialog_promovyn_button_more"});
  EXPECT_EQ(LastParams("OpenPage"), Value("https://example.org/tales"));
  EXPECT_FALSE(Shown("promovyn"));
}

}  // namespace
}  // namespace ashenveil
