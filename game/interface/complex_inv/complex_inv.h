#pragma once

#include <set>
#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// The close-up of a complex item. Its content, `inv_complex_<item>`, grows out of the item's slot
// over a darkened screen, and is driven by the Place of that name.
class ComplexInv : public Widget {
 public:
  explicit ComplexInv(Session& owner) : Widget(owner, "complex_inv") {}
  void Init() override;

  void Show(const std::string& content);  // ignored unless hidden
  // Ignored unless fully shown. When only pick-ups are left inside, the player gets them.
  void Hide();

  const std::string& GetCurrentName() const { return current_object_; }  // also while it moves
  bool IsOnScreen() const { return state_ == State::kShown || state_ == State::kLastCalls; }
  // What its frame and close button cover once it has grown, from the moment it starts to; empty
  // while it is put away. Whatever shows meanwhile keeps out of it.
  Rect Footprint() const;

  // For a content that reaches beyond the screen. The item is named without a prefix: "suitcase".
  void DisableCropRect(const std::string& item) { disabled_crops_.insert(item); }

 private:
  enum class State { kHidden, kShowing, kShown, kLastCalls, kHiding };

  std::string ItemWord() const;
  Vec SlotPoint() const;
  void FitFrame();
  void Move(bool in);
  void HideMarks(bool hidden);
  void FinishShow();
  void CollectLeftovers();
  void FinishHide();

  State state_ = State::kHidden;
  std::string current_object_;
  std::string marked_;  // the word of the item that lies open, ghosted in its slot
  std::set<std::string> disabled_crops_;
};

}  // namespace ashenveil
