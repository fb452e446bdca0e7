/*
 * A click opens the bag, and the three things inside are then taken in a fixed order, because
 * taking one enables the sprite of the next. The bar icon moves from state1 to state4 in step with
 * the heap.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeBag(ComplexItem& pouch) {
  // Seeds and clasp pin are shown but not enabled here, so they can be seen under the camomile
  // before their turn.
  pouch.Click("clk_openbag")
      .Plays("anm_bag_anm", "open")
      .Leaves(FirstFrame("anm_bag_anm", "end_open"), Hide("inv_bag_back"),
              Show("spr_bag_tr_open", "spr_bag_tr_lip", "spr_bag_sh_camomile", "spr_bag_sh_seeds",
                   "spr_bag_sh_clasppin", "inv_bag_state1"))
      .Unlocks(Enable("spr_bag_camomile"), Show("spr_bag_seeds", "spr_bag_clasppin"));

  // They lie in a heap, and come off it from the top.
  pouch.Get("camomile")
      .Leaves(Delete("spr_bag_sh_camomile"), Hide("inv_bag_state1"), Show("inv_bag_state2"))
      .Unlocks(Enable("spr_bag_seeds"));
  pouch.Get("seeds")
      .Leaves(Delete("spr_bag_sh_seeds"), Hide("inv_bag_state2"), Show("inv_bag_state3"))
      .Unlocks(Enable("spr_bag_clasppin"));
  pouch.Get("clasppin")
      .Leaves(Delete("spr_bag_sh_clasppin"), Hide("inv_bag_state3"), Show("inv_bag_state4"));
}

}  // namespace ashenveil
