// The museum's garden, where Maya sets the way alight.

#include "engine/preload.h"
#include "game/frames/idle_animal.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/rules/animations.h"
#include "game/rules/static_videos.h"
#include "game/rules/timers.h"

namespace ashenveil {
namespace {

// These names do double duty: the rules pass them both to the static video calls and to scene
// calls such as Delete and Attach, so a clip has one name everywhere.
constexpr char kMayaWaiting[] = "vid_frontgarden_vid_maya_wait_static";
constexpr char kFireRising[] = "vid_frontgarden_vid_maya_fire_rising";
constexpr char kFire[] = "vid_frontgarden_vid_fire_static";
constexpr char kFireDying[] = "vid_frontgarden_vid_fire_demp_78";
constexpr char kCrackle[] = "aud_fire_env";
// Serves as the length of a blend and also as the wait before the outgoing video is removed. Were
// the wait shorter than the blend, the old picture would vanish half faded.
constexpr double kCrossFade = 0.5;

// Both names grow out of the clip name: "bat2" gives the object "anm_frontgarden_anm_bat2" and the
// timer "tmr_anm_frontgarden_anm_bat2". Separate timer names keep the two bats from sharing one
// timer.
IdleAnimal::Habits Bat(const std::string& clip, IdleAnimal::Range first_delay) {
  const std::string object = "anm_frontgarden_anm_" + clip;
  return {.object = object,
          .clips = {clip},
          .timer = "tmr_" + object,
          .first_delay = first_delay,
          .pause = {8, 15},
          .height = IdleAnimal::Range{-200, 20}};
}

}  // namespace

class FrontGarden : public Location {
 public:
  using Location::Location;

 private:
  // The parts are tied together by event names. clk_frontgardenfirst lights the fire and enables
  // the three zoom spots, the locker yields the emptycan, and using that on the fire opens the
  // gate to atmuseum. Renaming a step means renaming it in each span and condition that quotes it.
  void Describe() override {
    DescribeScenery();
    DescribeMaya();
    DescribeFire();
    DescribeLocker();
    DescribeFlowerbed();
    DescribeGuardhouse();
  }

  void DescribeScenery() {
    Sights({"dome", "topiary"});
    // The loop variable must stay a reference. The callbacks outlive the loop, and capturing a
    // reference by reference ties them to the element of bats_ itself; with a copy they would
    // point at a dead local.
    for (IdleAnimal& bat : bats_) {
      OnPreOpen([&bat] { bat.Start(); });
      OnClose([&bat] { bat.Stop(); });
    }
  }

  void DescribeMaya() {
    // The empty first half of the span sets no starting event, so Maya waits from the outset until
    // clk_frontgardenfirst.
    session.static_videos.VidStaticInit(
        {.videos = {kMayaWaiting}, .place = name(), .span = {{}, {"clk_frontgardenfirst"}}});

    // The steady fire is started in the same effect as the blend, so there is already a burning
    // picture to fade into when the rising clip gives way.
    const Effect keep_burning = All(PlayStatic(kFire), CrossFade(kFireRising, kFire, kCrossFade));
    // Maya is the first thing to click, and the video cuts in at once.
    OnPreOpen(
        UnlessDone({"clk_frontgardenfirst"}, [this] { PreloadPictures(engine, kFireRising); }));
    // The waiting clip is detached before the rising one plays, so Maya is not seen twice. At the
    // end the wait matches the 0.5 of the cross-fade, and only then is the rising clip deleted.
    Click("clk_frontgardenfirst")
        .Runs(Steps()
                  .Do(DetachStatic(kMayaWaiting), Bbt("frontgarden_maya"))
                  .Video(kFireRising)
                  .Do(Show("spr_frontgarden_fireoff"), keep_burning)
                  .Wait(kCrossFade)
                  .Do(Delete(kFireRising)))
        .Leaves(Show("spr_frontgarden_fireoff"), InputOn("obj_frontgarden_museum_bbt"))
        .Unlocks(Enable("gfx_frontgarden_emptycan_zone", "gzz_frontgarden_guardhouse",
                        "gzz_frontgarden_flowerbed", "gzz_frontgarden_gardenlocker"))
        .Then(Bbt("after_clk_frontgardenfirst"), AddAmbience(kCrackle));
  }

