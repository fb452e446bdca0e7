/*
 * Lays out a text with an optional column of pictures, cuts a frame to the size of the whole and
 * fades it in at a given point. Pictures are registered per key beforehand and take their places
 * at the next Show, which must measure them before the frame can be set. Hide does nothing while
 * the note is hidden or already hiding, so repeated clicks do not restart the fade.
 */
#include "game/interface/dialog/info_dialog.h"

#include "game/shell/frame_grid.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr double SHOW_ANIM_TIME = 0.3;
constexpr Vec kCorner{95, 92};
constexpr GridSizing kSizing{.border = {80, 80}, .min = {220, 150}, .max = {440, 500}};
constexpr double kFontSize = 22;
constexpr double kLeastCaptionedHeight = 10;
constexpr double kCaptionGap = 8;

constexpr char kText[] = "txt_int_dialog";

}  // namespace

void InfoDialog::Init() {
  scene["obj_dialog_transpanent"].OnDown([this] { Hide(); });
}

void InfoDialog::Show(const std::string& key, Vec pos) {
  const Vec size = GetParamsForGrid(kSizing, LayOutContent(key));
  FrameGridSet(scene, "int_dialog", {.size = size, .corner = kCorner});
  phase_ = Phase::kOpening;
  root().Enable().SetPos(pos).SetInputRect(Rect::Around({}, size)).SetAlp(0);
  root().FadeTo(1, SHOW_ANIM_TIME, Ease::kDecelerate, [this] { phase_ = Phase::kOpen; });
}

void InfoDialog::Hide() {
  if (phase_ == Phase::kHidden || phase_ == Phase::kHiding) return;
  phase_ = Phase::kHiding;
  root().SetAlp(1).FadeTo(0, SHOW_ANIM_TIME, Ease::kDecelerate,
                          BeginHide([this] { phase_ = Phase::kHidden; }));
}

// Centres the text with its pictures, and gives the size of the whole.
Vec InfoDialog::LayOutContent(const std::string& key) {
  // The pictures of all keys come off first, as the frame may still hold the last note's. Those of
  // this key are attached again below.
  for (const auto& [other_key, pictures] : pictures_) Detach(pictures);
  const Pictures& pictures = pictures_[key];
  double column = 0;
  for (const std::string& picture : pictures) column += scene[picture].draw_height();

  // Text and column are centred together on the origin. A text 100 high with a column of 60 is
  // centred at -30 and spans -80 to 20; the pictures start at (100 - 60) / 2 = 20 and end at 80.
  // The text may be 500 - 80 = 420 high, less the column.
  const Obj text = scene[kText].SetText(key).SetY(-column / 2);
  FitText(text, kFontSize, kSizing.max.y - kSizing.border.y - column);
  // Pictures claim the full line width, which leaves room for captions beside them; a text alone
  // lets the frame shrink to its words.
  const double width = pictures.empty() ? text.draw_width() : text.props().style.width;

  Vec corner{-width / 2, (text.draw_height() - column) / 2};
  for (const std::string& name : pictures) {
    const Obj picture = scene[name].AttachTo("grd_int_dialog");
    const Rect bounds = picture.DrawBounds();
    picture.SetPos(corner - Vec{bounds.x, bounds.y});
    PlaceCaption(picture, width);
    corner.y += bounds.h;
  }
  return {width, text.draw_height() + column};
}

void InfoDialog::PlaceCaption(const Obj& picture, double line_width) {
  const Obj caption = scene.Maybe("txt_" + GetObjectName(picture.name()));
  const Rect bounds = picture.DrawBounds();
  if (!caption.Exists() || bounds.h <= kLeastCaptionedHeight) return;

  TextStyle style = scene[kText].props().style;
  style.align = Align::kStart;
  // In a line of 300, a picture 100 wide leaves its caption 300 - 100 - 8 = 192.
  style.width = line_width - bounds.w - kCaptionGap;
  caption.AttachTo(picture.name()).SetTextStyle(style);
  caption.SetPos({bounds.x + bounds.w + kCaptionGap, bounds.Centre().y});
  FitText(caption, style.size, bounds.h);
}

void InfoDialog::PicturesAdd(const std::string& key, const std::string& picture) {
  pictures_[key].push_back(picture);
}

void InfoDialog::PicturesClear(const std::string& key) {
  // Detached before erasing, because LayOutContent takes off only pictures that are still listed:
  // one erased first would stay in the frame.
  Detach(pictures_[key]);
  pictures_.erase(key);
}

void InfoDialog::Detach(const Pictures& pictures) {
  for (const std::string& picture : pictures) scene[picture].Detach();
}

}  // namespace ashenveil
