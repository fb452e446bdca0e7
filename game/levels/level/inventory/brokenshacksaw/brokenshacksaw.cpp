/*
 * Fitting the missing part plays the mending clip and unlocks a hidden pickup. Taking the saw
 * deletes that sprite as the event begins.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeBrokenShacksaw(ComplexItem& saw) {
  constexpr char kFrame[] = "anm_brokenshacksaw_anm";
  constexpr char kMended[] = "spr_brokenshacksaw_shacksaw";

  saw.Use("shacksawpart")
      .Plays(kFrame, "use_handle")
      .Leaves(EndPose(kFrame, "use_handle"), Hide("inv_brokenshacksaw_back"),
              Show("inv_brokenshacksaw_state"))
      .Unlocks(HiddenPickup(kMended));

  saw.Get("shacksaw").FliesFrom(kFrame).Begins(Delete(kMended));
}

}  // namespace ashenveil