  void DescribeFire() {
    // Picture and crackle share one span, so they agree whenever the room is opened. While the
    // room stays open, the Then effects do the same job: the first click adds the crackle and
    // use_emptycan removes it. "use_emptycan" is the event that Use("emptycan") below raises.
    const StorySpan burning{{"clk_frontgardenfirst"}, {"use_emptycan"}};
    session.static_videos.VidStaticInit({.videos = {kFire}, .place = name(), .span = burning});
    OnPreOpen(AddAmbience(kCrackle, burning));
    Idle("obj_frontgarden_museum_bbt", Bbt("frontgarden_museum"));

    // A timer detaches the steady fire, not a Wait step, so the dying clip can start playing while
    // the two still blend. Detaching at once would cut the fade short.
    const auto stop_burning = [this] {
      session.anim.SwitchByAlpha(kFire, kFireDying, kCrossFade);
      session.timers.StartTimer(kCrossFade,
                                [this] { session.static_videos.VidStaticDetach(kFire); });
    };
    // The dying clip has to be attached before stop_burning, which fades it in by name.
    Use("emptycan")
        .Runs(Steps().Do(Attach(kFireDying, name()), stop_burning).Video(kFireDying))
        .Sound("aud_use_emptycan_atworkshop")
        .Leaves(Delete("obj_frontgarden_museum_bbt"))
        .Unlocks(Gate("grm_frontgarden_atmuseum"))
        .Then(Delete(kFireDying), RemoveAmbience(kCrackle));
  }

  void DescribeLocker() {
    // Things in the locker are drawn twice, once in the zoom and once small in the garden. That is
    // why taking the emptycan, for one, also deletes "spr_frontgarden_emptycan"; without it the
    // garden would still show the thing.
    auto& locker = Zone("gardenlocker");

    // The door rests on the first frame of "door_hol", and the missing handle is asked for next:
    // this click enables the zone that cabinethandle is used on.
    locker.Click("clk_gardenlocker")
        .Plays("anm_gardenlocker_anm_door", "door_old")
        .Sound("aud_xx_metal_bone")
        .Leaves(FirstFrame("anm_gardenlocker_anm_door", "door_hol"),
                Delete("spr_frontgarden_gardenlocker_old"))
        .Unlocks(Enable("gfx_gardenlocker_cabinethandle_zone"))
        .Then(Sfx("aud_xx_metal_med"));

    locker.Use("leatherglove_gardenlocker")
        .Plays("anm_gardenlocker_anm", "spider_attac")
        .Sound("aud_use_leatherglove_atworkshop")
        .Leaves(Delete("anm_gardenlocker_anm", "spr_frontgarden_web"))
        .Unlocks(Enable("spr_gardenlocker_crossscrewdriver"));
    locker.Get("crossscrewdriver")
        .Leaves(Delete("spr_gardenlocker_crossscrewdriver_sh", "spr_frontgarden_crossscrewdriver"));

    // Both things are shown before the door swings, so that it uncovers them, but they are enabled
    // only under Unlocks and cannot be picked up through a moving door.
    locker.Use("cabinethandle")
        .Runs(Steps()
                  .Do(Show("spr_gardenlocker_emptycan", "spr_gardenlocker_brokenpruner"))
                  .Play("anm_gardenlocker_anm_door", "door_open"))
        .Leaves(EndPose("anm_gardenlocker_anm_door", "door_open"),
                Show("spr_frontgarden_open_gardenlocker", "spr_frontgarden_brokenpruner",
                     "spr_frontgarden_emptycan"))
        .Unlocks(Enable("spr_gardenlocker_emptycan", "spr_gardenlocker_brokenpruner"));
    locker.Get("emptycan")
        .Leaves(Delete("spr_frontgarden_emptycan", "spr_gardenlocker_emptycan_sh"));
    locker.Get("brokenpruner")
        .Leaves(Delete("spr_gardenlocker_brokenpruner_sh", "spr_frontgarden_brokenpruner"));
  }

