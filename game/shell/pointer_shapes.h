#pragma once

namespace ashenveil {

// The pointer's shapes, which the rules choose and the shell's buttons show. The pictures and the
// desktop's own pointers that stand for them are in game/rules/cursors.cpp.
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

}  // namespace ashenveil
