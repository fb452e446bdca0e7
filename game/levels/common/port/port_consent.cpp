// The device's consent dialog, its personal-data messages, and the legal and support entries of
// the options and the main menu, which lead to the reader instead of a web page.

#include "game/levels/common/port/port_parts.h"
#include "game/rules/port.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr int kConsentAnalytics = 33;
constexpr char kLogo[] = "spr_dialog_gdpr_logo_icon";

class PortConsent : public PortDialog {
 public:
  explicit PortConsent(PortDialogs& dialogs) : PortDialog(dialogs.session, "gdpr", dialogs) {}

  void Open(const std::string&) override {
    if (engine.platform.Name() == "ios" && session.touch.ios_lang() == "en") {
      scene["txt_dialog_gdpr"].SetText("str_gdpr_text_info_ios");
    }
    scene["spr_dialog_gdpr_back"].SetAlp(1);
    scene[kLogo].Show();
    common().SetObjectsCentered({kLogo, "txt_dialog_gdpr_title"});
  }

  void ButtonMouseDown(const std::string& button, const std::string&) override {
    if (!AnswerConsent(session, button)) return;
    Dialog::Close();
    engine.platform.Analytics(kConsentAnalytics, "loader_gdpr_show", 1);
    engine.platform.Analytics(kConsentAnalytics, "loader_gdpr_ok", 2);
  }

  // The intro waits for the answer, so the back key leaves the question up.
  void Close() override {}
};

void DeleteData(PortDialogs& port) {
  Session& session = port.session;
  session.dialogs.DialogWindowHide("system");
  session.engine.platform.DeletePersonalData();
  session.engine.platform.SetConsent(false);
  port.ForgetSystemShown();
  // In a chapter the intro is not at hand: the menu level begins with it.
  if (!session.level.is_inmenunow()) {
    session.game.LevelSwitch(LevelId::kMenu);
    return;
  }
  session.menu.GDPRDeleteData();
  session.navigation.GotoRoom("rm_intro");
}

void OpenReader(PortDialogs& port, const char* type) {
  port.session.dialogs.button_click_sound();
  port.reader_type = type;
  port.session.engine.platform.Port("dialog", "show", "privacy");
}

}  // namespace

void OverrideOptions(PortDialogs& port) {
  Session& session = port.session;
  port.rows()["personaldata"] = {
      .left = SystemButton{"loaddata",
                           [&session] {
                             session.dialogs.DialogWindowHide("system");
                             session.dialogs.DialogWindowShow("system", "loaddata");
                           }},
      .right = SystemButton{"deletedata", [&port] { DeleteData(port); }}};

  MenuActions& menu = session.menu;
  menu.TermsDown = [&port] { OpenReader(port, "terms"); };
  menu.PolicyDown = [&port] { OpenReader(port, "policy"); };
  menu.SupportDown = [&session] {
    session.dialogs.button_click_sound();
    session.menu.OpenLink(session.engine.config["game.urls.support"].AsString());
  };
  menu.MenuSave50 = [&session] { session.engine.platform.Request("PromotionButtonPressed"); };
  menu.MenuSneakPeak = [&session] { session.navigation.GotoRoom("rm_sequel"); };
}

std::unique_ptr<Dialog> MakePortConsent(PortDialogs& port) {
  return std::make_unique<PortConsent>(port);
}

}  // namespace ashenveil
