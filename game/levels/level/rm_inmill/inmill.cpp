// Inside the mill: the star door opens, Olivia is turned to stone, and later she is mended.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_inmill/star_puzzle.h"
#include "game/rules/dialogue.h"
#include "game/rules/flashbacks.h"
#include "game/rules/hint_effects.h"
#include "game/rules/sounds.h"

namespace ashenveil {
namespace {

constexpr char kRoom[] = "rm_inmill";
constexpr char kDoor[] = "anm_inmill_anim_door";
constexpr char kArrival[] = "vid_inmill_tristan_appear";
constexpr char kTristan[] = "anm_inmill_tristan_loc";
constexpr char kGrievingTristan[] = "vid_inmill_vid_tristan_static_151";
constexpr char kBrokenStatue[] = "spr_inmill_oliviastatue1";
constexpr char kGhost[] = "vid_inmill_vid_oliviya_upset_50";
constexpr char kGhostLight[] = "spr_inmill_re_sh";
constexpr char kRevival[] = "vid_inmill_vid_oliviya_revival_48";
constexpr char kSmallSketch[] = "spr_workplace_oliviascetch";
constexpr char kBigSketch[] = "spr_workplace_oliviascetch_big";
constexpr char kSketchShadow[] = "spr_workplace_oliviascetch_big_shadow";

constexpr double kFade = 0.5;
constexpr double kCloseUpLeaves = 0.5;
constexpr double kShadowAlpha = 0.5;
constexpr double kShadowFade = 0.3;
constexpr double kNewFace = 0;  // a speaker's face changes at once, never showing two heads
// A sketch plays its clip on layer 6 and drops to layer 5 once laid, so the second one used does
// not share a layer with the first while it moves.
constexpr double kFlyingSketchLayer = 6;
constexpr double kLaidSketchLayer = 5;

// These are event names, not items. The win needs both, and each half tests the pair after its own
// use, so the shared effects wait for whichever half comes second.
const EventList kBothShards = {"use_goldenshard1", "use_goldenshard2"};

Effect LoopInRoom(const std::string& video) { return All(Attach(video, kRoom), LoopVideo(video)); }

}  // namespace

// The events are tied into one chain by their string names. Both shards open the star puzzle; its
// win starts dlg_inmill_tristan1, which runs on into dlg_inmill_tristan2 and so to the package and
// the two sketch zones. Taking the second sketch clears the way for the talk with the ghost, and
// using both sketches opens the statue repair, whose win brings the revival and the last talk. If
// an event is renamed, the strings that refer to it must change too.
class InMill : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    Sights({"millstone", "footprints"});
    DescribeWorkplace();
    DescribeHiddenSketch();
    DescribeSecretDoor();
    DescribeAttack();
    DescribeParcel();
    DescribeGhost();
    DescribeSketch("oliviascetch", "use_oliviascetch1");
    DescribeSketch("oliviascetch2", "use_oliviascetch2");
    DescribeRevival();
  }

  void DescribeWorkplace() {
    auto& workplace = Zone("workplace");
    workplace.Note("spr_workplace_note_small", "spr_workplace_note_big", "txt_workplace_note");
    workplace.Idle("obj_workplace_click_door_feather", Bbt("need_dovewing"));
    workplace.Idle("obj_workplace_click_door_figurine", Bbt("need_oliviastatuete"));

    // The feather and the statuette work alike: the use drops the click area that asked for the
    // item, shows the result in the room view and frees one golden shard. Neither waits for the
    // other.
    workplace.Use("dovewing")
        .Plays("anm_workplace_anim_use_feather", "use_feather")
        .Leaves(EndPose("anm_workplace_anim_use_feather", "use_feather"),
                Delete("obj_workplace_click_door_feather"),
                Show("spr_inmill_feather", "spr_inmill_open_feather_door"))
        .Unlocks(Enable("spr_workplace_goldenshard1"));
    workplace.Get("goldenshard1").Leaves(Delete("spr_workplace_goldenshard1_sh"));

    // The knife is enabled first and then picked up by get_knife, so the player need not click it.
    workplace.Use("bluntknife")
        .Plays("anm_workplace_anim_use_knife", "use_knife")
        .Leaves(Delete("anm_workplace_anim_use_knife"))
        .Unlocks(Enable("spr_workplace_knife"))
        .Then(RunEvent("get_knife"));
    workplace.Get("knife");

    workplace.Use("oliviastatuete")
        .Plays("anm_workplace_anim_use_figurine", "use_figurine")
        .Leaves(EndPose("anm_workplace_anim_use_figurine", "use_figurine"),
                Delete("obj_workplace_click_door_figurine"),
                Show("spr_inmill_figurine", "spr_inmill_open_figurine_door"))
        .Unlocks(Enable(kSmallSketch, "spr_workplace_goldenshard2"));
    workplace.Get("goldenshard2").Leaves(Delete("spr_workplace_goldenshard2_sh"));
  }

  // One click holds the sketch up to the light, and a second takes it.
  void DescribeHiddenSketch() {
    auto& workplace = Zone("workplace");
    StoryEvent& get = workplace.Get("oliviascetch");
    // A click runs this choice instead of finishing the event, which happens when TakeSketch calls
    // Happen. The lambda keeps a reference to the event it belongs to, so that object must stay
    // where it is.
    get.FliesFrom(kBigSketch)
        .Flow([this, &get] { IsSketchHeldUp() ? TakeSketch(get) : HoldSketchUp(); })
        .CustomHint([this] {
          session.hint_effects.HintShowAnm(IsSketchHeldUp() ? kBigSketch
                                                            : "gfx_workplace_oliviascetch");
        })
        .Leaves(Delete(kSmallSketch));
    // Once up, the big sketch takes the click itself and runs the same event again. Its input is
    // on by then, so the choice above goes to TakeSketch.
    workplace.Idle(kBigSketch, RunEvent("get_oliviascetch"));
    // Closing the view with the sketch up but not taken lays it down again. Its input must go off
    // too, or the next first click would take the sketch instead of raising it. After
    // get_oliviascetch there is nothing to restore.
    workplace.OnPreClose(UnlessDone({"get_oliviascetch"}, Alpha(kBigSketch, 0),
                                    InputOff(kBigSketch), Alpha(kSmallSketch, 1),
                                    Alpha(kSketchShadow, 0)));
  }

  // The sprite's input flag is the record of whether the sketch is up, so raising it, hinting at
  // it and closing the view all have to keep to that flag.
  bool IsSketchHeldUp() const { return scene[kBigSketch].input(); }

  void HoldSketchUp() {
    Locked(Steps()
               .Do(InputOn(kBigSketch), Sfx("reserved/aud_paper_open"),
                   StartFade(kSmallSketch, 0, kFade), StartFade(kSketchShadow, kShadowAlpha, kFade))
               .Fade(kBigSketch, 1, kFade))
        .Apply(session);
  }

  void TakeSketch(StoryEvent& get) {
    scene[kSketchShadow].FadeTo(0, kShadowFade);
    session.sounds.SoundSfx("reserved/aud_paper_close");
    get.Happen();
  }

  void DescribeSecretDoor() {
    auto view = std::make_unique<StarPuzzle>(session, "secretdoor");
    // Both shard descriptions keep a reference to the puzzle. They are made while view still owns
    // it, and the later std::move hands over the pointer without moving the puzzle itself, so the
    // reference holds for as long as the puzzle lives.
    DescribeShard("1", "2", *view);
    DescribeShard("2", "1", *view);

    // The win only counts once Eric has struck; until then a restart finds the door shut again.
    const Effect clear_shards =
        Delete("anm_inmill_anim_use_gold_shred_1", "anm_inmill_anim_use_gold_shred_2");
    // The order matters: the door is put on the first frame of its opening clip before the
    // close-up leaves, so it is already in place when the room comes into view, and it starts to
    // move after the half-second wait.
    const Steps pre_dlg_1 =
        Steps()
            .Do(ShutGate("gzz_inmill_secretdoor"), FirstFrame(kDoor, "door_opened"), CloseZone())
            .Wait(kCloseUpLeaves)
            // The door takes over the joined star from the halves as it moves.
            .Do(clear_shards, Sfx("aud_open_door_inmill"))
            .Play(kDoor, "door_opened")
            .Do(Delete(kDoor))
            .Video(kArrival)
            .Do(Delete(kArrival), Show(kTristan, "spr_inmill_olivia_loc"));
    // The flow ends by starting dlg_inmill_tristan1, and it is that talk which lists
    // win_secretdoor among the events it completes.
    Zone("secretdoor")
        .Win(std::move(view), {.needs = kBothShards})
        .Flow(Locked(pre_dlg_1, RunEvent("dlg_inmill_tristan1")))
        .Leaves(Delete(kDoor), clear_shards);
  }

  // The halves go in in either order; the second one wakes the bolts.
  void DescribeShard(const std::string& half, const std::string& other, StarPuzzle& puzzle) {
    // If half 2 goes in last, use_star_2 plays, the animation of half 1 is deleted and ready_star
    // shows the joined star on the animation of half 2. In the room view the numbers cross: using
    // half 1 poses anm_inmill_anim_use_gold_shred_2.
    const std::string slot = "anm_secretdoor_anim_use_star_";
    const Steps join_halves = Steps().Do(Delete(slot + other)).Play(slot + half, "ready_star");
    // Runs asks about the other half alone, while the later stages test both. So the second half
    // joins the star, enables the win area and sends the bolts home, and the first does none of
    // this.
    Zone("secretdoor")
        .Use("goldenshard" + half)
        .Sound("aud_use_goldenshard1_inmill")
        .Runs(Steps()
                  .Play(slot + half, "use_star_" + half)
                  .IfDone({"use_goldenshard" + other}, join_halves))
        .Leaves(EndPose(slot + half, "use_star_" + half), IfDone(kBothShards, Delete(slot + half)),
                EndPose("anm_inmill_anim_use_gold_shred_" + other, "set"))
        .Unlocks(IfDone(kBothShards, Enable("obj_secretdoor_win_secretdoor_zoom")))
        .Then(IfDone(kBothShards, [&puzzle] { puzzle.SlideIn(); }));
  }

  void DescribeAttack() {
    // Subtitles, soundtrack and voice start in one step just before the cutscene, so they keep
    // time with one another. A change to one means checking the subtitle times.
    const auto start_soundtrack = [this] {
      session.flashbacks.VideoSubtitleVocStart(
          {{.text_id = "str_outro1_1", .show = 1.6, .hide = 4.8},
           {.text_id = "str_outro1_2", .show = 5.1, .hide = 8}});
      session.sounds.SoundVid("aud_outro1");
    };
    // A cue has to name the figure the cue before it left on screen, because each face is an
    // animation of its own. Phrase 4 has no cue and keeps the afraid face.
    Talk(
        {.name = "tristan1",
         .phrases = 4,
         .figure = kTristan,
         .voices = {"aud_tristan_1_voc", "aud_tristan_2_voc", "aud_tristan_3_voc"},
         .cues = {{1, StartClip("anm_inmill_tristan1", "talk")},
                  {2, All(CrossFade("anm_inmill_tristan1", "anm_inmill_tristan1_worried", kNewFace),
                          StartClip("anm_inmill_tristan1_worried", "talk"))},
                  {3, All(CrossFade("anm_inmill_tristan1_worried", "anm_inmill_tristan1_afraid",
                                    kNewFace),
                          StartClip("anm_inmill_tristan1_afraid", "talk"))}}})
        .Runs(Steps().Do(start_soundtrack, Voice("aud_outro1_voc")).Cutscene("vid_inmill_outro1"))
        .Completes({"clk_outro1", "win_secretdoor"})
        .Leaves(Delete(kArrival, "spr_inmill_olivia_loc"), Show(kTristan, kBrokenStatue),
                LoopInRoom(kGhost), Attach(kGhostLight, kRoom))
        .Then(RunEvent("dlg_inmill_tristan2"));
    Click("clk_outro1");
  }

  void DescribeParcel() {
    constexpr char kSpeaker[] = "anm_inmill_tristan2";
    constexpr char kResolved[] = "anm_inmill_tristan2_stern";
    // The dialogue is pointed at the grieving loop before Leaves deletes kTristan, the figure the
    // talk began with.
    const auto change_figure = [this] { session.dialogue.dialog_character_loc = kGrievingTristan; };
    Talk({.name = "tristan2",
          .phrases = 3,
          .figure = kTristan,
          .voices = {"aud_tristan_4_voc", "aud_tristan_5_voc", "aud_tristan_5_voc"},
          .cues = {{1, StartClip(kSpeaker, "talk")},
                   {2, All(Sfx("reserved/aud_get_to_us"), CrossFade(kSpeaker, kResolved, kNewFace),
                           StartClip(kResolved, "give_pack"))},
                   {3, StartClip(kResolved, "hand_down")}},
          .gift = "get_package",
          .gift_line = 3})
        .Runs(Steps().Do(change_figure))
        .Leaves(LoopInRoom(kGrievingTristan), Delete(kTristan))
        .Unlocks(Enable("spr_inmill_package", "gfx_oliviascetch_zone", "gfx_oliviascetch2_zone"))
        .Then(Bbt("after_tristan2"), Theme("aud_dramatic1_mus"));
    Get("package");
    // The first talk starts this one itself. Asking again when the room opens picks the story up
    // if the player left between the two.
    OnOpen(IfDone({"dlg_inmill_tristan1"}, RunEvent("dlg_inmill_tristan2")));
  }

  void DescribeGhost() {
    constexpr char kSpeaker[] = "anm_inmill_olivia1";
    // The ghost has looped in the room since the first talk, but her click area is enabled only
    // now, as the grieving Tristan goes.
    On("get_oliviascetch2", Delete(kGrievingTristan), Enable("obj_inmill_olivia_idle"));
    Idle("obj_inmill_olivia_idle", Bbt("inmill_olivia"));

    // The braces around the voices hold a count and a value, giving the same voice to all three
    // phrases. The ghost's light fades out for the talk and comes back after it.
    Talk({.name = "olivia1",
          .phrases = 3,
          .figure = kGhost,
          .voices = {3, "aud_olivia_1_voc"},
          .cues = {{1, All(StartFade(kGhostLight, 0, kFade), StartClip(kSpeaker, "talk"))},
                   {2, StartClip(kSpeaker, "give_chain")},
                   {3, StartClip(kSpeaker, "give_end")}},
          .gift = "get_chain",
          .gift_line = 3})
        .Unlocks(Enable("spr_inmill_chain"))
        .Then(Bbt("after_olivia1"), StartFade(kGhostLight, 1, kFade));
    Get("chain");
    OnOpen(IfDone({"get_oliviascetch2"}, RunEvent("dlg_inmill_olivia1")));
  }

  // The names are built from the arguments: "oliviascetch" with "use_oliviascetch1" gives the
  // target gfx_oliviascetch_zone and the animation anm_inmill_anim_use_oliviascetch1. Either
  // sketch may be laid first, since the gate tests both events.
  void DescribeSketch(const std::string& item, const std::string& clip) {
    const std::string easel = "anm_inmill_anim_" + clip;
    Use(item)
        .Target("gfx_" + item + "_zone")
        .Sound("aud_use_oliviascetch_inmill")
        .Runs(Steps().Do(Layer(easel, kFlyingSketchLayer)).Play(easel, clip))
        .Leaves(EndPose(easel, clip), Layer(easel, kLaidSketchLayer))
        .Unlocks(
            IfDone({"use_oliviascetch", "use_oliviascetch2"}, Gate("gho_inmill_statuerepair")));
  }

  void DescribeRevival() {
    On("win_statuerepair", ShutGate("gho_inmill_statuerepair"),
       Delete(kGhost, kGhostLight, "obj_inmill_olivia_idle"),
       LoopInRoom("vid_inmill_vid_oliviya_statics_82"));

    // Holds its effects to the span between the repaired statue and the end of the last talk, so
    // later visits do not replay the revival.
    const auto when_due = [](const auto&... effects) {
      return IfDone({"win_statuerepair"}, UnlessDone({"dlg_inmill_oliviastatue"}, effects...));
    };
    // The broken statue goes and the revival clip is attached before the room opens, so the old
    // statue is not seen first. Input is locked here too, ahead of the sequence that OnOpen
    // starts.
    OnPreOpen(when_due(Delete(kBrokenStatue), Attach(kRevival, kRoom), LockInput()));
    OnOpen(when_due(Locked(Steps().Do(Sfx("aud_olivia_revives")).Video(kRevival),
                           RunEvent("dlg_inmill_oliviastatue"))));

    Talk({.name = "oliviastatue",
          .phrases = 2,
          .figure = kRevival,
          .voices = {"aud_olivia_2_voc"},
          .cues = Talking("anm_inmill_oliviastatue", 1),
          .gift = "get_oliviastatue"})
        .Leaves(Delete(kBrokenStatue))
        .Unlocks(Enable("spr_inmill_oliviastatue"))
        .Then(Bbt("after_oliviastatue"));
    // The revival clip is also the figure of the last talk, so it stays until the statue is being
    // taken.
    Get("oliviastatue").Begins(Delete(kRevival));
  }

  // Lines count from 1, like the phrases. Talking(speaker, 1) cues the first phrase alone.
  static std::vector<Speech::Cue> Talking(const std::string& speaker, int lines) {
    std::vector<Speech::Cue> cues;
    for (int line = 1; line <= lines; ++line) cues.push_back({line, StartClip(speaker, "talk")});
    return cues;
  }
};

// Nothing else in this file refers to InMill by name; the explicit instantiation makes the
// compiler generate Made's members for it.
template struct Made<InMill>;

}  // namespace ashenveil
