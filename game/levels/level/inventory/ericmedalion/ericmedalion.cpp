/*
 * The medallion is repaired and opened by a chain of clicks with one spring to fit, and the key
 * inside is then taken. After the first click the old spring can be clicked out or the new one
 * dropped in straight away. The drop makes up for the skipped click, so both routes reach the same
 * state.
 */
#include "game/levels/level/inventory/early_items.h"
#include "game/rules/locks.h"

namespace ashenveil {
namespace {

constexpr char kMedallion[] = "anm_ericmedalion_anim";
constexpr char kEjectClip[] = "anim_spring";
constexpr char kEjectSound[] = "aud_clk_ericmedalion3_ericmedalion";

// The new spring may be dropped while the old one is still in. That one is then flicked out first.
Steps EjectIfStillIn(Session& session, StoryEvent& eject) {
  // The steps that follow wait until next is called, on either path.
  return Steps().Await([&session, &eject](Callback next) {
    if (eject.IsDone()) return next();
    // Begin and Finish wrap the clip so that the skipped click counts as done, with its own Leaves
    // applied before the new spring moves.
    eject.Begin();
    // The inner callback copies next, because the outer lambda has returned by the time the clip
    // ends.
    Steps().Do(Sfx(kEjectSound)).Play(kMedallion, kEjectClip).Run(session, [&, next] {
      eject.Finish();
      session.locks.Lock(true);  // finishing has lifted it, but the drop goes on
      next();
    });
  });
}

}  // namespace

void DescribeEricMedalion(ComplexItem& medallion) {
  medallion.Click("clk_ericmedalion1")
      .Plays(kMedallion, "anim_broukenbutton")
      .Leaves(FirstFrame(kMedallion, kEjectClip), Hide("inv_ericmedalion_back"),
              Show("inv_ericmedalion_state_1", "inv_ericmedalion_state_2"))
      .Unlocks(
          Enable("gfx_ericmedalion_clk_ericmedalion1spring_zone", "gfx_ericmedalion_spring_zone"));

  // The event is kept by reference, as the spring's steps look at it and may finish it long after
  // this function has returned.
  StoryEvent& eject = medallion.Click("clk_ericmedalion1spring");
  eject.Plays(kMedallion, kEjectClip)
      .Sound(kEjectSound)
      .Leaves(FirstFrame(kMedallion, "anim_spring1"), Hide("inv_ericmedalion_state_2"));

  // The sound is one of the steps, so it comes after the old spring is out and not at the moment
  // of the drop.
  medallion.Use("spring")
      .Silent()
      .Runs(EjectIfStillIn(medallion.session, eject)
                .Do(Sfx("aud_use_spring_ericmedalion"))
                .Play(kMedallion, "anim_spring1"))
      .Leaves(FirstFrame(kMedallion, "anim_spring2"), Show("inv_ericmedalion_state_2"))
      .Unlocks(Enable("gfx_ericmedalion_clk_ericmedalion2_zone"));

  medallion.Click("clk_ericmedalion2")
      .Plays(kMedallion, "anim_spring2")
      .Leaves(FirstFrame(kMedallion, "anim_spring3"), Show("inv_ericmedalion_back"),
              Hide("inv_ericmedalion_state_1", "inv_ericmedalion_state_2"))
      .Unlocks(Enable("gfx_ericmedalion_clk_ericmedalion3_zone"));

  medallion.Click("clk_ericmedalion3")
      .Plays(kMedallion, "anim_spring3")
      .Sound("aud_clk_open_medalion")
      .Leaves(FirstFrame(kMedallion, "anim_spring3_open"),
              InputOn("obj_ericmedalion_after_clk_ericmedalion3"), Hide("inv_ericmedalion_back"),
              Show("spr_ericmedalion_skullkey_shadow", "inv_ericmedalion_state_3",
                   "inv_ericmedalion_state_4"))
      .Unlocks(Enable("spr_ericmedalion_skullkey"));

  medallion.Get("skullkey")
      .Leaves(Delete("spr_ericmedalion_skullkey_shadow", "inv_ericmedalion_state_4"));

  // The portrait answers clicks once clk_ericmedalion3 has turned its input on.
  medallion.Idle("obj_ericmedalion_after_clk_ericmedalion3", Bbt("ericmedalion_portrait"));
}

}  // namespace ashenveil
