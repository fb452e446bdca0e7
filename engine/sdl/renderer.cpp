#include "engine/sdl/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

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

// A light whose scene is turned down to black adds nothing, and is not drawn, until it comes up
// again; one at no alpha at all is hidden instead.
bool InTheDark(const DrawItem& item) {
  return item.picture && item.additive && item.alpha > 0 &&
         (Premultiplied(item.color, item.alpha) & 0x00FFFFFF) == 0;
}

bool OnlyMoves(const Transform& map) {
  constexpr double kSlack = 1e-3;
  return std::abs(map.xx - 1) + std::abs(map.yy - 1) + std::abs(map.xy) + std::abs(map.yx) < kSlack;
}

double TextScale(double own_scale, const View& view) {
  const double stepped = std::ceil(own_scale / kTextScaleStep - 0.01) * kTextScaleStep;
  return view.scale * std::clamp(stepped, kTextScaleStep, kLargestTextScale);
}

PixelBox Overlap(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// What one box more costs, in pixels: each box goes through every item of the frame.
constexpr int64_t kCostOfABox = 1024;

// Boxes that overlap, or lie so close that one box costs less than two, become one, until none
// do. What is left does not overlap, so that no pixel is drawn twice.
std::vector<PixelBox> Folded(std::vector<PixelBox> boxes) {
  std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
  for (bool folded = true; folded;) {
    folded = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size();) {
        const PixelBox both = Union(boxes[i], boxes[j]);
        if (!Overlap(boxes[i], boxes[j]).Empty() ||
            both.Area() <= boxes[i].Area() + boxes[j].Area() + kCostOfABox) {
          boxes[i] = both;
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          folded = true;
        } else {
          ++j;
        }
      }
    }
  }
  return boxes;
}

// The pixels that a quad may touch: smoothing reaches one beyond its corners.
PixelBox BoxOf(const Quad& quad) {
  if (quad.clip.Empty()) return {};
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &Vec::y);
  const PixelBox around{
      static_cast<int>(std::floor(left.x)) - 1, static_cast<int>(std::floor(top.y)) - 1,
      static_cast<int>(std::ceil(right.x)) + 1, static_cast<int>(std::ceil(bottom.y)) + 1};
  return Overlap(around, quad.clip);
}

