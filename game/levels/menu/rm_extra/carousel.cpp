/*
 * Stacks a tab's pictures as sprites and shows one of them by its alpha, with a counter such as
 * "2/5" kept in step. The constructor creates and fits the sprites; JumpTo switches at once, while
 * Step cross-fades.
 */
#include "game/levels/menu/rm_extra/carousel.h"

#include <utility>

namespace ashenveil {
namespace {

constexpr double kViewWidth = 768;
constexpr double kCrossFade = 0.3;

}  // namespace

Carousel::Carousel(Scene& scene, std::string tab, const std::vector<std::string>& pictures)
    : scene_(scene), tab_(std::move(tab)), count_(static_cast<int>(pictures.size())) {
  for (int position = 1; position <= count_; ++position) {
    const Obj sprite =
        scene_.Create(Sprite(position).name(), Kind::kSprite, "obj_extra_" + tab_ + "_pictures");
    const Rect bounds = sprite.SetRes(pictures[position - 1]).SetInput(false).DrawBounds();
    // Without bounds there is no width to divide by; the picture still counts.
    if (bounds.Empty()) continue;
    const double scale = kViewWidth / bounds.w;
    // A picture 1024 wide gets the scale 0.75, and its centre is moved onto the parent's origin.
    sprite.SetScale(scale).SetPos(bounds.Centre() * -scale);
  }
  JumpTo(1);
}

void Carousel::JumpTo(int position) {
  for (int other = 1; other <= count_; ++other) Sprite(other).SetAlp(other == position ? 1 : 0);
  SetPosition(position);
}

void Carousel::Step(int direction, Callback done) {
  Sprite(position_).FadeTo(0, kCrossFade, Ease::kLinear, std::move(done));
  // Adding the count keeps the remainder from going negative: of 5 pictures, a step of -1 from 1
  // gives 4 % 5 + 1 = 5.
  SetPosition((position_ - 1 + direction + count_) % count_ + 1);
  Sprite(position_).FadeTo(1, kCrossFade);
}

Obj Carousel::Sprite(int position) const {
  return scene_["spr_extra_" + tab_ + "_" + std::to_string(position)];
}

void Carousel::SetPosition(int position) {
  position_ = position;
  scene_["txt_extra_" + tab_ + "_counter"].SetRawText(std::to_string(position) + "/" +
                                                      std::to_string(count_));
}

}  // namespace ashenveil
