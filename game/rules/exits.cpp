#include "game/rules/exits.h"

#include <span>

#include "game/rules/names.h"
#include "game/rules/progress.h"
#include "game/shell/level.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

// Exits as "<from>_<to>": those that pulse from the start, and those that do not.
constexpr const char* kMainPulsing[] = {
    "atmuseum_frontgarden", "atworkshop_watermill",      "breakage_garden",
    "estate_garden",        "frontgarden_atworkshop",    "garden_statuepark",
    "grandhall_atmuseum",   "henriettahouse_entrypoint", "hunterhome_estate",
    "inmill_watermill",     "mansion_entrypoint",        "park_henriettahouse",
    "ruins_park",           "smallhall_grandhall",       "statuepark_atmuseum",
    "statuepark_smallhall", "tradingroom_hunterhome",    "tristanworkshop_atworkshop",
    "watermill_ruins"};
constexpr const char* kMainQuiet[] = {"bearho_hunterhome",
                                      "ericsecrets_mansion",
                                      "fireplaceho_ruins",
                                      "gordonho_hunterhome",
                                      "inpantry_henriettahouse",
                                      "leavesho_garden",
                                      "oldfireplace_grandhall",
                                      "stainedglassho_smallhall",
                                      "statuerepair_inmill",
                                      "aftermuseum_smallhall",
                                      "balance_garden",
                                      "battle_breakage",
                                      "clockmg_mansion",
                                      "hunterpuzzle_estate",
                                      "insects_smallhall",
                                      "medecinemg_henriettahouse",
                                      "music_ruins",
                                      "toworkshop_watermill",
                                      "transform_atmuseum",
                                      "atmuseum_grandhall",
                                      "atmuseum_statuepark",
                                      "atworkshop_frontgarden",
                                      "atworkshop_tristanworkshop",
                                      "entrypoint_mansion",
                                      "entrypoint_henriettahouse",
                                      "estate_hunterhome",
                                      "frontgarden_atmuseum",
                                      "garden_breakage",
                                      "garden_estate",
                                      "grandhall_smallhall",
                                      "henriettahouse_park",
                                      "hunterhome_tradingroom",
                                      "park_ruins",
                                      "ruins_watermill",
                                      "smallhall_statuepark",
                                      "statuepark_garden",
                                      "watermill_atworkshop",
                                      "watermill_inmill"};
constexpr const char* kBonusPulsing[] = {
    "atworkshopext_watermillext", "forestext_atworkshopext", "inmillext_watermillext",
    "margeext_forestext",         "villageext_margeext",     "watermillext_atworkshopext",
    "watermillext_entrypointext", "witchhouseext_margeext",  "workshopext_atworkshopext"};
constexpr const char* kBonusQuiet[] = {
    "commodehoext_entrypointext", "inpantryext_inmillext",   "pharmacyhoext_villageext",
    "vanhoext_margeext",          "puzzleext_watermillext",  "shopmgext_villageext",
    "woodyext_forestext",         "atworkshopext_forestext", "atworkshopext_workshopext",
    "entrypointext_watermillext", "forestext_margeext",      "margeext_villageext",
    "margeext_witchhouseext",     "watermillext_inmillext"};

constexpr double kShortestPulse = 1.5;
constexpr double kPulseOff = 0.1;

constexpr char kMaskTemplate[] = "spr_common_ghomask";
constexpr double kMaskSize = 64;
constexpr double kMaskCover = 0.8;
constexpr double kMaskHeadroom = 100;  // for the sparkles to rise into

void AddExits(std::map<std::string, bool>& list, std::span<const char* const> exits, bool pulsing) {
  for (const std::string exit : exits) list["grm_" + exit + "_focus"] = pulsing;
}

void DropHover(const Obj& object) { object.OnEnter({}).OnLeave({}); }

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

void Exits::Init() {
  session.news.room_entered.Listen([this](const std::string& room) { GrmLightOn(room); });
  AddExits(list_gates_1_, kMainPulsing, true);
  AddExits(list_gates_1_, kMainQuiet, false);
  AddExits(list_gates_2_, kBonusPulsing, true);
  AddExits(list_gates_2_, kBonusQuiet, false);
}

Exits::ExitList& Exits::GetCurListGates() {
  return session.level.id() == LevelId::kLevelExt ? list_gates_2_ : list_gates_1_;
}

void Exits::GrmLightOn(const std::string& room) {
  const std::string prefix = "grm_" + GetObjectName(room) + "_";
  for (const auto& [focus, pulsing] : GetCurListGates()) {
    if (!focus.starts_with(prefix)) continue;
    if (pulsing) StartPulse(scene.Maybe(focus).SetActive(true).Show(), engine.random);
    DropHover(scene.Maybe(prefix + NamePiece(focus, 2)));
  }
}

void Exits::GrmEventLightOn(const std::string& focus) {
  if (!GetCurListGates().contains(focus)) return;
  GetCurListGates()[focus] = true;
  StartPulse(scene.Maybe(focus), engine.random);
}

void Exits::GrmEventLightOff(const std::string& focus) {
  if (!GetCurListGates().contains(focus)) return;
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
