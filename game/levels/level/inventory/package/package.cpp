/*
 * Describes a parcel that is opened in two clicks and then emptied, key half first and map second.
 * The steps form a chain, as each enables the target of the next. One clip serves throughout: a
 * click leaves it on the first frame of what is to be seen next, so click1 ends on click2 and
 * click2 on forestmap.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribePackage(ComplexItem& parcel) {
  constexpr char kParcel[] = "anm_package_anm";

  parcel.Click("clk_openpackage")
      .Plays(kParcel, "click1")
      .Sound("aud_remove_stamp")
      .Leaves(FirstFrame(kParcel, "click2"), Hide("inv_package_back"), Show("inv_package_state0"))
      .Unlocks(Enable("gfx_package_clk_openpackage2_zone"));

  parcel.Click("clk_openpackage2")
      .Plays(kParcel, "click2")
      .Sound("aud_clk_openpackage_package")
      .Leaves(FirstFrame(kParcel, "forestmap"), Hide("inv_package_state0"),
              Show("spr_package_wrapping", "spr_package_keyhalf1_sh", "inv_package_state1",
                   "inv_package_state2"))
      .Unlocks(Enable("spr_package_keyhalf1"));

  // The map lies under the key half, so it becomes a pickup only here.
  parcel.Get("keyhalf1")
      .Leaves(Delete("spr_package_keyhalf1_sh"), Hide("inv_package_state2"))
      .Unlocks(HiddenPickup("spr_package_forestmap"));

  // By now the clip shows nothing but the map.
  parcel.Get("forestmap").FliesFrom(kParcel).Begins(Delete("spr_package_forestmap"));
}

}  // namespace ashenveil
