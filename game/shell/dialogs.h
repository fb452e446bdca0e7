#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// Drives the window "wnd_dialog_<name>".
class Dialog : public Service {
 public:
  Dialog(Session& owner, std::string name) : Service(owner), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Prepares the window: before it appears, and whenever it is opened again while it is up.
  virtual void Open(const std::string& /*param*/) {}
  virtual void ButtonMouseDown(const std::string& /*button*/, const std::string& /*param*/) {}
  // Leaves without choosing anything, as the back key does.
  virtual void Close();

  void SetFrameSize(Vec size);  // of "grd_dialog_<name>"

 protected:
  enum class Buttons { kCenter, kLeftAndRight };

  // "dialog_<name>_<part>". A control's glow is "spr_<control>_focus", its label "txt_<control>".
  std::string Part(const std::string& part) const { return "dialog_" + name_ + "_" + part; }
  // Gives a control its hover effects, and sends its presses through the router.
  void BindRouted(const std::string& object, const std::string& button,
                  const std::string& param = "");
  void BindButtons(std::initializer_list<const char*> buttons);  // "left", "center", ...
  void ButtonsSet(Buttons shown);
  // A check box reports the button "check", with its own name as the parameter.
  void BindCheck(const std::string& check);
  void SetCheckLight(const std::string& check, bool lit);

 private:
  std::string name_;
};

// A message box shows "str_dialog_common_<row>" with up to three buttons.
struct MessageRow {
  struct Button {
    std::string text;  // its label is "str_common_<text>"
    Callback func;     // runs after the box has closed; may be empty
  };
  std::optional<Button> left;
  std::optional<Button> center;
  std::optional<Button> right;
};

// The standard dialogs by name: common (the message box), gdpr, addprofile, profile, playchoice,
// gamemode, gamemode_custom, options and togglescreen.
class Dialogs : public Service {
 public:
  using Service::Service;
  void Init() override;

  void Add(std::unique_ptr<Dialog> dialog);     // initialises it; replaces one of its name
  Dialog* Find(const std::string& name) const;  // null when there is none

  void DialogWindowShow(const std::string& name, const std::string& param = "");
  void DialogWindowHide(const std::string& name);
  bool IsShown(const std::string& name) const;  // until it has flown away
  // Runs after every Open of that dialog.
  void AfterOpen(const std::string& name, Callback action);
  // The router of all dialog buttons: the click sound, then the dialog's own handler.
  void ButtonMouseDown(const std::string& name, const std::string& button,
                       const std::string& param = "");

  std::map<std::string, MessageRow> message_rows;
  // While the message box waits for an answer, a row waits behind it, so that no message goes
  // unread; the same row waits only once.
  void ShowMessage(const std::string& row);
  // For the message box: carries out its answer, which may show a row, or else shows the next one
  // that waits.
  void AnswerMessage(const Callback& answer);

  void button_click_sound();

 private:
  std::map<std::string, std::unique_ptr<Dialog>> dialogs_;
  std::optional<std::string> message_shown_;  // until it is answered
  std::deque<std::string> messages_waiting_;
  std::map<std::string, std::vector<Callback>> after_open_;
};

}  // namespace ashenveil
