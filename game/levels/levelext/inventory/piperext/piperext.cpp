/*
 * Chains two clicks on the toy: the first enables the zone for the second, and the second enables
 * the tube and starts its pickup itself.
 */
#include "game/levels/levelext/inventory/bonus_items.h"

namespace ashenveil {

void DescribePiperExt(ComplexItem& piper) {
  constexpr char kPiper[] = "anm_piperext_anm";

  piper.Click("clk_openpiperext1")
      .Plays(kPiper, "click_hand")
      .Sound("aud_clk_openpiper1_piper")
      .Leaves(EndPose(kPiper, "click_hand"), Hide("inv_piperext_back"), Show("inv_piperext_st1"))
      .Unlocks(Enable("gfx_piperext_clk_openpiperext2_zone"));
  // The second lift lets the tube drop into the hand at once.
  piper.Click("clk_openpiperext2")
      .Plays(kPiper, "click_hand1")
      .Sound("aud_clk_openpiper2_piper")
      .Leaves(FirstFrame(kPiper, "end_hand1"))
      .Unlocks(Enable("spr_piperext_tubeext"))
      .Then(RunEvent("get_tubeext"));
  // Declared although it leaves nothing behind, because the second click runs this pickup by its
  // event name.
  piper.Get("tubeext");
}

}  // namespace ashenveil
