#pragma once

#include <string>

#include "game/interface/interface.h"
#include "game/shell/level.h"

namespace ashenveil {

// The frame around an open close-up. Its button, and a click anywhere outside, ask to close it.
class CloseUpFrame : public Widget {
 public:
  explicit CloseUpFrame(Session& owner) : Widget(owner, "frame_subroom") {}
  void Init() override;

  void Construct(Vec size);  // of the close-up
  void Show(const CloseUpFlight& flight);
  void Hide(const CloseUpFlight& flight);
  void BlockClose(bool block) { blocked_ = block; }

  // What a close-up of that size, resting there, covers with its frame and the close button on
  // the frame's corner. Whatever shows meanwhile keeps out of it.
  static Rect Footprint(Vec size, Vec rest);
  // That of the close-up on screen, from the moment it sets out and is built until it starts to
  // leave.
  const Rect& footprint() const { return footprint_; }

 private:
  void Fly(const CloseUpFlight& flight, Callback end);
  void ButtonCloseClick();
  Obj Margin(const std::string& side) const { return scene["obj_int_frame_subroom_" + side]; }

  bool blocked_ = false;
  Vec size_;
  Vec rest_ = kFieldCentre;
  Rect footprint_;
};

}  // namespace ashenveil
