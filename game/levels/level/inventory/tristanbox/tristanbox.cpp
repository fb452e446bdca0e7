#include "game/levels/level/inventory/late_items.h"

namespace ashenveil {
namespace {

constexpr char kLid[] = "anm_tristanbox_anm";
constexpr char kEye[] = "spr_tristanbox_owleye";
constexpr char kGlass[] = "spr_tristanbox_stainedglasspiece2";
constexpr char kEyeShadow[] = "spr_tristanbox_owleye_sh";
constexpr char kGlassShadow[] = "spr_tristanbox_stainedglasspiece2_sh";

struct Inlay {
  std::string item;
  std::string clip;    // of "anm_tristanbox_anm_<clip>"
  std::string fitted;  // the piece as it lies in the lid
  std::string icon;
};

EventList AllInlays() { return {"use_monogramt", "use_tristanvignette", "use_oliviavignette"}; }

// The lid's own clip draws the three pieces as it lifts.
Effect ClearLid() {
  return All(Delete("anm_tristanbox_anm_t", "anm_tristanbox_anm_tristan",
                    "anm_tristanbox_anm_olivia", "spr_tristanbox_monogram",
                    "spr_tristanbox_tristan_slot", "spr_tristanbox_olivia_slot"),
             Show(kEye, kEyeShadow, kGlass, kGlassShadow));
}

Effect OpenBox() {
  return All(
      ClearLid(), EndPose(kLid, "open_box"),
      Hide("inv_tristanbox_back", "inv_tristanbox_state_1_1", "inv_tristanbox_state_1_2",
           "inv_tristanbox_state_1_3"),
      Show("inv_tristanbox_state_2", "inv_tristanbox_state_2_1", "inv_tristanbox_state_2_2"));
}

// The pieces go in in any order, and the third lifts the lid.
void AddInlay(ComplexItem& box, const Inlay& inlay) {
  EventList others = AllInlays();
  std::erase(others, "use_" + inlay.item);
  const Steps lift_lid = Steps().Do(ClearLid(), Sfx("aud_open_casket")).Play(kLid, "open_box");

  const std::string piece = "anm_tristanbox_anm_" + inlay.clip;
  box.Use(inlay.item)
      .Sound("aud_use_monogramt_tristanbox")
      // The bar's picture takes the piece as soon as it goes in, so it never lags the lid.
      .Begins(Show(inlay.icon))
      .Runs(Steps().Play(piece, inlay.clip).IfDone(others, lift_lid))
      .Leaves(Delete(piece), Show(inlay.fitted, inlay.icon), IfDone(AllInlays(), OpenBox()))
      .Unlocks(IfDone(AllInlays(), Enable(kEye, kGlass)));
}

}  // namespace

void DescribeTristanBox(ComplexItem& box) {
  static constexpr double kGlassTilt = -0.0898;

  AddInlay(box, {"monogramt", "t", "spr_tristanbox_monogram", "inv_tristanbox_state_1_3"});
  AddInlay(box, {"tristanvignette", "tristan", "spr_tristanbox_tristan_slot",
                 "inv_tristanbox_state_1_1"});
  AddInlay(box,
           {"oliviavignette", "olivia", "spr_tristanbox_olivia_slot", "inv_tristanbox_state_1_2"});

  box.Get("owleye").Leaves(Delete(kEyeShadow), Hide("inv_tristanbox_state_2_1"));
  box.Get("stainedglasspiece2")
      .Begins([glass = box.scene[kGlass]] { glass.SetAng(kGlassTilt); })
      .Leaves(Delete(kGlassShadow), Hide("inv_tristanbox_state_2_2"));
}

}  // namespace ashenveil
