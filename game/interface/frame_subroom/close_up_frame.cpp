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

using Style = CloseUpFrame::Style;

constexpr std::pair<Style, const char*> kStyleGrids[] = {
    {Style::kGold, "int_frame_subroom"},
    {Style::kWood, "int_frame_subroom_wood"},
    {Style::kIron, "int_frame_subroom_iron"},
};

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
  return {frame.x, frame.y - kButtonOut, frame.w + kButtonOut, frame.h + kButtonOut};
}

Style CloseUpFrame::StyleFor(const std::map<std::string, Style>& styles,
                             const std::string& close_up, const std::string& room) {
  for (const std::string& name : {close_up, room}) {
    if (const auto found = styles.find(name); found != styles.end()) return found->second;
  }
  return Style::kGold;
}

void CloseUpFrame::Construct(Vec size) {
  size_ = size;
  footprint_ = Footprint(size_, rest_);
  const Vec half = size / 2;
  Margin("top").SetY(-half.y).SetInputRect(Rect{-half.x, -kFieldHeight, size.x, kFieldHeight});
  Margin("bot").SetY(half.y).SetInputRect(Rect{-half.x, 0, size.x, kFieldHeight});
  Margin("left").SetX(-half.x);
  Margin("right").SetX(half.x);
  // The gilt grid carries the anchors of the close button; the others only their pictures.
  for (const auto& [style, grid] : kStyleGrids) {
    if (style == Style::kGold || style == style_) {
      FrameGridSet(scene, grid, {.size = size + kBorder, .corner = kCorner});
    }
    scene[std::string("grd_") + grid].SetVisible(style == style_);
  }
}

void CloseUpFrame::Show(const CloseUpFlight& flight) {
  rest_ = flight.pos.empty() ? kFieldCentre : flight.pos.back().value;
  footprint_ = Footprint(size_, rest_);
  root().SetInput(false);
  Fly(flight, BeginShow());
}

void CloseUpFrame::Hide(const CloseUpFlight& flight) {
  footprint_ = {};
  Fly(flight, BeginHide());
}

void CloseUpFrame::Fly(const CloseUpFlight& flight, Callback end) {
  root().Animate(Channel::kAlp, flight.alp, std::move(end));
  root().Animate(Channel::kScale, flight.scale).Animate(Channel::kPos, flight.pos);
}

void CloseUpFrame::ButtonCloseClick() {
  if (!blocked_) engine.bus.Send(Event_FrameSubroom_Click);
}

}  // namespace ashenveil
