#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/session.h"

namespace ashenveil {

enum Cursor {
  CURSOR_NULL,
  CURSOR_DEFAULT,
  CURSOR_LOUPE,  // leads into a close-up, a scene or a mini-game
  CURSOR_GET,
  CURSOR_HAND,
  CURSOR_USE,
  CURSOR_DOWN,  // closes
  CURSOR_UP,    // leads to another location
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_LOCK,
  CURSOR_TALK,

  // The companion as an elf, a mouse and a fairy. Ask ShCur for the elf's: it picks the right one.
  CURSOR_SIMON_USE,
  CURSOR_SIMON_HOWER,
  CURSOR_SIMON_DRAG,
  CURSOR_HELPER2,
  CURSOR_HELPER2_HOWER,
  CURSOR_HELPER2_DRAG,
  CURSOR_HELPER3,
  CURSOR_HELPER3_HOWER,
  CURSOR_HELPER3_DRAG,
};

// The cursor that an action names by its number.
std::optional<Cursor> ToCursor(const Value& number);

// The companion as the player drags it onto what it is to act on.
inline constexpr char obj_simon_cursor_drag[] = "obj_simon_cursor_drag";

class Cursors : public Service {
 public:
  using Service::Service;
  void Init() override;

  void SetCursor(Cursor cursor) { engine.display.SetCursor(cursor); }
  // For shapes that help the player: a custom game mode may have them switched off.
  void ShCur(Cursor cursor);
  // Shows the shape, as ShCur does, while the pointer is over the object.
  void ShowOver(const Obj& object, Cursor cursor);
  // The companion's shapes depend on who it is at the time: the HUD's figure says which.
  void DressWith(std::function<Cursor(Cursor)> dress) { dress_ = std::move(dress); }

 private:
  std::function<Cursor(Cursor)> dress_;
};

}  // namespace ashenveil
