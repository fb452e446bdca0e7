/*
 * Helpers that dialogs share: zones that close something, fades at an even pace, and text and
 * pictures fitted to a space.
 */
#include "game/interface/dialog_widget.h"

#include <algorithm>
#include <cmath>

#include "game/rules/cursors.h"

namespace ashenveil {
namespace {

constexpr double kSmallestType = 16;

}  // namespace

void BindCloseZone(Session& session, const Obj& zone, Callback close) {
  zone.OnDown(std::move(close));
  zone.OnEnter([&session] { session.cursors.SetCursor(CURSOR_DOWN); });
  zone.OnLeave([&session] { session.cursors.SetCursor(CURSOR_DEFAULT); });
}

void FadeAtPace(const Obj& object, double alp, double whole_seconds, Ease ease, Callback end) {
  object.FadeTo(alp, std::abs(alp - object.alp()) * whole_seconds, ease, std::move(end));
}

void FitText(const Obj& text, double size, double max_height) {
  TextStyle style = text.props().style;
  style.size = size;
  // A size already at the limit is set once and kept, even if the text is still too tall.
  while (text.SetTextStyle(style).draw_height() > max_height && style.size > kSmallestType) {
    --style.size;
  }
}

void FitPicture(const Obj& picture, Vec box) {
  const Rect bounds = picture.DrawBounds();
  // The tighter side decides: bounds of 200 by 100 in a box of 100 by 100 give 0.5, not 1.
  if (!bounds.Empty()) picture.SetScale(std::min(box.x / bounds.w, box.y / bounds.h));
}

}  // namespace ashenveil
