// Sign-in and the account's pages. Only the sign-in buttons reach the device, and only with the
// way chosen; the pages keep nothing and send nothing.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/levels/common/port/port_parts.h"
#include "game/rules/port.h"
#include "game/shell/frame_grid.h"
#include "game/shell/menu_actions.h"

namespace ashenveil {
namespace {

constexpr double kAccountInfoDelay = 0.3;
constexpr double kRowHeight = 44;
constexpr double kSpinUp = 80;  // pulled this far, a wheel turns twice as fast
constexpr int kStartYear = 1890;
constexpr int kCurrentYear = 2021;  // the last year of the list, whatever the clock says
constexpr int kLastAppleless = 12;  // older systems cannot sign in with Apple
constexpr char kRow[] = "txt_dialog_birthdaychange_scc";

// A dialog whose frame, title plate and buttons fit a fixed size.
class FittedDialog : public PortDialog {
 public:
  // The buttons are bare names such as "send"; Open puts "button_" before them and passes them
  // through Part.
  FittedDialog(PortDialogs& dialogs, const std::string& name, Vec size,
               std::vector<std::string> buttons)
      : PortDialog(dialogs.session, name, dialogs), size_(size), buttons_(std::move(buttons)) {}

  void Open(const std::string&) override {
    common().SetDialogBackSize("dialog_" + name(), size_.x, size_.y);
    // A height under 300 counts as 300. At 350 the decor's y is -175 + 41 - 50 = -184.
    const double height = std::max(300.0, size_.y);
    scene["obj_" + Part("decor")].SetY(-height / 2 + 41 - 50);
    double least = 0;
    for (const std::string& button : buttons_) {
      // The widest label has to be known before any width is set. With labels of 80 and 120, both
      // buttons are given 120; a lone button has no neighbour to match and is given 0.
      least = std::max(least, common().GetObjectDrawSize("txt_" + Part("button_" + button)).x);
    }
    for (const std::string& button : buttons_) {
      common().SetButtonWidth(Part("button_" + button), buttons_.size() > 1 ? least : 0);
    }
  }

  void Close() override {
    scene["spr_" + Part("back")].SetAlp(0);
    Dialog::Close();
  }

 protected:
  Vec size_;
  std::vector<std::string> buttons_;
};

class SignIn : public PortDialog {
 public:
  explicit SignIn(PortDialogs& dialogs) : PortDialog(dialogs.session, "signin", dialogs) {}

  void Init() override {
    BindKey("dialog_signin_button_signin", "signin");
    for (const char* source : {"fb", "apple", "google"}) {
      BindKey(std::string("dialog_signin_button_") + source, std::string("signin_") + source);
    }
    BindKey("dialog_signin_close", "close");
    // This is a text and not one of the bound buttons, so its click is sent through the dialogs
    // under this dialog's name and ends in ButtonMouseDown like the others.
    scene["txt_dialog_signin_forgot"].OnDown(
        [this] { session.dialogs.ButtonMouseDown(name(), "forgot"); });
  }

  void Open(const std::string&) override {
    scene["ted_dialog_signin_password"].SetRawText("********");
    common().SetButtonWidth("dialog_signin_button_signin");
    for (const char* source : {"fb", "apple", "google"}) {
      const std::string button = std::string("dialog_signin_button_") + source;
      common().SetButtonWhiteWidth(button);
      common().SetObjectsCentered({"spr_" + button + "_icon", "txt_" + button});
    }
    const Obj forgot = scene["txt_dialog_signin_forgot"];
    // Measured anew at each opening, because the clickable area has to follow the text as it is
    // drawn.
    forgot.SetInputRect(forgot.DrawBounds());
    // The version is read only on iOS, since the && stops at the platform's name. Version 12 loses
    // the button, 13 keeps it.
    if (engine.platform.Name() == "ios" && MajorVersion() <= kLastAppleless) {
      scene["but_dialog_signin_button_apple"].Disable().SetAlp(0);
    }
  }

  void ButtonMouseDown(const std::string& key, const std::string&) override {
    if (key == "signin") TrySignIn("");
    // The plain key "signin" has no underscore and does not match here. Cutting seven characters
    // from "signin_apple" leaves "apple", the source that the platform is given.
    if (key.starts_with("signin_")) TrySignIn(key.substr(7));
    if (key == "forgot") session.dialogs.DialogWindowShow("forgot");
    if (key == "close") Close();
  }

