#pragma once

#include "game/interface/widget.h"

namespace ashenveil {

// A widget that holds the game up while it is on screen.
class DialogWidget : public Widget {
 public:
  enum class Phase { kHidden, kOpening, kOpen, kHiding };

  using Widget::Widget;

  Phase phase() const { return phase_; }
  bool IsActive() const { return phase_ != Phase::kHidden; }
  // An active dialog that does not wait will move on by itself.
  virtual bool WaitsForPlayer() const { return phase_ == Phase::kOpen; }

 protected:
  Phase phase_ = Phase::kHidden;
};

// An area that closes something when it is clicked, and says so with the cursor.
void BindCloseZone(Session& session, const Obj& zone, Callback close);

// Fades from the present alpha, taking that part of `whole_seconds` which the way is of 0 to 1.
void FadeAtPace(const Obj& object, double alp, double whole_seconds, Ease ease, Callback end = {});

// Sets a text in the largest size up to `size` that keeps it within the height and readable.
void FitText(const Obj& text, double size, double max_height);

// Scales a picture to fill as much of the box as its shape allows.
void FitPicture(const Obj& picture, Vec box);

}  // namespace ashenveil
