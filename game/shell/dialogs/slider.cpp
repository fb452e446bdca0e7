/*
 * Turns presses and drags on a track into a value from 0 to 1. The pointer's place is taken in the
 * track's own coordinates and limited to the travel; then the handle is moved and on_set is told.
 */
#include "game/shell/dialogs/slider.h"

#include <algorithm>
#include <memory>

#include "game/shell/button.h"
#include "game/shell/pointer_shapes.h"

namespace ashenveil {

void Slider::Place(Scene& scene, double part) const {
  scene[name + "_scroll_slider"].SetX(part * slider_width);
}

void Slider::Bind(Session& session) const {
  const Obj track = session.scene[name + "_scroll"];
  const Obj handle = session.scene[name + "_scroll_slider"];
  Input& input = session.engine.input;
  const auto pointer_x = [track, &input] { return track.ToLocal(input.pointer()).x; };
  const auto scroll_set = [slider = *this, &session](double x) {
    const double part = std::clamp(x / slider.slider_width, 0.0, 1.0);
    slider.Place(session.scene, part);
    slider.on_set(part);
  };
  // Shared, because each handler copies what it captures: the start of a drag writes the value
  // that the later drag and drop read.
  const auto grip = std::make_shared<double>();  // how far from its middle the handle is held

  BindButton(session,
             {.name = handle.name(), .glow = "spr_" + handle.name() + "_focus", .sound = ""});
  track.OnDown([=, &input] {
    scroll_set(pointer_x());
    input.StartDrag(handle.name());
  });
  handle.SetDrag(true).SetDragEventsOnly(true);
  // Held at 95 with its middle at 90, the handle keeps a grip of 5, so a pointer at 115 puts it at
  // 110 and it does not jump.
  handle.OnDragStart([=] { *grip = pointer_x() - handle.pos().x; });
  handle.OnDrag([=, &session, then = on_drag] {
    session.engine.display.SetCursor(CURSOR_HAND);
    scroll_set(pointer_x() - *grip);
    if (then) then();
  });
  handle.OnDrop([=, &session, &input, then = on_drop] {
    scroll_set(pointer_x() - *grip);
    if (input.hovered() != handle.name()) session.engine.display.SetCursor(CURSOR_DEFAULT);
    if (then) then();
  });
}

}  // namespace ashenveil
