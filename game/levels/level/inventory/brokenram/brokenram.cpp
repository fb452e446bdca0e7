/*
 * Rod and oil mend the ram in either order, and the two events share one list of conditions. The
 * second to finish unlocks the pickup.
 */
#include "game/levels/level/inventory/early_items.h"

namespace ashenveil {

void DescribeBrokenRam(ComplexItem& jack) {
  constexpr char kJack[] = "anm_brokenram_anm";
  constexpr double kRustFade = 0.3;
  // The rod and the oil come in either order; the icon shows whichever came first.
  const EventList both = {"use_metalrod", "use_oil"};
  // With the rod first, this does nothing after use_metalrod, as use_oil is still open. After
  // use_oil both are done and the ram appears.
  const Effect mended = IfDone(both, HiddenPickup("spr_brokenram_ram"));

  jack.Use("metalrod")
      .Plays(kJack, "use_metalrod")
      .Leaves(Show("spr_brokenram_metalrod"), FirstFrame(kJack, "use_metalrod"),
              UnlessDone(both, Hide("inv_brokenram_back"), Show("inv_brokenram_state_3")))
      .Unlocks(mended);

  jack.Use("oil")
      .Runs(Steps()
                .Play(kJack, "use_oil")
                .Fade("spr_brokenram_rust01", 0, kRustFade)
                .Fade("spr_brokenram_rust02", 0, kRustFade))
      .Leaves(Hide("spr_brokenram_rust01", "spr_brokenram_rust02"),
              UnlessDone(both, Hide("inv_brokenram_back"), Show("inv_brokenram_state_2")))
      .Unlocks(mended);

  // The rod's sprite is separate from the animation, so both must go.
  jack.Get("ram").Leaves(Delete(kJack, "spr_brokenram_metalrod"));
}

}  // namespace ashenveil
