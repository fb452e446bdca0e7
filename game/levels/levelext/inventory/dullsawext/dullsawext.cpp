#include "game/levels/levelext/inventory/bonus_items.h"

namespace ashenveil {

// The whetstone puts an edge back on Tristan's old bow saw.
void DescribeDullSawExt(ComplexItem& saw) {
  saw.Use("grindstoneext")
      .Plays("anm_dullsawext_anm", "use_stone")
      .Sound("aud_use_grindstone_dullsaw")
      .Leaves(Delete("anm_dullsawext_anm"), Hide("inv_dullsawext_back"),
              Show("inv_dullsawext_st_1"))
      .Unlocks(Enable("spr_dullsawext_sawext"));
  saw.Get("sawext");
}

}  // namespace ashenveil
