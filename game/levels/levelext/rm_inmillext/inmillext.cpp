// Inside the mill in the snow: the lodgings door wants two green eyes, the chest and the ceiling
// each hold what the other needs, and behind the door lies the pantry.

#include "game/frames/location.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

constexpr char kFirstEye[] = "use_greeneyeext1";
constexpr char kSecondEye[] = "use_greeneyeext2";
constexpr char kOpenDoor[] = "anm_inmillext_anim_open_door";
constexpr char kPantryGate[] = "gho_inmillext_inpantryext";
constexpr char kFaceZone[] = "obj_inmillext_microclick_4";
constexpr char kFirstPlane[] = "anm_inmillext_anim_static_aircraft1_close";
constexpr char kOpenedPlane[] = "anm_inmillext_anim_static_aircraft1_copen";

// The look of the door once both eyes are in.
Effect DoorOpened() {
  return All(Show(kOpenDoor), EndPose(kOpenDoor, "open_door"),
             Hide("spr_inmillext_zz_door_2", "spr_inmillext_left_eye", "spr_inmillext_right_eye",
                  "spr_inmillext_hatch_open", "spr_inmillext_hammer"),
             InputOff(kFaceZone));
}

}  // namespace

class InmillExt : public Location {
 public:
  InmillExt(Session& owner, const std::string& name) : Location(owner, name) {
    ambience = "aud_inmill_env";
  }

 private:
  void Describe() override {
    Opening().Then(Theme("aud_shot_mus"));
    Sights({"millstone"});
    // The face answers, and lets the player look closer.
    Idle(kFaceZone, Bbt("inmillext_face"), Enter("gzz_inmillext_lodgingsext"));
    DescribeLodgings();
    DescribeChest();
    DescribeCeiling();
    On("win_inpantryext", ShutGate(kPantryGate));
  }

  void DescribeLodgings() {
    auto& lodgings = Zone("lodgingsext");
    lodgings.Use("ringext")
        .Plays("anm_lodgingsext_anim_use_ring", "use_ring")
        .Sound("aud_use_ring_inmill")
        .Leaves(FirstFrame("anm_lodgingsext_anim_use_ring", "use_ring_end"),
                Hide("spr_inmillext_zz_door_1"),
                Show("spr_inmillext_hatch_open", "spr_inmillext_hammer"))
        .Unlocks(Enable("spr_lodgingsext_hammerext", "spr_lodgingsext_hammerext_sh"));
    lodgings.Get("hammerext")
        .Begins(Delete("spr_lodgingsext_hammerext_sh"))
        .Leaves(Hide("spr_inmillext_hammer"));
    Eye(lodgings, kFirstEye, kSecondEye, "left", "spr_inmillext_right_eye");
    Eye(lodgings, kSecondEye, kFirstEye, "right", "spr_inmillext_left_eye");
  }

  // Each eye goes into its socket; the one that completes the pair shuts the close-up and opens
  // the door in the room. The room shows the eye in the door's left socket as its right eye.
  void Eye(CloseUp& lodgings, const char* event, const char* other, const std::string& side,
           const char* room_eye) {
    const std::string socket = "anm_lodgingsext_anim_use_" + side + "_eye";
    const Steps door_opens = Steps()
                                 .Do(CloseZone())
                                 .Wait(0.5)
                                 .Do(DoorOpened(), Sfx("aud_door_opens1"))
                                 .Play(kOpenDoor, "open_door");
    lodgings.Use(std::string(event).substr(4))
        .Runs(Steps().Play(socket, "use_" + side + "_eye").IfDone({other}, door_opens))
        .Sound("aud_use_greeneye1_inmill")
        .Leaves(FirstFrame(socket, "use_" + side + "_eye_end"), IfDone({other}, DoorOpened()),
                UnlessDone({other}, Show(room_eye)))
        .Unlocks(IfDone({kFirstEye, kSecondEye}, Enable(kPantryGate)));
  }

  void DescribeChest() {
    auto& chest = Zone("chestext");
    const std::string lock = "anm_chestext_anm_use_screwdriver";
    chest.Use("screwdriverext_chestext")
        .Plays(lock, "use_screwdriver")
        .Sound("aud_use_screwdriver_inmill")
        .Leaves(FirstFrame(lock, "use_key"))
        .Unlocks(Enable("spr_chestext_propellerext", "spr_chestext_propellerext_sh"));
    chest.Get("propellerext")
        .Begins(Delete("spr_chestext_propellerext_sh"))
        .Leaves(Disable("spr_inmillext_prop_tr"))
        .Unlocks(Enable("gfx_chestext_keyext_zone"));
    chest.Use("keyext")
        .Plays(lock, "use_key")
        .Sound("aud_use_key_inmill")
        .Leaves(FirstFrame(lock, "use_key_end"), Show("spr_inmillext_open_cover"),
                Hide("spr_inmillext_cover"))
        .Unlocks(Enable("spr_chestext_greeneyeext2", "spr_chestext_greeneyeext2_sh"));
    chest.Get("greeneyeext2").Begins(Delete("spr_chestext_greeneyeext2_sh"));
  }

  void DescribeCeiling() {
    auto& ceiling = Zone("cellingext");
    ceiling.Use("propellerext")
        .Plays("anm_cellingext_anim_use_propeller", "use_propeller")
        .Sound("aud_use_propeller_inmill")
        .Leaves(FirstFrame("anm_cellingext_anim_use_propeller", "use_propeller1"),
                [this] { OpenFirstPlane(); })
        .Unlocks(Enable("spr_cellingext_flintext"));
    ceiling.Get("flintext");
    ceiling.Use("planeext")
        .Plays("anm_cellingext_anim_use_aircraft", "use_aircraft")
        .Sound("aud_use_plane_inmill")
        .Leaves(FirstFrame("anm_cellingext_anim_use_aircraft", "use_aircraft_end"),
                Show("anm_inmillext_anim_static_aircraft2"),
                LoopClip("anm_inmillext_anim_static_aircraft2", "circle"))
        .Unlocks(Enable("spr_cellingext_keyext"));
    ceiling.Get("keyext");
  }

  // The opened aircraft takes over in the very frame of the shut one, so its sway goes on.
  void OpenFirstPlane() {
    const Obj shut = scene[kFirstPlane];
    const int frame = shut.Exists() ? shut.frame() : 0;
    scene[kOpenedPlane].Show().Loop("sway").SetFrame(frame);
    shut.Delete();
  }
};

template struct Made<InmillExt>;

}  // namespace ashenveil