 private:
  void TrySignIn(const std::string& source) {
    engine.platform.SignIn(source);
    // The dialog closes without waiting for the outcome; SignInAnswered deals with the result and
    // can bring the dialog back.
    Close();
  }

  // "iOS 12.4" gives 12. A text without that shape keeps the button.
  int MajorVersion() const {
    const std::string text = engine.platform.OsVersion();
    const size_t blank = text.find(' ');
    if (blank == text.npos) return kLastAppleless + 1;
    // In "iOS 12.4" the blank is at 3 and the dot at 6, so two characters are taken. In "iOS 13"
    // no dot is found, the count becomes huge and substr stops at the end of the text.
    const std::string major = text.substr(blank + 1, text.find('.', blank) - blank - 1);
    int number = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), number);
    // The whole piece must be a number: "12b" stops the parser before the end and gives 13, one
    // above the last system without the button.
    return error == std::errc() && end == major.data() + major.size() ? number : kLastAppleless + 1;
  }
};

class Forgot : public FittedDialog {
 public:
  explicit Forgot(PortDialogs& dialogs)
      : FittedDialog(dialogs, "forgot", {600, 350}, {"cancel", "send"}) {}
  void Init() override {
    BindKey(Part("button_cancel"), "back");
    BindKey(Part("button_send"), "send");
  }
  void ButtonMouseDown(const std::string& key, const std::string&) override {
    if (key == "send") {
      // Closed before the next page is shown, so that the two do not lie one above the other.
      Close();
      session.dialogs.DialogWindowShow("resetpassword");
    }
    if (key == "back") Close();
  }
};

// A page whose every button closes it: what is typed there is kept nowhere.
class ClosingPage : public FittedDialog {
 public:
  using FittedDialog::FittedDialog;
  // The ok button of the password page answers to "change".
  void Init() override {
    for (const std::string& button : buttons_) {
      // ButtonMouseDown ignores the key, so a further page of this kind needs only its name, size
      // and buttons.
      BindKey(Part("button_" + button), button == "ok" ? "change" : button);
    }
  }
  void ButtonMouseDown(const std::string&, const std::string&) override { Close(); }
};

class BirthdayChange : public FittedDialog {
 public:
  explicit BirthdayChange(PortDialogs& dialogs)
      : FittedDialog(dialogs, "birthdaychange", {600, 420}, {"change", "cancel"}) {}

  void Init() override {
    BindKey(Part("button_change"), "change");
    BindKey(Part("button_cancel"), "cancel");
    Build("day", 1, 31, true);
    Build("month", 1, 12, true);
    Build("year", kStartYear, kCurrentYear, false);
  }

  void Open(const std::string& param) override {
    // Row 0 is 1890, so 2021 is row 131. Position 130 brings it to the middle, because the row
    // after the position is the chosen one.
    SetPosition("year", kCurrentYear - kStartYear - 1);
    FittedDialog::Open(param);
  }

  // The date chosen is neither kept nor sent.
  void ButtonMouseDown(const std::string&, const std::string&) override { Close(); }

 private:
  // One wheel: the scene names of its rows from top to bottom, and the position they are laid out
  // for. The two drag fields hold the pointer and the position from the moment a drag began.
  struct List {
    std::vector<std::string> rows;
    int position = 0;
    double drag_y = 0;
    int drag_position = 0;
  };

  std::string ListName(const std::string& list) const { return "scc_" + Part(list); }

