// Creating, choosing and deleting profiles.

#include <algorithm>
#include <cctype>

#include "game/shell/button.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/game.h"
#include "game/shell/menu_actions.h"
#include "game/shell/rule_services.h"

namespace ashenveil {
namespace {

// Creates profiles from a typed name, and lets the player choose or delete one from a list of
// eight slots. The list opens the name window with "add"; notices about the saves open it with
// "new" when there is no current profile. A name that is accepted makes the list read its names
// again, and choosing or deleting a profile goes on to ProfileCheck.
constexpr size_t profiles_count = 8;

std::string ProfileNameTrim(const std::string& text) {
  // Blanks inside the name stay. In "  ANN  " the first letter is at 2 and the last at 4, so 3
  // characters are taken from 2. A text that is empty or all blanks gives an empty name.
  const size_t first = text.find_first_not_of(' ');
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SameIgnoringCase(const std::string& one, const std::string& other) {
  // The letter is taken as unsigned because tolower is undefined for negative values, which a
  // plain char can have outside ASCII.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(one, other, {}, lower, lower);
}

class AddProfileDialog : public Dialog {
 public:
  explicit AddProfileDialog(Session& owner) : Dialog(owner, "addprofile") {}

  void Init() override {
    BindButtons({"left", "center", "right"});
    // Each key is an object named after its letter, so the scene must hold one for every letter
    // from a to z.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      BindKey({letter}, [this, letter] { ButtonTap(letter); });
    }
    BindKey("backspace", [this] { engine.input.KeyPress(kKeyBackspace); });
    Field().On(Slot::kTextEnter, [this] { Down(); });
    session.dialogs.message_rows["emptyfield"] = Notice();
    session.dialogs.message_rows["existprofile"] = Notice();
  }

  // "new" cannot be cancelled: the game has no profile to fall back on. "add" can.
  void Open(const std::string& command) override {
    may_cancel_ = command == "add";
    ButtonsSet(may_cancel_ ? Buttons::kLeftAndRight : Buttons::kCenter);
    const std::string language = session.touch.ios_lang();
    suggestion_ = language == "fr" ? "JOUEUR" : language == "de" ? "SPIELER" : "PLAYER";
    Field().SetRawText(suggestion_);
    scene["wnd_dialog_addprofile_keyboard"].Enable().SetAlp(1);
    engine.input.SetFocus(Field().name());
    WatchTyping();
  }

  void ButtonMouseDown(const std::string& side, const std::string&) override {
    side == "right" ? Close() : Down();
  }

  void Close() override {
    // For "new" this does nothing, which is why Down closes through Dialog::Close instead.
    if (may_cancel_) Dialog::Close();
  }

 private:
  static constexpr size_t kMostTappedLetters = 10;
  static constexpr double kFlashTime = 0.3;
  static constexpr double kFlashGrey = 0.6;
  static constexpr int kProfileCreatedEvent = 5;

  Obj Field() const { return scene["ted_dialog_addprofile"]; }

  void BindKey(const std::string& key, Callback type) {
    const std::string object = "wnd_dialog_addprofile_" + key;
    BindButton(session, {.name = object, .on_press = [this, object, type] {
                           ButtonFadeOn(scene[object]);
                           // The first tap clears the suggested name before its own key is typed,
                           // so backspace empties the whole field too. With suggestion_ emptied
                           // here, WatchTyping finds nothing left to strip and ends.
                           if (!std::exchange(suggestion_, "").empty()) Field().SetRawText("");
                           engine.input.SetFocus(Field().name());
                           type();
                         }});
  }

  static void ButtonFadeOn(const Obj& key) {
    // Greys out and back, red, green and blue alike.
    const Keys flash{{0, Ease::kLinear, 1},
                     {kFlashTime / 2, Ease::kLinear, kFlashGrey},
                     {kFlashTime, Ease::kLinear, 1}};
    for (const Channel channel : {Channel::kColorR, Channel::kColorG, Channel::kColorB}) {
      key.Animate(channel, flash);
    }
  }

  void ButtonTap(char letter) {
    const std::string typed = Field().ShownText();
    // The limit holds for tapped letters only; this check does not see what a real keyboard types.
    if (typed.size() >= kMostTappedLetters) return;
    // The first letter becomes a capital and the rest stay small, so tapping a, n, n gives "Ann".
    engine.input.Type({typed.empty() ? static_cast<char>(std::toupper(letter)) : letter});
  }

  // On a real keyboard too, the first key replaces the suggested name.
  void WatchTyping() {
    DropSuggestionIfEdited();
    // Looks again and again until the suggestion is gone, then stops by itself.
    if (!suggestion_.empty()) Field().After(0, [this] { WatchTyping(); });
  }

  void DropSuggestionIfEdited() {
    const std::string text = Field().ShownText();
    if (suggestion_.empty() || text == suggestion_) return;
    // Keeps only what follows the part shared with the suggestion. "PLAYERx" differs from "PLAYER"
    // at position 6, which leaves "x"; "PLAYE", after a backspace, has nothing beyond the shared
    // part and leaves an empty field.
    const auto edit = std::ranges::mismatch(text, suggestion_).in1;
    Field().SetRawText({edit, text.end()});
    suggestion_.clear();
  }

  void Down() {
    // A key and Enter may both arrive before WatchTyping looks again, so the check is repeated
    // here. An untouched suggestion is kept and counts as a name.
    DropSuggestionIfEdited();
    const std::string name = ProfileNameTrim(Field().ShownText());
    if (name.empty()) return session.dialogs.ShowMessage("emptyfield");
    const auto same = [&name](const std::string& other) { return SameIgnoringCase(name, other); };
    // Case is ignored, so "ann" is refused beside "Ann". AddProfile is tried only when no name
    // matches, and its refusal gives the same message.
    if (std::ranges::any_of(session.game.profiles.names(), same) ||
        !session.game.AddProfile(name)) {
      return session.dialogs.ShowMessage("existprofile");
    }
    // Opened directly so that the list reads the names again and includes the new one.
    session.dialogs.Find("profile")->Open("");
    if (engine.platform.IsPhone()) engine.platform.Analytics(kProfileCreatedEvent, name);
    Dialog::Close();
  }

  std::string suggestion_;  // while the field still shows it
  bool may_cancel_ = false;
};

class ProfileDialog : public Dialog {
 public:
  explicit ProfileDialog(Session& owner) : Dialog(owner, "profile") {}

