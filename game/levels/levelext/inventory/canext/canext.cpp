#include "game/levels/levelext/inventory/bonus_items.h"

#include "game/interface/complex_inv/complex_inv.h"
#include "game/interface/interface.h"

namespace ashenveil {

void DescribeCanExt(ComplexItem& can) {
  constexpr char kCan[] = "anm_canext_anm";
  // The lid springs up past the edges of the panel.
  can.session.interface.Find<ComplexInv>()->DisableCropRect("canext");

  can.Use("corkscrewext_canext")
      .Plays(kCan, "use_corkscrew")
      .Sound("aud_use_corkscrew_can")
      .Leaves(FirstFrame(kCan, "clk_mushroom"), Hide("inv_canext_back"), Show("inv_canext_st1"))
      .Unlocks(Enable("gfx_canext_clk_canext_zone"));
  // A click on the mushroom gives it at once.
  can.Click("clk_canext")
      .Plays(kCan, "clk_mushroom")
      .Sound("aud_clk_bank")
      .Leaves(FirstFrame(kCan, "end_mushroom"), Show("gfx_canext_fungusext"))
      .Unlocks(HiddenPickup("spr_canext_fungusext"))
      .Then(RunEvent("get_fungusext"));
  can.Get("fungusext");
}

}  // namespace ashenveil
