/*
 * Makes the open exits of a room pulse and keeps the sparkles of hidden-object gates inside their
 * areas. Init fills list_gates_ from the chapter; entering a room starts the pulses that the list
 * marks, and story events change both the list and the highlight on screen. The masks are separate
 * work that needs the chapter's rooms and hint records.
 */
#include "game/rules/exits.h"

#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr double kShortestPulse = 1.5;
constexpr double kPulseOff = 0.1;

constexpr char kMaskTemplate[] = "spr_common_ghomask";
constexpr double kMaskSize = 64;
constexpr double kMaskCover = 0.8;
constexpr double kMaskHeadroom = 100;  // for the sparkles to rise into

void DropHover(const Obj& object) { object.OnEnter({}).OnLeave({}); }

// Brightens for half a beat, holds for half, fades for half and stays dark for 0.3, then starts
// over. With a beat of 2 seconds these parts end at 1, 2, 3 and 3.6.
void Pulse(const Obj& focus, double beat) {
  focus.Animate(Channel::kAlp,
                {{0, Ease::kLinear, 0},
                 {0.5 * beat, Ease::kLinear, 1},
                 {beat, Ease::kLinear, 1},
                 {1.5 * beat, Ease::kLinear, 0},
                 {1.8 * beat, Ease::kLinear, 0}},
                [focus, beat] { Pulse(focus, beat); });
}

// Each has its own beat, so that neighbours drift apart.
void StartPulse(const Obj& focus, Random& random) {
  DropHover(focus);
  Pulse(focus, kShortestPulse + random.Real());
}

}  // namespace

// The running chapter's list; the story changes which of them pulse.
void Exits::Init() {
  session.news.room_entered.Listen([this](const std::string& room) { GrmLightOn(room); });
  for (const auto& [exit, pulsing] : session.level.chapter().gates.exits) {
    list_gates_[std::string("grm_") + exit + "_focus"] = pulsing;
  }
}

Exits::ExitList& Exits::GetCurListGates() { return list_gates_; }

void Exits::GrmLightOn(const std::string& room) {
  // The closing underscore keeps "grm_hall_" from matching the exits of a room called "hall2".
  const std::string prefix = "grm_" + GetObjectName(room) + "_";
  for (const auto& [focus, pulsing] : GetCurListGates()) {
    if (!focus.starts_with(prefix)) continue;
    if (pulsing) StartPulse(scene.Maybe(focus).SetActive(true).Show(), engine.random);
    // For "grm_hall_attic_focus" this is "grm_hall_attic", the exit itself. It loses its hover
    // handlers whether or not it pulses.
    DropHover(scene.Maybe(prefix + NamePiece(focus, 2)));
  }
}

void Exits::GrmEventLightOn(const std::string& focus) {
  // Without this test the assignment below would add an unknown name to the list.
  if (!GetCurListGates().contains(focus)) return;
  GetCurListGates()[focus] = true;
  StartPulse(scene.Maybe(focus), engine.random);
}

void Exits::GrmEventLightOff(const std::string& focus) {
  if (!GetCurListGates().contains(focus)) return;
  // Cleared in the list too, so that the pulse does not return when the room is next entered.
  GetCurListGates()[focus] = false;
  DropHover(scene.Maybe(focus).FadeTo(0, kPulseOff));
}

void Exits::SetGHOMask() {
  for (const RoomEntry& room : session.level.room_names) {
    if (!room.name.starts_with("ho_")) continue;
    const HintRecord* record = session.progress.FindHint(ReplacePrefix(room.name, "ho_", "win_"));
    if (record) MaskSparkles(scene.Maybe(record->zz_gate));
  }
}

void Exits::MaskSparkles(const Obj& gate) {
  std::optional<Rect> area = gate.props().input_rect;
  if (!area) return;
  // An area at y = 200 with a height of 300 becomes y = 300 with a height of 200. One no taller
  // than the headroom is kept whole, since nothing would be left of it.
  if (area->h > kMaskHeadroom) {
    area->y += kMaskHeadroom;
    area->h -= kMaskHeadroom;
  }
  const std::string mask = ReplacePrefix(gate.name(), "gho_", "spr_") + "_ghomask";
  scene.Copy(kMaskTemplate, mask, gate.name())
      .SetInput(false)
      .SetScale(area->Size() * kMaskCover / kMaskSize)
      .SetPos(area->Centre());
  gate.EmitOver(mask);
}

}  // namespace ashenveil
