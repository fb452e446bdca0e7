// Mother Sedge's house in the marsh: a lizard buys a hearing, six riddles buy the recipe, and the
// ingredients buy the cure. Her locker, her table and her bells give what the recipe asks for.

#include "game/frames/location.h"
#include "game/frames/made.h"
#include "game/levels/levelext/rm_witchhouseext/riddle_quiz.h"
#include "game/rules/dialogue.h"
#include "game/rules/locks.h"

namespace ashenveil {
namespace {

constexpr char kWitch[] = "anm_witchhouseext_anim_witchext1";
constexpr char kLizard[] = "anm_witchhouseext_anm_lizzard_static";
constexpr char kFirstTalk[] = "dlg_witchhouseext_witchext1";
constexpr char kSecondTalk[] = "dlg_witchhouseext_witchext2";
constexpr char kQuizWin[] = "win_witchhouseext";
constexpr char kQuiz[] = "obj_witchhouseext_mmgriddleext";
constexpr char kHealing[] = "vid_witchhouseext_vid_healing_hands_376";
constexpr char kBellsPivot[] = "obj_witchhouseext_bellsext_pivot";
constexpr double kBellsDown = 160;  // the pivot's height once the tube holds the cord

}  // namespace

// The close-ups feed one another. The locker's handle lifts the cap from the cheese on the table,
// the cheese goes back to the locker and frees the wrench, and the fertilizer cut out on the table
// brings the locker's rowan. An item renamed in one close-up must be renamed in the other, because
// they are tied by these strings alone.
class WitchHouseExt : public Location {
 public:
  explicit WitchHouseExt(Session& owner, std::string name)
      : Location(owner, std::move(name)), quiz_(owner) {
    ambience = "aud_mansion_env";
  }

 private:
  void Describe() override {
    DescribeArrival();
    DescribeRiddles();
    DescribeCure();
    DescribeLocker();
    DescribeTable();
    DescribeBells();
  }

  void DescribeArrival() {
    Sights({"bones", "window"});
    Opening().Then(Theme("aud_shot_mus"));
  }

  // The lizard buys a hearing. The talk stops at its third line for the riddles, and only the
  // riddle board moves it on, unless the player skips the talk: that completes it all the same.
  void DescribeRiddles() {
    Use("lizardext")
        .Plays(kLizard, "lizzard_static1")
        .Sound("aud_use_lizard_witchhouse")
        .LeadsTo(kFirstTalk);

    // The order matters. Hiding the continue control leaves the riddles in charge of the talk, and
    // the lock must be up before the entrance, whose timer lowers it. Loading comes before the
    // entrance because it reads the resting places.
    const Effect ask_riddles = [this] {
      session.dialogue.continue_visible = false;
      session.locks.Lock(true);
      quiz_.Load();
      quiz_.Preview();
    };
    // The cues are keyed by the line of the talk, counted from 1. The voices jump from 3 to 9
    // because the quiz itself speaks those between: riddle 2 plays number 4, and riddle 6 plays
    // number 8. The recipe is the gift of the fifth line.
    const Speech riddles{.name = "witchext1",
                         .phrases = 5,
                         .figure = kWitch,
                         .voices = {"aud_white_witch_1_voc", "aud_white_witch_2_voc",
                                    "aud_white_witch_3_voc", "aud_white_witch_9_voc"},
                         .cues = {{3, ask_riddles},
                                  {4, All(Sfx("reserved/aud_get_to_us"),
                                          StartClip("anm_witchhouseext_witchext1", "give_rec"))},
                                  {5, StartClip("anm_witchhouseext_witchext1", "give_end")}},
                         .gift = "get_recipeext",
                         .gift_line = 5};
    // Ending the talk also completes the riddles' win and the taking of the recipe, so a skipped
    // talk leaves neither of them open. The quiz is closed among the effects left behind, because
    // a skip can come while the board is still up. The locker, the table and the bells open only
    // from here.
    AddEvent(EventKind::kTalk, kFirstTalk)
        .ByCodeOnly()
        .Runs(Steps().Talk(riddles))
        .Completes({kQuizWin, "get_recipeext"})
        .Leaves(LoopClip(kLizard, "lizzard_static"), [this] { quiz_.Close(); })
        .Unlocks(Enable("gzz_witchhouseext_lockerext", "gzz_witchhouseext_tableext",
                        "gzz_witchhouseext_bellsext", "gfx_witchhouseext_ingredientsext_zone"))
        .Then(Bbt("after_witch1"), Theme("aud_tention3_mus"));
    // This event has no click of its own; it is declared so that the talk has something to
    // complete by that name.
    Click(kQuizWin).ByCodeOnly();
    Get("recipeext");
  }

