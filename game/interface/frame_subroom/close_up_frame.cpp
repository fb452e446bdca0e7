/*
 * Fits a frame and its outer click zones to a close-up, flies them in and out, and turns a click
 * on them into one event that asks for closing. Construct brings the size and Show the resting
 * place; each works out the footprint anew, so it is right after both, whichever came first.
 */
#include "game/interface/frame_subroom/close_up_frame.h"

#include <utility>

#include "game/interface/dialog_widget.h"
#include "game/shell/button.h"
#include "game/shell/frame_grid.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr Vec kCorner{114, 114};
constexpr Vec kBorder{40, 40};
// How far the close button's rim stands out beyond the frame's top right corner.
constexpr double kButtonOut = 16;

}  // namespace

void CloseUpFrame::Init() {
  const Callback close = [this] { ButtonCloseClick(); };
  BindButton(session, {.name = "obj_int_frame_subroom_button", .on_press = close, .sound = ""});
  for (const char* side : {"top", "bot", "left", "right"}) {
    BindCloseZone(session, Margin(side), close);
  }
}

Rect CloseUpFrame::Footprint(Vec size, Vec rest) {
  const Rect frame = Rect::Around(rest, size + kBorder);
  // A close-up of 400 by 300 resting at (500, 400) has a frame from (280, 230), 440 by 340; with
  // the button it covers 456 by 356 from (280, 214).
  return {frame.x, frame.y - kButtonOut, frame.w + kButtonOut, frame.h + kButtonOut};
}

void CloseUpFrame::Construct(Vec size) {
  size_ = size;
  footprint_ = Footprint(size_, rest_);
  const Vec half = size / 2;
  Margin("top").SetY(-half.y).SetInputRect(Rect{-half.x, -kFieldHeight, size.x, kFieldHeight});
  Margin("bot").SetY(half.y).SetInputRect(Rect{-half.x, 0, size.x, kFieldHeight});
  Margin("left").SetX(-half.x);
  Margin("right").SetX(half.x);
  // The grid's corner anchor carries the close button.
  FrameGridSet(scene, "int_frame_subroom", {.size = size + kBorder, .corner = kCorner});
}

void CloseUpFrame::Show(const CloseUpFlight& flight) {
  // The last key of the flight is where the close-up comes to rest.
  rest_ = flight.pos.empty() ? kFieldCentre : flight.pos.back().value;
  footprint_ = Footprint(size_, rest_);
  root().SetInput(false);
  Fly(flight, BeginShow());
}

void CloseUpFrame::Hide(const CloseUpFlight& flight) {
  // Emptied before the flight out, so the space counts as free at once.
  footprint_ = {};
  Fly(flight, BeginHide());
}

void CloseUpFrame::Fly(const CloseUpFlight& flight, Callback end) {
  // Only the alpha track carries the end callback, so it is not run again for scale or position.
  root().Animate(Channel::kAlp, flight.alp, std::move(end));
  root().Animate(Channel::kScale, flight.scale).Animate(Channel::kPos, flight.pos);
}

void CloseUpFrame::ButtonCloseClick() {
  if (!blocked_) engine.bus.Send(Event_FrameSubroom_Click);
}

}  // namespace ashenveil
