// The panel's strip of buttons: the three lists, the step, the options and the hover feedback.
#include <fmt/format.h>

#include <array>

#include "game/developer/panel/cheater.h"
#include "game/session.h"
#include "game/shell/game.h"
#include "game/shell/level.h"
#include "game/shell/pointer_shapes.h"

namespace ashenveil {
namespace {

// These keys are built into object names such as cheater_room_list and spr_cheater_room_back, so a
// new list needs scene objects that follow the same pattern.
constexpr std::array<const char*, 3> kLists{"room", "progress", "execute"};
constexpr char kEngineVersion[] = "1";

}  // namespace

void Cheater::InitButtons() {
  const auto down = [this](const std::string& name, Callback action) {
    scene[name].OnDown(std::move(action));
  };
  // The part and the name are captured by value, because the handlers run long after this method
  // has returned.
  const auto hover = [this](const std::string& name, std::string part, std::string what) {
    scene[name]
        .OnEnter([this, part, what] { ButtonMouseEnter(part, what); })
        .OnLeave([this, part, what] { ButtonMouseLeave(part, what); });
  };
  const auto arrow = [this](const std::string& name) {
    scene[name].OnEnter([this] { engine.display.SetCursor(CURSOR_LEFT); }).OnLeave([this] {
      engine.display.SetCursor(CURSOR_DEFAULT);
    });
  };

  down("cheater_close", [this] { Close(); });
  down("spr_cheater_sound_back", [this] { SoundOnOff(); });
  hover("spr_cheater_sound_back", "sound", "back");
  down("spr_cheater_skip_back", [this] { SkipVideo(); });
  hover("spr_cheater_skip_back", "skip", "back");
  down("spr_cheater_mode_back", [this] { ChangeMode(); });
  hover("spr_cheater_mode_back", "mode", "back");
  down("spr_cheater_progress_back", [this] { ButtonDown("progress"); });
  hover("spr_cheater_progress_back", "progress", "back");
  down("spr_cheater_progress_step", [this] { ProgressStep(); });
  hover("spr_cheater_progress_step", "progress", "step");
  down("spr_cheater_progress_check_back", [this] { ProgressCheckDown(); });
  hover("spr_cheater_progress_check_back", "progress_check", "back");
  // Both lists use the same arrow names, and MoveList gets the direction and the list to move.
  for (const char* type : {"progress", "room"}) {
    const std::string list = type;
    down("obj_cheater_" + list + "_arrow_left", [this, list] { MoveList("left", list); });
    arrow("obj_cheater_" + list + "_arrow_left");
    down("obj_cheater_" + list + "_arrow_right", [this, list] { MoveList("right", list); });
    arrow("obj_cheater_" + list + "_arrow_right");
  }
  down("spr_cheater_room_back", [this] { ButtonDown("room"); });
  hover("spr_cheater_room_back", "room", "back");
  down("spr_cheater_execute_back", [this] { ButtonDown("execute"); });
  hover("spr_cheater_execute_back", "execute", "back");
  down("spr_cheater_console_clear", [this] { ConsoleClearDown(); });
  hover("spr_cheater_console_clear", "console", "clear");
  down("spr_cheater_console_keyboard", [this] { KeyboardButtonDown(); });
  // Wired by hand rather than through the hover helper: this button rests at a red of 0.9, while
  // ButtonMouseLeave would give 1 to a name other than "back".
  scene["spr_cheater_console_keyboard"]
      .OnEnter([this] {
        engine.display.SetCursor(CURSOR_HAND);
        scene["spr_cheater_console_keyboard"].Set(Channel::kColorR, {0, 0});
      })
      .OnLeave([this] {
        engine.display.SetCursor(CURSOR_DEFAULT);
        scene["spr_cheater_console_keyboard"].Set(Channel::kColorR, {0.9, 0.9});
      });
  // Enter in the console field and Enter in the review field end in the same method, which has to
  // serve both.
  scene["ted_cheater_execute"].On(Slot::kTextEnter, [this] { ReviewTextEditingDone(); });
  scene["ted_cheater_default_review_field_text"].On(Slot::kTextEnter,
                                                    [this] { ReviewTextEditingDone(); });
  down("obj_cheater_default_review_field", [this] { ReviewMark(); });
}

void Cheater::ButDown() {
  const std::string project = session.game.version();
  scene["txt_cheater_current_version"].SetRawText(
      fmt::format("ver: {} / {}", kEngineVersion, project.empty() ? "unknown" : project));
  // Flips the frame counter: it is switched on if its timer stands still and off if it runs, so
  // calling this method twice restores the earlier state.
  ShowFPS(!scene["tmr_cheater_fps"].IsTimerRunning());
  // The menu has no chapter, so the progress and room buttons are hidden there and take no input;
  // the console button stays.
  const bool in_chapter = !session.level.is_inmenunow();
  scene["cheater_progress"].SetInput(in_chapter).SetVisible(in_chapter);
  scene["cheater_room"].SetInput(in_chapter).SetVisible(in_chapter);
  scene["cheater_execute"].SetInput(true).SetVisible(true);
}

// Works as a toggle for the selected list and closes the others. Pressing "room" while the
// progress list is open shows the rooms and hides the progress; pressing "room" again hides the
// rooms too.
void Cheater::ButtonDown(const std::string& selected) {
  for (const char* key : kLists) {
    const std::string list = std::string("cheater_") + key + "_list";
    // Reads the visibility before it is changed below; the order is what makes a second press
    // close the list.
    const bool on = key == selected && !scene[list].visible();
    if (key == selected) {
      // The close area takes input only while the selected list is open, so it does not catch
      // clicks meant for the game.
      scene["cheater_close"].SetInput(on);
      // The list is filled before it is made visible, and only when it opens, so it shows the
      // present state.
      if (on && selected == "room") ShowRooms();
      if (on && selected == "progress") ShowProgress();
      if (on && selected == "execute") engine.trace.Info("ShowConsole");
    }
    scene[list].SetVisible(on).SetInput(on).Set(Channel::kColorG, {on ? 1.0 : 0.0, on ? 1.0 : 0.0});
    scene[std::string("spr_cheater_") + key + "_back"].Set(Channel::kColorB,
                                                           {on ? 0.0 : 1.0, on ? 0.0 : 1.0});
  }
}

void Cheater::Close() {
  for (const char* key : kLists) {
    // Pressing the button of an open list closes it. One is enough, since ButtonDown leaves at
    // most one list open; with none open nothing happens.
    if (scene[std::string("cheater_") + key + "_list"].visible()) return ButtonDown(key);
  }
}

void Cheater::ButtonMouseEnter(const std::string& part, const std::string& name) {
  engine.display.SetCursor(CURSOR_HAND);
  scene["spr_cheater_" + part + "_" + name].Set(Channel::kColorR, {0, 0});
}

void Cheater::ButtonMouseLeave(const std::string& part, const std::string& name) {
  engine.display.SetCursor(CURSOR_DEFAULT);
  // The resting red must match the part: 0.9 for a "back", 1 for others such as "step" and
  // "clear".
  const double red = name == "back" ? 0.9 : 1;
  scene["spr_cheater_" + part + "_" + name].Set(Channel::kColorR, {red, red});
}

// The backs are two units high, so their vertical scale is their height in the field.
void Cheater::HeightChange() {
  // The other positions follow from this height: at 10 the lists start at 20 and the lower buttons
  // sit at -20, at 30 they are at 40 and -40.
  const double h = is_ipad ? 30 : 10;
  for (const char* key : kLists) {
    const std::string list = key;
    const Obj back = scene["spr_cheater_" + list + "_back"];
    back.SetScale({back.scale().x, h});
    scene["cheater_" + list + "_back"].SetY(h);
    scene["cheater_" + list + "_list"].SetY(h + 10);
  }
  for (const char* name : {"progress_check", "console_clear", "console_keyboard"}) {
    const Obj back = scene[std::string("spr_cheater_") + name];
    back.SetScale({back.scale().x, h});
    scene[std::string("cheater_") + name].SetY(-h - 10);
  }
  const Obj top = scene["spr_cheater_but"];
  top.SetScale({top.scale().x, h}).SetY(h);
  // The inverse of the scale given to the top back: at a height of 10 the text gets 0.1, and the
  // two multiply to 1.
  scene["txt_cheater_but"].SetScale({1, 1 / h});
  scene["cheater_buttons"].SetY(h - 10);
}

}  // namespace ashenveil
