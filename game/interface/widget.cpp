/*
 * Loads a widget's scene, hangs it in the HUD and keeps its skin placed as the screen's width
 * changes. Add must run before the rest, since root and skin are looked up in the scene it loads.
 * Showing and hiding come in two halves, with the caller's own animation between them.
 */
#include "game/interface/widget.h"

namespace ashenveil {

Widget::Widget(Session& owner, std::string name) : Widget(owner, std::move(name), Placement{}) {}

Widget::Widget(Session& owner, std::string name, Placement placement)
    : Service(owner), name_(std::move(name)), placement_(std::move(placement)) {}

void Widget::Add(double layer) {
  scene.Load("assets/interface/" + name_);
  skin().AttachTo(root().name());
  root().SetZ(layer);
  // A widget that sits on another one stays out of sight in a level without that one.
  if (scene.Exists(placement_.parent)) root().AttachTo(placement_.parent);
  // Init goes before Place, so that a WideScreenUpdate override finds what Init has set up.
  Init();
  Place();
  Subscribe(Event_Application_Relayout, [this](const Value&) { Place(); });
}

double Widget::WideScreenShift() const {
  return static_cast<int>(placement_.direction) * engine.display.SideMargin();
}

void Widget::Place() {
  if (placement_.direction != Direction::kNone) {
    // Reckoned from the stored position, so repeated relayouts do not add up: kLeft at position 50
    // with a side margin of 100 gives -50.
    skin().SetX(placement_.position + WideScreenShift());
  }
  WideScreenUpdate();
}

Callback Widget::BeginShow(Callback then) {
  root().SetActive(true).Show();
  return [this, then = std::move(then)] {
    root().SetInput(true);
    if (then) then();
  };
}

Callback Widget::BeginHide(Callback then) {
  root().SetInput(false);
  return [this, then = std::move(then)] {
    root().SetActive(false).Hide();
    if (then) then();
  };
}

void Widget::Subscribe(const std::string& message, Bus::Handler handler) {
  subscriptions_.push_back(engine.bus.Subscribe(message, std::move(handler)));
}

void Widget::ObeyLayerCommands(const std::string& decrease, const std::string& increase) {
  Subscribe(decrease, [this](const Value&) { root().SetZ(root().pos_z() - 1); });
  Subscribe(increase, [this](const Value&) { root().SetZ(root().pos_z() + 1); });
}

}  // namespace ashenveil
