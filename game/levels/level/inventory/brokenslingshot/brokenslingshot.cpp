/*
 * Using the elastic replaces the fork's animation with the finished slingshot, which is enabled
 * for taking.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeBrokenSlingshot(ComplexItem& fork) {
  constexpr char kFork[] = "anm_brokenslingshot_anm";

  fork.Use("elastic")
      .Plays(kFork, "use_rezinka")
      .Leaves(Delete(kFork), Hide("inv_brokenslingshot_back"), Show("inv_brokenslingshot_state"))
      .Unlocks(Enable("spr_brokenslingshot_slingshot"));

  fork.Get("slingshot");
}

}  // namespace ashenveil
