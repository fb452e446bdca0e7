// The yard of Gordon's lodge, where seven years of post lie on top of the door key.

#include "game/frames/location.h"
#include "game/frames/made.h"

namespace ashenveil {
namespace {

constexpr char kDoor[] = "anm_estate_anm_door";
constexpr char kDoorOpened[] = "clk_hunterpuzzleanim";
constexpr char kDoorPuzzle[] = "gmg_estate_hunterpuzzle";
constexpr char kMailbox[] = "anm_mailbox_anm_box";
constexpr double kFlapDelay = 0.92;  // from the drop of the second badge

}  // namespace

// Much of the yard leads to one door. The two badges open the mailbox flap, the letters behind it
// hide the hunterkey, and the key works on the porch once the gordonvignette is in place. That
// opens the door puzzle, and winning it opens the way to the house.
class Estate : public Location {
 public:
  using Location::Location;

 private:
  void Describe() override {
    DescribeYard();
    DescribeGig();
    DescribePorch();
    DescribeMailbox();
    DescribeFence();
  }

  void DescribeYard() {
    Opening().Then(Theme("aud_tention2_mus"));
    Sights({"antlers", "swing", "woodpile"});

    // The win closes the puzzle for good, opens the way inside and replaces the painted door with
    // the animated one, which the opening clip needs.
    On("win_hunterpuzzle", ShutGate(kDoorPuzzle), Gate("grm_estate_hunterhome"),
       Delete("spr_estate_door", "spr_estate_key_cap_open"), Show(kDoor));

    // The door swings open once, when the player comes back from its puzzle.
    const Effect open_door = Locked(Steps().Do(Sfx("aud_estate_door")).Play(kDoor, "door_open"),
                                    [this] { session.progress.SetEventDone(kDoorOpened); });
    // Two conditions nest here: the puzzle is won and the door has not yet swung open. The second
    // event is marked done only after the clip, so the swing is not repeated on later visits.
    OnOpen(IfDone({"win_hunterpuzzle"}, UnlessDone({kDoorOpened}, open_door)));
    On(kDoorOpened, EndPose(kDoor, "door_open"));
  }

  void DescribeGig() {
    auto& gig = Zone("gig");

    gig.Get("brokenshacksaw")
        .Leaves(Delete("spr_gig_brokenshacksaw_sh", "spr_estate_brokenshacksaw",
                       "spr_estate_brokenshacksaw_sh"));
    // The coin only loosens the figurine. The close view and the yard change together, and the
    // pickup becomes possible afterwards.
    gig.Use("coin1")
        .Plays("anm_gig_anm", "use_coin")
        .Leaves(Delete("anm_gig_anm", "spr_estate_bolt_sh", "spr_estate_unicornfigurine"),
                Show("spr_gig_loose", "spr_estate_unicorn_loose", "spr_estate_screw_loose"))
        .Unlocks(Enable("spr_gig_unicornfigurine"));
    gig.Get("unicornfigurine").Leaves(Delete("spr_estate_unicorn_loose"));
  }

  void DescribePorch() {
    auto& tohome = Zone("tohome");

    // The wallet has to be taken before the gordonvignette can be used, since this pickup enables
    // its zone.
    tohome.Get("wallet")
        .Leaves(Delete("spr_tohome_wallet_sh", "spr_estate_wallet"))
        .Unlocks(Enable("gfx_tohome_gordonvignette_zone"));
    tohome.Get("shacksawpart")
        .Leaves(Delete("spr_tohome_shacksawpart_sh", "spr_estate_shacksawpart"));
    // The keyhole clip is left on the first frame of use_key, so the key's animation carries on
    // from the same picture.
    tohome.Use("gordonvignette")
        .Plays("anm_tohome_anm_keyhole", "use_photo")
        .Leaves(FirstFrame("anm_tohome_anm_keyhole", "use_key"), Show("spr_estate_key_cap_open"),
                Delete("spr_estate_key_cap"))
        .Unlocks(Enable("gfx_tohome_hunterkey_zone"));
    // The key comes from the mailbox. Turning it opens the gate to the puzzle and enters it
    // straight away.
    tohome.Use("hunterkey")
        .Plays("anm_tohome_anm_keyhole", "use_key")
        .Leaves(EndPose("anm_tohome_anm_keyhole", "use_key"), Delete("spr_estate_mg_cap"))
        .Unlocks(Gate(kDoorPuzzle))
        .Then(Enter(kDoorPuzzle));
  }

