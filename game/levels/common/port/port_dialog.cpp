// The port dialogs' frame: the layer that holds their windows, and the queue that lets one system
// message up at a time.

#include <utility>

#include "game/levels/common/port/port_parts.h"
#include "game/rules/port.h"
#include "game/shell/button.h"

namespace ashenveil {
namespace {

constexpr double ANIM_TIME = 0.3;
constexpr double DIALOG_HIDE_ANIM_TIME = 0.35;  // the window stack's hide takes 0.3 s
constexpr double kReconnectTimeOut = 5;
constexpr double kPortDialogZ = 9;
constexpr char kHub[] = "port_windows_hub";
constexpr char kReconnectTimer[] = "tmr_internet_reconnect";
constexpr char kTapBlocker[] = "obj_port_tap_down";
constexpr const char* kSides[] = {"left", "center", "right"};

class SystemDialog : public PortDialog {
 public:
  explicit SystemDialog(PortDialogs& dialogs) : PortDialog(dialogs.session, "system", dialogs) {}

  // One window serves every system message. This fills it from the row's entry and remembers the
  // name, by which ButtonMouseDown finds the row again. The lookup with [] adds an empty row for a
  // name that is not in the table, and such a window has no buttons.
  void Open(const std::string& row) override {
    current_ = row;
    const SystemRow& buttons = port.rows()[row];
    common().SetDialogBackSize("dialog_system", 550, 300);
    const Obj text = scene["txt_dialog_system"];
    // The row's name makes both keys: "serverexit" reads str_dialog_system_serverexit for the text
    // and str_dialog_system_serverexit_title for the title.
    text.SetText(StringCheck(engine, "str_dialog_system_" + row)).Show();
    scene["txt_dialog_system_title"]
        .SetText(StringCheck(engine, "str_dialog_system_" + row + "_title"))
        .Show();
    if (row == "loaddata") text.SetRawText(engine.platform.PersonalData());
    common().SetButtonColor("dialog_system_button_right",
                            row == "personaldata" ? Skin::kRed : Skin::kGreen);
    for (const char* side : kSides) {
      const std::string button = std::string("dialog_system_button_") + side;
      const std::optional<SystemButton>& shown = Side(buttons, side);
      const Obj hit = scene["but_" + button];
      if (shown) {
        // A label shared with other windows comes first: "retry" looks for str_common_retry and
        // takes str_system_retry only when the first has no text.
        scene["txt_" + button].SetText(
            StringCheck(engine, "str_common_" + shown->text, "str_system_" + shown->text));
        BindKey(button, side);
      } else {
        // The same three hit objects are used for each message, so a side that this row leaves out
        // must lose the handler bound for an earlier one.
        hit.OnDown({});
      }
      hit.SetVisible(shown.has_value()).SetInput(shown.has_value());
      // Comes after the label is set, since the width is summed from what the frame's children
      // draw.
      common().SetButtonWidth(button);
    }
  }

  // Finds the row by the name kept in Open. A press does nothing when that name has no row, when
  // the side has no button or when the button has no handler.
  void ButtonMouseDown(const std::string& side, const std::string&) override {
    const auto row = port.rows().find(current_);
    if (row == port.rows().end()) return;
    // A copy: the handler may fill the window anew.
    const std::optional<SystemButton> button = Side(row->second, side);
    if (button && button->func) button->func();
  }

  // Closing goes through the queue's owner and not just the window stack; otherwise the waiting
  // messages would never come up and the shown flag would stay set.
  void Close() override { port.CloseSystem(); }

 private:
  // Any side other than "left" and "right" gives the center button. The result refers into the
  // row, so it lasts only as long as the row does.
  static const std::optional<SystemButton>& Side(const SystemRow& row, std::string_view side) {
    return side == "left" ? row.left : side == "right" ? row.right : row.center;
  }

