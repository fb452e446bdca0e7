/*
 * The bells go on the yoke first, and that enables the zone for the statue. Using the statue plays
 * a video over the yoke, after which the event that takes the finished item is started from code.
 */
#include "game/levels/level/inventory/late_items.h"
#include "game/rules/animations.h"

namespace ashenveil {

void DescribeBrokenBells(ComplexItem& yoke) {
  static constexpr char kYoke[] = "anm_brokenbells_anm";
  static constexpr char kRinging[] = "vid_brokenbells_vid_oliviastatuewithbells";
  static constexpr double kCrossFade = 0.5;
  Session& session = yoke.session;

  yoke.Use("bells")
      .Plays(kYoke, "handle")
      .Leaves(EndPose(kYoke, "handle"), Hide("inv_brokenbells_back"),
              Show("inv_brokenbells_state_1"))
      .Unlocks(Enable("gfx_brokenbells_oliviastatue_brokenbells_zone"));

  // The names are static, so the lambda can use them without a capture. It runs during the steps,
  // after the video has been attached, and fades from yoke to video.
  const auto fade_in = [&session] {
    session.anim.SwitchByAlpha(kYoke, kRinging, kCrossFade, /*plain=*/true);
  };
  yoke.Use("oliviastatue_brokenbells")
      .KeepsItem()
      .Begins(Withdraw("inv_oliviastatue"))
      .Sound("aud_use_oliviastatue_brokenbells")
      .Runs(Steps().Do(Attach(kRinging, yoke.name()), fade_in).Video(kRinging))
      .Leaves(Delete(kYoke, kRinging))
      .Unlocks(Enable("spr_brokenbells_oliviastatuewithbells"))
      .Then(RunEvent("get_oliviastatuewithbells"));

  yoke.Get("oliviastatuewithbells");
}

}  // namespace ashenveil
