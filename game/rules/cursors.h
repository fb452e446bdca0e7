#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/session.h"
#include "game/shell/pointer_shapes.h"

namespace ashenveil {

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
