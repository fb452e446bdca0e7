#pragma once

#include <string>

#include "engine/callback.h"

namespace ashenveil {

// The `room` of every action inside a complex item's close-up.
inline constexpr char kComplexRoom[] = "inv_complex_inv";

enum class HintType { kGet, kUse, kClick, kWin };

// How the player completes a story event. Fields that don't apply are empty.
struct HintRecord {
  HintType type = HintType::kClick;
  std::string room;       // the location where it happens, or whose gate leads to it
  std::string zz;         // the close-up, scene, mini-game or complex item that holds it
  std::string zz_gate;    // the object that opens `zz`
  std::string use_place;  // what to click or to drop the item on
  std::string get_obj;    // what to pick up
  std::string inv_obj;    // the item to drop
  Callback customhint;    // shows the hint in place of the standard pointer
  Callback run;           // the event's function: plays it live, as a drop or a click does
};

}  // namespace ashenveil