  std::string current_;
};

}  // namespace

PortDialog::PortDialog(Session& owner, std::string name, PortDialogs& dialogs)
    : Dialog(owner, std::move(name)), port(dialogs) {}

PortCommon& PortDialog::common() const { return port.common; }

// The press goes by the dialog's name through the session's dialogs, and `key` comes back as the
// side or action that ButtonMouseDown receives. The handler holds copies of both strings, so the
// caller's temporaries may go.
void PortDialog::BindKey(const std::string& button, const std::string& key) {
  BindButton(session, {.name = "but_" + button,
                       .on_press = [&dialogs = session.dialogs, dialog = name(),
                                    key] { dialogs.ButtonMouseDown(dialog, key); },
                       .glow = "spr_" + button + "_focus",
                       .label = "",
                       .sound = ""});
}

// Gives a key and not the text itself. Without a fallback the first key is returned even when
// there is no text under it.
std::string StringCheck(Engine& engine, const std::string& key, const std::string& fallback) {
  return engine.strings.Has(key) || fallback.empty() ? key : fallback;
}

// The platform's answer wins. A file that can't be read counts as an empty object, and one that
// can't be parsed gives "", so the caller gets a string in each case.
std::string TermsPolicy(Engine& engine, const std::string& language, const std::string& field) {
  if (auto own = engine.platform.TermsPolicy(language, field)) return *own;
  const auto file = Value::Parse(engine.files.Read(kPolicyFile).value_or("{}"));
  return file ? (*file)[language][field].AsString() : "";
}

PortDialogs::PortDialogs(Session& owner, PortCommon& layout)
    : session(owner), common(layout), scene_(owner.scene) {}

PortDialogs::~PortDialogs() = default;

void PortDialogs::Init() {
  if (!scene_.Exists(kPortCommon))
    session.engine.trace.Info("port_dialog Init not obj port_common");
  scene_[kPortDialog].AttachTo(kPortCommon).SetZ(kPortDialogZ);
  scene_["port_obj_dialog_transpanent"].OnDown([this] { Hide(); });
  // A level starts with nothing shown and nothing waiting.
  queue_.clear();
  system_is_show_ = false;
  // The field keeps its shape on every screen, so only the backs need to reach its edges.
  const double back_scale = common.BackScale();
  for (const std::string& window : scene_[kHub].children()) {
    // Dropping the first four characters takes off a prefix such as "obj_", so a child obj_x leads
    // to spr_x_back and, below, spr_x_veil.
    scene_.Maybe("spr_" + window.substr(4) + "_back").SetScale(back_scale);
    scene_.Maybe("spr_" + window.substr(4) + "_veil").SetScale(back_scale);
  }
  // Made at once, so that the crossbow can set its page before any dialog is asked for.
  session.dialogs.Add(MakePromotion(*this));
  // Out of the scene at once: a window counts as shown while it is in the scene.
  scene_[kHub].Detach();
}

// JustInit must come first, because the table of rows is empty until it has run. A name found
// there is a system message: it opens at once or, while another is up, waits its turn in order of
// arrival. The same name asked for twice waits twice. Other dialogs open without regard to the
// queue.
void PortDialogs::Show(const std::string& name) {
  JustInit();
  if (rows_.contains(name)) {
    if (system_is_show_) return queue_.push_back(name);
    system_is_show_ = true;
    return session.dialogs.DialogWindowShow("system", name);
  }
  if (session.dialogs.Find(name)) session.dialogs.DialogWindowShow(name);
}

// The exchange tests the flag and sets it in one step, so the tables, the dialogs and the sign-in
// subscription are made once, at the first Show, however many follow.
void PortDialogs::JustInit() {
  if (!std::exchange(initialized_, true)) {
    InitDialogs();
    sign_in_answer_ = session.engine.bus.Subscribe(
        Event_Sign_CallBackInfo,
        [this](const Value& params) { SignInAnswered(*this, params["result"].AsString()); });
  }
  // The windows stay where they are; the window stack takes each one when it is shown.
  scene_[kHub].Detach();
}

void PortDialogs::InitDialogs() {
  AddRows();
  session.dialogs.Add(MakeSystemDialog(*this));
  session.dialogs.Add(MakePortConsent(*this));
  OverrideOptions(*this);
  AddAccountDialogs(*this);
  session.dialogs.Add(MakeReader(*this));
}

// Input goes off at once, so the layer takes no taps during the 0.3 s fade; it is disabled only
// when the fade has ended.
void PortDialogs::Hide() {
  const Obj layer = scene_[kPortDialog];
  layer.SetInput(false).FadeTo(0, ANIM_TIME, Ease::kDecelerate, [layer] { layer.Disable(); });
}

// With messages waiting, the shown flag stays true through the pause between two windows, so a
// Show that comes in that gap joins the queue and doesn't open over the next one. With A up and B
// and C waiting, closing A takes B out, shows it 0.35 s later and leaves C in the queue.
void PortDialogs::CloseSystem() {
  session.dialogs.DialogWindowHide("system");
  if (queue_.empty()) {
    system_is_show_ = false;
    return;
  }
  const std::string next = queue_.front();
  queue_.pop_front();
  session.port.callFuncTimer(DIALOG_HIDE_ANIM_TIME,
                             [this, next] { session.dialogs.DialogWindowShow("system", next); });
}

// Waits for whichever comes first, the restored connection or the end of 5 s; both lead to
// EndReconnect, which calls off the other. A timer left from an earlier try is deleted before a
// new one takes its name.
void PortDialogs::ReConnect() {
  Engine& engine = session.engine;
  scene_.Maybe(kReconnectTimer).Delete();
  // Subscribed before the reconnect command is sent, so that an answer given during the send is
  // heard too.
  reconnected_ = engine.bus.Subscribe(Event_Application_InternetConnectionRestored,
                                      [this](const Value&) { EndReconnect("connectrestored"); });
  // Beside the layer, which a paused level leaves running: the blocked taps must end.
  scene_.Create(kReconnectTimer, Kind::kTimer, kPortCommon).StartTimer(kReconnectTimeOut, [this] {
    EndReconnect("serverexit");
  });
  scene_[kTapBlocker].SetInput(true);
  engine.platform.Port("loading", "show");
  engine.bus.Send(Command_Application_InternetReconnect);
  engine.trace.Info("port_dialog -> public.Show dialog_text:ReConnect");
  // Closing the message lets the outcome's row open: while this one counts as shown, that row
  // could only wait in the queue.
  CloseSystem();
}

// Dropping the timer and the subscription first makes this run once for each try. The outcome is
// asked for through the platform, so it comes back to Show and keeps to the queue; "serverexit"
// offers the retry again.
void PortDialogs::EndReconnect(const std::string& row) {
  scene_.Maybe(kReconnectTimer).Delete();
  reconnected_.reset();
  session.engine.platform.Port("dialog", "show", row);
  session.port.TapDownEnd();
  session.engine.platform.Port("loading", "hide");
}

void PortDialogs::AddRows() {
  Engine& engine = session.engine;
  const auto close = [this] { CloseSystem(); };
  // Makes a handler that logs its own line and then closes the message. The line is captured by
  // copy, since the handler outlives this call.
  const auto traced = [this, &engine](std::string line) {
    return [this, &engine, line] {
      engine.trace.Info("port_dialog -> public.Show dialog_text:" + line);
      CloseSystem();
    };
  };
  const auto ok = SystemRow{.center = SystemButton{"ok", close}};
  const auto retry = SystemRow{.left = SystemButton{"back", close},
                               .right = SystemButton{"retry", [this] { ReConnect(); }}};
  // Goes straight to the window and not through Show: the message with this button is still up, so
  // Show would put "mail_changed" in the queue. The flag stays set until the new text is closed.
  const auto change_mail = [this, &engine] {
    engine.trace.Info("port_dialog -> TryChangeMailAgain");
    session.dialogs.DialogWindowShow("system", "mail_changed");
  };
  rows_["serverversion"] = {
      .left = SystemButton{"back", close},
      .right = SystemButton{"update", [this, &engine] {
                              if (engine.platform.IsPhone()) {
                                engine.trace.Info("[NewServerVersion] OpenAppStore");
                                engine.platform.OpenPage(engine.config["game.urls.app"].AsString());
                              } else {
                                engine.Quit();
                              }
                              engine.trace.Info(
                                  "port_dialog -> public.Show "
                                  "dialog_text:Update");
                              CloseSystem();
                            }}};
  rows_["anotheruser"] = {.center =
                              SystemButton{"update", [this, &engine] {
                                             engine.bus.Send(Event_Application_AnotherUser_Retry);
                                             engine.trace.Info(
                                                 "port_dialog -> public.Show "
                                                 "dialog_text:AnotherUser_Retry");
                                             CloseSystem();
                                           }}};
  rows_["login_choice"] = {.left = SystemButton{"cancel", traced("LoginCurrentAccount")},
                           .right = SystemButton{"continue", traced("LoginNewAccount")}};
  rows_["contentsaveerror"] = {.left = SystemButton{"back", close},
                               .right = SystemButton{"retry", traced("ContentSaveError")}};
  rows_["netexit"] = retry;
  rows_["serverexit"] = retry;
  for (const char* row : {"connectrestored", "mail_notfound", "mail_changed", "name_used",
                          "loaddata", "account_info"}) {
    rows_[row] = ok;
  }
  for (const char* row : {"mail_used", "mail_wrong"}) {
    rows_[row] = {.left = SystemButton{"cancel", close},
                  .right = SystemButton{"retry", change_mail}};
  }
  // The message is closed first, so that the sign-in dialog isn't asked for while this window
  // still stands.
  rows_["try_sign_error"] = {.center = SystemButton{"ok", [this] {
                                                      CloseSystem();
                                                      session.engine.platform.Port("dialog", "show",
                                                                                   "signin");
                                                    }}};
}

std::unique_ptr<Dialog> MakeSystemDialog(PortDialogs& port) {
  return std::make_unique<SystemDialog>(port);
}

}  // namespace ashenveil