  void DescribeMailbox() {
    auto& mailbox = Zone("mailbox");

    // The winder leaves the elastic visible in both views; taking it clears its shadow and its
    // picture in the yard.
    mailbox.Use("winder")
        .Plays("anm_mailbox_anm", "use_key1")
        .Leaves(Show("spr_mailbox_elastic_sh", "spr_estate_elastic", "spr_estate_key_b"),
                FirstFrame("anm_mailbox_anm", "key_end"), Delete("spr_estate_elastic_b"))
        .Unlocks(Enable("spr_mailbox_elastic"));
    mailbox.Get("elastic").Leaves(Delete("spr_mailbox_elastic_sh", "spr_estate_elastic"));

    // Each badge is given the other's event, which is how it learns whether it is the second one.
    UseBadge("envelope1", "use_envelope2");
    UseBadge("envelope2", "use_envelope1").Begins([this] { SpreadFirstBadgeZone(); });
    // This zone is enabled only when both badges are on. The letters then move aside and uncover
    // the hunterkey.
    mailbox.Click("clk_moveenvelopes")
        .Plays(kMailbox, "click_letter")
        .Leaves(Show("spr_mailbox_hunterkey_sh", "spr_estate_letterb"),
                FirstFrame(kMailbox, "letter_end"), Delete("spr_estate_letter"))
        .Unlocks(Enable("spr_mailbox_hunterkey"));
    mailbox.Get("hunterkey").Leaves(Delete("spr_mailbox_hunterkey_sh", "spr_estate_hunterkey"));
  }

  // The two badges go on the flap in either order, and the second one opens it.
  StoryEvent& UseBadge(const std::string& item, const std::string& other_event) {
    const EventList both{"use_envelope1", "use_envelope2"};
    const std::string badge = "anm_mailbox_anm_" + item;
    // As the flap drops, its own clip takes over drawing the badges.
    const Effect hand_over = Delete("anm_mailbox_anm_envelope1", "anm_mailbox_anm_envelope2");
    // Captured by value because it runs long after UseBadge has returned. If envelope2 goes on
    // first, use_envelope1 is not done and the flap only plays use_amulet_a; when envelope1
    // follows, use_envelope2 is done and cap_open plays.
    const auto try_flap = [=, this](Callback next) {
      if (!IsDone(other_event)) {
        scene[kMailbox].Play("use_amulet_a", next);
        return;
      }
      // The step ends with the clip through next, while the separate timer fires 0.92 seconds in,
      // when the sound starts and the two badge clips disappear.
      scene[kMailbox].Play("cap_open", next).After(kFlapDelay, [=, this] {
        All(Sfx("aud_mailbox_open"), hand_over).Apply(session);
      });
    };
    // The final state depends on the count. One badge stays in its inserted pose on a closed flap;
    // with both, their clips go, the flap rests on the first frame of click_letter and the yard
    // shows it open.
    return Zone("mailbox")
        .Use(item)
        .Runs(Steps().Do(StartClip(badge, "insert")).Await(try_flap))
        .Sound("aud_use_envelope1_estate")
        .Leaves(UnlessDone(both, EndPose(badge, "insert"), FirstFrame(kMailbox, "cap_open"),
                           Show("spr_estate_amulet_a", "spr_estate_badge_" + item)),
                IfDone(both, hand_over, FirstFrame(kMailbox, "click_letter"),
                       Delete("spr_estate_cap", "spr_estate_amulet_a", "spr_estate_amulet_b"),
                       Show("spr_estate_cap_open")))
        .Unlocks(IfDone(both, Enable("gfx_mailbox_clk_moveenvelopes_zone")));
  }

  // With one hollow left, the whole flap takes the badge.
  void SpreadFirstBadgeZone() {
    constexpr Vec kAt{-5, 150};
    constexpr double kTilt = 0.08;
    constexpr Rect kArea{-92, -169, 192, 266};
    scene["gfx_mailbox_envelope1_zone"].SetPos(kAt).SetAng(kTilt).SetInputRect(kArea);
  }

  void DescribeFence() {
    auto& fence = Zone("fence");

    // The magnet frees envelope1, one of the two badges the mailbox needs.
    fence.Use("magnet")
        .Plays("anm_fence_anm_magnet", "use_magnet")
        .Leaves(Delete("anm_fence_anm_magnet", "spr_estate_envelope_a"),
                Show("spr_fence_envelope1_shad", "spr_estate_envelope_b"))
        .Unlocks(Enable("spr_fence_envelope1"));
    fence.Get("envelope1").Leaves(Delete("spr_fence_envelope1_shad", "spr_estate_envelope_b"));

    // Cutting the net leads straight into get_netting. That pickup has no click of its own, and
    // the netting flies from the fence clip.
    fence.Use("nippers")
        .Plays("anm_fence_anm_net", "use_nippers")
        .Leaves(FirstFrame("anm_fence_anm_net", "netting_end"))
        .LeadsTo("get_netting");
    fence.Get("netting")
        .ByCodeOnly()
        .FliesFrom("anm_fence_anm_net")
        .Leaves(Delete("spr_fence_netting", "spr_estate_netting"));
  }
};

template struct Made<Estate>;

}  // namespace ashenveil
