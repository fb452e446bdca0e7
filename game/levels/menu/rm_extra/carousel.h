#pragma once

#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// The pictures of one tab of the extras, shown one at a time.
class Carousel {
 public:
  Carousel(Scene& scene, std::string tab, const std::vector<std::string>& pictures);

  int position() const { return position_; }  // counted from 1, as the counter and the files are
  void JumpTo(int position);
  // Cross-fades to a neighbour, going round at either end.
  void Step(int direction, Callback done);

 private:
  Obj Sprite(int position) const;
  void SetPosition(int position);

  Scene& scene_;
  std::string tab_;
  int count_;
  int position_ = 1;
};

}  // namespace ashenveil
