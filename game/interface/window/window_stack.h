#pragma once

#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace ashenveil {

// Modal windows, one above the other over a dark backdrop. Only the top one takes input.
class WindowStack : public Widget {
 public:
  explicit WindowStack(Session& owner) : Widget(owner, "window") {}

  // `open` fills the window; it runs also when the window is up already.
  void Show(const std::string& window, const Callback& open, Vec from, Vec to);
  void Hide(const std::string& window);  // it shrinks back to where it came from

  // The back key: closes the top window as its dialog would. False when there is none.
  bool CloseTop();
  bool Holds(const std::string& window) const;
  std::string Top() const { return stack_.empty() ? "" : stack_.back().name; }

 private:
  struct Entry {
    std::string name;
    Vec window_pos_beg;
  };

  void Grow(const Obj& window, Vec from, Vec to);
  Callback GiveInputIfOnTop(const std::string& window);

  std::vector<Entry> stack_;  // bottom first
  int shown_count_ = 0;
};

}  // namespace ashenveil
