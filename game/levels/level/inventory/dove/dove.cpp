/*
 * The dove coos while its close-up is open, until it is given the plan. It then goes over to a
 * second animation, and its wing is picked up from code.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeDove(ComplexItem& dove) {
  constexpr char kWaiting[] = "anm_dove_anim_dove_dove_statik";
  constexpr char kLeaving[] = "anm_dove_anim_dove_anim_use_scroll";
  constexpr char kCooing[] = "aud_dove_env";
  constexpr double kCrossFade = 0.4;

  // The clip waits 0.4 seconds, the length of the cross-fade, so its start is not lost under the
  // waiting dove.
  dove.Use("statuesplane")
      .Runs(Steps()
                .Do(CrossFade(kWaiting, kLeaving, kCrossFade))
                .Wait(kCrossFade)
                .Play(kLeaving, "anim_use_scroll"))
      .Leaves(Delete(kWaiting), EndPose(kLeaving, "anim_use_scroll"), Alpha(kLeaving, 1),
              Show("inv_dove_state_1"))
      .Unlocks(HiddenPickup("spr_dove_dovewing"))
      .Then(RunEvent("get_dovewing"));

  dove.Get("dovewing").Leaves(Delete(kLeaving));

  dove.OnPreOpen(AddAmbience(kCooing, {.until = {"use_statuesplane"}}));
  dove.OnPreClose(RemoveAmbience(kCooing));
}

}  // namespace ashenveil
