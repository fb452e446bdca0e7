#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/interface/ho_list.h"
#include "game/interface/slot_strip.h"
#include "game/interface/widget.h"

namespace ashenveil {

// The list of a hidden-object scene as a row of silhouettes, which it borrows from the scene's
// holder `obj_<scene>_items`. What is still to find comes first; a found one is greyed, ticked
// and kept at the end of the row, so that no slot of the row stands empty while the scene lasts.
class ItemPanel : public Widget {
 public:
  explicit ItemPanel(Session& owner);
  void Init() override;

  void Show(const std::string& ho, HoItemList list);
  void Hide();

  void ShowObject(const std::string& silhouette);    // turns the page to it
  void MarkFound(const std::string& silhouette);     // greys and ticks it, behind the rest
  void DeleteObject(const std::string& silhouette);  // takes it off the row altogether
  // Brings back, at the end of the row, the item of that key, which was kept when it was deleted.
  void AddObject(const std::string& key);
  void ShowHoHint();
  void TryCompleteHo();

  bool DONT_DELETE_ITEMS = false;  // keeps deleted silhouettes for AddObject

 private:
  void ArrowClick(Side side);
  void ReturnSilhouettes();
  void AppendSpent(const std::string& silhouette);
  Obj Spend(const std::string& silhouette);  // greys it and gives it its tick
  void CloseUp();
  void SortRow();
  bool IsSpent(const std::string& silhouette) const {
    return std::ranges::find(spent_, silhouette) != spent_.end();
  }
  HintGroup SceneTargets(const HoItem& item) const;

  SlotStrip slots_;
  std::string ho_;
  HoItemList items_;                // those to find in the row, also while it slides away
  std::vector<std::string> spent_;  // the found ones after them, in the order they were found
  bool shown_ = false;
};

}  // namespace ashenveil
