// The message box, and the consent window that phones show before the game starts.

#include <algorithm>

#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"
#include "game/shell/rule_services.h"

namespace ashenveil {
namespace {

// Shows one named row out of a table that the dialogs share, and asks for consent before play.
// Dialogs put their rows into session.dialogs.message_rows in their own Init; opening a row copies
// its buttons, and a press or a dismissal becomes one answer that hides the box and hands the
// button's callback to AnswerMessage. The consent window passes its buttons through AnswerConsent,
// and hides only when that returns true.
class MessageBox : public Dialog {
 public:
  explicit MessageBox(Session& owner) : Dialog(owner, "common") {}

  void Init() override {
    BindButtons({"left", "center", "right"});
    auto& rows = session.dialogs.message_rows;
    for (const char* row : {"complete_std", "loaddata", "savefailed"}) rows[row] = Notice();
    // Taking note of this one also sets the flag without which the options show no notice about
    // the screen mode.
    rows["noaudio"] = Notice([this] {
      session.menu.is_enabled_show_window = true;
      session.menu.ProfileCheck();
    });
    rows["quit"] = Question([this] { engine.Quit(); });
    rows["personaldata"] = {
        .left = {{"loaddata", [this] { session.dialogs.ShowMessage("loaddata"); }}},
        .right = {{"deletedata", [this] { DeleteData(); }}}};
  }

  void Open(const std::string& row) override {
    const auto& rows = session.dialogs.message_rows;
    // A row nobody has filled in still opens, with its own text and a plain OK button.
    current_ = rows.contains(row) ? rows.at(row) : Notice();
    const Obj text = scene["txt_dialog_common"].SetText("str_dialog_common_" + row);
    if (row == "loaddata" && engine.platform.IsPhone()) {
      text.SetRawText(engine.platform.PersonalData());
    }
    // All three are set at every opening, because the row shown before may have used other
    // buttons.
    ShowButton("left", current_.left);
    ShowButton("center", current_.center);
    ShowButton("right", current_.right);
  }

  void ButtonMouseDown(const std::string& side, const std::string&) override {
    Answer(side == "left" ? current_.left : side == "right" ? current_.right : current_.center);
  }

  // Dismissing a notice is the same as taking note of it; a question stays unanswered.
  void Close() override { Answer(current_.center); }

 private:
  void ShowButton(const std::string& side, const std::optional<MessageRow::Button>& button) {
    scene[Part("button_" + side)].SetEnabled(button.has_value());
    if (button) scene["txt_" + Part("button_" + side)].SetText("str_common_" + button->text);
  }

  // Takes a copy, because the answer may open another row.
  void Answer(std::optional<MessageRow::Button> button) {
    Dialog::Close();
    // Without a button an empty callback is passed, so AnswerMessage hears of a dismissed question
    // too.
    session.dialogs.AnswerMessage(button ? button->func : Callback());
  }

  void DeleteData() {
    if (engine.platform.IsPhone()) {
      engine.platform.DeletePersonalData();
      engine.platform.SetConsent(false);
    }
    session.menu.GDPRDeleteData();
    session.navigation.GotoRoom("rm_intro");
  }

  MessageRow current_;
};

class ConsentDialog : public Dialog {
 public:
  explicit ConsentDialog(Session& owner) : Dialog(owner, "gdpr") {}

  void Init() override { BindButtons({"privacypolicy", "termsofuse", "accept"}); }

  void Open(const std::string&) override {
    const Obj text = scene["txt_dialog_gdpr"];
    // A text 300 high gives 450 with its margins and is raised to 540; one of 500 gives 650.
    const double height = std::clamp(text.draw_height() + kMargins, kLeastHeight, kFieldHeight);
    if (session.touch.ios_lang() == "ja") {
      TextStyle style = text.props().style;
      style.size = kJapaneseSize;
      text.SetTextStyle(style);
    }
    SetFrameSize({kWidth, height});
    scene["spr_dialog_gdpr_back"].SetAlp(1);
  }

  void ButtonMouseDown(const std::string& button, const std::string&) override {
    // The two documents return false here, so the question stays open behind them.
    if (!AnswerConsent(session, button)) return;
    scene["spr_dialog_gdpr_back"].SetAlp(0);
    Dialog::Close();
  }

  // The intro waits for the answer, so there is no leaving without one.
  void Close() override {}

 private:
  static constexpr double kWidth = 890;
  static constexpr double kMargins = 150;
  static constexpr double kLeastHeight = 540;
  static constexpr double kJapaneseSize = 16;
};

}  // namespace

std::unique_ptr<Dialog> MakeMessageBox(Session& session) {
  return std::make_unique<MessageBox>(session);
}

std::unique_ptr<Dialog> MakeConsentDialog(Session& session) {
  return std::make_unique<ConsentDialog>(session);
}

bool AnswerConsent(Session& session, const std::string& button) {
  if (button == "privacypolicy") session.menu.PolicyDown();
  if (button == "termsofuse") session.menu.TermsDown();
  if (button != "accept") return false;
  // Consent is set before the next step begins, so that step already finds it given.
  session.engine.platform.SetConsent(true);
  session.menu.gdprAcceptNextStep();
  return true;
}

}  // namespace ashenveil
