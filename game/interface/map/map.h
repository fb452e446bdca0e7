#pragma once

#include <string>

#include "game/interface/map/map_pages.h"
#include "game/interface/widget.h"

namespace ashenveil {

// The map on screen: opening and closing it, turning its pages, and travelling.
class Map : public Widget {
 public:
  explicit Map(Session& owner) : Widget(owner, "map"), pages_(owner) {}
  void Init() override;
  void Show();
  void Close();  // at any moment, also while it opens or turns a page
  bool is_in_map() const { return is_in_map_; }

  Callback on_shown;  // after every opening: the main chapter's tutorial step

 private:
  void BindCloseButtons();
  void BindArrow(Side side);
  void FinishShowing();
  void FinishHiding();
  void SetLocked(bool locked);

  void Draw(int page);
  void TurnPage(int page);
  double FadePage(bool in);  // gives its length

  void Highlight(Callback end);
  void EndHighlight();
  void Press(const MapCard& card);
  void PlayMagnifier(const std::string& clip);
  void Travel(const MapCard& card);

  MapPages pages_;
  bool is_in_map_ = false;
  bool travelling_ = false;
};

}  // namespace ashenveil
