#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/widget.h"
#include "game/rules/progress.h"
#include "game/state/saved_state.h"

namespace ashenveil {

inline constexpr char kTutorialQuestion[] = "tutorial_question";

// An arrow, aimed at the middle of an object wherever that lies; or, with no object, standing on
// the box at `at` from its centre.
struct TutorialPointer {
  std::string object;
  double ang = 0;  // at 0 it points up
  double gap = 0;  // from its tip to that middle
  Vec at;
};

// One tip. Its name is a story event, done once the tip has been read; its text is "str_<name>".
struct TutorialStep {
  std::string name;
  EventList due_after;

  Vec pos;                               // of the box
  Direction follows = Direction::kNone;  // the edge of a wide screen that the box keeps to
  std::vector<TutorialPointer> tut_arrows;
  std::string item;  // in the bar: it gets an arrow too

  bool CustomMode::*gamemode_custom = nullptr;  // not shown while this help is switched off
  std::optional<GameMode> gamemodeoff;
  bool special = false;  // it still comes after "Skip basics"
  // It is about the room and the HUD, so it waits until no close-up or board lies over them.
  bool waits_for_room = false;

  // While it is up:
  bool lock = false;          // only its buttons act
  bool lock_widgets = false;  // the menu, map and guide buttons are dead
  bool holds_bar = false;     // a bar that hides itself stays up, as it does for an item
  bool holds_panel = false;   // the notification stays on screen

  // After its OK:
  std::string next;
  std::string completes;
};

std::vector<TutorialStep> MainTutorialSteps();

}  // namespace ashenveil
