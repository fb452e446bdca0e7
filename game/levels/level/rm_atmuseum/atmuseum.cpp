// The museum's steps, which Sentinel the stone mastiff guards until Olivia tames him.

#include "game/frames/idle_animal.h"
#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_atmuseum/fountain_view.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

// The clips in story order: the waking plays on the first visit, the guarding stands until the
// statuette is used, the facing leads into the contest, the tamed follows the win, and the walking
// belongs to the diversion with the bells.
constexpr char kWaking[] = "vid_atmuseum_vid_security";
constexpr char kGuarding[] = "vid_atmuseum_vid_security_stat";
constexpr char kFacing[] = "vid_atmuseum_vid_oliviya_dog_48";
constexpr char kTamed[] = "vid_atmuseum_vid_good_dog_71";
constexpr char kWalking[] = "vid_atmuseum_vid_oliviyawalk";
constexpr char kDoors[] = "spr_atmuseum_doors";
constexpr char kStatuePlace[] = "gfx_atmuseum_oliviastatue_atmuseum_zone";
constexpr double kFacingFade = 0.5;
constexpr double kWalkingFade = 0.4;
constexpr double kDoorsFade = 0.7;

}  // namespace

// Describes the room as story events that lead into one another. Arrival makes way for the
// statuette, the statuette opens the contest, and its win enables the skeleton, the fountain and
// the ticket booth. Items then tie those three together: the fountain's eagle goes to the booth,
// and the booth's second disc goes back to the fountain.
class AtMuseum : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeScenery();
    DescribeArrival();
    DescribeTaming();
    DescribeDiversion();
    DescribeSkeleton();
    DescribeFountain();
    DescribeRings();
    DescribeTicketBooth();
  }

  void DescribeScenery() {
    Sights({"pediment", "banner"});
    // Starting and stopping with the room keeps the bat from running while the player is
    // elsewhere.
    OnPreOpen([this] { bat_.Start(); }, AddAmbience("aud_dog_env"));
    OnClose([this] { bat_.Stop(); });
  }

  void DescribeArrival() {
    // The span makes this the standing picture from the first arrival until the statuette is used.
    session.static_videos.VidStaticInit({.videos = {kGuarding},
                                         .place = name(),
                                         .span = {{"opn_atmuseum"}, {"use_oliviastatue_atmuseum"}},
                                         .root = "obj_atmuseum_vid_security_stat_root"});

    // Sets the stage for the waking clip on the first visit alone. What is hidden, disabled or
    // attached here is put right by the Then of Opening below, so the two lists must be changed
    // together; otherwise the doors could stay hidden or the statuette have nowhere to go.
    OnPreOpen(UnlessDone({"opn_atmuseum"}, LockInput(), Disable(kStatuePlace), Hide(kDoors),
                         Attach(kWaking, name())));
    Opening()
        .Runs(Steps().Do(Soundtrack("aud_clk_atmuseumfirst_atmuseum")).Video(kWaking))
        .Then(Show(kDoors), Detach(kWaking), PlayStatic(kGuarding), Enable(kStatuePlace),
              Bbt("after_secure"), Tutorial("tutorial_helper"));
    OnOpen(Tutorial("tutorial_helper"));
  }

  void DescribeTaming() {
    // She has more to do later, but leaves the satchel until she has won.
    const Effect step_out = Withdraw("inv_oliviastatue");
    // The item is kept on use because step_out takes it from the inventory instead, and winning
    // the contest in TransformMg adds inv_oliviastatue again. The facing clip is attached before
    // the cross-fade that needs it, and the wait is as long as that fade, so the clip plays once
    // it is fully visible.
    Use("oliviastatue_atmuseum")
        .KeepsItem()
        .Sound("aud_use_oliviastatue_atmuseum")
        .Runs(Steps()
                  .Do(step_out, Attach(kFacing, name()), CrossFade(kGuarding, kFacing, kFacingFade))
                  .Wait(kFacingFade)
                  .Video(kFacing))
        .Leaves(Show("spr_atmuseum_olivia_end"))
        .Unlocks(step_out, Gate("gmg_atmuseum_transform"))
        .Then(Detach(kFacing), DetachStatic(kGuarding), Enter("gmg_atmuseum_transform"));

    // The event run at the end can't be clicked, so the win has to start it. The gate to the grand
    // hall is missing from this list because TransformMg opens it.
    On("win_transform", ShutGate("gmg_atmuseum_transform"),
       Enable("gzz_atmuseum_dinoskeleton", "gzz_atmuseum_fountain", "gzz_atmuseum_cashbox"),
       Delete("spr_atmuseum_olivia_end"), RunEvent("clk_after_good_dog"));

    // This starts while the room is still being entered.
    Click("clk_after_good_dog")
        .ByCodeOnly()
        .Silent()
        .Runs(Steps()
                  .Do(Attach(kTamed, name()), Soundtrack("aud_door_opens"), [this] { OpenDoors(); })
                  .Video(kTamed)
                  .Do(Delete(kTamed)))
        .Leaves(Enable("spr_atmuseum_good_dog"), Hide(kDoors))
        .Then(Bbt("after_secure"));
    Idle("spr_atmuseum_good_dog", Bbt("atmuseum_good_dog"));
  }

  // The glow over the passage waits for the doors to fade, then pulses once: from 0 up to 1 at 0.5
  // and back to 0 at 1.
  void OpenDoors() {
    scene[kDoors].FadeTo(0, kDoorsFade, Ease::kLinear, [this] {
      scene["grm_atmuseum_grandhall_focus"].Animate(
          Channel::kAlp, {{0, Ease::kLinear, 0}, {0.5, Ease::kSmooth, 1}, {1, Ease::kLinear, 0}});
    });
  }

  // The clip is attached at alpha 0 so that it can fade in over the room instead of popping up.
  // The gate to the small hall opens here on condition that win_tosmallhall is done too; the walk
  // alone isn't enough.
  void DescribeDiversion() {
    Use("oliviastatuewithbells")
        .Runs(Steps()
                  .Do(Attach(kWalking, name()), Alpha(kWalking, 0))
                  .Fade(kWalking, 1, kWalkingFade)
                  .Video(kWalking))
        .Leaves(Delete(kWalking, "obj_grandhall_grm_idle"))
        .Unlocks(IfDone({"win_tosmallhall"}, Gate("grm_grandhall_smallhall")))
        .Then(Bbt("after_oliviawalk"));
  }

  void DescribeSkeleton() {
    auto& skeleton = Zone("dinoskeleton");

    // The player needn't pick up the clasp: it is enabled first, and then its own get event is
    // run.
    skeleton.Use("forceps_dinoskeleton")
        .Plays("anm_dinoskeleton_anm_use_forceps", "use_forceps")
        .Sound("aud_use_forceps_dinoskeleton")
        .Leaves(Delete("anm_dinoskeleton_anm_use_forceps", "spr_atmuseum_emberclasp"))
        .Unlocks(Enable("spr_dinoskeleton_emberclasp"))
        .Then(RunEvent("get_emberclasp"));
    skeleton.Get("emberclasp");

    // The jaw is drawn both in the zoom and in the room, so the finished pose in the zoom comes
    // with a change of pictures in the room.
    skeleton.Use("bone")
        .Plays("anm_dinoskeleton_anm_use_fang", "use_fang")
        .Leaves(EndPose("anm_dinoskeleton_anm_use_fang", "end_fang"), Delete("spr_atmuseum_jaw"),
                Show("spr_dinoskeleton_angelfigurine2_sh", "spr_atmuseum_jaw2",
                     "spr_atmuseum_angelfigurine2"))
        .Unlocks(Enable("spr_dinoskeleton_angelfigurine2"));
    // Clears the figurine's shadow in the zoom and its small copy in the room; without the second,
    // the room would still show a figurine already taken.
    skeleton.Get("angelfigurine2")
        .Leaves(Delete("spr_dinoskeleton_angelfigurine2_sh", "spr_atmuseum_angelfigurine2"));
  }

  void DescribeFountain() {
    auto& fountain = Zone("fountain");

    fountain.Get("tristanbox")
        .Leaves(Delete("spr_fountain_sh_tristanbox", "spr_atmuseum_tristanbox"));
    // Like the clasp, the eagle goes to the player as soon as the file has done its work. It is
    // then used at the ticket booth to reach the guard's key.
    fountain.Use("file")
        .Plays("anm_fountain_anm_use_rasp", "use_rasp")
        .Leaves(Delete("anm_fountain_anm_use_rasp"))
        .Unlocks(Enable("spr_fountain_eaglefigurine"))
        .Then(RunEvent("get_eaglefigurine"));
    fountain.Get("eaglefigurine").Leaves(Delete("spr_atmuseum_eaglefigurine"));
  }

  void DescribeRings() {
    auto& fountain = Zone("fountain");
    auto view = std::make_unique<FountainView>(session);
    // The discs need the view before Win takes it over. Moving the pointer passes on ownership but
    // leaves the view where it is, so this reference and the steps that captured it hold for as
    // long as the new owner keeps the view.
    FountainView& rings = *view;

    // Each disc is given the other's event, which tells it whether it is the first or the last to
    // go in.
    DescribeDisk("1", "use_disk2", rings);
    DescribeDisk("2", "use_disk1", rings);
    fountain.Idle("obj_fountain_cover_idle", Bbt("fountain_cover"));
    // Both discs are needed, since the rings they become are part of the puzzle.
    fountain.Win(std::move(view), {.needs = {"use_disk1", "use_disk2"}})
        .Begins(InputOff("obj_fountain_win_fountain_zoom"))
        .Sound("aud_win_fountain")
        .Runs(Steps()
                  .Do([&rings] { rings.FadeLamps(1); })
                  .Play("anm_fountain_anm_open_cover", "open_cover"))
        // Solved, the three lamps over the discs stay lit.
        .Leaves(EndPose("anm_fountain_anm_open_cover", "open_cover"),
                Show("gfx_fountain_localring"), Alpha("spr_fountain_light_disk1", 1),
                Alpha("spr_fountain_light_disk2", 1), Alpha("spr_fountain_light_disk3", 1),
                Delete("obj_fountain_cover_idle", "spr_atmuseum_cover"), Show("spr_atmuseum_lamps"))
        .Unlocks(Enable("spr_fountain_localring"));
    fountain.Get("localring");
  }

  // A disc stays in its clip until the other is in too; then both become rings of the puzzle.
  void DescribeDisk(const std::string& number, const std::string& other, FountainView& rings) {
    const std::string clip = "use_disk_" + number;
    const std::string object = "anm_fountain_anm_" + clip;
    // Await goes on when next is called, so both branches must call it or hand it over. The other
    // disc's name is captured by value because this runs long after DescribeDisk has returned.
    const auto preview_if_last = [this, other, &rings](Callback next) {
      IsDone(other) ? rings.Preview(std::move(next)) : next();
    };
    // If disc 2 goes in first, use_disk1 isn't done, so there is no preview and the clip rests in
    // its end pose. Disc 1 then finds use_disk2 done, plays the preview, shows both slots and
    // clears the two clips. The reverse order must end the same way, which is why the slots and
    // clips are written out there and not built from the number.
    Zone("fountain")
        .Use("disk" + number)
        .Sound("aud_use_disk1_atmuseum")
        .Runs(Steps().Play(object, clip).Await(preview_if_last))
        .Leaves(Show("spr_atmuseum_disk_" + number), UnlessDone({other}, EndPose(object, clip)),
                IfDone({other}, Show("obj_fountain_slot_10", "obj_fountain_slot_11"),
                       Delete("anm_fountain_anm_use_disk_2"),
                       FirstFrame("anm_fountain_anm_use_disk_1", "use_disk_1")));
  }

  void DescribeTicketBooth() {
    auto& booth = Zone("cashbox");
    booth.Note("spr_cashbox_paper", "spr_cashbox_paper_big", "txt_cashbox_paper_big");

    // The key lies in the booth from the start but takes no input until the eagle is in place.
    booth.Use("eaglefigurine")
        .Plays("anm_cashbox_anm_use_eagle", "use_eagle")
        .Leaves(EndPose("anm_cashbox_anm_use_eagle", "end_eagle"), Show("spr_atmuseum_eagle"))
        .Unlocks(InputOn("spr_cashbox_guardkey"));
    booth.Get("guardkey").Leaves(Delete("spr_cashbox_sh_guardkey"));

    // BrightenBells runs alongside the clip, as Do starts it and the clip follows at once. The end
    // state sets both alphas to 1 by itself and doesn't lean on that animation.
    booth.Use("glasscutter")
        .Runs(Steps()
                  .Do([this] { BrightenBells(); })
                  .Play("anm_cashbox_anm_use_glasscutter", "use_glasscutter"))
        .Leaves(FirstFrame("anm_cashbox_anm_use_glasscutter", "end_glasscutter"),
                Alpha("spr_cashbox_sh_brokenbells", 1),
                Show("gfx_cashbox_brokenbells", "gfx_cashbox_disk2", "spr_atmuseum_glass_cover"))
        .Unlocks(InputOn("spr_cashbox_brokenbells", "spr_cashbox_disk2"),
                 Alpha("spr_cashbox_brokenbells", 1));
    booth.Get("disk2").Leaves(Delete("spr_cashbox_sh_disk2"));
    booth.Get("brokenbells")
        .Leaves(Delete("spr_cashbox_sh_brokenbells", "spr_atmuseum_brokenbells"));
  }

  // The yoke is dim behind the glass, until the cut piece falls away.
  void BrightenBells() {
    // Both pictures hold 0.5 until 3.1 and reach 1 at 3.3, passing 0.75 at 3.2. These times follow
    // the glass cutter's clip, so a change to its length means moving them too.
    for (const char* object : {"spr_cashbox_brokenbells", "spr_cashbox_sh_brokenbells"}) {
      scene[object].Animate(
          Channel::kAlp,
          {{0, Ease::kLinear, 0.5}, {3.1, Ease::kLinear, 0.5}, {3.3, Ease::kLinear, 1}});
    }
  }

  // Equal bounds fix the first delay at 5, while later pauses range from 10 to 15. As a member,
  // the bat lives as long as the room, which the open and close handlers that capture the room
  // rely on.
  IdleAnimal bat_{session,
                  {.object = "anm_atmuseum_anm_bat",
                   .clips = {"bat", "bat2"},
                   .timer = "tmr_atmueum_bat",
                   .first_delay = {5, 5},
                   .pause = {10, 15}}};
};

// Instantiated here because the class is defined in this file and can't be named from another.
template struct Made<AtMuseum>;

}  // namespace ashenveil
