#include "game/levels/common/port/port_layer.h"
#include "game/levels/level/inventory/late_items.h"
#include "game/rules/hint_effects.h"

namespace ashenveil {
namespace {

constexpr char kCrossbow[] = "anm_brokencrossbow_anm";
constexpr char kHintSpot[] = "gfx_brokencrossbow_crossbow";

// `icon_before` and `icon_after` are layers of the item's icon, less its name.
StoryEvent& Fit(ComplexItem& stock, const std::string& item, const std::string& clip,
                const std::string& icon_before, const std::string& icon_after) {
  const std::string icon = "inv_brokencrossbow_";
  return stock.Use(item)
      .Plays(kCrossbow, clip)
      .Leaves(EndPose(kCrossbow, clip), Hide(icon + icon_before), Show(icon + icon_after));
}

}  // namespace

void DescribeBrokenCrossbow(ComplexItem& stock) {
  Session& session = stock.session;

  Fit(stock, "crossbowpart", "use", "back", "st_1")
      .Unlocks(Enable("gfx_brokencrossbow_bowstring_zone"));
  Fit(stock, "bowstring", "use_rope", "st_1", "st_2")
      .Unlocks(Enable("gfx_brokencrossbow_netting_zone"));
  Fit(stock, "netting", "use_arrow", "st_2", "st_3").Unlocks(Enable(kCrossbow));

  stock.Get("crossbow")
      .Target(kCrossbow)
      .CustomHint([&session] { session.hint_effects.HintShowAnm(kHintSpot, /*in_complex=*/true); })
      .Begins(Delete(kHintSpot))
      // With the end in sight the device shows its banner, the desktop too.
      .Then([&session] { RequestPromotion(session, "endgame"); });
}

}  // namespace ashenveil
