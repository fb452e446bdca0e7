// Tristan's workshop in the snow: the couch under its blanket, the window over the bench and the
// shelf of carved heads. Tristan tells what ails Eric, and gives his badge for the forest path.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/rules/static_videos.h"

namespace ashenveil {
namespace {

constexpr char kTristan[] = "vid_workshopext_tristan_static_151";
constexpr char kRecords[] = "anm_workshopext_anm_static_use_records";
constexpr char kHands[] = "anm_workshopext_tristanext5";
constexpr char kLamp[] = "anm_couchext_lamp";
constexpr char kCandles[] = "aud_candles_env";
constexpr double kRecordsFade = 0.5;

}  // namespace

// The close-ups depend on one another. The window's lamp is lit on the couch, and the window's
// digit opens a box among the heads once the valise is out of the way. The first talk enables the
// three close-ups and the place for the records.
class WorkshopExt : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    ambience = "aud_tristanworkshop_env";
    Opening().Then(Theme("aud_dramatic1_mus"));
    // Both talks use this video as their figure; the second one detaches it when it ends.
    session.static_videos.VidStaticInit(
        {.videos = {kTristan}, .place = name(), .span = {{}, {"use_recordsext"}}});
    DescribeTristan();
    DescribeCouch();
    DescribeWindow();
    DescribeHeads();
  }

  // A thing that lies in a close-up with its shadow, and can be seen from the room as well.
  static StoryEvent& Take(CloseUp& zone, const std::string& item) {
    // The names are built from the close-up's token and the item: couchext and dullsawext give
    // spr_couchext_dullsawext_sh for the shadow and spr_workshopext_dullsawext for the room. The
    // event is returned so that a caller can add further effects, as the mitten and the valise do.
    return zone.Get(item).Leaves(
        Delete("spr_" + zone.token() + "_" + item + "_sh", "spr_workshopext_" + item));
  }

  void DescribeTristan() {
    // The records' zone and the three close-ups are enabled by this talk, so it comes before the
    // rest of the room's work.
    Talk({.name = "tristanext4",
          .phrases = 3,
          .figure = kTristan,
          .voices = {"aud_tristan_9_voc", "aud_tristan_10_voc"}})
        .Unlocks(Enable("gfx_workshopext_recordsext_zone", "gzz_workshopext_headsext",
                        "gzz_workshopext_windowext", "gzz_workshopext_couchext"))
        .Then(Bbt("after_tristan4"));

    // The records go on his gramophone, and he talks at once.
    Use("recordsext")
        .Plays(kRecords, "use_records")
        .Sound("aud_use_recordsext_workshopext")
        .Unlocks(Enable("gfx_workshopext_dlg_workshopext_tristanext5_zone"))
        .LeadsTo("dlg_workshopext_tristanext5");
    // He hands over the lizard, and then the badge; a skip hands over whatever is still owed.
    const Effect hand_down_then_badge = [this] {
      // Both clips belong to the same figure, so the badge clip waits for the end of the first in
      // its callback; started together, they would compete for it.
      scene[kHands].Play("hand_down", [this] { scene[kHands].Play("give_badge"); });
    };
    // The cues follow the lines: the records fade over half a second on the first, the lizard is
    // shown on the second and handed over on the third. The badge is the gift of the fourth, so
    // the lizard has to be completed by name here.
    Talk({.name = "tristanext5",
          .phrases = 4,
          .figure = kTristan,
          .voices = {"aud_tristan_11_voc", "aud_tristan_12_voc", "aud_tristan_12_voc"},
          .cues = {{1, StartFade(kRecords, 0, kRecordsFade)},
                   {2, StartClip(kHands, "give_lizard")},
                   {3, All(HandOver("get_lizardext"), hand_down_then_badge)},
                   {4, StartClip(kHands, "hand_down")}},
          .gift = "get_badgeext",
          .gift_line = 4})
        .ByCodeOnly()
        .Completes({"get_lizardext"})
        .Leaves(Delete(kRecords), Show("spr_workshopext_apron"))
        .Unlocks(Enable("spr_workshopext_badgeext", "spr_workshopext_lizardext"))
        .Then(
            [this] {
              // A lizard still under the inventory hub has not been handed over, which happens
              // when the third line was skipped. The test keeps one already given from being
              // handed over twice.
              if (scene["inv_lizardext"].parent() == "levelext_inv_hub") {
                HandOver("get_lizardext").Apply(session);
              }
            },
            Bbt("after_tristan5"), Theme("aud_danger1_mus"), DetachStatic(kTristan));
    // The talk gives both items, so neither can be taken by a click.
    Get("lizardext").ByCodeOnly();
    Get("badgeext").ByCodeOnly();
  }

  void DescribeCouch() {
    auto& couch = Zone("couchext");
    // The candles are heard only while the couch is open and the flint has been used. Closing
    // removes the sound under the same condition that opening adds it.
    couch.OnOpen(IfDone({"use_flintext"}, AddAmbience(kCandles)));
    couch.OnPreClose(IfDone({"use_flintext"}, RemoveAmbience(kCandles)));

    Take(couch, "dullsawext");
    // The mitten has a shadow in the room too, which the shared helper does not delete.
    Take(couch, "mittenext").Leaves(Delete("spr_workshopext_mittenext_sh"));
    // The freed piece is taken at once: the use runs the pickup's event itself, so the player need
    // not click it.
    couch.Use("pliersext")
        .Plays("anm_couchext_puzzle", "use_pliers")
        .Sound("aud_use_pliers_workshop")
        .Leaves(Show("gfx_couchext_puzzleext6"), EndPose("anm_couchext_puzzle", "use_pliers"))
        .Unlocks(HiddenPickup("spr_couchext_puzzleext6"))
        .Then(RunEvent("get_puzzleext6"));
    // The puzzle's animation goes as the taking begins, so the pose left by the pliers is not seen
    // behind the piece as it leaves.
    couch.Get("puzzleext6")
        .Begins(Delete("anm_couchext_puzzle"))
        .Leaves(Delete("spr_workshopext_puzzleext6_sh"));
    // The lamp is left on the first frame of the flint's clip, so lighting it carries on from the
    // same picture. The flint's zone is enabled only now, which keeps the flint from being used
    // before there is a lamp.
    couch.Use("lampext")
        .Plays(kLamp, "use_lamp")
        .Sound("aud_use_lamp_workshop")
        .Leaves(FirstFrame(kLamp, "use_flint"),
                Show("spr_workshopext_lamp", "spr_workshopext_lamp_sh"))
        .Unlocks(Enable("gfx_couchext_flintext_zone"));
    // The candle takes at once; the lamp keeps burning, and the candles are heard, from then on.
    couch.Use("flintext")
        .Begins(Enable("fx_couchext_candle_fire_1"))
        .Plays(kLamp, "use_flint")
        .Sound("aud_use_flint_workshop")
        .Leaves(Show("spr_couchext_greeneyeext1_sh"), LoopClip(kLamp, "static_flint"),
                Show("anm_workshopext_anm_static_lamp", "gfx_couchext_greeneyeext1"),
                Delete("spr_workshopext_lamp", "spr_workshopext_lamp_sh",
                       "spr_workshopext_greeneyeext1_tr"))
        .Unlocks(Enable("spr_couchext_greeneyeext1"))
        .Then(AddAmbience(kCandles));
    // Lighting the lamp shows this item's shadow in the close-up, and the helper deletes it by the
    // same name.
    Take(couch, "greeneyeext1");
  }

  void DescribeWindow() {
    auto& window = Zone("windowext");

    // This digit is used on the heads, not here.
    Take(window, "digitalext2");
    // As with the pliers on the couch, the use goes on to take the piece by itself.
    window.Use("screwdriverext_windowext")
        .Plays("anm_windowext_puzzle", "use_screwdriver")
        .Sound("aud_use_screwdriver_workshop")
        .Leaves(Delete("anm_windowext_puzzle"))
        .Unlocks(Enable("spr_windowext_puzzleext4"))
        .Then(RunEvent("get_puzzleext4"));
    window.Get("puzzleext4").Leaves(Delete("spr_workshopext_puzzl"));
    // Breaking the glass is what enables the lamp, and the pane goes from the room at the same
    // time.
    window.Use("hammerext")
        .Plays("anm_windowext_glass", "use_hammer")
        .Sound("aud_use_hammer_workshop")
        .Leaves(EndPose("anm_windowext_glass", "use_hammer"), Delete("spr_workshopext_glass"))
        .Unlocks(Enable("spr_windowext_lampext"));
    Take(window, "lampext");
  }

  void DescribeHeads() {
    auto& heads = Zone("headsext");

    // The zone for the second digit is enabled only when the valise has been taken, so the digit
    // can't be used before that.
    Take(heads, "valiseext").Unlocks(Enable("gfx_headsext_digitalext2_zone"));
    // One digit gives two items, the sun and the cone. They can be taken in either order, since
    // each deletes only its own picture below.
    heads.Use("digitalext2")
        .Plays("anm_headsext_anm_2", "use_two")
        .Sound("aud_use_digital2_workshop")
        .Leaves(FirstFrame("anm_headsext_anm_2", "use_two_1end3"),
                Show("spr_workshopext_two", "spr_workshopext_box_22", "spr_headsext_coneext_sh"))
        .Unlocks(Enable("spr_headsext_sunext", "spr_headsext_coneext"));
    heads.Get("sunext").Leaves(Delete("spr_headsext_sunext_tr"));
    heads.Get("coneext").Leaves(Delete("spr_headsext_coneext_sh"));
    // The third digit works in the same way on its own animation and box, so the two digits do not
    // depend on each other here.
    heads.Use("digitalext3")
        .Plays("anm_headsext_anm_3", "use_three")
        .Sound("aud_use_digital3_workshop")
        .Leaves(FirstFrame("anm_headsext_anm_3", "use_three1"),
                Show("spr_workshopext_three", "spr_workshopext_box_1"))
        .Unlocks(Enable("spr_headsext_ringext"));
    heads.Get("ringext");
  }
};

template struct Made<WorkshopExt>;

}  // namespace ashenveil