  // Meant to run once for each list, since the rows are appended and the suffixes must give every
  // clone a name of its own.
  void Build(const std::string& list, int first, int last, bool blank_first) {
    List& built = lists_[list];
    const auto add = [&](const std::string& suffix, const std::string& text) {
      const Obj row = scene.Clone(kRow, "_" + list + "_" + suffix, ListName(list));
      row.SetRawText(text);
      built.rows.push_back(row.name());
    };
    if (blank_first) add("0", " ");
    for (int n = first; n <= last; ++n) {
      // Only the shown text is padded: month 3 reads "03", while its suffix stays "3".
      add(std::to_string(n),
          list == "month" && n < 10 ? "0" + std::to_string(n) : std::to_string(n));
    }
    // The closing blank needs a free suffix. Where a blank comes first "0" is taken, hence "x";
    // the years leave "0" free.
    add(blank_first ? "x" : "0", " ");
    const Obj wheel = scene[ListName(list)];
    // The list's name is captured as a copy, because the parameter is gone by the time a drag
    // arrives.
    wheel.OnDragStart([this, list] {
      List& dragged = lists_[list];
      dragged.drag_y = engine.input.pointer().y;
      dragged.drag_position = dragged.position;
    });
    wheel.OnDrag([this, list] {
      const List& dragged = lists_[list];
      // A wheel spins faster the farther it is pulled, so that a long list is crossed in a few
      // strokes.
      const double pulled = engine.input.pointer().y - dragged.drag_y;
      // Pulling down by 80 gives 80 / 44 * 2 = 3.6, rounded to 4 rows, so a drag begun at position
      // 10 goes to 6. Each move is reckoned from the start of the drag, so rounding does not pile
      // up; abs leaves the direction to the first factor.
      const double rows = pulled / kRowHeight * (1 + std::abs(pulled) / kSpinUp);
      SetPosition(list, dragged.drag_position - static_cast<int>(std::lround(rows)));
    });
    SetPosition(list, 0);
  }

  // The row after the position is the one chosen: the first and last rows are only margins.
  void SetPosition(const std::string& list, int position) {
    List& shown = lists_[list];
    // The clamp needs a list of at least two rows, so Build adds the rows before it calls this.
    shown.position = std::clamp(position, 0, static_cast<int>(shown.rows.size()) - 2);
    for (size_t i = 0; i < shown.rows.size(); ++i) {
      // The row after the position lands on y 0. At position 130, row 130 stands at -44, row 131
      // at 0 and row 132 at 44.
      scene[shown.rows[i]].SetY((static_cast<double>(i) - shown.position - 1) * kRowHeight);
    }
  }

  std::map<std::string, List> lists_;
};

class MyAccount : public PortDialog {
 public:
  explicit MyAccount(PortDialogs& dialogs) : PortDialog(dialogs.session, "myaccount", dialogs) {}

  void Init() override {
    for (const char* key : {"password", "mail", "birthday", "male", "female", "other"}) {
      BindKey(Part("button_") + key, key);
    }
    BindKey(Part("close"), "close");
    for (const char* key : {"terms", "privacy", "information"}) {
      scene["txt_" + Part(key)].OnDown(
          [this, key = std::string(key)] { session.dialogs.ButtonMouseDown(name(), key); });
    }
  }

  void Open(const std::string&) override {
    const Obj name_text = scene["txt_" + Part("name")];
    // Follows the end of the name with a gap of 8: a name at x 100 that is 60 wide puts it at 168.
    scene["txt_" + Part("name_temporary")].SetX(name_text.pos().x + 8 + name_text.draw_width());
    scene["txt_" + Part("password")].Show();
    scene["txt_" + Part("password_value")].Show();
    // Set at each opening, as BirthdayChange hands no date back.
    scene["txt_" + Part("birthday")].SetText("str_myaccount_not_specified");
    LayLinks();
    LayPopup();
    scene["grd_" + Part("sex_choice")].AttachTo(Part("button_") + current_sex);
    session.port.callFuncTimer(
        kAccountInfoDelay, [this] { session.dialogs.DialogWindowShow("system", "account_info"); });
  }

  void ButtonMouseDown(const std::string& key, const std::string&) override {
    if (key == "password") session.dialogs.DialogWindowShow("passwordchange");
    if (key == "mail") session.dialogs.DialogWindowShow("system", "mail_changed");
    if (key == "birthday") session.dialogs.DialogWindowShow("birthdaychange");
    if (key == "male" || key == "female" || key == "other") TryChangeSex(key);
    if (key == "information") TryShowInformation();
    // These two go through the menu's replaceable actions, which OverrideOptions points at the
    // reader.
    if (key == "privacy") session.menu.PolicyDown();
    if (key == "terms") session.menu.TermsDown();
    if (key == "close") Close();
  }

  void Close() override {
    scene["spr_" + Part("back")].SetAlp(0);
    // The flag and the popup are reset together. If the flag stayed true, the first click after
    // reopening would only turn it off and show nothing.
    information_opened_ = false;
    scene["obj_" + Part("popup")].Disable();
    Dialog::Close();
  }

 private:
  void TryChangeSex(const std::string& sex) {
    if (sex == current_sex) return;
    current_sex = sex;
    // The marker moves by changing its parent, so it needs no coordinates for the three buttons.
    scene["grd_" + Part("sex_choice")].AttachTo(Part("button_") + sex);
  }

