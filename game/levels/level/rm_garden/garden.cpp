// The cliff garden, with the bridge to the Breakage on one side and Gordon's gate on the other.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_garden/mask_tile_puzzle.h"
#include "game/levels/level/rm_garden/slingshot_puzzle.h"
#include "game/rules/remarks.h"
#include "game/rules/sounds.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

constexpr char kEricWaits[] = "vid_tobreakage_vid_erik_tristan_static";
constexpr char kBinding[] = "vid_tobreakage_vid_binding_tristana_143";
constexpr char kCollapse[] = "vid_tobreakage_vid_bridge_destruction_123";
// One animation carries the gate through both uses: "use_chain" for chain2, then "use_hook" for
// crookwithcord.
constexpr char kBridgeGate[] = "anm_tobreakage_anm_gate";
constexpr double kQuickFade = 0.2;
constexpr double kSlowFade = 0.5;

}  // namespace

class Garden : public Location {
 public:
  using Location::Location;

 private:
  // The zones feed one another. The plate gives the cockerel that opens the alcove, the alcove
  // gives chain2, chain2 brings down the bridge, and crookwithcord then leads into the balance
  // game.
  void Describe() override {
    DescribeLawn();
    DescribeBridge();
    DescribePlate();
    DescribeAlcove();
    DescribeMaskGate();
  }

  void DescribeLawn() {
    Sights({"bench", "glow", "roof"});
    // Then runs "get_branches" at once, so the branches go to the player without a click, through
    // the Get below.
    Use("forceps_garden")
        .Plays("anm_garden_anm_use_forceps", "use_forceps")
        .Sound("aud_use_forceps_garden")
        .Leaves(Delete("anm_garden_anm_use_forceps"))
        .Unlocks(Enable("gho_garden_leavesho", "spr_garden_branches"))
        .Then(RunEvent("get_branches"));
    Get("branches");

    On("win_leavesho", Disable("gho_garden_leavesho"));
    // The far figures exist in two versions, because clk_firsttobreakage replaces the free ones
    // with the bound ones. Both are deleted, so neither is left standing.
    On("win_balance", Disable("gmg_garden_balance"),
       Delete("spr_garden_far_figures", "spr_garden_far_figures_bound"));
  }

  void DescribeBridge() {
    auto& bridge = Zone("tobreakage");
    // Eric's idle clip belongs to the stretch between the first click and use_crookwithcord, with
    // delays between 2 and 4. The click's own steps start it by hand, since the zone is already
    // open then.
    session.static_videos.VidStaticInit({.videos = {kEricWaits},
                                         .place = bridge.name(),
                                         .min_delay = 2,
                                         .max_delay = 4,
                                         .span = {{"clk_firsttobreakage"}, {"use_crookwithcord"}}});

    bridge.Click("clk_firsttobreakage")
        .Runs(EricBindsTristan())
        .Silent()
        .Leaves(Delete(kBinding, "spr_tobreakage_erik_tristan_static", "spr_garden_far_figures"),
                Show("spr_tobreakage_gordonvignette_sh", "spr_garden_far_figures_bound"))
        .Unlocks(Enable("spr_tobreakage_gordonvignette", "gfx_tobreakage_chain2_zone"))
        .Then(Bbt("aftertristanwarning"));
    bridge.Get("gordonvignette").Leaves(Delete("spr_tobreakage_gordonvignette_sh"));

    // The gate is left on the first frame of "use_hook", where the crookwithcord clip begins. The
    // fallen bridge and the collapse clip are both deleted, which leaves the gap to be crossed.
    bridge.Use("chain2")
        .Plays(kBridgeGate, "use_chain")
        .Runs(BridgeFalls())
        .Leaves(Show("spr_tobreakage_winder_sh", "spr_garden_chain", "spr_garden_open"),
                FirstFrame(kBridgeGate, "use_hook"),
                Delete(kCollapse, "spr_tobreakage_bridge", "spr_garden_gate", "spr_garden_close"))
        .Unlocks(Enable("spr_tobreakage_winder", "gfx_tobreakage_crookwithcord_zone"))
        .Then(Theme("aud_danger1_mus"), Bbt("after_crack"));
    bridge.Get("winder").Leaves(Delete("spr_tobreakage_winder_sh"));

    // The balance game is enabled under Unlocks and entered under Then, so the player is taken
    // straight in and can also come back to it later.
    bridge.Use("crookwithcord")
        .Plays(kBridgeGate, "use_hook")
        .Leaves(EndPose(kBridgeGate, "use_hook"), Show("spr_garden_handline"))
        .Unlocks(Enable("gmg_garden_balance"))
        .Then(Enter("gmg_garden_balance"));
  }

  Steps EricBindsTristan() {
    const auto threaten = [this] {
      session.remarks.ShowBbt("tobreakage_menace_1", {.bbt_character = "eric",
                                                      .bbt_voice = "aud_binding_tristana_143_voc"});
      session.sounds.SoundVid("aud_binding_tristana_143");
    };
    // The clip fades in fully before the threat and the voice begin. At its end the still picture
    // is exchanged for the waiting loop while the clip still covers both, so the last fade
    // uncovers Eric already moving.
    return Steps()
        .Do(Attach(kBinding, "zz_tobreakage"))
        .Fade(kBinding, 1, kQuickFade)
        .Do(threaten)
        .Video(kBinding)
        .Do(Delete("spr_tobreakage_erik_tristan_static"), PlayStatic(kEricWaits))
        .Fade(kBinding, 0, kSlowFade);
  }

