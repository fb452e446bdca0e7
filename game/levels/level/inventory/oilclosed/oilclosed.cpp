/*
 * Describes a bottle that the corkscrew opens; the clip is deleted afterwards, the bar shows the
 * uncorked bottle, and the oil can then be taken.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeOilClosed(ComplexItem& bottle) {
  bottle.Use("corkscrew")
      .Plays("anm_oilclosed_anim", "use_corkscrew")
      .Sound("aud_use_corkscrew_entrypoint")
      .Leaves(Delete("anm_oilclosed_anim"), Hide("inv_oilclosed_back"),
              Show("inv_oilclosed_tr1", "spr_oilclosed_cork"))
      .Unlocks(Enable("spr_oilclosed_oil"));

  bottle.Get("oil");
}

}  // namespace ashenveil