  void TryShowInformation() {
    information_opened_ = !information_opened_;
    scene["obj_" + Part("popup")].SetEnabled(information_opened_);
  }

  // The terms, a splitter and the policy on one line, underlined as one.
  void LayLinks() {
    const double left = scene["spr_" + Part("terms_icon")].pos().x + 20;
    const Obj terms = scene["txt_" + Part("terms")];
    const Obj privacy = scene["txt_" + Part("privacy")];
    const double wt = terms.draw_width();
    const double wp = privacy.draw_width();
    const double y = scene["spr_" + Part("terms_icon")].pos().y;
    // The terms end at their point and the policy starts at its own, so the input areas lie on
    // opposite sides. With left at 120 and the terms 50 wide, the terms end at 170, the splitter
    // is at 174 and the policy starts at 182.
    terms.SetPos({left + wt, y}).SetInputRect(Rect{-wt, -15, wt, 30});
    scene["txt_" + Part("splitter")].SetPos({left + wt + 4, y});
    privacy.SetPos({left + wt + 8 + 4, y}).SetInputRect(Rect{0, -15, wp, 30});
    // Scale 1 stands for a width of 64. Texts of 50 and 70 with the gap of 12 make 132, so the
    // scale is 2.0625 and the middle lies at 120 + 66 = 186.
    scene["spr_" + Part("terms_sub")]
        .SetScale({(wt + wp + 12) / 64, 1})
        .SetX(left + (wt + wp + 12) / 2);

    const Obj information = scene["txt_" + Part("information")];
    const double wi = information.draw_width();
    const double li = information.pos().x;
    information.SetInputRect(Rect{0, -15, wi, 30});
    scene["spr_" + Part("information_sub")].SetScale({wi / 64, 1}).SetX(li + wi / 2);
  }

  // The popup grows up and to the left of its holder's point.
  void LayPopup() {
    const Vec text = common().GetObjectDrawSize("txt_" + Part("popup"));
    // The margins clear the parchment's carved border on every side.
    constexpr Vec kMargin{36, 28};
    // The frame follows the measured text: 200 by 100 becomes 272 by 156.
    const Vec frame{text.x + 2 * kMargin.x, text.y + 2 * kMargin.y};
    const std::string grid = Part("popup");
    FrameGridSet(scene, grid, {.size = frame, .corner = {40, 40}});
    // Shifted by half its size, the frame has its lower right corner on the holder's point. For
    // 272 by 156 its middle is at -136, -78, and the text below goes to -236, -128, just inside
    // the margins.
    scene["grd_" + grid].SetInputRect(std::nullopt).SetPos({-frame.x / 2, -frame.y / 2});
    scene["txt_" + Part("popup")].SetPos({-frame.x + kMargin.x, -frame.y + kMargin.y});
  }

  // Lives as long as the dialog, so the choice is still marked when the page is opened again.
  std::string current_sex = "male";
  bool information_opened_ = false;
};

}  // namespace

void AddAccountDialogs(PortDialogs& port) {
  Dialogs& dialogs = port.session.dialogs;
  dialogs.Add(std::make_unique<SignIn>(port));
  dialogs.Add(std::make_unique<Forgot>(port));
  // The size and the list are spelled out as types, because make_unique cannot forward bare
  // braces.
  auto reset = std::make_unique<ClosingPage>(port, "resetpassword", Vec{600, 400},
                                             std::vector<std::string>{"send"});
  auto change = std::make_unique<ClosingPage>(port, "passwordchange", Vec{600, 400},
                                              std::vector<std::string>{"ok", "cancel"});
  dialogs.Add(std::move(reset));
  dialogs.Add(std::move(change));
  dialogs.Add(std::make_unique<BirthdayChange>(port));
  dialogs.Add(std::make_unique<MyAccount>(port));
}

void SignInAnswered(PortDialogs& port, const std::string& result) {
  Platform& platform = port.session.engine.platform;
  // A result not named here shows nothing. A failed try gets its own dialog, while a canceled or
  // unknown one leads back to the sign-in.
  if (result == "error") platform.Port("dialog", "show", "try_sign_error");
  if (result == "canceled" || result == "unknown") platform.Port("dialog", "show", "signin");
}

}  // namespace ashenveil
