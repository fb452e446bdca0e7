/*
 * Using the crook replaces the coil's animation with the finished crook and cord, enabled for the
 * player to take.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeCord(ComplexItem& rope) {
  constexpr char kCoil[] = "anm_cord_anm";

  rope.Use("crook")
      .Plays(kCoil, "use_rope")
      .Leaves(Delete(kCoil), Hide("inv_cord_back"), Show("inv_cord_st_1"))
      .Unlocks(Enable("spr_cord_crookwithcord"));

  rope.Get("crookwithcord");
}

}  // namespace ashenveil
