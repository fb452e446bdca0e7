// How the player presses things, and deals with what comes up in between.

#include <sstream>

#include "app/words.h"
#include "game/interface/dialog_widget.h"
#include "game/interface/interface.h"
#include "game/rules/locks.h"
#include "game/rules/notes.h"
#include "game/shell/dialogs.h"
#include "tests/playthrough/player.h"

namespace ashenveil {
namespace {

constexpr int kMostAnswers = 300;        // to the dialogs that follow one action
constexpr int kMostPresses = 20000;      // for one event
constexpr int kPressTries = 4;           // a banner in the way leaves by itself
constexpr int kPressesToMidPuzzle = 6;   // when a puzzle is worth a look
constexpr int kLongestVideoWatch = 480;  // quarter seconds

constexpr char kTalk[] = "obj_int_dialog_character_input";
constexpr char kRemark[] = "obj_int_blackbartext_transpanent";
constexpr char kSkipVideo[] = "obj_int_dialog_video_skip";
constexpr char kDeclineTips[] = "obj_int_tutorial_buttons_right";

struct Answer {
  WidgetId dialog;
  const char* button;
};
constexpr Answer kAnswers[] = {
    {InterfaceWidget_Tutorial, "obj_int_tutorial_buttons_left"},
    {InterfaceWidget_Dialog, "obj_dialog_transpanent"},
    {InterfaceWidget_DialogHo, "obj_int_dialog_ho_button"},
    {InterfaceWidget_DialogCharacter, "obj_int_dialog_character_input"},
    {InterfaceWidget_DialogStory, "obj_int_dialog_story_input"},
    {InterfaceWidget_DialogVideo, "obj_int_dialog_video_input"},
};

bool IsPress(std::string_view line) {
  return line.starts_with("click ") || line.starts_with("drag ") || line.starts_with("down ");
}

}  // namespace

Value Player::Command(const std::string& line) {
  Value answer = game_.Try(line);
  if (!answer["ok"].AsBool(true)) Fail("\"" + line + "\": " + answer["error"].AsString());
  return answer;
}

Value Player::Run(const std::string& script) {
  Value last;
  std::istringstream lines(script);
  for (std::string text; std::getline(lines, text);) {
    const std::string line(Trimmed(text));
    if (line.starts_with("settle")) {
      Settle();
    } else if (!line.empty()) {
      last = IsPress(line) ? Press(line) : Command(line);
    }
  }
  return last;
}

Value Player::Press(const std::string& line) {
  const bool was_done = IsDone(event_);
  if (IsHeldUp()) Settle();
  if (!was_done && IsDone(event_)) return {};  // the move before this one has won
  if (before_press) before_press();
  if (++presses_ > kMostPresses) Fail("no end of presses; the last was \"" + line + "\"");
  if (presses_ == kPressesToMidPuzzle && event_.starts_with("win_")) SeeOnce(event_ + "_begun");

  for (int tries = 1; tries < kPressTries; ++tries) {
    if (Value answer = game_.Try(line); answer["ok"].AsBool()) return answer;
    DismissRemark();
    Run("wait 3\n settle");
  }
  return Command(line);
}

bool Player::IsHeldUp() const {
  const Interface& hud = session().interface;
  return session().locks.IsBusy() || hud.DialogIsBusy() || hud.DialogWaitsForPlayer();
}

void Player::Settle() {
  for (int answers = 0; answers < kMostAnswers; ++answers) {
    if (habits_.skips_videos) SkipVideos();
    Command("settle");
    if (!InChapter()) return;
    // A board laid over a talk, such as riddles, waits for its own moves.
    if (!scene()[kTalk].children().empty()) return SeeOnce(Place());
    if (!AnswerDialog() && !CloseNote()) return SeeOnce(Place());
  }
  Fail("a dialog or a note does not go away");
}

bool Player::AnswerDialog() {
  // The banner that the crossbow brings: this player wants no other tale, and closes it.
  if (session().dialogs.IsShown("promovyn")) {
    SeeOnce(event_ + "_promovyn");
    return game_.Try("click but_dialog_promovyn_close\n wait 0.5")["ok"].AsBool();
  }
  for (const auto& [id, button] : kAnswers) {
    const auto* dialog = dynamic_cast<const DialogWidget*>(session().interface.Find(id));
    if (!dialog || !dialog->WaitsForPlayer()) continue;
    const bool is_tip = id == InterfaceWidget_Tutorial;
    if (is_tip) Command("wait 0.5");  // for its arrows, or for another tip that takes its place
    if (!dialog->WaitsForPlayer()) return true;
    SeeOnce(is_tip ? scene()["txt_int_tutorial"].props().text
                   : event_ + "_" + dialog->root().name());
    const std::string pressed = is_tip && !habits_.wants_tips ? kDeclineTips : button;
    if (game_.Try("click " + pressed + "\n wait 0.2")["ok"].AsBool()) return true;
  }
  return false;
}

bool Player::CloseNote() {
  const std::string note = session().notes.NoteOpened();
  if (note.empty()) return false;
  SeeOnce(note);
  Command("click " + note);
  return true;
}

// A remark stays until it is clicked, and takes the clicks meant for what lies beneath it.
void Player::DismissRemark() {
  if (scene().PickAt(scene()[kRemark].ScreenCentre()) != kRemark) return;
  Command(std::string("click ") + kRemark);
}

void Player::SkipVideos() {
  for (int waits = 0; waits < kLongestVideoWatch && InChapter() && IsHeldUp(); ++waits) {
    const Obj skip = scene()[kSkipVideo];
    if (scene().PickAt(skip.ScreenCentre()) == kSkipVideo) {
      game_.Try("click " + skip.name());  // a tip may get in between
    } else if (session().interface.DialogWaitsForPlayer()) {
      return;
    }
    Command("wait 0.25");
  }
}

void Player::See(const std::string& sight) {
  if (on_sight) on_sight(sight);
}

void Player::SeeOnce(const std::string& sight) {
  if (seen_.insert(sight).second) See(sight);
}

}  // namespace ashenveil