void Mix(size_t& hash, size_t part) {
  hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

void Mix(size_t& hash, double part) { Mix(hash, std::hash<double>{}(part)); }

// Equal items hash alike; most that differ do not.
size_t HashOf(const DrawItem& item) {
  size_t hash = std::hash<const void*>{}(item.picture);
  for (const Vec& corner : item.corners) {
    Mix(hash, corner.x);
    Mix(hash, corner.y);
  }
  Mix(hash, std::hash<std::string>{}(item.text));
  for (const double part : {item.transform.dx, item.transform.dy, item.transform.xx, item.alpha,
                            item.color.r, item.color.g, item.color.b})
    Mix(hash, part);
  return hash;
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

Renderer::Renderer(const Files& files, Trace& trace, Typefaces& typefaces, Canvas& canvas,
                   bool redraws_changes_only)
    : typefaces_(typefaces),
      canvas_(canvas),
      own_pictures_(std::make_unique<PictureCache>(files, trace)),
      pictures_(*own_pictures_),
      letterings_(kLetteringBudget),
      redraws_changes_only_(redraws_changes_only) {}

Renderer::Renderer(PictureCache& pictures, Typefaces& typefaces, Canvas& canvas,
                   bool redraws_changes_only)
    : typefaces_(typefaces),
      canvas_(canvas),
      pictures_(pictures),
      letterings_(kLetteringBudget),
      redraws_changes_only_(redraws_changes_only) {}

void Renderer::Draw(const std::vector<DrawItem>& items, const View& view, Wait wait) {
  if (!std::exchange(prepared_ahead_, false)) prepared_bytes_ = 0;
  const bool left_some_out_before = left_some_out_;
  left_some_out_ = false;
  pictures_.NextFrame();
  letterings_.NextFrame();
  const PixelBox screen{0, 0, static_cast<int>(view.screen.x), static_cast<int>(view.screen.y)};
  const PixelBox field = Within(screen, view.seen, view);
  std::vector<Quad> quads;
  quads.reserve(items.size());
  for (const DrawItem& item : items) {
    quads.push_back(Place(item, view, field));
    // It is still on screen: the frame that lights it again must not decode it anew.
    if (InTheDark(item)) pictures_.Find(item.picture->file);
  }

  // A picture left out of the last frame must come in wherever it lies.
  const bool keeps = redraws_changes_only_ && canvas_.KeepsFrame();
  const bool partly = keeps && !left_some_out_before;
  const std::vector<PixelBox> changed =
      partly ? Changed(items, items.size(), quads, view, drawn_, drawn_view_, screen)
             : std::vector<PixelBox>{screen};
  const size_t unchanged = keeps ? UnchangedBottom(items, view) : 0;
  // Where the bottom items that the base holds have changed since it was drawn.
  std::vector<PixelBox> base_changes;
  if (base_items_ > 0 && items.size() >= base_items_)
    base_changes = Changed(items, base_items_, quads, view, in_base_, base_view_, screen);
  if (base_items_ > items.size() || (base_changes.size() == 1 && base_changes[0] == screen)) {
    DropBase();
    base_changes.clear();
  }
  if (keeps) {
    drawn_.clear();
    for (size_t i = 0; i < items.size(); ++i) drawn_.push_back({items[i], BoxOf(quads[i])});
    drawn_view_ = view;
  }
  unchanged_lately_[frames_++ % unchanged_lately_.size()] = unchanged;
  if (changed.empty() && base_changes.empty()) return;

  const size_t veiled = wait == Wait::kForAll ? 0 : CountVeiled(items);
  // Each picture is looked up once a frame, however many boxes it is drawn in.
  std::vector<std::optional<Look>> looks(items.size());
  const auto draw = [&](size_t i, const PixelBox& box) {
    const DrawItem& item = items[i];
    Quad quad = quads[i];
    quad.clip = Overlap(quad.clip, box);
    if (quad.clip.Empty()) return;
    if (item.picture) {
      using enum Lateness;
      const Lateness lateness = wait == Wait::kForAll ? kNone
                                : i < veiled          ? kHidden
                                : IsFaint(item)       ? kFaint
                                                      : kNone;
      std::optional<Look>& look = looks[i];
      if (!look) look = LevelOf(item, quad, lateness);
      if (look->left_out) left_some_out_ = true;
      if (look->level) canvas_.Draw(*look->level, quad);
    } else {
      DrawText(item, view, quad);
    }
  };
  // The bottom items that most frames leave as they were are drawn once into the base, and each
  // change starts from there. Where one of those changes, the base is drawn anew around it, so that
  // glows or mist that step now and then spare every frame the layers beneath what moves on top.
  const auto draw_base = [&](size_t count, const std::vector<PixelBox>& boxes) {
    const bool left_out = std::exchange(left_some_out_, false);
    canvas_.BeginBase(screen.right, screen.bottom, boxes);
    for (size_t i = 0; i < count; ++i) {
      for (const PixelBox& box : boxes) draw(i, box);
    }
    canvas_.EndBase();
    const bool complete = !left_some_out_;
    left_some_out_ = left_out;
    if (!complete) return DropBase();
    base_items_ = count;
    in_base_.assign(drawn_.begin(), drawn_.begin() + static_cast<std::ptrdiff_t>(count));
    base_view_ = view;
  };
  // The count of bottom items that stayed as they were in a third of the last frames, and no more
  // than this frame has: a screen that has just lost most of its items still remembers them.
  std::array<size_t, kFramesWatched> lately = unchanged_lately_;
  std::ranges::sort(lately);
  const size_t settled = std::min(lately[lately.size() * 2 / 3], items.size());
  if (keeps && settled > base_items_ && frames_ >= last_base_ + kFramesWatched) {
    last_base_ = frames_;
    draw_base(settled, {screen});
  } else if (!base_changes.empty()) {
    draw_base(base_items_, base_changes);
  }
  if (changed.empty()) return;

  canvas_.Begin(screen.right, screen.bottom,
                (std::clamp(view.gamma, 0.0, 1.0) - kNeutralGamma) * kLiftPerGamma, changed);
  for (size_t i = base_items_; i < items.size(); ++i) {
    for (const PixelBox& box : changed) draw(i, box);
  }
  canvas_.Finish();
}

void Renderer::DropBase() {
  canvas_.DropBase();
  base_items_ = 0;
  in_base_.clear();
}

size_t Renderer::UnchangedBottom(const std::vector<DrawItem>& items, const View& view) const {
  if (view != drawn_view_) return 0;
  size_t count = 0;
  while (count < items.size() && count < drawn_.size() && items[count] == drawn_[count].item) {
    ++count;
  }
  return count;
}

std::vector<PixelBox> Renderer::Changed(const std::vector<DrawItem>& items, size_t count,
                                        const std::vector<Quad>& quads, const View& view,
                                        const std::vector<Drawn>& drawn,
                                        const std::optional<View>& drawn_view,
                                        const PixelBox& screen) {
  if (view != drawn_view || drawn.empty()) return {screen};
  // The items of the last frame by their looks, each taken at most once, the earliest first.
  std::unordered_multimap<size_t, size_t> unmatched;
  for (size_t i = drawn.size(); i-- > 0;) unmatched.emplace(HashOf(drawn[i].item), i);
  std::vector<bool> kept(drawn.size());
  std::vector<PixelBox> changed;
  size_t last_kept = 0;
  bool in_order = true;
  for (size_t i = 0; i < count; ++i) {
    auto [from, to] = unmatched.equal_range(HashOf(items[i]));
    auto same = std::find_if(from, to, [&](const auto& entry) {
      return !kept[entry.second] && drawn[entry.second].item == items[i];
    });
    if (same == to) {
      changed.push_back(BoxOf(quads[i]));
      continue;
    }
    // Two things that change places in depth change every pixel where they overlap.
    in_order = in_order && (last_kept == 0 || same->second > last_kept - 1);
    last_kept = same->second + 1;
    kept[same->second] = true;
  }
  if (!in_order) return {screen};
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (!kept[i]) changed.push_back(drawn[i].box);
  }
  changed = Folded(std::move(changed));
  int64_t area = 0;
  for (const PixelBox& box : changed) area += box.Area();
  // Boxes that cover most of the screen cost more than the screen: each item is clipped to each.
  return area * 4 > screen.Area() * 3 ? std::vector<PixelBox>{screen} : changed;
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

Bitmap* Renderer::Waiting(std::string& file) {
  Mipmap* mipmap = file.empty() ? nullptr : pictures_.Find(file);
  if (mipmap && !mipmap->empty()) return &mipmap->front();
  file.clear();
  return nullptr;
}

void Renderer::PrepareAhead() {
  prepared_bytes_ = 0;
  prepared_ahead_ = true;
  // One that is being handed over a band at a time goes on until it is all there.
  if (Bitmap* bitmap = Waiting(half_prepared_)) {
    prepared_bytes_ += canvas_.PrepareSome(*bitmap, kPreparedAtOnce);
    if (!canvas_.IsPrepared(*bitmap)) return;
    half_prepared_.clear();
  }
  while (to_begin_.empty() && prepared_bytes_ < kPreparedAtOnce) {
    std::string file;
    Mipmap* mipmap = pictures_.NextPreloaded(&file);
    if (!mipmap) return;
    Bitmap& bitmap = mipmap->front();
    // A large picture whose texture must be made first is begun after this frame is drawn, and
    // filled in the next ones, a band at a time.
    if (bitmap.Bytes() >= kPreparedAtOnce && canvas_.IsCostlyToBegin(bitmap)) {
      to_begin_ = std::move(file);
      return;
    }
    if (canvas_.IsPrepared(bitmap)) continue;
    prepared_bytes_ += canvas_.PrepareSome(bitmap, kPreparedAtOnce - prepared_bytes_);
    if (!canvas_.IsPrepared(bitmap)) {
      half_prepared_ = std::move(file);
      return;
    }
  }
}

void Renderer::BeginAhead() {
  Bitmap* bitmap = Waiting(to_begin_);
  if (bitmap && canvas_.IsPrepared(*bitmap)) to_begin_.clear();  // it has been shown meanwhile
  // A frame that has handed over much already leaves it to the next.
  if (to_begin_.empty() || prepared_bytes_ >= kPreparedAtOnce) return;
  if (canvas_.IsCostlyToBegin(*bitmap)) {
    canvas_.PrepareHalf(*bitmap);
    prepared_bytes_ += bitmap->Bytes();
    half_prepared_ = std::move(to_begin_);
  } else {
    prepared_bytes_ += canvas_.PrepareSome(*bitmap, kPreparedAtOnce - prepared_bytes_);
    if (!canvas_.IsPrepared(*bitmap)) half_prepared_ = std::move(to_begin_);
  }
  to_begin_.clear();
}

void Renderer::Prepare(Bitmap& bitmap) {
  if (canvas_.IsPrepared(bitmap)) return;
  canvas_.Prepare(bitmap);
  prepared_bytes_ += bitmap.Bytes();
}

Quad Renderer::Place(const DrawItem& item, const View& view, const PixelBox& field) {
  Quad quad;
  quad.tint = Premultiplied(item.color, item.alpha) & (item.additive ? 0x00FFFFFF : 0xFFFFFFFF);
  quad.clip = item.clip ? Within(field, *item.clip, view) : field;
  if (quad.tint == 0 || quad.clip.Empty()) return Quad{};
  if (item.picture) {
    std::ranges::transform(item.corners, quad.corners.begin(), view.to_pixels);
    quad.source = item.source;
  } else {
    const double own_scale = std::sqrt(std::abs(item.transform.Determinant()));
    if (!std::isnormal(own_scale)) return Quad{};
    const double scale = TextScale(own_scale, view);
    const Lettering& lettering = LetteringOf(item, scale);
    if (lettering.bitmap.width == 0) return Quad{};
    Transform placement = view.to_pixels * item.transform *
                          Transform::Of(-lettering.origin / scale, 0, {1 / scale, 1 / scale});
    // Pixel on pixel, letters stay sharp.
    if (OnlyMoves(placement))
      placement = {.dx = std::round(placement.dx), .dy = std::round(placement.dy)};
    const Vec size = lettering.bitmap.Size();
    std::ranges::transform(Quad::CornersOf({0, 0, size.x, size.y}), quad.corners.begin(),
                           placement);
  }
  return MayShow(quad) ? quad : Quad{};
}

Renderer::Look Renderer::LevelOf(const DrawItem& item, const Quad& quad, Lateness lateness) {
  const bool may_come_late = lateness != Lateness::kNone;
  const std::string& file = item.picture->file;
  Mipmap* mipmap = may_come_late ? pictures_.GetIfReady(file) : &pictures_.Get(file);
  if (!mipmap) return {.left_out = true};
  if (mipmap->empty()) return {};
  const Vec whole = mipmap->front().Size();
  const double across = (quad.corners[1] - quad.corners[0]).Length() / item.source.w;
  const double down = (quad.corners[3] - quad.corners[0]).Length() / item.source.h;
  Bitmap& level = LevelFor(*mipmap, std::max(across, down * whole.x / whole.y));
  // What may come late also waits for a frame that has handed little to the graphics card, unless
  // its texture has been made already: filling it costs no more than making it did.
  if (may_come_late && !canvas_.IsPrepared(level) && !canvas_.IsHalfPrepared(level) &&
      prepared_bytes_ >= kPreparedAtOnce)
    return {.left_out = true};
  // A backdrop hidden under the first frame of a film would double that frame's cost: it is
  // handed over ahead instead, a band at a time, before the film uncovers it.
  if (lateness == Lateness::kHidden && &level == &mipmap->front() && !canvas_.IsPrepared(level) &&
      prepared_bytes_ + level.Bytes() > kPreparedAtOnce) {
    if (to_begin_.empty() && half_prepared_ != file) to_begin_ = file;
    return {.left_out = true};
  }
  Prepare(level);
  return {.level = &level};
}

void Renderer::DrawText(const DrawItem& item, const View& view, const Quad& quad) {
  const double own_scale = std::sqrt(std::abs(item.transform.Determinant()));
  canvas_.Draw(LetteringOf(item, TextScale(own_scale, view)).bitmap, quad);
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
