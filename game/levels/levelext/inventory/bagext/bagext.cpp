/*
 * Registers two amulet uses on the bag, each of which plays its pocket's clip, swaps one inventory
 * picture for another and enables what lies inside. Neither use names the other, so no order
 * between the pockets is set here.
 */
#include "game/levels/levelext/inventory/bonus_items.h"

namespace ashenveil {

void DescribeBagExt(ComplexItem& bag) {
  constexpr char kWolfPocket[] = "anm_bagext_anm_use_amuletwoif";
  constexpr char kDeerPocket[] = "anm_bagext_anm_use_amuletdeer";

  // The wolf's pocket holds the nippers and the unicorn.
  bag.Use("wolfext")
      .Plays(kWolfPocket, "use_amuletwoif")
      .Sound("aud_use_wolf_bag")
      .Leaves(EndPose(kWolfPocket, "use_amuletwoif"), Hide("inv_bagext_cc1"),
              Show("inv_bagext_co1"))
      .Unlocks(Enable("spr_bagext_nippersext", "spr_bagext_unicornext"));
  // Each pickup clears just its own pictures, so whichever of the two is left in the pocket keeps
  // what belongs to it.
  bag.Get("nippersext").Leaves(Delete("spr_bagext_nippersext_sh"), Hide("inv_bagext_nip"));
  bag.Get("unicornext").Leaves(Delete("spr_bagext_unicornext_sh"), Hide("inv_bagext_uni"));

  // The deer's pocket holds the wooden key.
  bag.Use("deerext")
      .Plays(kDeerPocket, "use_amuletdeer")
      .Sound("aud_use_deer_bag")
      .Leaves(EndPose(kDeerPocket, "use_amuletdeer"), Hide("inv_bagext_cc2"),
              Show("inv_bagext_co2"))
      .Unlocks(Enable("spr_bagext_woodkeyext"));
  bag.Get("woodkeyext").Leaves(Delete("spr_bagext_woodkeyext_sh"), Hide("inv_bagext_key"));
}

}  // namespace ashenveil
