#pragma once

#include <string>

#include "game/interface/ho_list.h"
#include "game/interface/slot_strip.h"
#include "game/interface/widget.h"

namespace ashenveil {

// The list of a hidden-object scene as a row of silhouettes, which it borrows from the scene's
// holder `obj_<scene>_items`.
class ItemPanel : public Widget {
 public:
  explicit ItemPanel(Session& owner);
  void Init() override;

  void Show(const std::string& ho, HoItemList list);
  void Hide();

  void ShowObject(const std::string& silhouette);  // turns the page to it
  void DeleteObject(const std::string& silhouette);
  // Brings back, at the end of the row, the item of that key, which was kept when it was deleted.
  void AddObject(const std::string& key);
  void ShowHoHint();
  void TryCompleteHo();

  bool DONT_DELETE_ITEMS = false;  // keeps deleted silhouettes for AddObject

 private:
  void ArrowClick(Side side);
  void ReturnSilhouettes();
  HintGroup SceneTargets(const HoItem& item) const;

  SlotStrip slots_;
  std::string ho_;
  HoItemList items_;  // those in the row, also while it slides away
  bool shown_ = false;
};

}  // namespace ashenveil
