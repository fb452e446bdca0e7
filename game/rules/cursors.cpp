/*
 * Keeps one table of pointer shapes, each with a painted picture and a system pointer, and decides
 * which shape to show. Init loads the whole table before it sets the first shape. Requests through
 * ShCur pass the optional dress_ function and then the game mode's switch.
 */
#include "game/rules/cursors.h"

#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

// The numbers of the desktop's own pointers, which the player may prefer to the painted ones.
enum SystemCursor { kNone = 0, kArrow = 2, kHand = 4, kNotAllowed = 8, kMove = 10 };

struct CursorLook {
  Cursor id;
  const char* picture;
  SystemCursor system;
};

// The position of a row is the number by which actions name it, so a row added in the middle would
// shift the numbers of all that follow.
constexpr CursorLook kCursors[] = {
    {CURSOR_NULL, "", kNone},
    {CURSOR_DEFAULT, "assets/cursors/cursor", kArrow},
    {CURSOR_LOUPE, "assets/cursors/cursor_loupe", kMove},
    {CURSOR_GET, "assets/cursors/cursor_get", kHand},
    {CURSOR_HAND, "assets/cursors/cursor_hand", kHand},
    {CURSOR_USE, "assets/cursors/cursor_use", kHand},
    {CURSOR_DOWN, "assets/cursors/cursor_down", kMove},
    {CURSOR_UP, "assets/cursors/cursor_up", kMove},
    {CURSOR_LEFT, "assets/cursors/cursor_left", kMove},
    {CURSOR_RIGHT, "assets/cursors/cursor_right", kMove},
    {CURSOR_LOCK, "assets/cursors/cursor_lock", kNotAllowed},
    {CURSOR_TALK, "assets/cursors/cursor_talk", kHand},
    {CURSOR_SIMON_USE, "assets/cursors/cursor_simon_use", kHand},
    {CURSOR_SIMON_HOWER, "assets/cursors/cursor_gs", kHand},
    {CURSOR_SIMON_DRAG, "assets/cursors/cursor_gs_static", kHand},
    {CURSOR_HELPER2, "assets/cursors/cursor_simon2_use", kHand},
    {CURSOR_HELPER2_HOWER, "assets/cursors/cursor_gs2", kHand},
    {CURSOR_HELPER2_DRAG, "assets/cursors/cursor_gs2_static", kHand},
    {CURSOR_HELPER3, "assets/cursors/cursor_simon3_use", kHand},
    {CURSOR_HELPER3_HOWER, "assets/cursors/cursor_gs3", kHand},
    {CURSOR_HELPER3_DRAG, "assets/cursors/cursor_gs3_static", kHand},
};

}  // namespace

std::optional<Cursor> ToCursor(const Value& number) {
  // A value that is no number falls back to -1 and is rejected with the rest. With 21 rows the
  // valid numbers are 0 to 20.
  const int id = number.AsInt(-1);
  if (id < 0 || id >= std::ssize(kCursors)) return std::nullopt;
  return kCursors[id].id;
}

void Cursors::Init() {
  for (const CursorLook& look : kCursors) {
    engine.display.LoadCursor(look.id, look.picture, look.system);
  }
  SetCursor(CURSOR_DEFAULT);
  engine.actions.Add("common_impl.ShCur", [this](const Value& args) {
    ShCur(ToCursor(args.At(0)).value_or(CURSOR_DEFAULT));
  });
}

void Cursors::ShCur(Cursor cursor) {
  // Calling an empty std::function would throw, hence the test. Dressing comes first, so the game
  // mode has the last word and can still force the default shape.
  if (dress_) cursor = dress_(cursor);
  SetCursor(session.kx_global.SwitchedOff(&CustomMode::cursor) ? CURSOR_DEFAULT : cursor);
}

void Cursors::ShowOver(const Obj& object, Cursor cursor) {
  object.OnEnter([this, cursor] { ShCur(cursor); }).OnLeave([this] { ShCur(CURSOR_DEFAULT); });
}

}  // namespace ashenveil