  // The ingredients go into the cauldron; she hands the cure over, and the film shows it brewed.
  void DescribeCure() {
    // Giving the ingredients shows no animation here: after a wait of zero it leads straight to
    // the second talk.
    Use("ingredientsext").Runs(Steps().Wait(0)).LeadsTo(kSecondTalk);
    // The cure is the gift of the third line, on which the clip that ends the giving starts as
    // well.
    const Speech cure{.name = "witchext2",
                      .phrases = 3,
                      .figure = kWitch,
                      .voices = {"aud_white_witch_10_voc", "aud_white_witch_10_voc"},
                      .cues = {{2, All(Sfx("reserved/aud_get_to_us"),
                                       StartClip("anm_witchhouseext_witchext2", "give_cure"))},
                               {3, StartClip("anm_witchhouseext_witchext2", "give_end")}},
                      .gift = "get_cureext",
                      .gift_line = 3};
    // The steps run in this order: the talk, a second of rest, the soundtrack, then the film. The
    // soundtrack is started before the film so that it is heard under it. The cure counts as taken
    // when the event is done.
    AddEvent(EventKind::kTalk, kSecondTalk)
        .ByCodeOnly()
        .Runs(
            Steps().Talk(cure).Wait(1).Do(Soundtrack("aud_use_cure_entrypoint")).Cutscene(kHealing))
        .Completes({"get_cureext"})
        .Then(Bbt("after_witch2"), Theme("aud_danger1_mus"));
    Get("cureext");
  }

  void DescribeLocker() {
    auto& locker = Zone("lockerext");
    // An item here has a picture in the close-up and another in the room. Taking it deletes the
    // room's picture too, or the sack would still hang there after it was taken.
    locker.Get("sacext").Leaves(
        Delete("spr_lockerext_tr_sacext", "spr_lockerext_sh_sacext", "spr_witchhouseext_sacext"));
    // This handle is the one used on the table, where it uncovers the cheese.
    locker.Get("handleext")
        .Leaves(Delete("spr_lockerext_sh_handleext", "spr_witchhouseext_tr_handleext"));
    // The animation is deleted at the end instead of being left in a pose, and the wrench's own
    // picture is shown and activated in its place. The mouse goes from the room as well.
    locker.Use("cheeseext")
        .Plays("anm_lockerext_anm_use_cheese", "use_cheese")
        .Sound("aud_use_cheese_witchhouse")
        .Leaves(Delete("anm_lockerext_anm_use_cheese", "spr_witchhouseext_mouse1"),
                Show("gfx_lockerext_wrenchext"), Activate("gfx_lockerext_wrenchext"))
        .Unlocks(Enable("spr_lockerext_wrenchext"));
    locker.Get("wrenchext")
        .Leaves(Delete("spr_lockerext_sh_wrenchext", "spr_witchhouseext_wrenchext"));
    // The end pose stays on show with the grown rowan in it until the rowan is taken; that is why
    // the taking below deletes the animation.
    locker.Use("fertilizerext")
        .Plays("anm_lockerext_anm_use_fertilizer", "use_fertilizer")
        .Sound("aud_use_fertilizer_witchhouse")
        .Leaves(EndPose("anm_lockerext_anm_use_fertilizer", "use_fertilizer"),
                Delete("spr_witchhouseext_rowanext_idle"), Alpha("spr_witchhouseext_rowanext", 1))
        .Unlocks(Enable("spr_lockerext_rowanext"));
    locker.Get("rowanext")
        .Leaves(Delete("anm_lockerext_anm_use_fertilizer", "spr_witchhouseext_rowanext"));
  }

