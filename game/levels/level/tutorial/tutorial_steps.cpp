/*
 * Supplies the table of tips that MainTutorial looks up by name. Steps are tied together by those
 * names: due_after says which events must come first, next names the tip that follows an OK, and
 * completes marks a second one done along with it. Renaming a step therefore means changing each
 * mention of it, and its text key as well.
 */
#include "game/levels/level/tutorial/tutorial_steps.h"

namespace ashenveil {
namespace {

// Where an arrow points.
constexpr double kLeft = kPi / 2;
// Angles grow anticlockwise from 0, which points up. An arrow stands on the opposite side of its
// target, so one that points down sits above it.
constexpr double kDown = kPi;
// This is 225 degrees, halfway between down at 180 and right at 270.
constexpr double kDownRight = 5 * kPi / 4;
constexpr double kRight = 3 * kPi / 2;

// With the arrow's half length of 42 the centre lies 98 from the button's middle, which at
// kDownRight is about 69 to the left and 69 up.
constexpr double kRoundButtonGap = 56;
constexpr Vec kAboveTheBar{500, 430};

// The notification tips differ only in name. Their arrow has no object, so it stands 300 left of
// the box's centre and 50 above it, pointing up and to the left at about 45 degrees.
TutorialStep NotificationStep(const std::string& name) {
  return {.name = name,
          .due_after = {kTutorialQuestion},
          .pos = {512, 300},
          .tut_arrows = {{.ang = 0.785, .at = {-300, -50}}},
          .special = true,
          .holds_panel = true};
}

}  // namespace

// Names must be unique, since the lookup stops at the first match. Designated fields have to
// follow the order in which TutorialStep declares them.
std::vector<TutorialStep> MainTutorialSteps() {
  // A row without due_after can show as soon as it is offered, provided the question is done.
  // Opening the map early shows tutorial_map2, whose OK also settles tutorial_map1, so the tip
  // about the map's button no longer comes.
  return {
      // The town square.
      {.name = kTutorialQuestion,
       .due_after = {"clk_entrypointfirst"},
       .pos = {500, 300},
       .lock = true,
       .next = "tutorial_zz"},
      {.name = "tutorial_zz",
       .due_after = {kTutorialQuestion},
       .pos = {653, 187},
       .tut_arrows = {{"gzz_entrypoint_foodstore", kLeft, 85}}},
      {.name = "tutorial_get",
       .pos = {400, 190},
       .tut_arrows = {{"spr_foodstore_carrot", kDown, 30}}},
      {.name = "tutorial_use",
       .due_after = {"get_carrot"},
       .pos = kAboveTheBar,
       .item = "inv_carrot"},
      {.name = "tutorial_task",
       .due_after = {"use_carrot"},
       .pos = {467, 381},
       .tut_arrows = {{"obj_int_button_task", kDownRight, 28}},
       .lock_widgets = true,
       .holds_bar = true,
       .next = "tutorial_hint"},
      {.name = "tutorial_hint",
       .due_after = {"tutorial_task"},
       .pos = {580, 440},
       .follows = Direction::kRight,
       .tut_arrows = {{"obj_int_button_hint_button", kDownRight, kRoundButtonGap}},
       .gamemode_custom = &CustomMode::hint},
      {.name = "tutorial_deploy",
       .due_after = {"get_metalrod", "get_brokenram"},
       .pos = kAboveTheBar,
       .item = "inv_brokenram",
       .gamemode_custom = &CustomMode::plus_inv,
       .special = true},
      {.name = "tutorial_navigation",
       .due_after = {"clk_logjamdoor"},
       .pos = {318, 270},
       .tut_arrows = {{"grm_entrypoint_mansion", kRight, 45}}},

      // The mayor's hall.
      {.name = "tutorial_clk",
       .pos = {331, 157},
       .tut_arrows = {{"gfx_mansion_dlg_mansion_robert1_zone", kRight, 60}}},
      {.name = "tutorial_mg",
       .due_after = {"use_portraitpart1", "use_portraitpart2"},
       .pos = {520, 410},
       .follows = Direction::kRight,
       .tut_arrows = {{"obj_int_button_info", kRight, 62},
                      {"obj_int_button_skip_button", kDownRight, kRoundButtonGap}},
       .gamemode_custom = &CustomMode::skip,
       .gamemodeoff = GameMode::kHardcore},
      // The box keeps to the left edge with the map's button, so an arrow below its corner points
      // down at the button.
      {.name = "tutorial_map1",
       .due_after = {"get_shoelace"},
       .pos = {390, 400},
       .follows = Direction::kLeft,
       .tut_arrows = {{.ang = 2.36, .at = {-210, 210}}},
       .waits_for_room = true},
      {.name = "tutorial_map2",
       .due_after = {kTutorialQuestion},
       .pos = {600, 200},
       .completes = "tutorial_map1"},
      {.name = "tutorial_hosparkles",
       .due_after = {"clk_scullkey"},
       .pos = {550, 139},
       .tut_arrows = {{"gho_mansion_ericsecrets", kRight, 55}},
       .gamemode_custom = &CustomMode::sparkle_area,
       .gamemodeoff = GameMode::kHardcore},

      // Later, or at any time.
      {.name = "tutorial_helper",
       .due_after = {"opn_atmuseum", "win_statuerepair"},
       .pos = kAboveTheBar,
       .item = "inv_oliviastatue",
       .special = true},
      NotificationStep("tutorial_ach"),
      NotificationStep("tutorial_coll"),
      NotificationStep("tutorial_morph"),
  };
}

}  // namespace ashenveil
