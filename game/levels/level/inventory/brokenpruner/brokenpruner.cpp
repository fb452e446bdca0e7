/*
 * The missing part is fitted before the spring, whose zone it enables. The spring replaces the
 * animation with the mended pruner, which then waits to be taken.
 */
#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {

void DescribeBrokenPruner(ComplexItem& pruner) {
  constexpr char kHalves[] = "anm_brokenpruner_anm";

  pruner.Use("prunerpart")
      .Plays(kHalves, "use_prunerpart")
      .Leaves(EndPose(kHalves, "use_prunerpart"), Hide("inv_brokenpruner_back"),
              Show("inv_brokenpruner_tr1"))
      .Unlocks(Enable("gfx_brokenpruner_springpruner_zone"));

  pruner.Use("springpruner")
      .Plays(kHalves, "use_springpruner")
      .Leaves(Delete(kHalves))
      .Unlocks(Enable("spr_brokenpruner_pruner"));

  pruner.Get("pruner");
}

}  // namespace ashenveil
