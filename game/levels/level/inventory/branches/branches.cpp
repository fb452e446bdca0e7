/*
 * Using the belt plays the tying clip on the branches and unlocks a hidden pickup, the panicle,
 * which is then taken as the finished item.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeBranches(ComplexItem& twigs) {
  constexpr char kSheaf[] = "anm_branches_anm";
  constexpr char kBroom[] = "spr_branches_panicle";

  twigs.Use("belt")
      .Plays(kSheaf, "use_remen")
      .Leaves(EndPose(kSheaf, "use_remen"), Hide("inv_branches_back"), Show("inv_branches_state"))
      .Unlocks(HiddenPickup(kBroom));

  twigs.Get("panicle").FliesFrom(kSheaf).Begins(Delete(kBroom));
}

}  // namespace ashenveil
