/*
 * Sets up the handbag, which the wire opens: its bar picture moves to the open state and the bird
 * body becomes a pickup, whose taking moves the picture on once more.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeHandy(ComplexItem& handbag) {
  constexpr char kBag[] = "anm_handy_anm";

  handbag.Use("wire")
      .Plays(kBag, "use_wire")
      .Leaves(EndPose(kBag, "use_wire"), Hide("inv_handy_back"), Show("inv_handy_state"))
      .Unlocks(HiddenPickup("spr_handy_birdbody"));

  handbag.Get("birdbody")
      .Begins(FirstFrame(kBag, "end_wire1"))
      .Leaves(Hide("inv_handy_state"), Show("inv_handy_state_2"));
}

}  // namespace ashenveil
