// Sallow Marsh: a painted wagon sunk to its axles, a pontoon, and a disc lock on the village path.

#include "engine/preload.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_margeext/puzzles.h"
#include "game/shell/event_queue.h"

namespace ashenveil {
namespace {

constexpr char kVideo[] = "vid_margeext_vid_left_hand_180";
constexpr char kCart[] = "anm_vanext_anm_cart";

}  // namespace

class MargeExt : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    ambience = "aud_marge_env";
    DescribeArrival();
    DescribeWagon();
    DescribeWicket();
    DescribeSwamp();
    DescribePontoon();
  }

  // The film plays as I arrive, and again on a later entry if it was never seen to its end.
  void DescribeArrival() {
    Sights({"reeds", "lights"});
    OnPreOpen(UnlessDone({"clk_firstenterext2"}, [this] { PreloadPictures(engine, kVideo); }));
    Opening().Flow([this] {
      session.progress.SetEventDone("opn_margeext");
      session.queue.CallEventHandler("opn_margeext");
    });
    OnOpen(RunEvent("clk_firstenterext2"));
    Click("clk_firstenterext2")
        .Sound("aud_clk_firstenter2_marge")
        .Runs(Steps().Cutscene(kVideo))
        .Then(Bbt("opn_margeext"), Theme("aud_tention1_mus"));

    Use("bootsext")
        .Plays("anm_margeext_anim_anim_sapogi", "anim_sapogi")
        .Sound("aud_use_boots_marge")
        .Leaves(EndPose("anm_margeext_anim_anim_sapogi", "anim_sapogi"),
                Delete("obj_margeext_click_on_witchhouse"))
        .Unlocks(Gate("grm_margeext_witchhouseext"));
    Idle("obj_margeext_click_on_witchhouse", Bbt("margeext_bog"));
    On("win_vanhoext", Disable("gho_margeext_vanhoext"));
  }

  // The wagon: a wheel to free, a screw and a screwdriver to set it rolling, a chain under its
  // floor, and the knots on its door.
  void DescribeWagon() {
    auto& wagon = Zone("vanext");

    wagon.Click("clk_wheelext")
        .Plays(kCart, "anim_cart")
        .Sound("aud_clk_wheel_marge")
        .Leaves(EndPose(kCart, "anim_cart"), Alpha("spr_margeext_tr_brouken", 1))
        .Unlocks(Enable("gfx_vanext_screwext_zone", "gfx_vanext_traceext_zone",
                        "gfx_vanext_nippersext_zone"));
    wagon.Use("screwext")
        .Runs(Steps().Play(kCart, "anim_wheeldistaff1").Play(kCart, "anim_screw1"))
        .Sound("aud_use_screw_marge")
        .Leaves(EndPose(kCart, "anim_screw1"), Delete("spr_margeext_tr_brouken"))
        .Unlocks(Enable("gfx_vanext_screwdriverext_vanext_zone"));
    // The wagon rolls back up the bank, and the wicket behind it comes into view.
    wagon.Use("screwdriverext_vanext")
        .Runs(Steps()
                  .Play(kCart, "anim_use_screwdriver")
                  .Do(CloseZone())
                  .Wait(0.5)
                  .Play("anm_margeext_anim_anim_kibitka", "anim_kibitka"))
        .Sound("aud_use_screwdriver_marge")
        .Leaves(
            EndPose(kCart, "anim_use_screwdriver"),
            EndPose("anm_margeext_anim_anim_kibitka", "anim_kibitka"),
            [this] {
              scene["gzz_margeext_vanext"].SetPos({945, 355});
            },
            Show("anm_vanext_anm_amulet"), Alpha("anm_vanext_anm_amulet", 1))
        .Unlocks(Enable("gzz_margeext_tovillageext"));
    wagon.Use("nippersext")
        .Plays(kCart, "anim_use_nippers")
        .Sound("aud_use_nippers_marge")
        .Leaves(EndPose(kCart, "anim_use_nippers"))
        .Unlocks(Enable("spr_vanext_chainext"));
    wagon.Get("chainext").Leaves(FirstFrame(kCart, "anim_use_nippers_end"));
    wagon.Use("traceext")
        .Plays("anm_vanext_anm_amulet", "anim_amulet")
        .Sound("aud_use_trace_marge")
        .Leaves(EndPose("anm_vanext_anm_amulet", "anim_amulet"),
                Alpha("spr_margeext_tr_vandooropen", 1))
        .Then(RunEvent("clk_opennetsext"));
    // Over at once: the knots are laid over the door, ready to be walked.
    StoryEvent& nets = wagon.Click("clk_opennetsext").ByCodeOnly();
    nets.Flow([&nets] { nets.Happen(); }).Then(ToggleOverlay("win_vanext"));
    wagon.Win(MakeKnotPuzzle(session), {.needs = {"clk_opennetsext"}, .overlay = true})
        .Runs(Steps()
                  .Do(ToggleOverlay("win_vanext"), CloseZone())
                  .Wait(0.5)
                  .Fade("spr_margeext_tr_openho", 1, 0.4))
        .Silent()
        .Leaves(Alpha("spr_margeext_tr_openho", 1))
        .Unlocks(Enable("gho_margeext_vanhoext"));
  }

  // The wicket to the village: two amulets on a clip, and a lock of six discs.
  void DescribeWicket() {
    static constexpr char kGate[] = "anm_margeext_anim_gate";
    auto& wicket = Zone("tovillageext");
    const EventList parts = {"use_wicketext1", "use_wicketext2"};

    wicket.Use("clipext")
        .Plays("anm_tovillageext_anm_use_clip", "use_clip")
        .Sound("aud_use_clip_marge")
        .Leaves(Delete("anm_tovillageext_anm_use_clip"),
                Show("gfx_tovillageext_wolfext", "gfx_tovillageext_tagext"),
                Alpha("spr_tovillageext_tagext_sh", 0.5), Alpha("spr_tovillageext_wolfext_sh", 0.5))
        .Unlocks(Enable("spr_tovillageext_tagext", "spr_tovillageext_wolfext"));
    wicket.Get("tagext").Leaves(Delete("spr_tovillageext_tagext_sh"));
    wicket.Get("wolfext").Leaves(
        Delete("spr_tovillageext_wolfext_sh", "spr_margeext_tr_amuletwolf"));
    for (const std::string part : {"1", "2"}) {
      const std::string lock = "anm_tovillageext_anm_use_lock" + part;
      wicket.Use("wicketext" + part)
          .Plays(lock, "use_lock" + part)
          .Sound("aud_use_wicket1_marge")
          .Leaves(EndPose(lock, "use_lock" + part),
                  IfDone(parts, Show("spr_margeext_tr_mg"), Alpha("spr_margeext_tr_mg", 1)))
          .Then(IfDone(parts, ToggleOverlay("win_tovillageext")));
    }
    wicket.Win(MakeDiscPuzzle(session), {.needs = parts, .overlay = true})
        .Runs(
            Steps()
                .Do(ToggleOverlay("win_tovillageext"), CloseZone())
                .Wait(0.5)
                .Do(Hide("spr_margeext_tr_door"), Alpha("spr_margeext_tr_opendoor", 1), Show(kGate))
                .Play(kGate, "open"))
        .Silent()
        .Leaves(Delete("spr_margeext_tr_door"), Alpha("spr_margeext_tr_opendoor", 1), Show(kGate),
                EndPose(kGate, "open"))
        .Unlocks(Gate("grm_margeext_villageext"));
  }

  // A package in the black water, out of reach but for a chain with a hook.
  void DescribeSwamp() {
    auto& swamp = Zone("swampext");
    swamp.Use("chainext")
        .Plays("anm_swampext_anm", "use_chainhook")
        .Sound("aud_use_chain_marge")
        .Leaves(FirstFrame("anm_swampext_anm", "end_packageext"),
                [this] {
                  scene["spr_margeext_tr_packageext"].SetPos({290, 480});
                })
        .Unlocks(Enable("spr_swampext_packageext"));
    swamp.Get("packageext").Leaves(Delete("anm_swampext_anm", "spr_margeext_tr_packageext"));
  }

  // The pontoon: a box with a winder's keyhole, and a wicket part bolted under the planks.
  void DescribePontoon() {
    auto& pontoon = Zone("pontoonext");
    const std::string box = "anm_pontoonext_anim_anim_open";
    const std::string bolt = "anm_pontoonext_anim_anim_usegkey";

    pontoon.Use("winderext")
        .Plays(box, "anim_open")
        .Sound("aud_use_winder_marge")
        .Leaves(EndPose(box, "anim_open"), Alpha("spr_margeext_tr_openbox", 1),
                Alpha("spr_margeext_tr_angel", 1), Show("gfx_pontoonext_angelext"))
        .Unlocks(Enable("spr_pontoonext_angelext"));
    pontoon.Get("angelext").Leaves(EndPose(box, "anim_open_end"), Delete("spr_margeext_tr_angel"));
    pontoon.Use("wrenchext")
        .Plays(bolt, "anim_usegkey")
        .Sound("aud_use_wrench_marge")
        .Leaves(EndPose(bolt, "anim_usegkey"))
        .Unlocks(Enable("spr_pontoonext_wicketext2"))
        .Then(RunEvent("get_wicketext2"));
    pontoon.Get("wicketext2").Leaves(Delete(bolt));
  }
};

template struct Made<MargeExt>;

}  // namespace ashenveil
