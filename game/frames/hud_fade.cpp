/*
 * Sets the visibility of six interface widgets in one call; a widget that is not listed keeps its
 * own state.
 */
#include "game/frames/hud_fade.h"

#include "game/interface/interface.h"

namespace ashenveil {

void ShowHud(Session& session, bool shown, bool fade) {
  for (const WidgetId id : {WidgetId::kInventory, WidgetId::kBtnHint, WidgetId::kBtnGuide,
                            WidgetId::kBtnMenu, WidgetId::kBtnMap, WidgetId::kSimon}) {
    session.interface.WidgetSetVisible(id, shown, fade);
  }
}

}  // namespace ashenveil