  void DescribeTable() {
    auto& table = Zone("tableext");
    table.Get("flameeyeext")
        .Leaves(Delete("spr_tableext_flameeyeext_sh", "spr_witchhouseext_flameeyeext"));
    // Two clips are played, but the pose left behind comes from a third, lift_sifer_end. In the
    // room the closed cap is exchanged for the raised one, so that both views agree.
    table.Use("handleext")
        .Plays("anm_tableext_anm_use_handle", "use_handle")
        .Plays("anm_tableext_anm_use_handle", "open")
        .Sound("aud_use_handle_witchhouse")
        .Leaves(EndPose("anm_tableext_anm_use_handle", "lift_sifer_end"),
                Show("spr_tableext_cheeseext_sh"), Delete("spr_witchhouseext_cap_cheese"),
                Show("spr_witchhouseext_cap_raised"))
        .Unlocks(Enable("spr_tableext_cheeseext"));
    table.Get("cheeseext")
        .Leaves(Delete("spr_tableext_cheeseext_sh", "spr_witchhouseext_tr_cheeseext"));
    // The hole and the fertilizer are made visible in the room by their alpha, while the close-up
    // keeps the last pose of the cut.
    table.Use("knifeext")
        .Plays("anm_tableext_anm_use_knife", "use_knife")
        .Sound("aud_use_knife_witchhouse")
        .Leaves(EndPose("anm_tableext_anm_use_knife", "use_knife"),
                Alpha("spr_witchhouseext_bag_hole_b", 1),
                Alpha("spr_witchhouseext_fertilizerext", 1))
        .Unlocks(Enable("spr_tableext_fertilizerext"));
    // The pose left by the knife gives way to use_knife1_end, so this must come after the cut has
    // set its own.
    table.Get("fertilizerext")
        .Leaves(Delete("spr_tableext_fertilizerext_sh", "spr_witchhouseext_fertilizerext"),
                EndPose("anm_tableext_anm_use_knife", "use_knife1_end"));
  }

  void DescribeBells() {
    auto& bells = Zone("bellsext");
    // The close-up rests on the first frame of idle2, a different clip from the one played. The
    // wicket is enabled and also has its alpha raised, so that it can be seen as well as taken.
    bells.Use("angelext")
        .Plays("anm_bellsext_anm", "use_angel")
        .Sound("aud_use_angel_witchhouse")
        .Leaves(FirstFrame("anm_bellsext_anm", "idle2"), Alpha("spr_witchhouseext_angel", 1),
                Alpha("spr_witchhouseext_cape_open", 1), Alpha("spr_witchhouseext_wicketext1", 1),
                Delete("spr_witchhouseext_cap"))
        .Unlocks(Enable("spr_bellsext_wicketext1"), Alpha("spr_bellsext_wicketext1", 1));
    bells.Get("wicketext1").Leaves(Delete("spr_witchhouseext_wicketext1"));

    // This sets a fixed height and not a distance, so applying it again leaves the pivot at the
    // same 160.
    const auto lower_bells = [this] { scene[kBellsPivot].SetY(kBellsDown); };
    // One use frees two items, the hieroglyph and the deer. Each has its own animation here and
    // its own picture in the room, and each taking below deletes just its own pair.
    bells.Use("tubeext")
        .Plays("anm_bellsext_anm", "use_tube")
        .Sound("aud_use_tube_witchhouse")
        .Leaves(FirstFrame("anm_bellsext_anm", "end_tube"),
                Show("anm_bellsext_anm_hieroglyph", "anm_bellsext_anm_deer_1",
                     "gfx_bellsext_deerext", "gfx_bellsext_hieroglyphext3"),
                Alpha("anm_bellsext_anm_hieroglyph", 1), Alpha("anm_bellsext_anm_deer_1", 1),
                Activate("gfx_bellsext_deerext", "gfx_bellsext_hieroglyphext3"), lower_bells,
                Alpha("spr_witchhouseext_rope_tube", 1),
                Alpha("spr_witchhouseext_hieroglyphext3", 1), Alpha("spr_witchhouseext_deerext", 1))
        .Unlocks(Enable("spr_bellsext_hieroglyphext3", "spr_bellsext_deerext"));
    bells.Get("hieroglyphext3")
        .Leaves(Delete("anm_bellsext_anm_hieroglyph", "spr_witchhouseext_hieroglyphext3"));
    bells.Get("deerext").Leaves(Delete("anm_bellsext_anm_deer_1", "spr_witchhouseext_deerext"));
  }

  // A member of the room, so it lives as long as the talk's effects need it: they reach it through
  // the room's pointer.
  RiddleQuiz quiz_;
};

// The class is defined in this source file alone, so its Made has to be instantiated here, after
// the class is complete.
template struct Made<WitchHouseExt>;

}  // namespace ashenveil
