#pragma once

#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// The screen edge that a widget keeps to when the screen is wider than the field.
enum class Direction { kLeft = -1, kNone = 0, kRight = 1 };

// A piece of the HUD. The widget "popup" has its scene in game/interface/popup, with the root
// `int_popup` and, as a rule, the skin `int_popup_impl` below it, which holds all that is drawn.
class Widget : public Service {
 public:
  struct Placement {
    Direction direction = Direction::kNone;
    double position = 0;  // the skin's x on a narrow screen; only read with a direction
    std::string parent = kx_interface_internal;
  };

  Widget(Session& owner, std::string name);
  Widget(Session& owner, std::string name, Placement placement);

  // Loads the scene, hangs the root in the HUD, runs Init and places the skin.
  void Add(double layer);

  Obj root() const { return scene["int_" + name_]; }
  Obj skin() const { return scene.Maybe("int_" + name_ + "_impl"); }

 protected:
  // The widget's own adjustments to the screen's width: after Init, and at every relayout.
  virtual void WideScreenUpdate() {}
  // How far the skin stands from its place on a narrow screen.
  double WideScreenShift() const;

  // A widget takes input only once it has fully appeared, loses it as soon as it starts to leave,
  // and vanishes when it has left. Each of these takes the first step and gives the last one, to
  // end the animation with: skin().FadeTo(1, 0.3, Ease::kLinear, BeginShow()).
  [[nodiscard]] Callback BeginShow(Callback then = {});
  [[nodiscard]] Callback BeginHide(Callback then = {});

  // For as long as the widget lives.
  void Subscribe(const std::string& message, Bus::Handler handler);
  // Moves the root a layer back or forward on these messages.
  void ObeyLayerCommands(const std::string& decrease, const std::string& increase);

 private:
  void Place();

  std::string name_;
  Placement placement_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace ashenveil
