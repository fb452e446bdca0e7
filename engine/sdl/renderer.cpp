#include "engine/sdl/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace ashenveil {
namespace {

constexpr size_t kLetteringBudget = 4 << 20;
// Handing a backdrop to the graphics card takes some milliseconds. A frame hands over more than
// this only for what must show at once.
constexpr size_t kPreparedAtOnce = 2 << 20;
constexpr double kFaint = 0.95;   // alpha
constexpr double kDim = 0.2;      // of the brightest channel of a tint
constexpr double kVeiling = 0.2;  // alpha
constexpr double kNeutralGamma = 0.5;
constexpr double kLiftPerGamma = 1.6;

// A text that grows or shrinks is lettered anew only at these steps of its scale.
constexpr double kTextScaleStep = 0.125;
constexpr double kLargestTextScale = 4;

PixelBox Within(const PixelBox& outer, const Rect& field, const View& view) {
  const Vec from = view.to_pixels({field.x, field.y});
  const Vec to = from + field.Size() * view.scale;
  const auto edge = [](double at, int least, int most) {
    return static_cast<int>(std::clamp<double>(std::round(at), least, most));
  };
  return {edge(from.x, outer.left, outer.right), edge(from.y, outer.top, outer.bottom),
          edge(to.x, outer.left, outer.right), edge(to.y, outer.top, outer.bottom)};
}

bool MayShow(const Quad& quad) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &Vec::y);
  return right.x > quad.clip.left && left.x < quad.clip.right && bottom.y > quad.clip.top &&
         top.y < quad.clip.bottom;
}

bool SpansField(const DrawItem& item) {
  const auto spans = [](Vec from, Vec to) {
    return from.x <= 0 && from.y <= 0 && to.x >= kFieldWidth && to.y >= kFieldHeight;
  };
  const std::optional<Rect>& clip = item.clip;
  return spans(item.corners[0], item.corners[2]) &&
         (!clip || spans({clip->x, clip->y}, {clip->x + clip->w, clip->y + clip->h}));
}

// What the player can hardly see yet may come a frame or two late: a picture still fading in, or
// one in a place that is still dark.
bool IsFaint(const DrawItem& item) {
  return item.alpha < kFaint || std::max({item.color.r, item.color.g, item.color.b}) < kDim;
}

bool OnlyMoves(const Transform& map) {
  constexpr double kSlack = 1e-3;
  return std::abs(map.xx - 1) + std::abs(map.yy - 1) + std::abs(map.xy) + std::abs(map.yx) < kSlack;
}

}  // namespace

View::View(const Display& display)
    : screen(display.ScreenSize()),
      seen(Rect::Around(kFieldCentre, {display.ApplicationWidth(), kFieldHeight})),
      gamma(display.gamma()) {
  // The width is rounded to whole units, which must not cost the picture a row of pixels.
  const bool fills_screen = std::abs(screen.x * seen.h / screen.y - seen.w) <= 1;
  scale = fills_screen ? screen.y / seen.h : std::min(screen.x / seen.w, screen.y / seen.h);
  to_pixels = Transform::Of(screen / 2 - kFieldCentre * scale, 0, {scale, scale});
}

Renderer::Renderer(const Files& files, Trace& trace, Typefaces& typefaces, Canvas& canvas)
    : typefaces_(typefaces),
      canvas_(canvas),
      pictures_(files, trace),
      letterings_(kLetteringBudget) {}

void Renderer::Draw(const std::vector<DrawItem>& items, const View& view, Wait wait) {
  left_some_out_ = false;
  pictures_.NextFrame();
  letterings_.NextFrame();
  const PixelBox screen{0, 0, static_cast<int>(view.screen.x), static_cast<int>(view.screen.y)};
  const PixelBox field = Within(screen, view.seen, view);
  canvas_.Begin(screen.right, screen.bottom,
                (std::clamp(view.gamma, 0.0, 1.0) - kNeutralGamma) * kLiftPerGamma);
  const size_t veiled = wait == Wait::kForAll ? 0 : CountVeiled(items);
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    Quad quad;
    quad.tint = Premultiplied(item.color, item.alpha) & (item.additive ? 0x00FFFFFF : 0xFFFFFFFF);
    quad.clip = item.clip ? Within(field, *item.clip, view) : field;
    if (quad.tint == 0 || quad.clip.Empty()) continue;
    if (item.picture) {
      const bool faint = i < veiled || IsFaint(item);
      DrawPicture(item, view, quad, faint && wait == Wait::kNotForFaint);
    } else {
      DrawText(item, view, quad);
    }
  }
  canvas_.Finish();
  prepared_bytes_ = 0;
}

