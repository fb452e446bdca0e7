/*
 * Two items open the bottle in a fixed order: the first enables the zone for the corkscrew, and
 * the corkscrew enables the bottle of acid for taking.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeClosedBottle(ComplexItem& bottle) {
  constexpr char kBottle[] = "anm_closedbottle_anm";

  bottle.Use("tristancloset_closedbottle")
      .Plays(kBottle, "use_shawl")
      .Sound("aud_use_tristancloset_closedbottle")
      .Leaves(FirstFrame(kBottle, "use_corkscrew"), Hide("inv_closedbottle_back"),
              Show("inv_closedbottle_state_1"))
      .Unlocks(Enable("gfx_closedbottle_corkscrew_closedbottle_zone"));

  // The animation is deleted at the end, so the cork left in view is a sprite of its own.
  bottle.Use("corkscrew_closedbottle")
      .Plays(kBottle, "use_corkscrew")
      .Sound("aud_use_corkscrew_closedbottle1")
      .Leaves(Delete(kBottle), Show("spr_closedbottle_cork"))
      .Unlocks(Enable("spr_closedbottle_bottleofacid"));

  bottle.Get("bottleofacid");
}

}  // namespace ashenveil
