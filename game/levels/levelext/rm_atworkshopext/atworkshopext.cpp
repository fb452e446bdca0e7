// The workshop yard in the first snow: the log pile, the workshop door with its bell, the ladder up
// to the loft and the barred path into the forest.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_atworkshopext/ladder_lights.h"
#include "game/rules/hint_effects.h"

namespace ashenveil {
namespace {

constexpr char kButton[] = "anm_workshopdoorext_anm_button";
constexpr char kDoor[] = "anm_workshopdoorext_anm_door";
constexpr char kPanel[] = "obj_ladderext_win_ladderext_zoom";
constexpr char kPuzzleZone[] = "gfx_ladderext_win_ladderext_zone";
constexpr char kRingButton[] = "spr_ladderext_ringbuttonext";
// The workshop door swings open behind the close-up as it flies out; the room is still until then.
constexpr double kDoorFade = 1.0;
// The loft hatch's little door slides down out of its frame.
constexpr Vec kHatchOpen{0, 313};
constexpr double kHatchSlide = 0.6;

// The bell's clips play in front of the door's frame, and settle back behind it.
Steps InFront(const std::string& object, const std::string& clip) {
  return Steps().Do(Layer(object, 10)).Play(object, clip).Do(Layer(object, 5));
}

}  // namespace

class AtWorkshopExt : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    ambience = "aud_atworkshop_env";
    DescribeLogs();
    DescribeWorkshopDoor();
    DescribeLadder();
    DescribeForestPath();
  }

  void DescribeLogs() {
    auto& logs = Zone("logsext");

    logs.Get("corkscrewhandleext")
        .Leaves(
            Delete("spr_logsext_corkscrewhandleext_sh", "spr_atworkshopext_corkscrewhandleext"));
    logs.Use("spadeext")
        .Plays("anm_logsext_anm_rock", "use_spade")
        .Sound("aud_use_spade_atworkshop")
        .Leaves(FirstFrame("anm_logsext_anm_rock", "use_spade1"))
        .Unlocks(Enable("spr_logsext_rockext"));
    logs.Get("rockext").Leaves(Delete("spr_atworkshopext_rock"));
    logs.Use("coneext")
        .Plays("anm_logsext_anm_three", "use_cone")
        .Sound("aud_use_cone_atworkshop")
        .Leaves(FirstFrame("anm_logsext_anm_three", "use_cone1"),
                Delete("spr_atworkshopext_digitalext3"), Show("spr_atworkshopext_cone"))
        .Unlocks(Enable("spr_logsext_digitalext3"));
    logs.Get("digitalext3");
  }

  void DescribeWorkshopDoor() {
    auto& door = Zone("workshopdoorext");

    door.Click("clk_ringbuttonext")
        .Runs(InFront(kButton, "click_ringbutton"))
        .Sound("aud_clk_ringbutton_atworkshop")
        .Leaves(EndPose(kButton, "click_ringbutton"), Delete("spr_atworkshopext_ringbutton_tr"))
        .Unlocks(Enable("gfx_workshopdoorext_springext_zone"));
    door.Use("hexahedronext")
        .Runs(InFront(kDoor, "use_hexahedron"))
        .Sound("aud_use_hexahedron_atworkshop")
        .Leaves(Show("spr_workshopdoorext_girlext_sh"), FirstFrame(kDoor, "end_hexahedron1"),
                Delete("spr_atworkshopext_door"))
        .Unlocks(Enable("spr_workshopdoorext_girlext"));
    door.Get("girlext").Leaves(Delete("spr_workshopdoorext_girlext_sh", "spr_atworkshopext_girl"));
    door.Use("springext")
        .Runs(InFront(kButton, "use_spring"))
        .Sound("aud_use_spring_atworkshop")
        .Leaves(FirstFrame(kButton, "use_ringbutton"))
        .Unlocks(Enable("gfx_workshopdoorext_ringbuttonext_zone"));
    // The bell rings and the close-up goes at once, so that the door is seen to open.
    door.Use("ringbuttonext")
        .Runs(Steps()
                  .Play(kButton, "use_ringbutton")
                  .Do(Show("spr_atworkshopext_ringbutton33tr"), CloseZone(),
                      CrossFade("spr_atworkshopext_close_door_workshop",
                                "spr_atworkshopext_open_door_workshop", kDoorFade))
                  .Wait(kDoorFade))
        .Sound("aud_use_ringbutton_atworkshop")
        .Leaves(EndPose(kButton, "use_ringbutton"), Show("spr_atworkshopext_ringbutton33tr"),
                Delete("spr_atworkshopext_close_door_workshop"),
                Alpha("spr_atworkshopext_open_door_workshop", 1))
        .Unlocks(Gate("grm_atworkshopext_workshopext"));
  }

  void DescribeLadder() {
    auto& ladder = Zone("ladderext");

    ladder.Use("rockext")
        .Plays("anm_ladderext_anm_rock", "use_rock")
        .Sound("aud_use_rock_atworkshop")
        .Leaves(EndPose("anm_ladderext_anm_rock", "use_rock"), Show("spr_atworkshopext_rock_tr"));
    // The lights keep the door of the loft's hatch shut until every pair burns. The panel still
    // opens after the win, for the bell push behind that door.
    ladder.Win(MakeLadderLights(session), {.needs = {"use_rockext"}, .overlay = true})
        .KeepsTarget()
        .Begins(InputOff("obj_ladderext_win_ladderext_mmg_input_root"))
        .Runs(Steps().Move("spr_ladderext_door_mmd", kHatchOpen, kHatchSlide))
        .Sound("aud_win_ladder")
        .Leaves(LadderLightsWon(), Delete("spr_ladderext_door_tr", "spr_ladderext_door_mmd",
                                          "spr_atworkshopext_door_tr"))
        .Unlocks(Enable(kRingButton));
    // Until the bell push is taken, the opened hatch comes up again as the close-up opens, as it
    // was left.
    ladder.OnOpen(IfDone({"win_ladderext"},
                         UnlessDone({"get_ringbuttonext"}, ToggleOverlay("win_ladderext"))));
    // Taken from the open panel, which then closes.
    ladder.Get("ringbuttonext")
        .CustomHint([this] {
          session.hint_effects.HintShowAnm(scene[kPanel].alp() > 0 ? kRingButton : kPuzzleZone);
        })
        .Leaves(Delete(kPuzzleZone, "spr_ladderext_ringbuttonext_tr",
                       "spr_ladderext_ringbuttonext_sh", "spr_atworkshopext_ringbuttonext_tr"))
        .Then(ToggleOverlay("win_ladderext"));
    ladder.Use("ropeext_ladderext")
        .Plays("anm_ladderext_anm_rope", "use_rope")
        .Sound("aud_use_rope_atworkshop")
        .Leaves(Show("gfx_ladderext_claspext2"), EndPose("anm_ladderext_anm_rope", "use_rope"),
                Delete("spr_atworkshopext_claspext2"), Show("spr_atworkshopext_claspext2_1"))
        .Unlocks(HiddenPickup("spr_ladderext_claspext2"));
    ladder.Get("claspext2")
        .Begins(Delete("anm_ladderext_anm_rope"))
        .Leaves(Delete("spr_atworkshopext_claspext2_1"));
  }

  void DescribeForestPath() {
    auto& path = Zone("toforestext");

    path.Use("girlext")
        .Runs(Steps()
                  .Play("anm_toforestext_anm_girl_front", "use_girl")
                  .Play("anm_toforestext_anm_girl", "use_girl1"))
        .Sound("aud_use_girl_atworkshop")
        .Leaves(Show("gfx_toforestext_springext"),
                EndPose("anm_toforestext_anm_girl_front", "use_girl"),
                EndPose("anm_toforestext_anm_girl", "use_girl1"),
                Show("spr_atworkshopext_girlext", "spr_atworkshopext_box",
                     "spr_atworkshopext_springext"))
        .Unlocks(HiddenPickup("spr_toforestext_springext"));
    path.Get("springext")
        .Begins(FirstFrame("anm_toforestext_anm_girl", "use_girl_end"))
        .Leaves(Delete("spr_atworkshopext_springext"));
    path.Use("ropeext_toforestext")
        .Plays("anm_toforestext_anm_rope", "use_rope")
        .Sound("aud_use_rope_atworkshop1")
        .Leaves(Delete("anm_toforestext_anm_rope"))
        .Unlocks(Enable("spr_toforestext_planeext"))
        .Then(RunEvent("get_planeext"));
    path.Get("planeext").Leaves(Delete("spr_atworkshopext_planeext"));
    path.Use("badgeext")
        .Runs(Steps()
                  .Play("anm_toforestext_anm_bage_front", "use_badge")
                  .Play("anm_toforestext_anm_bage", "use_badge1"))
        .Sound("aud_use_badge_atworkshop")
        .Leaves(EndPose("anm_toforestext_anm_bage_front", "use_badge"),
                EndPose("anm_toforestext_anm_bage", "use_badge1"),
                Delete("spr_atworkshopext_barrier_close"),
                Show("spr_atworkshopext_barrier_open", "spr_atworkshopext_badge"))
        .Unlocks(Gate("grm_atworkshopext_forestext"));
  }
};

template struct Made<AtWorkshopExt>;

}  // namespace ashenveil
