#include "game/interface/popup/popup.h"

#include <utility>

#include "game/interface/interface.h"
#include "game/rules/port.h"
#include "game/shell/frame_grid.h"

namespace ashenveil {
namespace {

constexpr double SHOW_TIME = 0.35;
constexpr double kPopTime = 0.2;
constexpr double OFFSET_POS_X = 20;
constexpr double OFFSET_POS_Y = 20;
constexpr double kPointerWidth = 32;

constexpr char kText[] = "txt_int_popup";
constexpr char kDelayTimer[] = "tmr_int_popup_show";

bool IsName(const std::string& key) {
  return key.find("pop_") != key.npos || key.find("inv_") != key.npos;
}

}  // namespace

void Popup::Init() { scene[kDelayTimer].AttachTo(int_top); }

void Popup::Show(const std::string& key, const TextParams& params) {
  if (params[0] == "fast") return PutUp(key, params);
  scene[kDelayTimer].StartTimer(SHOW_TIME, [this, key, params] { PutUp(key, params); });
}

void Popup::PutUp(const std::string& key, const TextParams& params) {
  hidden_ = false;
  const Obj text = scene[kText].SetText(key);
  for (int i = 0; i < std::ssize(params); ++i) text.SetTextParam(i, params[i]);
  const Vec size = text.DrawBounds().Size() + kBorder;
  FrameGridSet(scene, "int_popup", {.size = size, .corner = kCorner});

  // Every label comes out of the pointer and stands beside what it names, above it where there
  // is room, so that no finger hides it. Names of places and items also go by themselves.
  const Vec start = engine.input.pointer();
  if (IsName(key) && !session.port.active_popup) session.port.ShowPopUp();

  const Vec end = PlaceBeside(start, size, engine.display.SideMargin());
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

void Popup::Hide() {
  scene[kDelayTimer].StopTimer();
  if (std::exchange(hidden_, true)) return;
  root().ScaleTo(0, kPopTime, Ease::kDecelerate);
  root().FadeTo(0, kPopTime, Ease::kDecelerate, BeginHide());
}

}  // namespace ashenveil