size_t Renderer::CountVeiled(const std::vector<DrawItem>& items) {
  for (size_t i = items.size(); i-- > 0;) {
    const DrawItem& item = items[i];
    if (!item.picture || item.additive || item.alpha < kVeiling || !SpansField(item)) continue;
    const Mipmap* mipmap = pictures_.GetIfReady(item.picture->file);
    if (mipmap && !mipmap->empty() && mipmap->front().solid) return i;
  }
  return 0;
}

void Renderer::PrepareAhead() {
  prepared_bytes_ = 0;
  while (prepared_bytes_ < kPreparedAtOnce) {
    Mipmap* mipmap = pictures_.NextPreloaded();
    if (!mipmap) return;
    Prepare(mipmap->front());
  }
}

void Renderer::Prepare(Bitmap& bitmap) {
  if (canvas_.IsPrepared(bitmap)) return;
  canvas_.Prepare(bitmap);
  prepared_bytes_ += bitmap.Bytes();
}

void Renderer::DrawPicture(const DrawItem& item, const View& view, Quad quad, bool may_come_late) {
  std::ranges::transform(item.corners, quad.corners.begin(), view.to_pixels);
  quad.source = item.source;
  if (!MayShow(quad)) return;
  const std::string& file = item.picture->file;
  Mipmap* mipmap = may_come_late ? pictures_.GetIfReady(file) : &pictures_.Get(file);
  if (!mipmap) {
    left_some_out_ = true;
    return;
  }
  if (mipmap->empty()) return;
  const Vec whole = mipmap->front().Size();
  const double across = (quad.corners[1] - quad.corners[0]).Length() / item.source.w;
  const double down = (quad.corners[3] - quad.corners[0]).Length() / item.source.h;
  Bitmap& level = LevelFor(*mipmap, std::max(across, down * whole.x / whole.y));
  // What may come late also waits for a frame that has handed little to the graphics card.
  if (may_come_late && !canvas_.IsPrepared(level) && prepared_bytes_ >= kPreparedAtOnce) {
    left_some_out_ = true;
    return;
  }
  Prepare(level);
  canvas_.Draw(level, quad);
}

void Renderer::DrawText(const DrawItem& item, const View& view, Quad quad) {
  const double own_scale = std::sqrt(std::abs(item.transform.Determinant()));
  if (!std::isnormal(own_scale)) return;
  const double stepped = std::ceil(own_scale / kTextScaleStep - 0.01) * kTextScaleStep;
  const double scale = view.scale * std::clamp(stepped, kTextScaleStep, kLargestTextScale);
  Lettering& lettering = LetteringOf(item, scale);
  if (lettering.bitmap.width == 0) return;

  Transform placement = view.to_pixels * item.transform *
                        Transform::Of(-lettering.origin / scale, 0, {1 / scale, 1 / scale});
  // Pixel on pixel, letters stay sharp.
  if (OnlyMoves(placement))
    placement = {.dx = std::round(placement.dx), .dy = std::round(placement.dy)};
  const Vec size = lettering.bitmap.Size();
  std::ranges::transform(Quad::CornersOf({0, 0, size.x, size.y}), quad.corners.begin(), placement);
  if (MayShow(quad)) canvas_.Draw(lettering.bitmap, quad);
}

Lettering& Renderer::LetteringOf(const DrawItem& item, double scale) {
  const TextStyle& style = item.style;
  const std::string key =
      fmt::format("{} {} {} {} {} {} {}", static_cast<int>(style.font), style.size * scale,
                  style.outline * scale, style.shadow, Premultiplied(style.color, 1),
                  Premultiplied(style.outline_color, 1), item.text);
  if (Lettering* known = letterings_.Find(key)) return *known;
  Lettering lettering = typefaces_.Render(item.text, style, scale);
  const size_t bytes = lettering.bitmap.Bytes() + key.size();
  return letterings_.Add(key, std::move(lettering), bytes);
}

const Bitmap& Camera::Take(const std::vector<DrawItem>& items, const View& view) {
  renderer_.Draw(items, view);
  return canvas_.frame();
}

bool Camera::SavePng(const std::string& file) {
  return IMG_SavePNG(SurfaceOver(canvas_.frame()).get(), file.c_str()) == 0;
}

}  // namespace ashenveil
