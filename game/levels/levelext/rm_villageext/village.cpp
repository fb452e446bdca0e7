// Sallowmere, beyond the marsh, where the fever has come too: the pharmacy's drawn lock, the toy
// shop's window, a cellar hatch with three tiles to find and the bins that hide two of them.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_villageext/line_puzzle.h"

namespace ashenveil {
namespace {

constexpr char kFilm[] = "vid_villageext_vid_hands_infection_159";
constexpr char kPharmacyDoor[] = "anm_villageext_anm_door_open";
constexpr char kLock[] = "obj_pharmacyext_win_pharmacyext_nozoom";
constexpr char kPharmacyGate[] = "gho_villageext_pharmacyhoext";
constexpr char kShopGate[] = "gmg_villageext_shopmgext";

}  // namespace

class VillageExt : public Location {
 public:
  VillageExt(Session& owner, std::string name) : Location(owner, std::move(name)) {
    ambience = "aud_village_env";
  }

 private:
  void Describe() override {
    DescribeArrival();
    DescribeHatch();
    DescribeBins();
    DescribePharmacy();
    DescribeShop();
  }

  // The film plays on every entry until it has been seen to its end, or skipped.
  void DescribeArrival() {
    Opening()
        .Sound("aud_clk_firstenter3_village")
        .Runs(Steps().Cutscene(kFilm))
        .Then(RunEvent("clk_firstenterext3"), Theme("aud_danger1_mus"));
    StoryEvent& first = Click("clk_firstenterext3");
    first.Flow([&first] { first.Happen(); })
        .Unlocks(Enable("gzz_villageext_shopext", "gzz_villageext_pharmacyext",
                        "gzz_villageext_boxsext", "gzz_villageext_hatchext"));
  }

  void DescribeHatch() {
    auto& hatch = Zone("hatchext");
    hatch.Get("crowbarext")
        .Leaves(Delete("spr_hatchext_crowbarext_sh", "spr_villageext_crowbarext"))
        .Unlocks(Enable("gfx_hatchext_hieroglyphext1_zone", "gfx_hatchext_hieroglyphext2_zone",
                        "gfx_hatchext_hieroglyphext3_zone"));
    // Each tile opens its own cap; the room's caps are counted another way.
    OpenCap("1", "use_hieriglyph1", "2", "symbolext");
    hatch.Get("symbolext").Leaves(Delete("spr_hatchext_symbolext_sh"));
    OpenCap("2", "use_hieroglyph2", "1", "coinsext");
    hatch.Get("coinsext");
    OpenCap("3", "use_hieriglyph3", "3", "knifeext");
    hatch.Get("knifeext");
  }

  void OpenCap(const std::string& tile, const std::string& clip, const std::string& room_cap,
               const std::string& prize) {
    const std::string cap = "anm_hatchext_anm_" + tile;
    Zone("hatchext")
        .Use("hieroglyphext" + tile)
        .Sound("aud_use_hieroglyph1_village")
        .Runs(Steps().Do(Layer(cap, 6)).Play(cap, clip))
        .Leaves(FirstFrame(cap, "lifted"), Delete("spr_villageext_cap_" + room_cap),
                Alpha("spr_villageext_cap_open_" + room_cap, 1))
        .Unlocks(Enable("spr_hatchext_" + prize));
  }

