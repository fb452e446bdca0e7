#pragma once

#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// The ornament beside a corner button needs the gap that a wide screen opens towards the bar.
void ShowWingIfRoom(const Engine& engine, const Obj& wing);

// A labelled plate whose press sends a message, which the shell answers.
class MessageButton : public Widget {
 public:
  MessageButton(Session& owner, std::string name, Direction direction, std::string message);
  void Init() override;

 protected:
  virtual void MouseDown() { engine.bus.Send(message_); }
  void WideScreenUpdate() override;

 private:
  std::string message_;
};

// One that slides in from the right edge for as long as a mini-game is played.
class SlidingButton : public MessageButton {
 public:
  SlidingButton(Session& owner, std::string name, std::string message);
  void Show();
  virtual void Hide();

 private:
  void Slide(double from, double to, Ease ease, Callback end);
};

}  // namespace ashenveil
