#include "game/levels/level/inventory/early_items.h"
#include "game/rules/sounds.h"

namespace ashenveil {

void DescribeDove(ComplexItem& dove) {
  constexpr char kWaiting[] = "anm_dove_anim_dove_dove_statik";
  constexpr char kLeaving[] = "anm_dove_anim_dove_anim_use_scroll";
  constexpr char kCooing[] = "aud_dove_env";
  constexpr double kCrossFade = 0.4;
  const auto cross_fade = [from = dove.scene[kWaiting], to = dove.scene[kLeaving]] {
    from.FadeTo(0, kCrossFade, Ease::kAccelerate);
    to.FadeTo(1, kCrossFade, Ease::kDecelerate);
  };

  dove.Use("statuesplane")
      .Runs(Steps().Do(cross_fade).Wait(kCrossFade).Play(kLeaving, "anim_use_scroll"))
      .Leaves(Delete(kWaiting), EndPose(kLeaving, "anim_use_scroll"), Alpha(kLeaving, 1),
              Show("inv_dove_state_1"))
      .Unlocks(HiddenPickup("spr_dove_dovewing"))
      .Then(RunEvent("get_dovewing"));

  dove.Get("dovewing").Leaves(Delete(kLeaving));

  Sounds& sounds = dove.session.sounds;
  dove.OnPreOpen(
      [&sounds, kCooing] { sounds.SoundEnvAdd(kCooing, {.until = {"use_statuesplane"}}); });
  dove.OnPreClose([&sounds, kCooing] { sounds.SoundEnvRemove(kCooing); });
}

}  // namespace ashenveil
