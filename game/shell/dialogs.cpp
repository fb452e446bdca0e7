/*
 * Keeps the standard dialogs by name and opens and closes their windows through the HUD's window
 * display. A press travels from the control bound in Dialog to the router in Dialogs, which plays
 * the click and looks up the dialog that is to handle it. The message box has a queue on top:
 * ShowMessage shows a row or lines it up, and AnswerMessage brings up the next.
 */
#include "game/shell/dialogs.h"

#include <algorithm>

#include "game/shell/button.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/frame_grid.h"
#include "game/shell/hud_displays.h"
#include "game/shell/rule_services.h"

namespace ashenveil {
namespace {

std::string WindowOf(const std::string& dialog) { return "wnd_dialog_" + dialog; }

}  // namespace

void Dialog::Close() { session.dialogs.DialogWindowHide(name_); }

// The press handler keeps the dialog's name and not the dialog, so after a replacement under that
// name the press reaches the new one. The button's own sound is off because the router plays the
// click; otherwise it would sound twice.
void Dialog::BindRouted(const std::string& object, const std::string& button,
                        const std::string& param) {
  const std::string label = "txt_" + object;
  BindButton(session, {.name = object,
                       .on_press = [&dialogs = session.dialogs, dialog = name_, button,
                                    param] { dialogs.ButtonMouseDown(dialog, button, param); },
                       .glow = "spr_" + object + "_focus",
                       .label = scene.Exists(label) ? label : "",
                       .sound = ""});
}

void Dialog::BindButtons(std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) BindRouted(Part("button_") + button, button);
}

void Dialog::ButtonsSet(Buttons shown) {
  scene[Part("button_left")].SetEnabled(shown == Buttons::kLeftAndRight);
  scene[Part("button_center")].SetEnabled(shown == Buttons::kCenter);
  scene[Part("button_right")].SetEnabled(shown == Buttons::kLeftAndRight);
}

void Dialog::BindCheck(const std::string& check) {
  // In a dialog "options", a check "music" is the object "dialog_options_music_check", and its
  // press arrives as button "check" with parameter "music".
  BindRouted(Part(check + "_check"), "check", check);
}

void Dialog::SetCheckLight(const std::string& check, bool lit) {
  scene["spr_" + Part(check + "_check_light")].SetAlp(lit ? 1 : 0);
}

void Dialog::SetFrameSize(Vec size) {
  const std::string frame = "dialog_" + name_;
  FrameGridSet(scene, frame, {.size = size, .corner = scene["grd_" + frame].props().grid_corner});
}

void Dialogs::Init() {
  // Has to come first: Add reads the frames from the scene, and BindRouted looks there for the
  // labels.
  scene.Load("assets/shell/dialogs");
  for (const auto make : {MakeMessageBox, MakeConsentDialog, MakeAddProfileDialog,
                          MakeProfileDialog, MakePlayChoiceDialog, MakeGameModeDialog,
                          MakeCustomModeDialog, MakeOptionsDialog, MakeScreenModeNotice}) {
    Add(make(session));
  }

  engine.actions.Add("common.DialogWindowShow", [this](const Value& args) {
    DialogWindowShow(args.At(0).AsString(), args.At(1).AsString());
  });
  engine.actions.Add("common.DialogWindowHide",
                     [this](const Value& args) { DialogWindowHide(args.At(0).AsString()); });
  engine.actions.Add("common.button_click_sound", [this](const Value&) { button_click_sound(); });
}

void Dialogs::Add(std::unique_ptr<Dialog> dialog) {
  // The hit area that the scene gives a frame is also its size.
  const Obj frame = scene.Maybe("grd_dialog_" + dialog->name());
  if (const auto area = frame.props().input_rect) dialog->SetFrameSize(area->Size());
  dialog->Init();
  const std::string name = dialog->name();
  // Destroys an earlier dialog of that name, so a pointer from Find must not be kept across an
  // Add.
  dialogs_[name] = std::move(dialog);
}

Dialog* Dialogs::Find(const std::string& name) const {
  const auto found = dialogs_.find(name);
  return found == dialogs_.end() ? nullptr : found->second.get();
}

void Dialogs::DialogWindowShow(const std::string& name, const std::string& param) {
  if (!Find(name)) return engine.trace.Warning("there is no dialog " + name);
  // The dialog is looked up again when the callback runs, as it may have been replaced by then.
  // Entries are never removed, so the name is still known.
  session.window_display.WindowShow(WindowOf(name), [this, name, param] {
    Find(name)->Open(param);
    for (const Callback& action : after_open_[name]) action();
  });
}

void Dialogs::ShowMessage(const std::string& row) {
  // A box taken away without an answer holds nobody up.
  if (message_shown_ && !IsShown("common")) message_shown_.reset();
  if (message_shown_) {
    // With A on screen, calls for B, B and A leave just one B waiting: the second B is already in
    // line, and A is being shown.
    if (row != message_shown_ &&
        std::ranges::find(messages_waiting_, row) == messages_waiting_.end()) {
      messages_waiting_.push_back(row);
    }
    return;
  }
  message_shown_ = row;
  DialogWindowShow("common", row);
}

void Dialogs::AnswerMessage(const Callback& answer) {
  // Reset before the answer runs, so that a row shown by the answer appears at once instead of
  // joining the queue.
  message_shown_.reset();
  if (answer) answer();
  // If the answer has shown a row, that one goes ahead, and the queue moves on when it is answered
  // in turn.
  if (message_shown_ || messages_waiting_.empty()) return;
  // A copy, since pop_front destroys the element.
  const std::string next = messages_waiting_.front();
  messages_waiting_.pop_front();
  ShowMessage(next);
}

void Dialogs::DialogWindowHide(const std::string& name) {
  session.window_display.WindowHide(WindowOf(name));
}

bool Dialogs::IsShown(const std::string& name) const {
  return scene.Maybe(WindowOf(name)).InLiveTree();
}

void Dialogs::AfterOpen(const std::string& name, Callback action) {
  after_open_[name].push_back(std::move(action));
}

void Dialogs::ButtonMouseDown(const std::string& name, const std::string& button,
                              const std::string& param) {
  if (button != "credits") button_click_sound();
  if (Dialog* dialog = Find(name)) dialog->ButtonMouseDown(button, param);
}

void Dialogs::button_click_sound() { session.sound_desk.SoundSfx(kClickSound); }

}  // namespace ashenveil
