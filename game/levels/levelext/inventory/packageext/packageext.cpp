/*
 * One click plays two clips in a row and enables the chisel, whose pickup then removes the sprite
 * that was shown along with it when the parcel opened.
 */
#include "game/levels/levelext/inventory/bonus_items.h"

namespace ashenveil {

void DescribePackageExt(ComplexItem& parcel) {
  constexpr char kParcel[] = "anm_packageext_anm_click_open";

  parcel.Click("clk_openpackageext1")
      .Runs(Steps().Play(kParcel, "click_open1").Play(kParcel, "click_open2"))
      .Sound("aud_clk_openpackage1_package")
      .Leaves(
          FirstFrame(kParcel, "end_bundle"), Hide("inv_packageext_back"),
          Show("inv_packageext_st1", "spr_packageext_bundle_c_tr", "spr_packageext_chiselext_sh"))
      .Unlocks(Enable("spr_packageext_chiselext"));
  parcel.Get("chiselext").Leaves(Delete("spr_packageext_chiselext_sh"));
}

}  // namespace ashenveil
