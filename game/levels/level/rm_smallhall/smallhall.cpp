// The museum's small hall, where Tristan is found and lost again. Its story plays by itself, a
// scene on each return.

#include "game/frames/location.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

// The scenes share this one animation, so each must leave it in the pose from which the next one
// starts.
constexpr char kDoor[] = "anm_smallhall_anim_smallhall_door";
constexpr char kTristan[] = "vid_smallhall_vid_tristan_statics_41";
// They lie over the shut door, and would hang in the air while it stands open.
constexpr char kBodySocket[] = "spr_smallhall_mmg_head";
constexpr char kWingSocket[] = "spr_smallhall_mmg_wing";

// Pairs a track with its speech by name: "aud_diversion" also plays "aud_diversion_voc".
Effect VoicedTrack(const std::string& track) {
  return All(Soundtrack(track), Voice(track + "_voc"));
}

}  // namespace

// Describe registers every rule of the hall, and events then drive them. Four scenes follow one
// another: clk_smallhallfirst on the first visit, clk_menace after get_stainedglasspiece3,
// clk_outro2 after win_stainedglassho and clk_aftermuseum_first after win_aftermuseum. Between
// them the window gives the beak, the owl takes it and gives things for the window and the
// showcases, and the back door takes the two bird parts that open its lock.
class SmallHall : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"fossil", "raven"});
    DescribeDiversion();
    DescribeTristan();
    DescribeMenace();
    DescribeShutIn();
    DescribeEscape();
    DescribeWindow();
    DescribeOwl();
    DescribeShowcases();
    DescribeBackDoor();
  }

  void DescribeDiversion() {
    static constexpr char kVideo[] = "vid_smallhall_vid_diversion";
    // Runs before the hall is in sight, so the video already covers the room and the sockets are
    // gone when it opens. UnlessDone keeps later visits from hiding them again.
    OnPreOpen(UnlessDone({"clk_smallhallfirst"}, SetHud(false, /*fast=*/true),
                         Attach(kVideo, name()), Hide(kBodySocket, kWingSocket)));
    OnOpen(RunEvent("clk_smallhallfirst"));
    // Tristan is shown under the video before the cross-fade, and the wait of 0.5 lets that fade
    // end before the video is deleted. The sockets return only once the door has shut. What lasts,
    // the shut door and the looping Tristan, is set by the Leaves of the talk that follows.
    Click("clk_smallhallfirst")
        .ByCodeOnly()
        .Silent()
        .Runs(Steps()
                  .Do(VoicedTrack("aud_diversion"))
                  .CutsceneInRoom(kVideo)
                  .Do(Show(kTristan), CrossFade(kVideo, kTristan, 0.5))
                  .Wait(0.5)
                  .Play(kDoor, "close_door_2")
                  .Do(Delete(kVideo), Show(kBodySocket, kWingSocket)))
        .LeadsTo("dlg_smallhall_tristan3");
  }

  void DescribeTristan() {
    constexpr char kSpeaker[] = "anm_smallhall_tristan3";
    constexpr char kWorried[] = "anm_smallhall_tristan3_worried";
    constexpr double kNewFace = 0;  // his face changes at once, never showing two heads
    Talk({.name = "tristan3",
          .phrases = 4,
          .figure = kTristan,
          .voices = {"aud_tristan_6_voc", "aud_tristan_7_voc", "aud_tristan_8_voc"},
          .cues = {{1, StartClip(kSpeaker, "talk")},
                   {2, All(CrossFade(kSpeaker, kWorried, kNewFace), StartClip(kWorried, "talk"))},
                   {3, StartClip(kWorried, "collect1")},
                   {4, StartClip(kWorried, "collect1_end")}},
          .gift = "get_monogramt",
          .gift_line = 4})
        .ByCodeOnly()
        .Leaves(EndPose(kDoor, "close_door_2"), Show(kTristan), LoopVideo(kTristan))
        .Unlocks(Enable("gzz_smallhall_showcases", "gzz_smallhall_owllayout",
                        "gzz_smallhall_stainedglass", "gzz_smallhall_backdoor"))
        .Then(Bbt("after_tristan3"));
    Get("monogramt");
  }

  // Eric comes back with Olivia in his fist, and takes Tristan away.
  void DescribeMenace() {
    constexpr char kVideo[] = "vid_smallhall_vid_tristan_eric";
    constexpr double kSkipDelay = 1;
    const EventList due{"get_stainedglasspiece3"};
    // Locks the input before the hall opens, so no click can get in ahead of the scene. The event
    // in due stays done for good; without UnlessDone each later visit would hide the sockets and
    // lock the input again.
    OnPreOpen(IfDone(due, UnlessDone({"clk_menace"}, Hide(kBodySocket, kWingSocket), LockInput())));
    OnOpen(IfDone(due, RunEvent("clk_menace")));
    // The video is attached before Tristan is deleted, so he does not vanish from an empty
    // doorway. Leaves deletes him as well, which undoes the Show and LoopVideo that his talk left
    // behind. The sockets wait for Then, after the door has shut.
    Click("clk_menace")
        .ByCodeOnly()
        .Silent()
        .Runs(Steps()
                  .Play(kDoor, "open_door_2")
                  .Do(SetHud(false, /*fast=*/false), Attach(kVideo, name()),
                      VoicedTrack("aud_tristan_eric"), Delete(kTristan))
                  .CutsceneInRoom(kVideo, kSkipDelay)
                  .Do(SetHud(true, /*fast=*/true))
                  .Fade(kVideo, 0, 0.3)
                  .Play(kDoor, "close_door_2"))
        .Leaves(Delete(kVideo, kTristan), EndPose(kDoor, "close_door_2"))
        .Then(Bbt("after_menace"), Show(kBodySocket, kWingSocket), Theme("aud_tention1_mus"));
  }

  // The gallery falls across the way back, and not even the map leads out until the bird door
  // opens: also after a quit inside its game, which does not pass through the hall.
  void DescribeShutIn() {
    Restrict(Restriction::kMap, {.from = {"clk_outro2"}, .until = {"win_aftermuseum"}});
    // The game is won in its own place, so the scene starts when the hall next opens.
    OnOpen(IfDone({"win_stainedglassho"}, RunEvent("clk_outro2")));
    // The way to the grand hall is shut from both sides, and an idle object takes its place to
    // answer clicks with a remark. The door is set to the first frame of open_door, the clip that
    // clk_aftermuseum_first plays later.
    Click("clk_outro2")
        .ByCodeOnly()
        .Silent()
        .Runs(Steps()
                  .Do(SetHud(false, /*fast=*/false), VoicedTrack("aud_outro_220"))
                  .Cutscene("vid_smallhall_vid_outro_220"))
        .Leaves(Enable("spr_smallhall_handy"),
                Show("spr_smallhall_handy_shadow", "spr_smallhall_rubble"),
                FirstFrame(kDoor, "open_door"))
        .Unlocks(ShutGate("grm_smallhall_grandhall"), ShutGate("grm_grandhall_smallhall"),
                 Enable("obj_smallhall_grandhall_idle"))
        .Then(SetHud(true, /*fast=*/true), Theme("aud_dramatic1_mus"));
    Idle("obj_smallhall_grandhall_idle", Bbt("smallhall_rubble"));
    // The shadow was shown by clk_outro2 and must go with the thing that casts it.
    Get("handy").Leaves(Delete("spr_smallhall_handy_shadow"));
  }

  void DescribeEscape() {
    const EventList due{"win_aftermuseum"};
    // Winning closes the lock's game and removes the rubble's remark. The same event ends the map
    // restriction.
    On("win_aftermuseum", ShutGate("gmg_smallhall_aftermuseum"),
       Delete("obj_smallhall_grandhall_idle"));
    OnPreOpen(IfDone(due, UnlessDone({"clk_aftermuseum_first"}, LockInput())));
    OnOpen(IfDone(due, RunEvent("clk_aftermuseum_first")));
    // No sockets need hiding before the door opens here: the lock's gate opens only after both
    // bird parts are used, and each use deletes its own socket.
    Click("clk_aftermuseum_first")
        .ByCodeOnly()
        .Silent()
        .Plays(kDoor, "open_door")
        .Leaves(EndPose(kDoor, "open_door"));
  }

  void DescribeWindow() {
    constexpr char kTongs[] = "anm_stainedglass_anm_use_forceps";
    auto& window = Zone("stainedglass");

    // The beak is handed over between the two clips, so it has to be enabled inside the steps.
    // Completes lists get_beak because the tongs take it and the player does not click it.
    window.Use("forceps_stainedglass")
        .Runs(Steps()
                  .Play(kTongs, "use_forceps")
                  .Do(Enable("spr_stainedglass_beak"), HandOver("get_beak"))
                  .Play(kTongs, "use_forceps1"))
        .Sound("aud_use_forceps_stainedglass")
        .Completes({"get_beak"})
        .Leaves(Delete(kTongs, "spr_smallhall_beak_sh"))
        .Unlocks(Enable("spr_stainedglass_beak"));
    window.Get("beak");

    // Opens the hidden-object game, whose win shuts the gate again and brings on clk_outro2 when
    // the hall next opens.
    window.Use("stainedglasspiece")
        .Plays("anm_stainedglass_anm_use_stainedglasspiece", "use_stainedglasspiece")
        .Leaves(Show("spr_smallhall_zz1", "spr_smallhall_zz2", "spr_smallhall_zz3"))
        .Unlocks(Gate("gho_smallhall_stainedglassho"));
    On("win_stainedglassho", ShutGate("gho_smallhall_stainedglassho"),
       Delete("spr_smallhall_trr_ho"));
  }

  void DescribeOwl() {
    auto& owl = Zone("owllayout");

    // Each change is made twice, on the spr_owllayout objects of the zone and on their
    // spr_smallhall counterparts in the room, and the two views must stay in step. The old
    // stainedglasspiece1 and the lowered wing are deleted while their replacements are raised to
    // alpha 1.
    owl.Use("beak")
        .Plays("anm_owllayout_anm_use_beak", "use_beak")
        .Leaves(EndPose("anm_owllayout_anm_use_beak", "end_beak"),
                Show("spr_owllayout_shopwindowclasp_sh", "spr_owllayout_stainedglasspiece1_sh",
                     "gfx_showcases_tristanvignette"),
                Alpha("spr_smallhall_beak_tr", 1), Alpha("spr_smallhall_rightwing_up", 1),
                Alpha("spr_smallhall_shopwindowclasp_down", 1),
                Alpha("spr_smallhall_stainedglasspiece1_down", 1),
                Delete("spr_smallhall_stainedglasspiece1", "spr_smallhall_rightwing_down"))
        .Unlocks(Enable("spr_owllayout_shopwindowclasp", "spr_owllayout_stainedglasspiece1"));
    owl.Get("shopwindowclasp")
        .Leaves(Delete("spr_owllayout_shopwindowclasp_sh", "spr_smallhall_shopwindowclasp_down"));
    // Deletes the "_down" copy, since using the beak has already deleted the first one.
    owl.Get("stainedglasspiece1")
        .Leaves(
            Delete("spr_owllayout_stainedglasspiece1_sh", "spr_smallhall_stainedglasspiece1_down"));

    // The other half of the owl works the same way and frees the beetle for the showcases.
    owl.Use("owleye")
        .Plays("anm_owllayout_anm_use_eye", "use_eye")
        .Leaves(EndPose("anm_owllayout_anm_use_eye", "end_eye"), Show("spr_owllayout_beetle_sh"),
                Alpha("spr_smallhall_tr_eye", 1), Alpha("spr_smallhall_beetle_down", 1),
                Alpha("spr_smallhall_lieftwing_up", 1),
                Delete("spr_smallhall_beetle", "spr_smallhall_lieftwing_down"))
        .Unlocks(Enable("spr_owllayout_beetle"));
    owl.Get("beetle").Leaves(Delete("spr_owllayout_beetle_sh", "spr_smallhall_beetle_down"));
  }

  void DescribeShowcases() {
    auto& showcases = Zone("showcases");

    // The clasp comes from the owl; using it removes the pane and makes the vignette available.
    showcases.Use("shopwindowclasp")
        .Plays("anm_showcases_anm_use_river", "use_river")
        .Leaves(EndPose("anm_showcases_anm_use_river", "use_river"), Show("spr_smallhall_trr_mg"),
                Delete("spr_smallhall_pane"))
        .Unlocks(Enable("spr_showcases_tristanvignette"));
    showcases.Get("tristanvignette")
        .Leaves(Delete("spr_showcases_sh_tristanvignette", "spr_smallhall_tristanvignette"));

    // The zone closes and half a second passes before the game is entered. The gate is opened as
    // well, so the game can be entered again after a quit, until win_insects shuts it.
    showcases.Use("beetle")
        .Runs(Steps().Play("anm_showcases_anm_use_beetle", "use_beetle").Do(CloseZone()).Wait(0.5))
        .Leaves(EndPose("anm_showcases_anm_use_beetle", "use_beetle"))
        .Unlocks(Gate("gmg_smallhall_insects"))
        .Then(Enter("gmg_smallhall_insects"));
    On("win_insects", ShutGate("gmg_smallhall_insects"));
  }

  void DescribeBackDoor() {
    // The zone for the wing amulet is enabled only once the blade is taken.
    Zone("backdoor")
        .Get("blade")
        .Leaves(Delete("spr_backdoor_sh_blade", "spr_backdoor_tr_blade"))
        .Unlocks(Enable("gfx_backdoor_wingsamulet_zone"));
    DescribeBirdPart("wingsamulet", kWingSocket);
    DescribeBirdPart("birdbody", kBodySocket);
  }

  // Whichever part comes second leads on into the door's lock.
  void DescribeBirdPart(const std::string& item, const std::string& socket) {
    constexpr char kLock[] = "gmg_smallhall_aftermuseum";
    // These must match the events of the two Use calls, which are "use_" and the item's name.
    const EventList both{"use_wingsamulet", "use_birdbody"};
    // For "birdbody" the clip is "use_birdbody" and its object "anm_backdoor_anm_use_birdbody".
    const std::string clip = "use_" + item;
    // After the first part IfDone finds one event missing, so neither the gate nor the entry
    // happens. After the second both are done: the gate opens and, half a second later, the lock's
    // game is entered with the input locked meanwhile.
    Zone("backdoor")
        .Use(item)
        .Plays("anm_backdoor_anm_" + clip, clip)
        .Sound("aud_use_wingsamulet_smallhall")
        .Leaves(EndPose("anm_backdoor_anm_" + clip, clip), Delete(socket))
        .Unlocks(IfDone(both, Gate(kLock)))
        .Then(IfDone(both, Locked(Steps().Wait(0.5), Enter(kLock))));
  }
};

// The class has no header, so Made must be instantiated here, where its definition is visible.
template struct Made<SmallHall>;

}  // namespace ashenveil
