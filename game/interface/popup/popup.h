#pragma once

#include <optional>
#include <string>

#include "game/interface/widget.h"

namespace ashenveil {

// The small label that names what the pointer is on.
class Popup : public Widget {
 public:
  // For captions that are made like the popup.
  static constexpr Vec kCorner{38, 32};
  static constexpr Vec kBorder{50, 20};

  explicit Popup(Session& owner) : Widget(owner, "popup") {}
  void Init() override;

  // After a moment; at once when the first parameter is "fast". It names what the pointer is on,
  // or what lies in `named` when that is given.
  void Show(const std::string& key, const TextParams& params, std::optional<Rect> named = {});
  void Hide();

  // Where a label of that size goes, to be clear of the point and on the screen.
  static Vec PlaceBeside(Vec point, Vec size, double side_margin);
  // Where it goes to leave the whole of what it names in sight as well: above it, or else below,
  // to the right or to the left, not far from the pointer. Beside the point when none will do.
  static Vec PlaceClearOf(Rect named, Vec point, Vec size, double side_margin);

 private:
  void PutUp(const std::string& key, const TextParams& params, Vec start, Rect named);

  bool hidden_ = true;
};

}  // namespace ashenveil