  void DescribeBins() {
    auto& bins = Zone("boxsext");
    bins.Use("crowbarext")
        .Plays("anm_boxsext_anm_right", "use_claw_hammer")
        .Sound("aud_use_crowbar_village")
        .Leaves(FirstFrame("anm_boxsext_anm_right", "open_cap_b"))
        .Unlocks(Enable("gfx_boxsext_clk_boxesext1_zone"));
    bins.Click("clk_boxesext1")
        .Plays("anm_boxsext_anm_right", "open_cap_b")
        .Sound("aud_clk_metal_cover")
        .Leaves(Delete("anm_boxsext_anm_right", "spr_villageext_trash_cap2"),
                Alpha("spr_villageext_trash_cap2_down", 1), Alpha("spr_boxsext_cap2_down", 1))
        .Unlocks(Enable("spr_boxsext_hieroglyphext1"));
    bins.Get("hieroglyphext1");
    bins.Click("clk_boxesext")
        .Plays("anm_boxsext_anm_left", "open_cap_a")
        .Sound("aud_clk_metal_cover")
        .Leaves(FirstFrame("anm_boxsext_anm_left", "open_cap_a1"),
                Delete("spr_villageext_trash_cap1"))
        .Unlocks(Enable("gfx_boxsext_caneext_zone"));
    bins.Use("caneext")
        .Plays("anm_boxsext_anm_left", "open_cap_a1")
        .Sound("aud_use_cane_village")
        .Leaves(FirstFrame("anm_boxsext_anm_left", "open_cap_a2_end"),
                Show("spr_boxsext_hieroglyphext2_sh"), Alpha("spr_villageext_trash_cap1_down", 1))
        .Unlocks(Enable("spr_boxsext_hieroglyphext2"));
    bins.Get("hieroglyphext2").Leaves(Delete("spr_boxsext_hieroglyphext2_sh"));
  }

  void DescribePharmacy() {
    auto& pharmacy = Zone("pharmacyext");
    // The open door leads into the pharmacy over the close-up's spot, so it waits for the cane on
    // the handle as well as for the lock: the cane is not to be left behind it.
    const Effect open_door = IfDone({"get_caneext", "win_pharmacyext"}, Gate(kPharmacyGate));
    // The cane is worked off the door handle first, and only then flies to the bar.
    pharmacy.Get("caneext")
        .Target("gfx_pharmacyext_caneext")
        .FliesFrom("spr_pharmacyext_caneext")
        .HappensAfter(Steps()
                          .Play("anm_pharmacyext_anm_handle", "take_cane")
                          .Do(Show("spr_pharmacyext_caneext")))
        .Leaves(Delete("spr_villageext_caneext"),
                FirstFrame("anm_pharmacyext_anm_handle", "handle_idle"),
                InputOn("anm_pharmacyext_anm_handle"))
        .Unlocks(open_door);
    pharmacy.Use("symbolext")
        .Plays("anm_pharmacyext_anm_symbol", "use_med_symbol")
        .Sound("aud_use_symbol_village")
        .Leaves(Delete("spr_villageext_mmg_cap_close", "spr_villageext_door"), Show(kPharmacyDoor),
                EndPose("anm_pharmacyext_anm_symbol", "use_med_symbol"), Show(kLock),
                Alpha(kLock, 1), InputOn(kLock));
    pharmacy.Win<LinePuzzle>("pharmacyext", {.needs = {"use_symbolext"}})
        .Sound("reserved/aud_mmg_win")
        .Begins(InputOff(kLock))
        .Leaves(LoopClip(kPharmacyDoor, "door_open_light_static"))
        .Unlocks(open_door)
        .Then(CloseZone());
    On("win_pharmacyhoext", ShutGate(kPharmacyGate));
  }

  void DescribeShop() {
    auto& shop = Zone("shopext");
    shop.Use("coinsext")
        .Plays("anm_shopext_anm_top", "use_coin")
        .Sound("aud_use_coins_village")
        .Leaves(Delete("spr_villageext_toy"), Show("spr_villageext_toy_no_glass"),
                EndPose("anm_shopext_anm_top", "use_coin"))
        .Unlocks(Enable("spr_shopext_piperext"));
    shop.Get("piperext").Leaves(Delete("spr_villageext_toy_no_glass"));
    // The key leads straight into the toy's game, whatever is left in the window.
    shop.Use("woodkeyext")
        .Plays("anm_shopext_anm_bot", "cap_open")
        .Sound("aud_use_woodkey_village")
        .Leaves(EndPose("anm_shopext_anm_bot", "cap_open"), Delete("spr_villageext_toy_cap_close"),
                Show("spr_villageext_toy_cap_open"))
        .Unlocks(Gate(kShopGate))
        .Then(CloseZone(), Enter(kShopGate));
    On("get_canext", ShutGate(kShopGate));
  }
};

template struct Made<VillageExt>;

}  // namespace ashenveil