  void Init() override {
    BindButtons({"left", "center", "right"});
    for (size_t slot = 0; slot < profiles_count; ++slot) {
      BindButton(session,
                 {.name = NameIn(slot).name(), .on_press = [this, slot] { NameDown(slot); }});
    }
    session.dialogs.message_rows["delprofile"] = Question([this] { DelProfile(); });
    for (const char* row : {"corrupt", "nosave", "damaged", "listrebuilt", "listlost"}) {
      // With a current profile the checks go on; without one, the player must first create it.
      session.dialogs.message_rows[row] =
          Notice([this] { profiles().current() ? session.menu.ProfileCheck() : AskForProfile(); });
    }
  }

  void Open(const std::string&) override {
    const std::vector<std::string> names = profiles().names();
    // Puts the choice on the first slot, for when no name below matches the current profile.
    NameDown(0);
    for (size_t slot = 0; slot < profiles_count; ++slot) {
      const bool filled = slot < names.size();
      // An empty slot takes no input, so it cannot be chosen by a press.
      NameIn(slot).SetRawText(filled ? names[slot] : "").SetInput(filled);
      if (filled && names[slot] == profiles().current()) NameDown(slot);
    }
    // With all eight slots filled, the button that adds a profile is greyed and dead.
    const bool has_room = names.size() < profiles_count;
    scene[Part("button_center")].SetInput(has_room).SetColor(has_room ? Color{} : kGreyed);
  }

  void ButtonMouseDown(const std::string& side, const std::string&) override {
    if (side == "left") OkDown();
    if (side == "center") session.dialogs.DialogWindowShow("addprofile", "add");
    if (side == "right") session.dialogs.ShowMessage("delprofile");
  }

 private:
  static constexpr Color kGreyed{0.5, 0.5, 0.5};

  Profiles& profiles() const { return session.game.profiles; }
  Obj NameIn(size_t slot) const {
    // Slots count from 0 and the scene's objects from 1: slot 0 is the object ending in "names_1".
    return scene["txt_" + Part("names_") + std::to_string(slot + 1)];
  }
  std::string Selected() const {
    const std::vector<std::string> names = profiles().names();
    // With no profiles at all, slot 0 is still the chosen one, and the answer is an empty name.
    return current_ < names.size() ? names[current_] : "";
  }
  void AskForProfile() { session.dialogs.DialogWindowShow("addprofile", "new"); }

  void NameDown(size_t slot) {
    current_ = slot;
    scene["spr_dialog_profile_names_focus"].SetPos(NameIn(slot).pos());
  }

  void OkDown() {
    Close();
    session.game.SelectProfile(Selected());
    session.menu.ProfileCheck();
  }

  void DelProfile() {
    session.game.DeleteProfile(Selected());
    session.menu.ProfileCheck();
    // The names have moved up or run out, so the slots and the focus are set afresh.
    Open("");
  }

  size_t current_ = 0;
};

}  // namespace

std::unique_ptr<Dialog> MakeAddProfileDialog(Session& session) {
  return std::make_unique<AddProfileDialog>(session);
}

std::unique_ptr<Dialog> MakeProfileDialog(Session& session) {
  return std::make_unique<ProfileDialog>(session);
}

}  // namespace ashenveil
