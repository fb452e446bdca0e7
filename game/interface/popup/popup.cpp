#include "game/interface/popup/popup.h"

#include <algorithm>
#include <utility>

#include "game/interface/interface.h"
#include "game/interface/overlay_place.h"
#include "game/rules/port.h"
#include "game/shell/frame_grid.h"

namespace ashenveil {
namespace {

constexpr double SHOW_TIME = 0.35;
constexpr double kPopTime = 0.2;
constexpr double OFFSET_POS_X = 20;
constexpr double OFFSET_POS_Y = 20;
constexpr double kPointerWidth = 32;
// Between a label and what it names.
constexpr double kNamedGap = 8;
// A label further than that from the pointer would seem to name something else.
constexpr double kFarthest = 200;

constexpr char kText[] = "txt_int_popup";
constexpr char kDelayTimer[] = "tmr_int_popup_show";

bool IsName(const std::string& key) {
  return key.find("pop_") != key.npos || key.find("inv_") != key.npos;
}

// The bounds of the hit area of what the pointer is on.
Rect NamedBox(Scene& scene, Vec point) {
  const std::string named = scene.PickAt(point);
  if (named.empty()) return {};
  const std::vector<Vec> outline = scene[named].HitOutline();
  if (outline.empty()) return {};
  Rect box{outline.front().x, outline.front().y, 0, 0};
  for (const Vec corner : outline) box = Joined(box, Rect{corner.x, corner.y, 0.01, 0.01});
  return box;
}

}  // namespace

void Popup::Init() { scene[kDelayTimer].AttachTo(int_top); }

void Popup::Show(const std::string& key, const TextParams& params, std::optional<Rect> shown) {
  // What is named is what the pointer is on now: by the time the label comes, a pressed item may
  // be on its way out of the bar.
  const Vec point = engine.input.pointer();
  const Rect named = shown.value_or(NamedBox(scene, point));
  if (params[0] == "fast") return PutUp(key, params, point, named);
  scene[kDelayTimer].StartTimer(SHOW_TIME, [this, key, params, point, named] {
    // An item carried off meanwhile needs no name over the play.
    if (!named.Empty() && !Grown(named, 4).Contains(engine.input.pointer())) return;
    PutUp(key, params, point, named);
  });
}

void Popup::PutUp(const std::string& key, const TextParams& params, Vec start, Rect named) {
  hidden_ = false;
  const Obj text = scene[kText].SetText(key);
  for (int i = 0; i < std::ssize(params); ++i) text.SetTextParam(i, params[i]);
  const Vec size = text.DrawBounds().Size() + kBorder;
  FrameGridSet(scene, "int_popup", {.size = size, .corner = kCorner});

  // Every label comes out of the pointer and stands beside what it names, above it where there
  // is room, so that no finger hides it. Names of places and items also go by themselves.
  if (IsName(key) && !session.port.active_popup) session.port.ShowPopUp();

  const Vec end = PlaceClearOf(named, start, size, engine.display.SideMargin());
  root().SetActive(true).Show().SetPos(start).SetAlp(0).SetScale(0);
  root().FadeTo(1, kPopTime, Ease::kAccelerate).ScaleTo(1, kPopTime, Ease::kAccelerate);
  root().MoveTo(end, kPopTime, Ease::kAccelerate);
}

Vec Popup::PlaceBeside(Vec point, Vec size, double side_margin) {
  const double left = -side_margin;
  const double right = kFieldWidth + side_margin;
  const Vec half = size / 2;
  const Vec gap = half + Vec{OFFSET_POS_X, OFFSET_POS_Y};

  if (point.y < size.y) {
    const bool cramped_left = point.x < left + size.x;
    return point + Vec{cramped_left ? gap.x + kPointerWidth : -gap.x, gap.y};
  }
  Vec place{point.x, point.y - gap.y};
  if (point.x < left + half.x) place.x = left + gap.x;
  if (point.x > right - half.x) place.x = right - gap.x;
  return place;
}

Vec Popup::PlaceClearOf(Rect named, Vec point, Vec size, double side_margin) {
  if (named.Empty()) return PlaceBeside(point, size, side_margin);
  const double left = -side_margin;
  const double right = kFieldWidth + side_margin;
  const Vec half = size / 2;
  const double across = std::clamp(point.x, left + half.x, right - half.x);
  const double down = std::clamp(point.y, half.y, kFieldHeight - half.y);
  const Vec places[] = {
      {across, named.y - kNamedGap - half.y},
      {across, named.y + named.h + kNamedGap + half.y},
      {named.x + named.w + kNamedGap + half.x, down},
      {named.x - kNamedGap - half.x, down},
  };
  const Rect seen{left, 0, right - left, kFieldHeight};
  for (const Vec place : places) {
    const Rect box = Rect::Around(place, size);
    const bool on_screen = box.x >= seen.x && box.y >= seen.y && box.x + box.w <= seen.x + seen.w &&
                           box.y + box.h <= seen.y + seen.h;
    const bool near = (place - point).Length() <= kFarthest + half.y;
    if (on_screen && near && !Overlap(box, named)) return place;
  }
  return PlaceBeside(point, size, side_margin);
}

void Popup::Hide() {
  scene[kDelayTimer].StopTimer();
  if (std::exchange(hidden_, true)) return;
  root().ScaleTo(0, kPopTime, Ease::kDecelerate);
  root().FadeTo(0, kPopTime, Ease::kDecelerate, BeginHide());
}

}  // namespace ashenveil
