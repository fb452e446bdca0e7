// The museum's great hall. Eric holds Tristan behind the dial door.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_grandhall/dial.h"

namespace ashenveil {
namespace {

// The dial's win plays this clip and keeps its last frame, while OnPreOpen can put the same object
// back on its first.
constexpr char kDoor[] = "anm_grandhall_anim_grandhall_open_door";
constexpr char kHatch[] = "anm_tosmallhall_anim_door";
constexpr char kEricLured[] = "use_oliviastatuewithbells";
constexpr double kNewFace = 0;  // a speaker's face changes at once, never showing two heads

}  // namespace

// The close-up "tosmallhall" is described in three places that form one chain. The two angels open
// the hatch and free the brooch; the cypher enables the zone for the loupe; and "use_loupe" is
// what the dial needs before it can be played.
class GrandHall : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"canoe", "globe"});
    DescribeAwning();
    DescribeCanvas();
    DescribeVoyager();
    // The numbers cross: angelfigurine1 goes into slot angel_2 and angelfigurine2 into angel_1, so
    // a slot can't be worked out from its item. Each call also names the other figurine, whose use
    // decides whether the hatch opens.
    DescribeAngel("angelfigurine1", "angel_2", "angelfigurine2");
    DescribeAngel("angelfigurine2", "angel_1", "angelfigurine1");
    DescribeLock();
    DescribeDial();
  }

  void DescribeAwning() {
    auto& awning = Zone("awning");
    awning.Idle("obj_awning_pivot", Bbt("grandhall_tongs"));

    // The tongs fly to the bar only once they have been worked loose.
    awning.Get("forceps")
        .HappensAfter(Steps().Play("anm_awning_anm", "forceps").Do(Alpha("spr_awning_forceps", 1)))
        .Leaves(FirstFrame("anm_awning_anm", "skin_hol1"), InputOff("obj_awning_pivot"),
                Delete("spr_grandhall_forceps"))
        .Unlocks(Enable("gfx_awning_pruner_awning_zone"));

    // The zone for this tool is enabled by taking the forceps above, so the tongs have to go
    // first. The cut then opens the gate that win_oldfireplace shuts again.
    awning.Use("pruner_awning")
        .Plays("anm_awning_anm", "skin")
        .Sound("aud_use_pruner_awning")
        .Leaves(Delete("spr_grandhall_zz_zebra"), Show("spr_grandhall_zz_zebra_cut"))
        .Unlocks(Gate("gho_grandhall_oldfireplace"));
    On("win_oldfireplace", ShutGate("gho_grandhall_oldfireplace"));
  }

  void DescribeCanvas() {
    // Applied twice: in the run before CloseZone, so that the hall already shows the window when
    // the close-up goes, and again in Leaves as the lasting result.
    const Effect uncover =
        All(Show("spr_grandhall_trr", "spr_aborigine_trr"), Alpha("spr_grandhall_window", 1),
            Delete("spr_grandhall_holst", "spr_aborigine_holst"));
    Zone("canvas")
        .Use("pruner_canvas")
        .Runs(Steps()
                  .Play("anm_canvas_anim_canvas", "use_pruner")
                  .Do(uncover, CloseZone())
                  .Wait(0.5)
                  .Do(Voice("aud_peeping_voc"), Soundtrack("aud_peeping"))
                  .Cutscene("vid_grandhall_vid_peeping"))
        .Sound("aud_use_pruner_canvas")
        .Leaves(uncover, ShutGate("gzz_grandhall_canvas"),
                EndPose("anm_canvas_anim_canvas", "use_pruner"),
                InputOn("obj_grandhall_window_idle"))
        .LeadsTo("dlg_grandhall_oliviastatue2");

    // ByCodeOnly fits the way in: the talk follows from LeadsTo on the canvas above. Its end
    // enables the zone at the museum for the statue with bells, the item whose use kEricLured
    // names.
    Talk({.name = "oliviastatue2",
          .phrases = 3,
          .voices = {"aud_olivia_3_voc", "aud_olivia_4_voc"},
          .cues = {{1, Bbt("after_oliviastatue2")},
                   {2, CrossFade("anm_grandhall_oliviastatue2", "anm_grandhall_oliviastatue2_sly",
                                 kNewFace)}}})
        .ByCodeOnly()
        .Unlocks(Enable("gfx_atmuseum_oliviastatuewithbells_zone"));

    // The window takes input only after the canvas has been cut, through InputOn above, and goes
    // for good after dlg_smallhall_tristan3.
    Idle("obj_grandhall_window_idle", Bbt("grandhall_window"));
    On("dlg_smallhall_tristan3", Delete("obj_grandhall_window_idle"));
  }

  void DescribeVoyager() {
    constexpr char kHand[] = "anm_aborigine_anm_aborigine_use_ring";
    constexpr char kBag[] = "anm_aborigine_anm_aborigine_use_amulet";
    auto& voyager = Zone("aborigine");
    voyager.Idle("spr_aborigine_trash", Bbt("grandhall_shells"));

    // The hand is drawn both in the hall and in the canvas close-up, so each swap names both. The
    // bone is enabled first and then taken at once by running get_bone, the event of the Get
    // below.
    voyager.Use("localring")
        .Plays(kHand, "use_ring")
        .Leaves(EndPose(kHand, "use_ring_end"),
                Show("spr_grandhall_open_hand", "spr_canvas_open_hand"),
                Delete("spr_grandhall_close_hand", "spr_grandhall_bone", "spr_canvas_close_hand",
                       "spr_canvas_bone"))
        .Unlocks(Enable("spr_aborigine_bone"))
        .Then(RunEvent("get_bone"));
    voyager.Get("bone");

    // The bells and the clasp each have a sprite in the hall and one in the close-up. This use
    // brings up the hall's pair and enables the close-up's pair; each Get then deletes the hall's
    // copy of what it took.
    voyager.Use("brooch")
        .Plays(kBag, "use_amulet")
        .Leaves(EndPose(kBag, "use_amulet_end"), Enable("spr_aborigine_trash"),
                Delete("spr_grandhall_bagclose"), Alpha("spr_grandhall_bagopen", 1),
                Alpha("spr_grandhall_bells", 1), Alpha("spr_grandhall_rubyclasp", 1))
        .Unlocks(Enable("spr_aborigine_bells", "spr_aborigine_rubyclasp"));
    voyager.Get("bells").Leaves(Delete("spr_grandhall_bells"));
    voyager.Get("rubyclasp").Leaves(Delete("spr_grandhall_rubyclasp"));
  }

  // Whichever angel comes second opens the hatch between them.
  void DescribeAngel(const std::string& angel, const std::string& slot, const std::string& other) {
    // For slot "angel_2" the object is "anm_tosmallhall_anim_anim_angel_2" and its clip
    // "anim_angel_2", so the slot's name must match both.
    const std::string niche = "anm_tosmallhall_anim_anim_" + slot;
    const std::string other_placed = "use_" + other;
    // The run asks only for the other angel, as this one is just being placed, but the lasting
    // results ask for both. With angelfigurine2 already in, using angelfigurine1 goes on to open
    // the hatch; as the first of the two it only fills its niche.
    const EventList both{"use_" + angel, other_placed};
    const Effect clear_niches =
        Delete("anm_tosmallhall_anim_anim_angel_1", "anm_tosmallhall_anim_anim_angel_2");
    const Steps open_hatch =
        Steps().Do(clear_niches, Sfx("aud_open_safe")).Play(kHatch, "anim_door_open");

    // Leaves lists the result for a single angel first, and the IfDone after it then clears both
    // niches and swaps the hatch sprites. One description thus serves either order.
    Zone("tosmallhall")
        .Use(angel)
        .Plays(niche, "anim_" + slot)
        .Runs(Steps().IfDone({other_placed}, open_hatch))
        .Sound("aud_use_angelfigurine1_grandhall")
        .Leaves(EndPose(niche, "anim_" + slot), Alpha("spr_grandhall_" + slot, 1),
                IfDone(both, clear_niches, EndPose(kHatch, "anim_door_open"),
                       Delete("spr_grandhall_angel_1", "spr_grandhall_angel_2"),
                       Alpha("spr_grandhall_close_zz", 0), Alpha("spr_grandhall_open_zz", 1),
                       Show("spr_tosmallhall_brooch_shadow", "spr_grandhall_brooch")))
        .Unlocks(IfDone(both, Enable("spr_tosmallhall_brooch")));
  }

  void DescribeLock() {
    constexpr char kCypher[] = "anm_tosmallhall_anim_cypher";
    constexpr char kLoupe[] = "anm_tosmallhall_anim_anim_use_magnifier";
    auto& lock = Zone("tosmallhall");

    lock.Get("brooch").Leaves(Delete("spr_tosmallhall_brooch_shadow", "spr_grandhall_brooch"));
    lock.Use("cypher")
        .Plays(kCypher, "anim_use_shifr")
        .Leaves(EndPose(kCypher, "anim_use_shifr"), Alpha("spr_grandhall_shifr", 1))
        .Unlocks(Enable("gfx_tosmallhall_loupe_zone"));
    // The cypher left its end pose on show, and the loupe's clip takes its place, so the old
    // object is deleted before the clip starts.
    lock.Use("loupe")
        .Begins(Delete(kCypher))
        .Plays(kLoupe, "anim_use_magnifier")
        .Leaves(EndPose(kLoupe, "anim_use_magnifier"), Alpha("spr_grandhall_magnifer", 1));
  }

  // The way in needs both the dial and Olivia's bells; the museum steps open it when she is last.
  void DescribeDial() {
    // These are the sprites that the cypher, the loupe and the hatch left on the door in the hall.
    // They must go as it swings open. The array is static, so both lambdas can read it without
    // capturing it.
    static constexpr const char* kOnDoor[] = {"spr_grandhall_shifr", "spr_grandhall_magnifer",
                                              "spr_grandhall_open_zz"};
    const auto fade_lock = [this] {
      for (const char* piece : kOnDoor) scene[piece].FadeTo(0, 0.3);
    };
    const auto remove_lock = [this] {
      for (const char* piece : kOnDoor) scene[piece].Delete();
    };
    // The fade takes 0.3 seconds and runs on under the door's clip; the pieces are deleted in
    // Leaves. The idle object is enabled first and deleted again if Olivia's bells came earlier,
    // and only in that case does this win open the gate.
    Zone("tosmallhall")
        .Win<Dial>("tosmallhall", {.needs = {"use_loupe"}, .overlay = true, .opens_itself = true})
        .Runs(Steps().Wait(1.1).Do(CloseZone()).Wait(0.5).Do(fade_lock).Play(kDoor, "open_door"))
        .Sound("aud_win_tosmallhall")
        .Leaves(EndPose(kDoor, "open_door"), remove_lock, Enable("obj_grandhall_grm_idle"),
                IfDone({kEricLured}, Delete("obj_grandhall_grm_idle")))
        .Unlocks(IfDone({kEricLured}, Gate("grm_grandhall_smallhall")));

    Idle("obj_grandhall_grm_idle", Bbt("grandhall_eric_inside"));
    // This is the shut pose of the clip, where the dial's win leaves the open one.
    OnPreOpen(IfDone({"win_aftermuseum"}, FirstFrame(kDoor, "open_door")));
  }
};

// The explicit instantiation makes the compiler generate the members of Made<GrandHall> here,
// where the class is complete.
template struct Made<GrandHall>;

}  // namespace ashenveil
