#pragma once

#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"

namespace ashenveil {

class Engine;

// Virtual-key codes. Letters and digits are their capital ASCII codes.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyPause = 19;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF12 = 123;

// The pointer and the keyboard. The window, the driver and the tests all come in through here.
class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}

  // Points are field coordinates. Each call runs its handlers before it returns.
  void Move(Vec point);
  void Down(Vec point);
  void Up(Vec point);
  // With `alt`, F1 shows or hides the developer panel instead of being a key of its own.
  void KeyPress(int code, bool alt = false);
  void Type(const std::string& text);

  Vec pointer() const { return pointer_; }
  bool is_down() const { return is_down_; }
  const std::string& hovered() const { return hovered_; }

  // Runs once at the next release, wherever it is, unless its owner has been deleted by then.
  void OnNextRelease(const std::string& owner, Callback action);

  // Runs the object's drag-start handler. Any other drag ends without a drop.
  void StartDrag(const std::string& name);
  void StopDrag();  // without a drop
  const std::string& dragged() const { return dragged_; }
  // Where the dragged object's origin lies from the pointer.
  void SetGrab(Vec offset) { grab_ = offset; }

  // The text edit that takes typed text; "" for none. A click on a text edit also sets it.
  void SetFocus(const std::string& name) { focus_ = name; }
  const std::string& focus() const { return focus_; }

 private:
  friend class Engine;
  friend struct World;

  struct Release {
    std::string owner;
    Callback action;
  };

  void Tick();
  void Reset();
  void Forget(const std::string& deleted);
  void UpdateHover();
  void CarryDragged();
  void Drop();
  std::string LiveFocus() const;

  Engine& engine_;
  Vec pointer_ = kFieldCentre;
  bool is_down_ = false;
  std::string hovered_;
  Callback leave_of_deleted_;
  std::string dragged_;
  Vec grab_;
  std::string focus_;
  std::vector<Release> releases_;
};

}  // namespace ashenveil
