/*
 * Describes a sack that opens in two clicks, the rope and then the bag, and gives up two things.
 * The first click enables the zone of the second, and the second enables both pickups at once.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeSac(ComplexItem& sack) {
  constexpr char kSack[] = "anm_sac_anm";

  sack.Click("clk_opensac")
      .Plays(kSack, "click_rope")
      .Sound("aud_clk_opensac_sac1")
      .Leaves(EndPose(kSack, "click_rope"), Hide("inv_sac_back"), Show("inv_sac_state_2"))
      .Unlocks(Enable("gfx_sac_clk_opensac1_zone"));

  sack.Click("clk_opensac1")
      .Plays(kSack, "click_bag1")
      .Sound("aud_clk_opensac_sac2")
      .Leaves(EndPose(kSack, "click_bag1"), Hide("inv_sac_state_2"),
              Show("inv_sac_state_3", "inv_sac_state_3_1", "inv_sac_state_3_2", "spr_sac_rim"))
      .Unlocks(Enable("spr_sac_crossbowpart1", "spr_sac_twig"));

  // The bar picture is layered: each pick-up hides its own layer and leaves inv_sac_state_3
  // standing, so the two can be taken in either order.
  sack.Get("crossbowpart1").Leaves(Hide("inv_sac_state_3_1"));
  sack.Get("twig").Leaves(Hide("inv_sac_state_3_2"));
}

}  // namespace ashenveil