  void DescribeFlowerbed() {
    auto& flowerbed = Zone("flowerbed");
    flowerbed.Note("spr_flowerbed_paper", "spr_flowerbed_paper_back", "flowerbed_note");

    // The acid leaves the animation on the first frame of "disc", the very clip that
    // pruner_flowerbed plays next, so the picture does not jump between the two uses.
    flowerbed.Use("bottleofacid")
        .Plays("anm_flowerbed_anm", "acid")
        .Leaves(InputOn("spr_flowerbed_paper"), FirstFrame("anm_flowerbed_anm", "disc"),
                Delete("spr_frontgarden_tr_h"))
        .Unlocks(Enable("spr_flowerbed_gardengnome", "gfx_flowerbed_pruner_flowerbed_zone"));
    flowerbed.Get("gardengnome")
        .Leaves(Delete("spr_flowerbed_gardengnome_sh", "spr_frontgarden_gardengnome"));

    flowerbed.Use("pruner_flowerbed")
        .Plays("anm_flowerbed_anm", "disc")
        .Sound("aud_use_pruner_flowerbed")
        .Leaves(EndPose("anm_flowerbed_anm", "disc"), Delete("spr_frontgarden_bramble"),
                Show("gfx_flowerbed_disk1", "spr_frontgarden_tr_disk", "spr_frontgarden_disk1"))
        .Unlocks(HiddenPickup("spr_flowerbed_disk1"));
    // Begins swaps the held end of "disc" for the first frame of "disc_end" as the pick-up starts,
    // not after it.
    flowerbed.Get("disk1")
        .Begins(FirstFrame("anm_flowerbed_anm", "disc_end"))
        .Leaves(Delete("spr_frontgarden_disk1"));
  }

  void DescribeGuardhouse() {
    auto& guardhouse = Zone("guardhouse");

    // The part is taken without a click: Then runs "get_patternpart2", the event of the Get
    // declared just below. That Get must stay, although nobody has to click for it.
    guardhouse.Use("gardengnome")
        .Plays("anm_guardhouse_anm_head", "head")
        .Leaves(FirstFrame("anm_guardhouse_anm_head", "head_stop"), Show("spr_frontgarden_head"))
        .Unlocks(Enable("spr_guardhouse_patternpart2"))
        .Then(RunEvent("get_patternpart2"));
    guardhouse.Get("patternpart2");

    // The door opens in two stages. The key plays "door_open" and leaves the door on the first
    // frame of "door_open2"; the click clk_guardkey, enabled here, plays the rest from that frame.
    guardhouse.Use("guardkey")
        .Plays("anm_guardhouse_anm_door", "door_open")
        .Leaves(FirstFrame("anm_guardhouse_anm_door", "door_open2"),
                Delete("spr_frontgarden_tr_lock"), Show("spr_frontgarden_door_ajar"))
        .Unlocks(Enable("gfx_guardhouse_clk_guardkey_zone"));
    guardhouse.Click("clk_guardkey")
        .Runs(Steps()
                  .Do(Show("spr_guardhouse_prunerpart", "spr_guardhouse_angelfigurine1"))
                  .Play("anm_guardhouse_anm_door", "door_open2"))
        .Sound("aud_open_door_guardhouse")
        .Leaves(EndPose("anm_guardhouse_anm_door", "door_open2"),
                Delete("spr_frontgarden_door_ajar"),
                Show("spr_frontgarden_zz_guardhouse_tr", "spr_frontgarden_prunerpart",
                     "spr_frontgarden_angelfigurine1"))
        .Unlocks(Enable("spr_guardhouse_prunerpart", "spr_guardhouse_angelfigurine1"));
    guardhouse.Get("prunerpart")
        .Leaves(Delete("spr_guardhouse_prunerpart_sh", "spr_guardhouse_prunerpart_tr",
                       "spr_frontgarden_prunerpart"));
    guardhouse.Get("angelfigurine1")
        .Leaves(Delete("spr_guardhouse_angelfigurine1_sh", "spr_frontgarden_angelfigurine1"));
  }

  // The first delays do not overlap: the first bat sets out after 5 at the latest, the second
  // after 7 at the earliest. They never start together on opening, and later pauses of 8 to 15
  // keep them irregular.
  IdleAnimal bats_[2] = {{session, Bat("bat", {1, 5})}, {session, Bat("bat2", {7, 10})}};
};

// The class lives in this source file alone, so Made is instantiated for it here explicitly, which
// generates its members even though nothing else here uses them.
template struct Made<FrontGarden>;

}  // namespace ashenveil
