// Inside the hunter's lodge, where Gordon locked up everything that he could not bear to look at.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/level/rm_hunterhome/drum_lock.h"
#include "game/levels/level/rm_hunterhome/safe_puzzle.h"

namespace ashenveil {
namespace {

constexpr double kLiftedDeerAngle = 0.872;

constexpr char kCandle[] = "anm_hunterhome_anim_hunterhome_az_candle";
constexpr char kBear[] = "anm_hunterhome_anim_hunterhome_bear_open_ho";
constexpr char kBronzeHead[] = "anm_safe_anm_use_deer1";
constexpr char kSilverHead[] = "anm_safe_anm_use_deer2";
constexpr char kDrumWheel[] = "anm_chest_anm_drum_wheel";

// Where the things in the chest come to rest, once they have risen out of it.
constexpr double kVinegarY = -187;
// Both heights are used twice, by the moves in OpenChest and by rest_contents, so that the
// animation ends exactly where the lasting result puts things.
constexpr double kTwoGunsY = -160;

}  // namespace

// Items travel between the close-ups: the head deer1 is cut down in "toroom" and fitted in "safe",
// and the candle from "safe" opens the way to the trading room. "chest" is described in two
// halves, the hatch and the drum lock, which share one zone but don't depend on each other here.
class HunterHome : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeRoom();
    DescribePassage();
    DescribeSafe();
    DescribeChestHatch();
    DescribeChestLock();
    DescribeBoar();
    DescribeBear();
  }

  void DescribeRoom() {
    Opening().Then(Theme("aud_dramatic1_mus"));
    Sights({"hearth", "portrait", "rifles"});

    // The candle comes from the safe's close-up. Its light also shows in the close-up of the
    // passage, hence the two "spr_toroom" glows.
    Use("candle1")
        .Target("gfx_candle1_zone")
        .Plays(kCandle, "az_candle")
        .Leaves(FirstFrame(kCandle, "az_candle_end"), Alpha("spr_toroom_tr_glow", 1),
                Alpha("spr_toroom_glow", 1))
        .Unlocks(Gate("grm_hunterhome_tradingroom"));

    // These two gates are opened elsewhere in the class, by the safe and by the bear, and each
    // shuts once its scene is won.
    On("win_gordonho", ShutGate("gho_hunterhome_gordonho"));
    On("win_bearho", ShutGate("gho_hunterhome_bearho"));
  }

  void DescribePassage() {
    auto& toroom = Zone("toroom");

    toroom.Get("brokencrossbow")
        .Leaves(Delete("spr_toroom_sh_brokencrossbow", "spr_hunterhome_brokencrossbow"));
    // The head changes in two views: in the close-up it becomes an item with a shadow, and in the
    // room the hanging head is swapped for the fallen one.
    toroom.Use("blade_toroom")
        .Plays("anm_toroom_anm_use_blade", "use_blade")
        .Sound("aud_use_blade_hunterhome")
        .Leaves(FirstFrame("anm_toroom_anm_use_blade", "end_blade"),
                Delete("spr_hunterhome_deer_head"), Show("spr_hunterhome_deer_head_fall"))
        .Unlocks(Enable("spr_toroom_deer1"), Show("spr_toroom_sh_deer1"));
    // The angle is set in a step before the head is taken, so it is already tilted when it leaves.
    toroom.Get("deer1")
        .HappensAfter(Steps().Do([this] { scene["spr_toroom_deer1"].SetAng(kLiftedDeerAngle); }))
        .Leaves(Delete("spr_toroom_sh_deer1", "spr_hunterhome_deer_head_fall"));
  }

  void DescribeSafe() {
    auto& safe = Zone("safe");

    safe.Get("candle1")
        .Begins(Delete("spr_safe_glow", "spr_safe_sh_candle1"))
        .Leaves(Delete("anm_safe_anm_idle", "spr_hunterhome_candle"));
    // Each call names the other head's event. While its clip plays the second head lies on layer
    // 30.1, just above layer 30, where it is put back afterwards.
    UseHead("deer1", "use_deer2", Steps().Play(kBronzeHead, "use_deer1"));
    UseHead("deer2", "use_deer1",
            Steps()
                .Do(Layer(kSilverHead, 30.1))
                .Play(kSilverHead, "use_deer2")
                .Do(Layer(kSilverHead, 30)));

    // The zone takes ownership of the puzzle through the move below, which leaves view empty. The
    // raw pointer must therefore be captured before it, and close_strips may run only while the
    // zone's puzzle is alive.
    auto view = std::make_unique<SafePuzzle>(session, "safe");
    const Effect close_strips = [puzzle = view.get()] { puzzle->CloseStrips(); };
    const Effect remove_heads = Delete(kBronzeHead, kSilverHead);
    // The wait is the closing time plus 0.1 seconds, so the strips have met before the heads go.
    // The first frame of the opening clip is set before the overlay is toggled, and the door then
    // rests for half a second before it opens.
    safe.Win(std::move(view),
             {.needs = {"use_deer1", "use_deer2"}, .overlay = true, .opens_itself = true})
        .Runs(Steps()
                  .Do(close_strips)
                  .Wait(SafePuzzle::kClosingTime + 0.1)
                  .Do(remove_heads, FirstFrame("anm_safe_anm_open", "open"),
                      ToggleOverlay("win_safe"))
                  .Wait(0.5)
                  .Play("anm_safe_anm_open", "open"))
        .Sound("aud_win_safe")
        .Leaves(remove_heads, EndPose("anm_safe_anm_open", "open"),
                Delete("spr_hunterhome_deer1", "spr_hunterhome_deer2"),
                Show("spr_hunterhome_open_safe"))
        .Unlocks(Gate("gho_hunterhome_gordonho"));
  }

  // The heads go on in either order, and the second one raises the shutter over the picture.
  void UseHead(const std::string& item, const std::string& other_event, Steps fitting) {
    // The shutter's clip belongs to kBronzeHead whichever head comes second, so that object is
    // needed even when the last item fitted is deer2.
    const Steps raise_shutter =
        Steps().Do(Delete("spr_safe_shadow"), Sfx("aud_safe_shutter")).Play(kBronzeHead, "end");
    // The end pose is built from the item: "deer2" gives object "anm_safe_anm_use_deer2" and clip
    // "use_deer2", which must agree with kSilverHead and the steps passed in.
    Zone("safe")
        .Use(item)
        .Runs(fitting.IfDone({other_event}, raise_shutter))
        .Sound("aud_use_deer1_hunterhome")
        .Leaves(EndPose("anm_safe_anm_use_" + item, "use_" + item), Show("spr_hunterhome_" + item),
                IfDone({other_event}, Delete("spr_safe_shadow", "spr_hunterhome_shutter")));
  }

  void DescribeChestHatch() {
    auto& chest = Zone("chest");
    // Both Gets carry this effect. The first of the two finds the condition unmet and leaves the
    // twig's clip in place; the second removes it, whatever the order.
    const Effect tidy_up =
        IfDone({"get_commodehandle", "get_cord"}, Delete("anm_chest_anm_use_twig"));

    // Handle and cord are shown with their shadows before the hatch opens, but enabled only after
    // the clip.
    chest.Use("twig_chest")
        .Begins(Show("spr_chest_cord", "spr_chest_commodehandle", "spr_chest_sh_cord",
                     "spr_chest_sh_commodehandle"))
        .Plays("anm_chest_anm_use_twig", "use_twig")
        .Sound("aud_use_twig_hunterhome")
        .Leaves(EndPose("anm_chest_anm_use_twig", "use_twig"),
                Show("obj_chest_tr_box_litle", "spr_hunterhome_hatch_open"),
                Delete("spr_hunterhome_hatch"))
        .Unlocks(Enable("spr_chest_commodehandle", "spr_chest_cord"));
    chest.Get("commodehandle")
        .Leaves(Delete("spr_chest_sh_commodehandle", "spr_hunterhome_commodehandle"), tidy_up);
    chest.Get("cord").Leaves(Delete("spr_chest_sh_cord", "spr_hunterhome_cord"), tidy_up);
  }

  void DescribeChestLock() {
    auto& chest = Zone("chest");
    auto view = std::make_unique<DrumLock>(session, "chest");
    // Taken before view is moved into Win, which leaves it null. The lambdas below use this
    // pointer, so they rely on the zone keeping the puzzle alive.
    DrumLock* lock = view.get();
    const EventList parts{"use_roller", "use_promt"};
    // It follows both uses but acts only after the second, when roller and promt are both in.
    // FadeIn is thus the lock's first showing; Start shows it at once, without a fade.
    const Effect reveal_lock = IfDone(parts, [lock] { lock->FadeIn(); });

    chest.Use("roller")
        .Plays(kDrumWheel, "drum_wheel")
        .Leaves(EndPose(kDrumWheel, "drum_wheel"), Delete("spr_hunterhome_mmg_start"))
        .Then(reveal_lock);
    chest.Use("promt")
        .Plays("anm_chest_anm_use_paper", "use_paper")
        .Leaves(EndPose("anm_chest_anm_use_paper", "use_paper"), Show("spr_hunterhome_cipher"))
        .Then(reveal_lock);

    const Effect rest_contents = [this] {
      scene["spr_chest_vinegar"].SetY(kVinegarY);
      scene["spr_chest_twoguns"].SetY(kTwoGunsY);
    };
    // The needs are the same list that reveals the lock, so it can't appear before it may be
    // played. The hint is given by the lock itself, since only its board knows which drum is
    // wrong.
    chest.Win(std::move(view), {.needs = parts, .panel = false})
        .CustomHint([lock] { lock->PointAtWrongDrum(); })
        .Begins(Delete("anm_chest_anm_use_paper", "anm_chest_anm_cover"))
        .Runs(OpenChest())
        .Sound("aud_win_chest")
        .Leaves(EndPose(kDrumWheel, "open_cover_end"), Delete("spr_hunterhome_closechest"),
                Show("spr_hunterhome_vinegar", "spr_hunterhome_twoguns", "spr_hunterhome_openchest",
                     "spr_chest_open_cover", "spr_hunterhome_solveddrums"),
                rest_contents)
        .Unlocks(Enable("spr_chest_vinegar", "spr_chest_twoguns"));
    chest.Get("vinegar").Leaves(Delete("spr_chest_sh_vinegar", "spr_hunterhome_vinegar"));
    chest.Get("twoguns").Leaves(Delete("spr_hunterhome_twoguns"));
  }

  Steps OpenChest() {
    // Only the vinegar's move passes next on, because it lasts 0.4 seconds against 0.3 for the
    // guns. The step thus ends when both are at rest; if the times change, next belongs with the
    // longer move.
    const auto raise_contents = [this](Callback next) {
      const Obj guns = scene["spr_chest_twoguns"];
      const Obj vinegar = scene["spr_chest_vinegar"];
      guns.Show().SetActive(true).MoveTo({guns.pos().x, kTwoGunsY}, 0.3);
      vinegar.Show().SetActive(true).MoveTo({vinegar.pos().x, kVinegarY}, 0.4, Ease::kLinear, next);
    };
    // Input goes off first so that no drum can turn during the fade. The cover's first frame is
    // set before the holder fades, so that it comes into view beneath.
    return Steps()
        .Do(InputOff(DrumLock::kHolder), FirstFrame(kDrumWheel, "open_cover"))
        .Fade(DrumLock::kHolder, 0, DrumLock::kFade)
        .Play(kDrumWheel, "open_cover")
        .Do(EndPose(kDrumWheel, "open_cover_end"), Show("spr_chest_open_cover"))
        .Await(raise_contents);
  }

  void DescribeBoar() {
    auto& pig = Zone("pig");

    // The twig stays in its end pose until the coin is taken, and is then deleted along with the
    // room's copy of the coin.
    pig.Use("twig_pig")
        .Plays("anm_pig_anm_use_twig", "use_twig")
        .Sound("aud_use_twig_hunterhome1")
        .Leaves(EndPose("anm_pig_anm_use_twig", "use_twig"))
        .Unlocks(Enable("spr_pig_coin1"));
    pig.Get("coin1").Leaves(Delete("anm_pig_anm_use_twig", "spr_hunterhome_tr_coin1"));
    pig.Use("pigfang")
        .Plays("anm_pig_anm_use_fang", "use_fang")
        .Leaves(EndPose("anm_pig_anm_use_fang", "use_fang"),
                Show("spr_hunterhome_fang", "spr_hunterhome_openmouth"))
        .Unlocks(Enable("spr_pig_crossbowpart2"));
    // Taking the part moves the mouth's clip on from the end of "use_fang" to "end_fang".
    pig.Get("crossbowpart2")
        .Leaves(EndPose("anm_pig_anm_use_fang", "end_fang"),
                Delete("spr_hunterhome_crossbowpart2"));
  }

  void DescribeBear() {
    // The room's bear sprite is exchanged for the first frame of its clip while the close-up is
    // still open, so the change isn't seen. After the zone closes there is half a second before
    // the bear moves.
    Zone("bear")
        .Use("lettery")
        .Runs(Steps()
                  .Play("anm_bear_anm", "use_y")
                  .Do(Delete("spr_hunterhome_bear"), FirstFrame(kBear, "bear_open_ho"), CloseZone())
                  .Wait(0.5)
                  .Play(kBear, "bear_open_ho"))
        .Leaves(EndPose("anm_bear_anm", "use_y"), EndPose(kBear, "bear_open_ho_end"),
                Delete("spr_hunterhome_bear"))
        .Unlocks(Gate("gho_hunterhome_bearho"));
  }
};

template struct Made<HunterHome>;

}  // namespace ashenveil