  Steps BridgeFalls() {
    const auto take_over = [this] {
      // The standing bridge goes only when the collapse clip is fully opaque; deleted earlier, it
      // would leave a hole behind a half-transparent picture. The fade is no step of its own, so
      // the clip plays during it.
      scene[kCollapse].FadeTo(1, kQuickFade, Ease::kLinear,
                              [this] { scene["spr_tobreakage_bridge"].Delete(); });
      session.sounds.SoundVid("aud_bridge_destruction_123");
    };
    return Steps()
        .Do(Attach(kCollapse, "zz_tobreakage"), take_over)
        .Video(kCollapse)
        .Fade(kCollapse, 0, kQuickFade);
  }

  void DescribePlate() {
    auto& plate = Zone("plate");

    plate.Use("wrench_plate")
        .Plays("anm_plate_anm", "use_wrench")
        .Sound("aud_use_wrench_garden")
        .Leaves(Show("gfx_plate_cockerel"), EndPose("anm_plate_anm", "use_wrench"))
        .Unlocks(HiddenPickup("spr_plate_cockerel"));
    // The animation was left holding its end pose, so it is removed as the pick-up begins,
    // together with the cockerel it shows.
    plate.Get("cockerel").Begins(Delete("anm_plate_anm")).Leaves(Delete("spr_garden_cockerel"));
  }

  void DescribeAlcove() {
    auto& alcove = Zone("alcove");

    // Two separate threads run through the alcove: cockerel, wrench and fungus on one side,
    // shacksaw and chain2 on the other. The slingshot game is a third, and needs only
    // use_slingshot.
    alcove.Use("cockerel")
        .Plays("anm_alcove_anm_door", "use_cockerel1")
        .Leaves(Delete("anm_alcove_anm_door"),
                Show("spr_garden_open_alcove", "spr_garden_alcove_cage", "spr_alcove_door_open"))
        .Unlocks(Enable("gfx_alcove_wrench_alcove_zone"));
    alcove.Use("wrench_alcove")
        .Plays("anm_alcove_anm_wrench", "use_wrench2")
        .Sound("aud_use_wrench_garden1")
        .Leaves(Delete("anm_alcove_anm_wrench", "spr_garden_alcove_cage"),
                Show("spr_garden_fungus"))
        .Unlocks(Enable("spr_alcove_fungus"));
    alcove.Get("fungus").Leaves(Delete("spr_garden_fungus"));

    alcove.Use("shacksaw")
        .Plays("anm_alcove_anm_chain", "use_shacksaw")
        .Leaves(Delete("anm_alcove_anm_chain", "spr_garden_alcove_chain"))
        .Unlocks(Enable("spr_alcove_chain2"));
    alcove.Get("chain2");

    constexpr char kRange[] = "obj_alcove_win_alcove_nozoom";
    constexpr char kGauge[] = "obj_alcove_mmg_hud";
    // The puzzle hangs its gauge on the frame around the zone, so closing the zone would not take
    // it away. It is detached here by hand.
    alcove.OnClose(Detach(kGauge));
    alcove.Use("slingshot")
        .Runs(Steps().Fade(kRange, 1, kSlowFade))
        .Leaves(Alpha(kRange, 1), InputOn(kRange));
    // Input goes off first, so no shot can be fired into a finished game. StartFade does not wait,
    // so gauge and range fade out together over the same 0.5.
    alcove.Win<SlingshotPuzzle>("alcove", {.needs = {"use_slingshot"}})
        .Begins(InputOff(kRange))
        .Runs(Steps().Do(StartFade(kGauge, 0, kSlowFade)).Fade(kRange, 0, kSlowFade))
        .Silent()
        .Leaves(Delete(kRange, kGauge, "anm_alcove_anm_letter", "spr_garden_alcove_badge"))
        .Unlocks(Enable("spr_alcove_envelope2"));
    alcove.Get("envelope2");
  }

  void DescribeMaskGate() {
    auto& goal = Zone("goal");
    // The puzzle is made before its rule because use_masks needs a pointer to it. The pointer must
    // be taken before the move into Win, which leaves tiles null, and it relies on the puzzle
    // staying alive there.
    auto tiles = std::make_unique<MaskTilePuzzle>(session, "goal");

    goal.Get("belt")
        .Leaves(Delete("spr_goal_belt_sh", "spr_goal_handle_tr", "spr_garden_belt"))
        .Unlocks(Enable("gfx_goal_masks_zone"));
    goal.Use("masks")
        .Plays("anm_goal_anm_gate", "use_masks")
        .Runs(Steps().Do([puzzle = tiles.get()] { puzzle->FlipMasksOnStart(); }))
        .Leaves(EndPose("anm_goal_anm_gate", "use_masks"), Delete("spr_garden_door1close"));
    // The zone closes before the gate swings, because that animation plays in the garden itself
    // and would be hidden behind the zoom.
    goal.Win(std::move(tiles), {.needs = {"use_masks"}, .overlay = true, .opens_itself = true})
        .Runs(Steps().Do(CloseZone()).Play("anm_garden_anm_open_goal", "open_goal"))
        .Leaves(EndPose("anm_garden_anm_open_goal", "open_goal"))
        .Unlocks(Gate("grm_garden_estate"));
  }
};

template struct Made<Garden>;

}  // namespace ashenveil
