/*
 * Three clicks unwrap the bundle, and a fourth opens the plan for reading. Closing the plan starts
 * both the end of that click and the pickup of the plan, and the reading event enables the knife
 * and the mill wings beneath. The icon's layers go one by one as the contents are taken.
 */
#include "game/levels/level/inventory/early_items.h"
#include "game/levels/level/inventory/reading.h"

namespace ashenveil {
namespace {

constexpr char kWrapping[] = "anm_collapsedpaper_anim_collapsedpaper";
constexpr char kLyingPlan[] = "spr_collapsedpaper_statuesplane";
constexpr char kOpenPlan[] = "anm_collapsedpaper_anim_collapsedpaper_read_scroll";

// The clicks form a chain: each leaves the animation on the first frame of the following clip and
// enables the zone for the following click, the third one enabling the lying plan as well.
void Unwrapping(ComplexItem& bundle) {
  bundle.Click("clk_collapsedpaper1")
      .Plays(kWrapping, "click1")
      .Leaves(FirstFrame(kWrapping, "click2"), Hide("inv_collapsedpaper_back"),
              Show("inv_collapsedpaper_state_1"))
      .Unlocks(Enable("gfx_collapsedpaper_clk_collapsedpaper2_zone"));

  bundle.Click("clk_collapsedpaper2")
      .Plays(kWrapping, "click2")
      .Leaves(FirstFrame(kWrapping, "click3"), Hide("inv_collapsedpaper_state_1"),
              Show("inv_collapsedpaper_state_2"))
      .Unlocks(Enable("gfx_collapsedpaper_clk_collapsedpaper3_zone"));

  // Four icon layers appear together here. Three of them belong to the contents and go with them:
  // state_4 with the mill wings, state_5 with the knife and state_6 with the plan. The layer
  // state_3 stays.
  bundle.Click("clk_collapsedpaper3")
      .Plays(kWrapping, "click3")
      .Sound("aud_clk_collapsedpaper2_collapsedpaper")
      .Leaves(FirstFrame(kWrapping, "click3_end"), Hide("inv_collapsedpaper_state_2"),
              Show("inv_collapsedpaper_state_3", "inv_collapsedpaper_state_4",
                   "inv_collapsedpaper_state_5", "inv_collapsedpaper_state_6"))
      .Unlocks(Enable("gfx_collapsedpaper_clk_collapsedpaper4_zone", kLyingPlan));
}

// The plan unrolls as it is read, and goes to the bar when it is put down.
void Plan(ComplexItem& bundle) {
  constexpr char kWords[] = "txt_collapsedpaper_plan";
  constexpr double kWordsFade = 0.3;
  // The words are made transparent before the note opens, or they would be seen over the rolled
  // paper. They fade in after the clip and vanish again before the note closes.
  const NoteOptions unrolls = {
      .func_preopen = Doing(bundle, All(FirstFrame(kOpenPlan, "read_scroll"), Alpha(kWords, 0))),
      .func_open =
          Doing(bundle, Locked(Steps().Play(kOpenPlan, "read_scroll").Fade(kWords, 1, kWordsFade))),
      .func_preclose = Doing(bundle, All(Alpha(kWords, 0), RunEvent("clk_collapsedpaper4"),
                                         RunEvent("get_statuesplane")))};

  AddReading(bundle, {.event = "clk_collapsedpaper4",
                      .small = kLyingPlan,
                      .large = "obj_collapsedpaper_letter_big",
                      .note = unrolls})
      .Unlocks(Enable("spr_collapsedpaper_bluntknife", "spr_collapsedpaper_millwings"));

  // No click takes the plan; the note's func_preclose starts this event.
  bundle.Get("statuesplane")
      .ByCodeOnly()
      .FliesFrom(kOpenPlan)
      .Completes({"clk_collapsedpaper4"})  // which ends a tick later, when the plan is gone
      .Leaves(Delete(kLyingPlan), Hide("inv_collapsedpaper_state_6"));
}

}  // namespace

void DescribeCollapsedPaper(ComplexItem& bundle) {
  Unwrapping(bundle);
  Plan(bundle);
  bundle.Get("millwings")
      .Leaves(Delete("spr_collapsedpaper_button_sh"), Hide("inv_collapsedpaper_state_4"));
  bundle.Get("bluntknife")
      .Leaves(Delete("spr_collapsedpaper_knife_sh"), Hide("inv_collapsedpaper_state_5"));
}

}  // namespace ashenveil
